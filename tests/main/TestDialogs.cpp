/*
 * Records messages and reports instead of showing them, fails the running test on a report that
 * nobody expects, and lets silenceNextReport answer a single report before it resets.
 */
#include "TestDialogs.h"

#include <gtest/gtest.h>

void TestDialogs::ShowMessage(std::string_view caption, std::string_view text, MessageIcon icon)
{
    messages.push_back({std::string(caption), std::string(text), icon});
}

bool TestDialogs::ShowSupportReport(const SupportReport& report)
{
    reports.push_back(report);
    if (reportsExpected == 0)
        ADD_FAILURE() << "unexpected support report:\n" << report.message;
    const bool silence = silenceNextReport;
    silenceNextReport = false;
    return silence;
}

TestDialogs& Dialogs()
{
    static TestDialogs dialogs;
    return dialogs;
}
