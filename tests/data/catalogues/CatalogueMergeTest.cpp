/*
 * Checks how the program's catalogue and the user's catalogue of the same file name become one
 * tree of themes and sets. The fixture points the host's data folder at a temporary one, a test
 * writes Test.cld into the support folder, the user folder or both, and LoadFromFile then reads
 * the pair. The last two tests need no files: they build a node tree in memory and hand it to
 * ReadFromNode.
 */
#include "catalogues/ExtData.h"

#include "elements/ModuleFolders.h"

#include "QnHost.h"
#include "TempFiles.h"
#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// Sets stand before themes here, on the top level as well as inside "Sonnenschutz", so a loader
// that merely kept the file order would fail the order test.
constexpr const char* kProgramCatalogue = R"(DATA_CONTAINER {
    DATAVERSION 1
    NAME "Verglasungen"
    DATA_SET {
        NAME "Zweifach"
        D SHGC_0° 76
        D "" 5
        D RHOG 0.2
    }
    DATA_THEME {
        NAME "Sonnenschutz"
        DATA_SET {
            NAME "Selektiv"
            D SHGC_0° 41
        }
        DATA_THEME {
            NAME "Spiegelnd"
            DATA_SET {
                NAME "Silber"
                D SHGC_0° 29
            }
        }
    }
})";

// Repeats the set name "Zweifach" under another DATAVERSION, which shows both that equal names are
// not merged and that each set keeps its version.
constexpr const char* kUserCatalogue = R"(DATA_CONTAINER {
    DATAVERSION 2
    NAME "Eigene"
    DATA_SET {
        NAME "Zweifach"
        D SHGC_DIR "0:70:80:20"
        D SHGC_Diff 60
    }
})";

// Redirects the process-wide host settings for one test at a time; the files of a test go through
// WriteProgram and WriteUser.
class Catalogue : public testing::Test
{
protected:
    void SetUp() override
    {
        // Has to be read before the folder is replaced below, or TearDown would restore the
        // temporary one.
        m_saved = QnHost::Instance().Settings().dataFolder;
        m_folder = UniqueTempFileName("catalogues", ".d");
        // Must precede the two calls below, because both folders are derived from this setting.
        QnHost::Instance().Settings().dataFolder = m_folder;
        fs::create_directories(GetSupportFolder());
        fs::create_directories(GetUserStandardsFolder());
    }
    void TearDown() override { QnHost::Instance().Settings().dataFolder = m_saved; }

    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a load. Opening it truncates, so a second call replaces the earlier text.
    static void Write(const fs::path& file, const char* text) { std::ofstream(file) << text; }
    static void WriteProgram(const char* text) { Write(GetSupportFolder() / "Test.cld", text); }
    static void WriteUser(const char* text) { Write(GetUserStandardsFolder() / "Test.cld", text); }

private:
    fs::path m_saved;
    fs::path m_folder;
};

// Returns a child as a set; themes pass too, since the cast only excludes plain items. The index
// must lie within the parent, and the reference points into the parent's tree, so the catalogue
// has to outlive it.
const DATA_SET& SetAt(const DATA_SET& parent, std::size_t index)
{
    const DATA_BASE* child = parent.GetAt(index);
    EXPECT_NE(child, nullptr);
    EXPECT_NE(child->kind, DATA_BASE::Item);
    return *static_cast<const DATA_SET*>(child);
}

