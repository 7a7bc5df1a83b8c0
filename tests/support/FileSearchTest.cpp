/*
 * Searches a temporary folder through both forms of FindFiles, one taking a whole pattern and one
 * a folder with a pattern, and tries the name matching by itself. The recording dialogs show
 * whether a search raised its message.
 */
#include "FileSearch.h"
#include "TempTree.h"
#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <system_error>

namespace fs = std::filesystem;

namespace {

class FileSearchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"Fenster.cld", "SHGC.CLD", "Notiz.txt", "a.cldx", "Geräte.cld"})
            m_tree.Write(name, "x");
        // The folder's name fits *.cld too, so a search that did not leave out folders would list
        // it.
        fs::create_directory(m_tree.Root() / "Ordner.cld");
    }

    std::string Pattern(const std::string& tail) const { return m_tree.Root().string() + tail; }

    TempTree m_tree;
};

} // namespace

TEST_F(FileSearchTest, ListsTheMatchingFilesWithoutFolders)
{
    // The entry already present must survive: matches are appended, in sorted order rather than
    // the order in which the files were written.
    std::vector<std::string> names{"kept"};
    EXPECT_TRUE(FindFiles(Pattern("/*.cld"), names));
    EXPECT_EQ(names, (std::vector<std::string>{"kept", "Fenster.cld", "Geräte.cld", "SHGC.CLD"}));
    EXPECT_TRUE(Dialogs().messages.empty());
}

TEST_F(FileSearchTest, BackslashesSeparateFoldersAndQuestionMarksTakeOneCharacter)
{
    std::vector<std::string> names;
    // Five question marks fit the five letters of Notiz but not the seven of Fenster, and .TXT
    // finds .txt.
    EXPECT_TRUE(FindFiles(Pattern("\\?????.TXT"), names));
    EXPECT_EQ(names, std::vector<std::string>{"Notiz.txt"});
    names.clear();
    EXPECT_TRUE(FindFiles(Pattern("\\N?tiz.*"), names));
    EXPECT_EQ(names, std::vector<std::string>{"Notiz.txt"});
}

TEST_F(FileSearchTest, AFolderGivenAsAPathIsNoPatternEvenWithABackslashOrAStarInItsName)
{
    const fs::path odd = m_tree.Root() / "Klima\\100%s*";
    fs::create_directory(odd);
    m_tree.Write("Klima\\100%s*/Köln.epw", "x");
    std::vector<std::string> names;
    EXPECT_TRUE(FindFiles(odd, "*.epw", names));
    EXPECT_EQ(names, std::vector<std::string>{"Köln.epw"});
}

TEST_F(FileSearchTest, NoMatchOrNoFolderShowsTheSearchMessage)
{
    for (const std::string& pattern : {Pattern("/*.epw"), Pattern("/fehlt/*.cld")}) {
        SCOPED_TRACE(pattern);
        Dialogs().messages.clear();
        std::vector<std::string> names;
        EXPECT_FALSE(FindFiles(pattern, names));
        EXPECT_TRUE(names.empty());
        ASSERT_EQ(Dialogs().messages.size(), 1u);
        // A folder without a match and a missing folder give the same error text.
        EXPECT_EQ(Dialogs().messages[0].text, "Fehler beim Suchen der Dateien.\nFehlermeldung:\n" +
                                                  std::generic_category().message(ENOENT));
    }
}

TEST(FileSearch, PatternsMatchLikeTheFileDialogs)
{
    struct Case
    {
        const char* name;
        const char* pattern;
        bool matches;
    };
    // In abcbd the star must reach past the first b: it takes "bc", then b and one last character
    // follow. In ab nothing is left for the question mark.
    for (const Case& c : {Case{"Fenster.cld", "*.CLD", true}, Case{"a.cldx", "*.cld", false},
                          Case{"abc", "a*b*c", true}, Case{"abcbd", "a*b?", true}, Case{"ab", "a*b?", false},
                          Case{"", "*", true}, Case{"x", "", false}, Case{"Test (2).epw", "*(?).epw", true}})
        EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}
