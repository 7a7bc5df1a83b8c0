/*
 * Checks the process's private temporary folder and the two kinds of file names handed out in it:
 * with a dotted suffix the caller creates the file, otherwise it already exists and is empty. The
 * last test runs this same program a second time as a child process, because removal of the folder
 * at exit can be observed only from outside.
 */
#include "TempFiles.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(TempFiles, TheFolderIsPrivateToTheProcess)
{
    const fs::path& folder = PrivateTempFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.parent_path(), fs::temp_directory_path());
    struct stat info
    {};
    ASSERT_EQ(stat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The mask leaves the permission bits: full access for the owner and none for group or others.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, geteuid());
}

TEST(TempFiles, NamesWithASuffixAreNewAndLeftForTheCaller)
{
    std::set<fs::path> names;
    for (int i = 0; i < 50; ++i) {
        const fs::path name = UniqueTempFileName("KXKL", ".bmp");
        ASSERT_FALSE(fs::exists(name)) << name;
        EXPECT_EQ(name.parent_path(), PrivateTempFolder());
        const std::string file = name.filename().string();
        // Four characters of prefix, eight hexadecimal digits and the four of ".bmp".
        EXPECT_EQ(file.size(), 4u + 8u + 4u) << file;
        EXPECT_EQ(file.substr(0, 4), "KXKL");
        // Searching from behind the prefix, the first character that is no upper-case hex digit
        // must be the dot at index 12.
        EXPECT_EQ(file.find_first_not_of("0123456789ABCDEF", 4), 12u) << file;
        EXPECT_TRUE(names.insert(name).second) << "handed out twice: " << name;
        // Half of the names are never turned into files, so uniqueness cannot rest on checking
        // what exists on disk.
        if (i % 2 == 0)
            std::ofstream(name) << "taken";
    }
    for (const fs::path& name : names)
        fs::remove(name);
}

TEST(TempFiles, NamesWithoutASuffixAreCreatedEmpty)
{
    const fs::path first = UniqueTempFileName("log");
    // "tmp" has no leading dot, and the file is still expected to be created.
    const fs::path second = UniqueTempFileName("log", "tmp");
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    for (const fs::path& name : {first, second}) {
        EXPECT_TRUE(fs::is_regular_file(name)) << name;
        EXPECT_EQ(fs::file_size(name), 0u);
        EXPECT_EQ(name.parent_path(), PrivateTempFolder());
        fs::remove(name);
    }
}

TEST(TempFiles, TheFolderGoesWithTheProcessThatMadeIt)
{
    constexpr const char* kReportVariable = "COOLLOAD_TEMP_FOLDER_REPORT";
    if (const char* report = std::getenv(kReportVariable)) { // the child run below
        // The file makes the folder non-empty, so the cleanup has to remove the content too.
        std::ofstream(UniqueTempFileName("KXKL", ".bmp")) << "left behind";
        std::ofstream(report) << PrivateTempFolder().string();
        return;
    }
    const TempTree tree;
    const fs::path report = tree.Root() / "child folder.txt";
    const pid_t child = fork();
    if (child == 0) {
        setenv(kReportVariable, report.c_str(), 1);
        if (const int quiet = open("/dev/null", O_WRONLY); quiet >= 0)
            dup2(quiet, STDOUT_FILENO);
        // Running the program afresh gives the child its own folder instead of the parent's
        // inherited state, and lets it end through a normal exit.
        execl("/proc/self/exe", "test_support",
              "--gtest_filter=TempFiles.TheFolderGoesWithTheProcessThatMadeIt", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit skips the exit handlers and destructors copied from
        // the parent, which could delete the parent's folders; 127 then fails the status check.
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::string childFolder;
    std::ifstream(report) >> childFolder;
    ASSERT_FALSE(childFolder.empty());
    EXPECT_NE(fs::path(childFolder), PrivateTempFolder());
    EXPECT_FALSE(fs::exists(childFolder)) << childFolder;
    // The child's cleanup must leave the parent's folder alone.
    EXPECT_TRUE(fs::exists(PrivateTempFolder()));
}
