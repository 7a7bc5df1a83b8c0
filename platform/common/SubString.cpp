/*
 * Turns lists of values into one text of fields closed by ":" and takes them apart again. Writing
 * appends each value with its closing mark and escapes texts on the way; reading finds the next
 * unescaped mark, undoes the escaping and moves a position past it. A reader has to ask for the
 * fields in the order and with the types in which they were written, since the text records
 * neither.
 */
#include "SubString.h"

#include "NumberText.h"

namespace {

constexpr char kClose = ':';
constexpr char kEscape = '\\';

/// The end of the field that starts at `from`: the first ":" not preceded by "\", or the end.
std::size_t FieldEnd(std::string_view value, std::size_t from)
{
    // The character after a "\" is skipped whatever it is, so an escaped mark closes nothing: in
    // "a\:b:c" the field from 0 ends at 4, not at 2.
    for (std::size_t i = from; i < value.size(); ++i) {
        if (value[i] == kEscape && i + 1 < value.size())
            ++i;
        else if (value[i] == kClose)
            return i;
    }
    return value.size();
}

} // namespace

namespace tevSubStrUtil {

std::string Escape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == kClose || c == kEscape)
            escaped += kEscape;
        escaped += c;
    }
    return escaped;
}

std::string Unescape(std::string_view text)
{
    if (text.find(kEscape) == std::string_view::npos)
        return std::string(text);
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only "\:" and "\\" lose their "\". The ++i steps onto the escaped character, so that it
        // is not taken for the start of another escape.
        const bool escapes =
            text[i] == kEscape && i + 1 < text.size() && (text[i + 1] == kClose || text[i + 1] == kEscape);
        plain += text[escapes ? ++i : i];
    }
    return plain;
}

std::vector<std::string> Split(std::string_view value)
{
    std::vector<std::string> fields;
    for (std::size_t from = 0; from < value.size();) {
        const std::size_t end = FieldEnd(value, from);
        fields.push_back(Unescape(value.substr(from, end - from)));
        // Steps over the ":". For a last field without one this is one past the size, which also
        // ends the loop; "a:" gives one field, not a second empty one.
        from = end + 1;
    }
    return fields;
}

std::string Join(const std::vector<std::string>& fields)
{
    SubStringWriter writer;
    for (const std::string& field : fields)
        writer.Add(field);
    return writer.Text();
}

} // namespace tevSubStrUtil

void SubStringWriter::Add(int value)
{
    Add(static_cast<long long>(value));
}

void SubStringWriter::Add(unsigned value)
{
    // The text of a number holds neither ":" nor "\", so it goes in without Escape.
    m_text += FormatNumber(value);
    m_text += kClose;
}

void SubStringWriter::Add(long long value)
{
    m_text += FormatNumber(value);
    m_text += kClose;
}

void SubStringWriter::Add(float value)
{
    m_text += FormatNumber(value);
    m_text += kClose;
}

void SubStringWriter::Add(double value)
{
    m_text += FormatNumber(value);
    m_text += kClose;
}

void SubStringWriter::Add(std::string_view text)
{
    m_text += tevSubStrUtil::Escape(text);
    m_text += kClose;
}

void SubStringReader::Reset(std::string_view value)
{
    m_value = value;
    m_position = 0;
}

std::optional<std::string> SubStringReader::Next()
{
    std::string field;
    if (!NextInto(field))
        return std::nullopt;
    return field;
}

bool SubStringReader::NextInto(std::string& field)
{
    if (AtEnd())
        return false;
    const std::size_t end = FieldEnd(m_value, m_position);
    const std::string_view stored = std::string_view(m_value).substr(m_position, end - m_position);
    if (stored.find(kEscape) == std::string_view::npos)
        field.assign(stored); // in the room that the text has already
    else
        field = tevSubStrUtil::Unescape(stored);
    m_position = end + 1;
    return true;
}

template <class T> bool SubStringReader::GetNumber(T& value, bool zeroPastEnd)
{
    // The field is taken before it is parsed, so one that is no number still uses up its position
    // and the next read goes on with the following field.
    const std::optional<std::string> field = Next();
    if (!field) {
        if (zeroPastEnd)
            value = T{};
        return false;
    }
    return ParseNumber(*field, value);
}

bool SubStringReader::Get(int& value, bool zeroPastEnd)
{
    return GetNumber(value, zeroPastEnd);
}

bool SubStringReader::Get(unsigned& value, bool zeroPastEnd)
{
    return GetNumber(value, zeroPastEnd);
}

bool SubStringReader::Get(long long& value, bool zeroPastEnd)
{
    return GetNumber(value, zeroPastEnd);
}

bool SubStringReader::Get(float& value, bool zeroPastEnd)
{
    return GetNumber(value, zeroPastEnd);
}

bool SubStringReader::Get(double& value, bool zeroPastEnd)
{
    return GetNumber(value, zeroPastEnd);
}

bool SubStringReader::Get(bool& value, bool zeroPastEnd)
{
    // Starts from the present value, so that a field that does not parse hands the same bool back.
    long long number = value ? 1 : 0;
    const bool taken = GetNumber(number, zeroPastEnd);
    value = number != 0;
    return taken;
}

bool SubStringReader::Get(std::string& text, bool zeroPastEnd)
{
    if (NextInto(text))
        return true;
    if (zeroPastEnd)
        text.clear();
    return false;
}
