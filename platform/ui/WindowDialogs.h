#pragma once
// The user dialogs of the window: what a layer without windows says reaches the user as a message
// box, the support-information dialog, a beep or the wait cursor. The host window installs them
// (InstallUserDialogs) while it is open.

#include "CDialog.h"
#include "UserDialogs.h"

#include <QString>

class QCheckBox;
class QPlainTextEdit;

class WindowDialogs final : public UserDialogs
{
public:
    void ShowMessage(std::string_view caption, std::string_view text, MessageIcon icon) override;
    bool ShowSupportReport(const SupportReport& report) override;
    void Beep(int frequency, int milliseconds) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
};

/// The support-information dialog: the message with the module's path, source and line, a check
/// box that silences further reports, and "Schließen". Only "Schließen" takes the check box over.
class CTestClassDlg final : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12010;
    static constexpr int kMessageEdit = 1386;
    static constexpr int kSilenceBox = 1395;
    static constexpr int kCloseButton = 1;

    CTestClassDlg(const SupportReport& report, QWidget* parent = nullptr);

    /// Whether the box was ticked when the user closed with "Schließen".
    bool IsSilenced() const { return m_silenced; }

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;

protected:
    void BuildControls() override;

private:
    SupportReport m_report;
    bool m_silenced = false;
};
