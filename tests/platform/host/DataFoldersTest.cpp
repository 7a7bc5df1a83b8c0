/*
 * Checks how a user's data folder is filled from the program's resources and where it lies by
 * default. Each fixture test builds a small resource tree in a temporary folder, runs
 * PrepareDataFolder and looks at the files. Support files are replaced on each run, while layouts
 * are only added where none of that name exists. The call returns a problem text, so an empty
 * result means success.
 */
#include "DataFolders.h"
#include "HostFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

class DataFolders : public testing::Test
{
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(resources / "catalogues");
        std::filesystem::create_directories(resources / "pictures" / "pages");
        std::filesystem::create_directories(resources / "layouts");
        WriteFile(resources / "catalogues" / "Fenster.cld", "neu");
        WriteFile(resources / "pictures" / "pages" / "Raum.emf", "Bild");
        WriteFile(resources / "layouts" / "Raumliste.prx", "Programm");
    }

    // Declared before the two paths because members are initialised in this order and both are
    // built from it.
    TemporaryFolder root;
    std::filesystem::path resources = root / "resources";
    // SetUp does not create this folder; a test that needs old content in it makes it first.
    std::filesystem::path data = root / "data";
};

TEST_F(DataFolders, BringsSupportUpToDateAndAddsOnlyMissingLayouts)
{
    std::filesystem::create_directories(UserStandardsFolder(data));
    std::filesystem::create_directories(SupportFolder(data));
    WriteFile(SupportFolder(data) / "Fenster.cld", "alt");
    // No resource has this name, so updating must leave it alone: files are replaced by name and
    // the folder is not emptied.
    WriteFile(SupportFolder(data) / "Eigene.cld", "vom Benutzer");
    WriteFile(UserStandardsFolder(data) / "Raumliste.prx", "vom Benutzer");
    WriteFile(resources / "layouts" / "Kuehlbilanz.prx", "Programm");

    ASSERT_FALSE(PrepareDataFolder(data, resources));
    EXPECT_EQ(ReadFile(SupportFolder(data) / "Fenster.cld"), "neu");
    // The levels "catalogues" and "pictures" disappear in the copy, but folders below them stay,
    // so pages lies directly in the support folder.
    EXPECT_EQ(ReadFile(SupportFolder(data) / "pages" / "Raum.emf"), "Bild");
    EXPECT_EQ(ReadFile(SupportFolder(data) / "Eigene.cld"), "vom Benutzer");
    EXPECT_EQ(ReadFile(UserStandardsFolder(data) / "Raumliste.prx"), "vom Benutzer");
    EXPECT_EQ(ReadFile(UserStandardsFolder(data) / "Kuehlbilanz.prx"), "Programm");
}

TEST_F(DataFolders, ACopyTakesTheResourcesModeAndLeavesNoTemporaryFile)
{
    namespace fs = std::filesystem;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // With a source that nobody may write, the copy must get its content before it gets its mode.
    fs::permissions(resources / "catalogues" / "Fenster.cld", readOnly);
    fs::create_directories(SupportFolder(data));
    WriteFile(SupportFolder(data) / "Fenster.cld", "alt");

    ASSERT_FALSE(PrepareDataFolder(data, resources));
    EXPECT_EQ(ReadFile(SupportFolder(data) / "Fenster.cld"), "neu");
    EXPECT_EQ(fs::status(SupportFolder(data) / "Fenster.cld").permissions(), readOnly);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(SupportFolder(data)))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    // A temporary file left behind would appear here as a third name.
    EXPECT_EQ(names, (std::vector<std::string>{"Fenster.cld", "pages"}));
}

TEST_F(DataFolders, WithoutResourcesTheFoldersStillExist)
{
    ASSERT_FALSE(PrepareDataFolder(data, root / "none"));
    EXPECT_TRUE(std::filesystem::is_directory(SupportFolder(data)));
    EXPECT_TRUE(std::filesystem::is_directory(UserStandardsFolder(data)));
}

TEST_F(DataFolders, AFolderThatCannotBeMadeIsReported)
{
    // A plain file stands where the folder should be, so no folder can be created below it. The
    // message has to name the option that sets the path.
    WriteFile(root / "plain", "a file, not a folder");
    const auto problem = PrepareDataFolder(root / "plain", resources);
    ASSERT_TRUE(problem);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): ASSERT_TRUE checks the optional first
    EXPECT_NE(problem->find("--data-dir"), std::string::npos) << *problem;
}

TEST(DefaultDataFolder, FollowsXdgDataHome)
{
    const char* before = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string kept = before ? before : "";
    setenv("XDG_DATA_HOME", "/srv/daten", 1);
    EXPECT_EQ(DefaultDataFolder(), std::filesystem::path("/srv/daten/coolload"));
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_NE(DefaultDataFolder(), std::filesystem::path("relative/coolload")) << "a relative one is ignored";
    // An unset variable is removed again and not set to empty, so later tests in this process see
    // the environment as it was.
    before ? setenv("XDG_DATA_HOME", kept.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}

} // namespace
