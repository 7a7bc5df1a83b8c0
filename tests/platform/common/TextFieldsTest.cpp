/*
 * Checks how text is cut into fields and lines. GetSubStr picks one field by its number,
 * CTevSubStr hands them out in turn, and readStringlistFromFile returns the lines of a file or an
 * empty optional.
 */
#include "TextFields.h"

#include <gtest/gtest.h>

#include <fstream>

TEST(TextFields, GetSubStrCountsFromOneAndIsEmptyPastTheLastField)
{
    const struct
    {
        const char* text;
        std::size_t number;
        // A missing field and an empty one look alike: number 2 of "20,,22" and number 4 of
        // "20,21,22" both give "". Blanks around a field are kept.
        const char* field;
    } cases[] = {{"20,21,22", 1, "20"}, {"20,21,22", 3, "22"}, {"20,21,22", 4, ""},   {"20,21,22", 0, ""},
                 {"20,,22", 2, ""},     {"20,,22", 3, "22"},   {" 20 ,x", 1, " 20 "}, {"", 1, ""},
                 {"a,", 2, ""},         {"a,", 3, ""},         {"Büro", 1, "Büro"}};
    for (const auto& c : cases)
        EXPECT_EQ(tevStrUtil::GetSubStr(c.text, c.number, ','), c.field) << c.text << " #" << c.number;
    EXPECT_EQ(tevStrUtil::GetSubStr("a|b|c", 2, '|'), "b");
}

TEST(TextFields, CTevSubStrGivesEveryFieldOnceAndThenStops)
{
    const struct
    {
        const char* text;
        // A trailing separator opens one more empty field, so "a," has two and "," has two, but
        // the empty text has none.
        std::vector<std::string> fields;
    } cases[] = {{"a,,b", {"a", "", "b"}}, {"a,", {"a", ""}}, {"", {}}, {",", {"", ""}}, {"x", {"x"}}};
    for (const auto& c : cases) {
        CTevSubStr fields;
        fields.GetInit(c.text, ',');
        std::vector<std::string> taken;
        for (std::string field; fields.Get(field);)
            taken.push_back(field);
        EXPECT_EQ(taken, c.fields) << '"' << c.text << '"';
    }
}

TEST(TextFields, ReadsTheLinesOfAFile)
{
    const auto file = std::filesystem::temp_directory_path() / "coolload-textfields-test.txt";
    // Binary mode keeps the mixed line ends as written. The temporary stream closes at the end of
    // the statement, so the content is on file before it is read.
    std::ofstream(file, std::ios::binary) << "erste\r\nzweite\n\nvierte Zeile: Büro\n";
    const auto lines = tevStrUtil::readStringlistFromFile(file);
    ASSERT_TRUE(lines);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): ASSERT_TRUE checks the optional first
    EXPECT_EQ(*lines, (std::vector<std::string>{"erste", "zweite", "", "vierte Zeile: Büro"}));
    std::filesystem::remove(file);
    EXPECT_FALSE(tevStrUtil::readStringlistFromFile(file));
    // A directory exists as a path but has no lines to read, so it counts as a failure like the
    // removed file.
    EXPECT_FALSE(tevStrUtil::readStringlistFromFile(std::filesystem::temp_directory_path()));
}
