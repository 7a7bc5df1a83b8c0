#include "TestRun.h"

#include "TestDialogs.h"

#include <gtest/gtest.h>

namespace {

/// Gives every test a clean record of what was shown.
class ResetDialogs : public testing::EmptyTestEventListener
{
    void OnTestStart(const testing::TestInfo&) override
    {
        Dialogs().messages.clear();
        Dialogs().reports.clear();
        Dialogs().reportsExpected = 0;
        Dialogs().silenceNextReport = false;
    }
};

} // namespace

int RunAllTests(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    InstallUserDialogs(&Dialogs());
    testing::UnitTest::GetInstance()->listeners().Append(new ResetDialogs);
    return RUN_ALL_TESTS();
}
