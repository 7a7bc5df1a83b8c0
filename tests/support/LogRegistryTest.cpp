/*
 * Checks a registry of named log files by writing through it and reading the files back from a
 * temporary folder. A name must be opened before its writes reach a file; opening creates or
 * empties that file, and closing frees the name for another one. The tests close a log before
 * reading it, so that buffered text has reached the disk.
 */
#include "LogRegistry.h"
#include "LogRows.h"
#include "TempTree.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path)
{
    // Binary mode keeps line ends as they were written, so the comparisons are exact.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // Inserting an empty buffer sets the failbit of text, but str() still returns an empty string,
    // which NamesCompareExactly relies on.
    text << file.rdbuf();
    return text.str();
}

class LogRegistryTest : public ::testing::Test
{
protected:
    fs::path File(const char* name) const { return m_tree.Root() / name; }

    TempTree m_tree;
    CLogRegistry m_logs;
};

} // namespace

TEST_F(LogRegistryTest, ANameNeverOpenedWritesNothingAndCreatesNoFile)
{
    m_logs.Write("FK", "text");
    m_logs.WriteFormat("FK", "%d\n", 1);
    EXPECT_FALSE(m_logs.HasLog("FK"));
    EXPECT_TRUE(fs::is_empty(m_tree.Root()));
}

TEST_F(LogRegistryTest, LinesContinueUntilTheWriterEndsThemAndTextIsWrittenLiterally)
{
    m_logs.OpenLog("Zonecalc1", File("zone.txt"));
    m_logs.WriteFormat("Zonecalc1", "Stunde %d: ", 7);
    // 0.125 is exact in binary, so this is a true tie, and printf-style formatting rounds it to
    // the even digit: 0.12, not 0.13.
    m_logs.WriteFormat("Zonecalc1", "%.2f K\n", 0.125);
    // Write takes no format, so the percent signs must reach the file unchanged; read as a format,
    // %s and %n would look for arguments that are not there.
    m_logs.Write("Zonecalc1", "Raum \"100% %s %n\"\n");
    m_logs.CloseLog("Zonecalc1");
    EXPECT_EQ(ReadFile(File("zone.txt")), "Stunde 7: 0.12 K\nRaum \"100% %s %n\"\n");
}

TEST_F(LogRegistryTest, OpeningAgainKeepsTheFirstFileUntilTheLogIsClosed)
{
    m_logs.OpenLog("pCalMat", File("first.txt"));
    m_logs.Write("pCalMat", "a");
    // The name is still open, so this call changes nothing: "b" follows "a" in first.txt and
    // second.txt is not even created.
    m_logs.OpenLog("pCalMat", File("second.txt"));
    m_logs.Write("pCalMat", "b");
    EXPECT_FALSE(fs::exists(File("second.txt")));

    m_logs.CloseLog("pCalMat");
    EXPECT_FALSE(m_logs.HasLog("pCalMat"));
    m_logs.OpenLog("pCalMat", File("second.txt"));
    m_logs.Write("pCalMat", "c");
    m_logs.CloseAll();
    EXPECT_EQ(ReadFile(File("first.txt")), "ab");
    EXPECT_EQ(ReadFile(File("second.txt")), "c");
}

TEST_F(LogRegistryTest, NamesCompareExactly)
{
    m_logs.OpenLog("FK", File("upper.txt"));
    m_logs.OpenLog("fk", File("lower.txt"));
    m_logs.Write("fk", "lower");
    m_logs.CloseAll();
    EXPECT_EQ(ReadFile(File("upper.txt")), "");
    EXPECT_EQ(ReadFile(File("lower.txt")), "lower");
}

TEST_F(LogRegistryTest, OpeningEmptiesAnExistingFile)
{
    std::ofstream(File("old.txt")) << "from the last run\n";
    m_logs.OpenLog("FK", File("old.txt"));
    m_logs.Write("FK", "new\n");
    m_logs.CloseLog("FK");
    EXPECT_EQ(ReadFile(File("old.txt")), "new\n");
}

TEST_F(LogRegistryTest, ALogThatCannotBeCreatedStaysRegisteredAndSwallowsWrites)
{
    // The parent folder does not exist and opening does not create it, so the log has a name but
    // no file.
    const fs::path unreachable = File("missing folder") / "log.txt";
    m_logs.OpenLog("FK", unreachable);
    EXPECT_TRUE(m_logs.HasLog("FK"));
    m_logs.Write("FK", "lost");
    m_logs.WriteFormat("FK", "%s", "lost");

    // Unlike a log with an open file, a name whose file failed to open can be given a new path
    // without closing it first.
    m_logs.OpenLog("FK", File("retry.txt"));
    m_logs.Write("FK", "kept");
    m_logs.CloseAll();
    EXPECT_FALSE(fs::exists(unreachable));
    EXPECT_EQ(ReadFile(File("retry.txt")), "kept");
}

TEST_F(LogRegistryTest, TheModulesRegistryWritesWithoutBeingEnabledFirst)
{
    LogRegistry().OpenLog("Zonecalc1", File("module.txt"));
    LogRegistry().WriteFormat("Zonecalc1", "%s\n", "Tag 1");
    // LogRegistry() outlives this test, unlike m_logs, so the name is closed here to keep it from
    // pointing into a deleted folder.
    LogRegistry().CloseLog("Zonecalc1");
    EXPECT_EQ(ReadFile(File("module.txt")), "Tag 1\n");
}

TEST_F(LogRegistryTest, NumbersKeepTheirPointUnderAGermanLocale)
{
    // The result is copied into a string because a later setlocale call may overwrite the buffer
    // it points to.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    m_logs.OpenLog("FK", File("german.txt"));
    m_logs.WriteFormat("FK", "%.1f;", 1.5);
    m_logs.Write("FK", FormatDoubleValuesRow(std::vector<double>{2.5}, -1, 1, ";"));
    m_logs.CloseLog("FK");
    // The locale belongs to the whole process, so it is put back before the check; later tests
    // would otherwise run with decimal commas.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(ReadFile(File("german.txt")), "1.5;2.5;");
}
