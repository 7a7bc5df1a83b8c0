#pragma once
// The window's way of speaking to the user from the layers below: message boxes, the support report
// and the wait cursor. The window layer's own set (WindowDialogs) where the build has it, else a
// small one of plain message boxes.

#include "UserDialogs.h"

#include <QPointer>
#include <QWidget>

#include <memory>

/// The dialogs that the window installs while it is open.
std::unique_ptr<UserDialogs> CreateWindowUserDialogs(QWidget& window);

class MessageBoxDialogs final : public UserDialogs
{
public:
    explicit MessageBoxDialogs(QWidget* window = nullptr) : m_window(window) {}

    void ShowMessage(std::string_view caption, std::string_view text, MessageIcon icon) override;
    bool ShowSupportReport(const SupportReport& report) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;

private:
    QPointer<QWidget> m_window;
};
