/*
 * Runs the support checks with holding and failing conditions and reads what reached the recording
 * dialogs. Tests that expect reports declare ExpectSupportReports first. Silencing outlasts the
 * check that caused it, so a test that ticks the box ends by switching the checks on again.
 */
#include "Checks.h"
#include "TestDialogs.h"

#include <gtest/gtest.h>

TEST(Checks, HoldingConditionsShowNothing)
{
    int value = 0;
    ReportNullPointer(&value);
    ReportUnintendedRoutine(true);
    ReportFailedCheck(true, "never shown");
    EXPECT_TRUE(Dialogs().reports.empty());
}

TEST(Checks, ANullPointerNamesTheCallersFileAndLine)
{
    ExpectSupportReports expected;
    // The call must stay on the very next line, or the expected line number no longer fits the
    // reported one.
    const int line = __LINE__ + 1;
    ReportNullPointer(nullptr);
    ASSERT_EQ(Dialogs().reports.size(), 1u);
    const SupportReport& report = Dialogs().reports.front();
    EXPECT_EQ(report.caption, "Exception, Support Information");
    EXPECT_EQ(report.checkBoxText, "Don't show again...");
    const std::string& text = report.message;
    // Searching backwards from position 0 can only match at the start, so this tests the prefix.
    EXPECT_EQ(text.rfind("Unexpected Null Pointer (Invalid Memory)\r\n\r\nModule: ", 0), 0u) << text;
    EXPECT_NE(text.find("\r\nSource: ChecksTest\r\nLine: " + std::to_string(line)), std::string::npos)
        << text;
}

TEST(Checks, DontShowAgainSilencesEveryCheckUntilUnload)
{
    ExpectSupportReports expected;
    Dialogs().silenceNextReport = false;
    ReportFailedCheck(false, "first");
    ReportUnintendedRoutine(false);
    EXPECT_EQ(Dialogs().reports.size(), 2u) << "closed without the box ticked: still shown";

    // The ticked report itself is still shown, making three; the null pointer and the routine
    // check after it add none, although they are other kinds of check.
    Dialogs().silenceNextReport = true;
    ReportFailedCheck(false, "ticked");
    ReportNullPointer(nullptr);
    ReportUnintendedRoutine(false);
    EXPECT_EQ(Dialogs().reports.size(), 3u);
    EXPECT_EQ(Dialogs().reports.back().message.substr(0, 6), "ticked");
    SetChecksSilenced(false);
}

TEST(Checks, SourceFileNameDropsFolderAndExtension)
{
    EXPECT_EQ(SourceFileName("/work/src/support/gtUtils.cpp"), "gtUtils");
    EXPECT_EQ(SourceFileName("C:\\module\\KXKL.cpp"), "KXKL");
    EXPECT_EQ(SourceFileName("Util"), "Util");
}

TEST(Checks, DontShowAgainOnAReportOfACalculatingThreadSilencesTheReportsKeptBesideIt)
{
    // The rooms of a calculation keep their reports until the phase is done; the box ticked on the
    // first one shown leaves the others unshown and silences the checks after them.
    ExpectSupportReports expected;
    DeferredDialogs kept;
    {
        // Reports go to the kept list while this object lives, so its block has to end before
        // Replay shows them.
        const DeferDialogsOfThisThread deferred(kept);
        ReportFailedCheck(false, "first room");
        ReportFailedCheck(false, "second room");
    }
    EXPECT_TRUE(Dialogs().reports.empty());
    Dialogs().silenceNextReport = true;
    kept.Replay();
    ASSERT_EQ(Dialogs().reports.size(), 1u);
    EXPECT_EQ(Dialogs().reports.front().message.substr(0, 10), "first room");
    EXPECT_TRUE(AreChecksSilenced());
    ReportUnintendedRoutine(false);
    EXPECT_EQ(Dialogs().reports.size(), 1u);
    SetChecksSilenced(false);
}
