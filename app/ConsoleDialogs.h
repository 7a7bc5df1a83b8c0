#pragma once
// What the command line shows the user: every message box and support report goes to stderr, and
// the support reports are counted, since any of them fails the run.

#include "UserDialogs.h"

class ConsoleDialogs final : public UserDialogs
{
public:
    void ShowMessage(std::string_view caption, std::string_view text, MessageIcon icon) override;
    bool ShowSupportReport(const SupportReport& report) override;

    int SupportReportCount() const { return m_supportReports; }

private:
    int m_supportReports = 0;
};
