#pragma once
// Fields of a text that a separator divides, such as the 24 hourly values "20,21,22,..." of a
// profile. Fields are taken as they stand, blanks included; converting them is the caller's.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tevStrUtil {

/// Field `number` of the text, counted from 1; empty for 0 and past the last field.
std::string GetSubStr(std::string_view text, std::size_t number, char separator);

/// The lines of a text file without their line ends ("\n" or "\r\n"); a last line end adds no
/// empty line. None when the file cannot be read.
std::optional<std::vector<std::string>> readStringlistFromFile(const std::filesystem::path& path);

} // namespace tevStrUtil

/// Takes the fields of a text one after the other: GetInit, then Get until it returns false.
/// "a,,b" gives "a", "" and "b"; an empty text gives no field.
class CTevSubStr
{
public:
    void GetInit(std::string_view text, char separator);
    bool Get(std::string& field);

private:
    std::string m_text;
    char m_separator = ',';
    std::size_t m_position = 0;
    bool m_done = true;
};
