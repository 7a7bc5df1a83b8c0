/*
 * Puts messages and support reports on stderr as text, without waiting for an answer; the count of
 * reports is what PrintReport later reads for its exit status.
 */
#include "ConsoleDialogs.h"

#include <iostream>

namespace {

std::string_view IconWord(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Warning:
        return "warning";
    case MessageIcon::Error:
        return "error";
    // Any icon other than Warning and Error reads as a note.
    default:
        return "note";
    }
}

} // namespace

void ConsoleDialogs::ShowMessage(std::string_view caption, std::string_view text, MessageIcon icon)
{
    std::cerr << "coolload: " << IconWord(icon) << ": " << caption << ": " << text << '\n';
}

// Nobody can tick "Don't show again" here, so every report is shown.
bool ConsoleDialogs::ShowSupportReport(const SupportReport& report)
{
    ++m_supportReports;
    std::cerr << "coolload: support report: " << report.caption << '\n' << report.message << '\n';
    return false;
}
