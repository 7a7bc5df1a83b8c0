/*
 * Tests how a user's text becomes part of a file name and how a file is swapped for its edition in
 * another language. The first part works on strings alone, while the second needs real files,
 * because the choice depends on which siblings exist. Those files lie in a temporary folder that
 * the test removes at its end.
 */
#include "FileNames.h"
#include "CLocalizer.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(FileNames, ANameCannotLeaveTheFolderOrBreakTheFileName)
{
    // Separators and control characters become one underscore each. Dots stay where other
    // characters surround them, but a name of dots alone stands for a folder and is replaced
    // completely.
    const struct
    {
        const char* name;
        const char* safe;
    } cases[] = {{"Büro: Nord", "Büro: Nord"},
                 {"../../etc/passwd", ".._.._etc_passwd"},
                 {"a\\b/c", "a_b_c"},
                 {"Zeile\nzwei\t\x7F", "Zeile_zwei__"},
                 {"..", "__"},
                 {".", "_"},
                 {"", ""},
                 {"100% \"x\" | y", "100% \"x\" | y"}};
    for (const auto& c : cases)
        EXPECT_EQ(MakeFileNameSafe(c.name), c.safe) << c.name;
}

TEST(FileNames, ALongNameIsCutWithoutSplittingACharacter)
{
    EXPECT_EQ(MakeFileNameSafe(std::string(300, 'x')).size(), kMaxFileNamePart);
    // The limit counts bytes, and "ö" takes two: three bytes would cut it in half, so the name
    // ends before it, while four have room for it.
    EXPECT_EQ(MakeFileNameSafe("Größe", 3), "Gr");
    EXPECT_EQ(MakeFileNameSafe("Größe", 4), "Grö");
}

TEST(CLocalizer, AFileIsItsOwnGermanEditionUnlessALanguageSiblingExists)
{
    const auto folder = std::filesystem::temp_directory_path() / "coolload-localizer-test";
    std::filesystem::create_directories(folder);
    const auto layout = folder / "XKARaumliste.prx";
    const CLocalizer& localizer = CLocalizer::instance();
    EXPECT_EQ(localizer.GetLocalizedFile(layout), layout) << "missing files stay as named";
    std::ofstream(folder / "XKARaumliste_de.prx") << "x";
    std::ofstream(folder / "XKARaumliste_en.prx") << "x";
    EXPECT_EQ(localizer.GetLocalizedFile(layout), folder / "XKARaumliste_de.prx");
    EXPECT_EQ(localizer.GetLocalizedFileEx(layout, "en"), folder / "XKARaumliste_en.prx");
    // Without a French sibling the file comes back as named, although a German edition exists by
    // now.
    EXPECT_EQ(localizer.GetLocalizedFileEx(layout, "fr"), layout);
    EXPECT_EQ(localizer.GetEditionName(), "Deutsch");
    std::filesystem::remove_all(folder);
}
