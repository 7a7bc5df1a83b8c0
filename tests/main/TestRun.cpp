#include "TestRun.h"

#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace {

std::filesystem::path& SharedFolder()
{
    static std::filesystem::path folder;
    return folder;
}

/// Makes a folder of the process's own the temporary folder of everything it runs, children too.
std::filesystem::path TakeOwnTempFolder()
{
    SharedFolder() = std::filesystem::temp_directory_path();
    std::string pattern = (SharedFolder() / "coolload-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return {};
    setenv("TMPDIR", pattern.c_str(), 1);
    return pattern;
}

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

const std::filesystem::path& SharedTempFolder()
{
    if (SharedFolder().empty())
        SharedFolder() = std::filesystem::temp_directory_path();
    return SharedFolder();
}

int RunAllTests(int argc, char** argv)
{
    const std::filesystem::path own = TakeOwnTempFolder();
    const pid_t owner = getpid();
    testing::InitGoogleTest(&argc, argv);
    InstallUserDialogs(&Dialogs());
    testing::UnitTest::GetInstance()->listeners().Append(new ResetDialogs);
    const int result = RUN_ALL_TESTS();
    std::error_code ignored;
    if (!own.empty() && getpid() == owner) // not a child forked by a test that returned here
        std::filesystem::remove_all(own, ignored);
    return result;
}
