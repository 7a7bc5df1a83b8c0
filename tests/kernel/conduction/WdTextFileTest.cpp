/*
 * Writes numbers, a matrix and Unicode text through WdTextFile and compares the file byte for
 * byte; without a file, writes must do nothing.
 */
#include "conduction/WdTextFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::filesystem::path TempFile(const char* name)
{
    return std::filesystem::temp_directory_path() / name;
}

} // namespace

TEST(KernelTextFile, SizesNumbersByTheirDigits)
{
    const auto path = TempFile("coolload-textfile-numbers.txt");
    {
        // The inner block destroys the file object, and so closes the file, before the bytes are
        // read back.
        WdTextFile file;
        ASSERT_TRUE(file.Open(false, false, path));
        file.WriteNumber(12.5, 3, true);  // width 6, filled exactly
        file.WriteNumber(-12.5, 3, true); // width 6, overflowed
        file.WriteNumber(2, 0, true);     // width 2
        const double row[] = {1.5, -0.25};
        const double* rows[] = {row};
        file.WriteMatrix(rows, 1, 2, 2);
    }
    // The minus sign is not counted in the width, so -12.500 takes seven characters. Matrix values
    // fill five each with no separator, and a blank line ends the matrix.
    EXPECT_EQ(ReadBytes(path), "12.500\n-12.500\n 2\n 1.50-0.25\n\n");
    std::filesystem::remove(path);
}

TEST(KernelTextFile, WritesUnicodeWithAByteOrderMark)
{
    const auto path = TempFile("coolload-textfile-unicode.txt");
    {
        WdTextFile file(path);
        file.WriteText("Wärme", true);
    }
    // The length is given because the text holds zero bytes: 2 for the mark, 10 for five letters,
    // 2 for the line end.
    EXPECT_EQ(ReadBytes(path), std::string("\xFF\xFEW\0\xE4\0r\0m\0e\0\n\0", 14));
    std::filesystem::remove(path);
}

TEST(KernelTextFile, SkipsEveryWriteWithoutAFile)
{
    WdTextFile file{std::filesystem::path()};
    EXPECT_FALSE(file.IsOpen());
    file.WriteText("nothing", true);
    file.WriteNumber(1, 1, true);
    EXPECT_EQ(file.Close(), 0);
}
