/*
 * Cuts texts into fields at a separator, by number or one after the other, and reads a file into
 * lines.
 */
#include "TextFields.h"

#include <fstream>

std::string tevStrUtil::GetSubStr(std::string_view text, std::size_t number, char separator)
{
    if (number == 0)
        return {};
    std::size_t start = 0;
    for (std::size_t field = 1; field < number; ++field) {
        const std::size_t next = text.find(separator, start);
        if (next == std::string_view::npos)
            return {};
        start = next + 1;
    }
    // Without a further separator find gives npos, and npos - start is still at least the length
    // of the rest, which substr cuts off at the end of the text.
    return std::string(text.substr(start, text.find(separator, start) - start));
}

std::optional<std::vector<std::string>> tevStrUtil::readStringlistFromFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        lines.push_back(std::move(line));
    }
    if (file.bad())
        return std::nullopt;
    return lines;
}

void CTevSubStr::GetInit(std::string_view text, char separator)
{
    m_text = text;
    m_separator = separator;
    m_position = 0;
    m_done = text.empty();
}

bool CTevSubStr::Get(std::string& field)
{
    if (m_done)
        return false;
    const std::size_t end = m_text.find(m_separator, m_position);
    field = m_text.substr(m_position, end == std::string::npos ? std::string::npos : end - m_position);
    // Only a missing separator ends the text, so "a," gives "a" and then an empty field. In that
    // case npos + 1 wraps to 0, but m_done keeps the position from being used.
    m_done = end == std::string::npos;
    m_position = end + 1;
    return true;
}
