#pragma once
// What the code under test would have shown the user. A support report is a defect unless the test
// says it expects one with ExpectSupportReports.

#include "UserDialogs.h"

#include <string>
#include <vector>

class TestDialogs final : public UserDialogs
{
public:
    void ShowMessage(std::string_view caption, std::string_view text, MessageIcon icon) override;
    bool ShowSupportReport(const SupportReport& report) override;

    struct Message
    {
        std::string caption;
        std::string text;
        MessageIcon icon;
    };
    std::vector<Message> messages;
    std::vector<SupportReport> reports;
    int reportsExpected = 0;        ///< > 0 while an ExpectSupportReports is alive
    bool silenceNextReport = false; ///< answer of the next report: "Don't show again" and close
};

/// The dialogs that every test program installs; cleared before each test.
TestDialogs& Dialogs();

/// Allows support reports while alive, and keeps what they said for the test to look at.
class ExpectSupportReports
{
public:
    ExpectSupportReports() { ++Dialogs().reportsExpected; }
    ~ExpectSupportReports() { --Dialogs().reportsExpected; }
    ExpectSupportReports(const ExpectSupportReports&) = delete;
    ExpectSupportReports& operator=(const ExpectSupportReports&) = delete;
};