TEST_F(Catalogue, PutsThemesBeforeSetsAndTheUsersEntriesAfterTheProgramsEach)
{
    WriteProgram(kProgramCatalogue);
    WriteUser(kUserCatalogue);
    DATA_CONTAINER catalogue;
    ASSERT_TRUE(catalogue.LoadFromFile("Test.cld"));
    EXPECT_EQ(catalogue.GetProgramPath(), GetSupportFolder() / "Test.cld");
    EXPECT_EQ(catalogue.GetUserPath(), GetUserStandardsFolder() / "Test.cld");

    // One theme and one set from the program plus one set from the user.
    ASSERT_EQ(catalogue.GetSize(), 3u);
    EXPECT_EQ(catalogue.GetAt(0)->kind, DATA_BASE::Theme);
    EXPECT_EQ(SetAt(catalogue, 0).name, "Sonnenschutz");
    EXPECT_EQ(SetAt(SetAt(catalogue, 0), 0).name, "Spiegelnd"); // nested themes first
    EXPECT_EQ(SetAt(SetAt(catalogue, 0), 1).name, "Selektiv");
    EXPECT_EQ(SetAt(catalogue, 1).name, "Zweifach");
    EXPECT_EQ(SetAt(catalogue, 2).name, "Zweifach"); // the user's of the same name stands there too

    std::vector<std::string> names;
    // GetAllSets flattens the tree depth first in the order of GetAt and leaves out the themes
    // themselves, hence "Silber" from the nested theme comes first.
    for (const DATA_SET* set : catalogue.GetAllSets())
        names.push_back(set->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Silber", "Selektiv", "Zweifach", "Zweifach"}));
}

TEST_F(Catalogue, EachSetKeepsTheLayoutOfItsOwnFile)
{
    WriteProgram(kProgramCatalogue);
    WriteUser(kUserCatalogue);
    DATA_CONTAINER catalogue;
    ASSERT_TRUE(catalogue.LoadFromFile("Test.cld"));
    // The container reports the program's version even though a set of version 2 hangs below it,
    // so the layout of a set's values must be judged by the set's own version.
    EXPECT_EQ(catalogue.GetVersion(), 1);
    EXPECT_EQ(SetAt(catalogue, 1).version, 1);
    EXPECT_EQ(SetAt(catalogue, 2).version, 2);
    ASSERT_NE(SetAt(catalogue, 2).FindValue("SHGC_DIR"), nullptr);
    EXPECT_EQ(*SetAt(catalogue, 2).FindValue("SHGC_DIR"), "0:70:80:20");
}

TEST_F(Catalogue, SkipsItemsWithoutKeyAndFindsKeysExactly)
{
    WriteProgram(kProgramCatalogue);
    DATA_CONTAINER catalogue;
    ASSERT_TRUE(catalogue.LoadFromFile("Test.cld"));
    const DATA_SET& set = SetAt(catalogue, 1);
    // Two of the three D lines become items, so the valid indices are 0 and 1 and index 2 yields
    // null.
    EXPECT_EQ(set.GetSize(), 2u);
    EXPECT_NE(set.FindItem("RHOG"), nullptr);
    EXPECT_EQ(set.FindItem("rhog"), nullptr);
    EXPECT_EQ(*set.FindValue("SHGC_0°"), "76");
    EXPECT_EQ(set.GetAt(2), nullptr);
}

TEST_F(Catalogue, NeedsNoCatalogueOfTheUsers)
{
    WriteProgram(kProgramCatalogue);
    DATA_CONTAINER catalogue;
    EXPECT_TRUE(catalogue.LoadFromFile("Test.cld"));
    EXPECT_EQ(catalogue.GetSize(), 2u);
    // An absent user file is normal and stays silent, unlike an absent program file.
    EXPECT_TRUE(Dialogs().reports.empty());
}

// Loads three times into the same object; the report counts are running totals, 1, then 2, then 4.
TEST_F(Catalogue, ReportsAMissingOrDamagedFileAndKeepsWhatItRead)
{
    ExpectSupportReports expected;
    WriteUser(kUserCatalogue);
    DATA_CONTAINER catalogue;
    // One readable file of the two is enough for success.
    EXPECT_TRUE(catalogue.LoadFromFile("Test.cld")); // the program's is missing
    EXPECT_EQ(catalogue.GetSize(), 1u);
    EXPECT_EQ(Dialogs().reports.size(), 1u);

    WriteProgram(kProgramCatalogue);
    // Without a DATAVERSION the user's file is refused with one report, and the two entries of the
    // program's remain.
    WriteUser("DATA_CONTAINER {\n    NAME \"ohne Version\"\n}\n");
    EXPECT_TRUE(catalogue.LoadFromFile("Test.cld"));
    EXPECT_EQ(catalogue.GetSize(), 2u);
    EXPECT_EQ(Dialogs().reports.size(), 2u);

    // Both files are refused now, the first for its unclosed braces and the second for its root
    // node. The load fails with two more reports, and the entries of the previous load are gone.
    WriteProgram("DATA_CONTAINER {\n    DATAVERSION 1\n    DATA_SET {\n");
    WriteUser("DATA_THEME {\n    DATAVERSION 1\n}\n");
    EXPECT_FALSE(catalogue.LoadFromFile("Test.cld"));
    EXPECT_EQ(catalogue.GetSize(), 0u);
    EXPECT_EQ(Dialogs().reports.size(), 4u);
}

// Covers many sets as well as many items in one set; work that grew with the square of either
// number would make this test very slow.
TEST(DATA_CONTAINER, ReadsAVeryLongCatalogueInOnePass)
{
    CProNodeBase node("DATA_CONTAINER");
    node.AddAttr("DATAVERSION", "1:");
    for (int i = 0; i < 50000; ++i)
        node.AddChild("DATA_SET").AddAttr("D", "IAC:28:");
    CProNodeBase& set = node.AddChild("DATA_SET");
    for (int i = 0; i < 100000; ++i)
        set.AddAttr("D", "K" + std::to_string(i) + ":1:");
    DATA_CONTAINER catalogue;
    ASSERT_TRUE(catalogue.ReadFromNode(node));
    // The 50000 small sets and the large one.
    ASSERT_EQ(catalogue.GetSize(), 50001u);
    EXPECT_EQ(catalogue.GetAllSets().back()->GetSize(), 100000u);
}

TEST(DATA_CONTAINER, ReadsOnlyACatalogueNodeWithAVersion)
{
    DATA_CONTAINER catalogue;
    EXPECT_FALSE(catalogue.ReadFromNode(CProNodeBase("DATA_THEME")));
    CProNodeBase node("DATA_CONTAINER");
    // The node type is right, but the version attribute is still missing.
    EXPECT_FALSE(catalogue.ReadFromNode(node));
    // A version that is present but not a number is accepted and counts as 0.
    node.AddAttr("DATAVERSION", "x:");
    node.AddChild("DATA_SET").AddAttr("D", "IAC:28:");
    EXPECT_TRUE(catalogue.ReadFromNode(node));
    EXPECT_EQ(catalogue.GetVersion(), 0);
    ASSERT_EQ(catalogue.GetAllSets().size(), 1u);
    EXPECT_EQ(*catalogue.GetAllSets()[0]->FindValue("IAC"), "28");
}

} // namespace
