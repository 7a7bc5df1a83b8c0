#pragma once
// The window's way of speaking to the user from the layers below: message boxes, the support report
// and the wait cursor. A small stand-in for the window layer's full set of dialogs.

#include "UserDialogs.h"

#include <QPointer>
#include <QWidget>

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
