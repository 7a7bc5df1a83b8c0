#pragma once
// Sub-strings: the encoding of a stored attribute value as a list of fields, each closed by ":".
//
// Numbers are written without the process locale, in the shortest form that reads back exactly and
// without exponent ("-0.1", "0.02", "15"); a bool is the integer 0 or 1. Inside a text, ":" and "\"
// are each preceded by "\"; other texts are stored as they are, an empty text as an empty position.
//
// Reading takes the fields in the order they were written. Past the last sub-string: with the flag
// set the target becomes 0 or empty, without it the target stays. A number that does not parse (an
// empty position among them) leaves the target as it is. Every read reports whether it took a value.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tevSubStrUtil {

/// The text with ":" and "\" each preceded by "\".
std::string Escape(std::string_view text);
/// Undoes Escape. A "\" before any other character, or at the end, stands for itself.
std::string Unescape(std::string_view text);
/// The fields of a value, unescaped; a value that lacks its last ":" still gives its last field.
std::vector<std::string> Split(std::string_view value);
/// The value of these fields, each escaped and closed by ":".
std::string Join(const std::vector<std::string>& fields);

} // namespace tevSubStrUtil

/// Collects sub-strings into one attribute value.
class SubStringWriter
{
public:
    void Reset() { m_text.clear(); }
    void Add(int value);
    void Add(unsigned value);
    void Add(long long value);
    void Add(bool value) { Add(value ? 1 : 0); }
    void Add(float value);
    void Add(double value);
    void Add(std::string_view text);
    void Add(const std::string& text) { Add(std::string_view(text)); }
    void Add(const char* text) { Add(std::string_view(text ? text : "")); }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

/// Takes sub-strings off an attribute value, one after the other; see the file comment for the flag.
class SubStringReader
{
public:
    SubStringReader() = default;
    explicit SubStringReader(std::string_view value) { Reset(value); }
    void Reset(std::string_view value);

    bool Get(int& value, bool zeroPastEnd = false);
    bool Get(unsigned& value, bool zeroPastEnd = false);
    bool Get(long long& value, bool zeroPastEnd = false);
    bool Get(float& value, bool zeroPastEnd = false);
    bool Get(double& value, bool zeroPastEnd = false);
    bool Get(bool& value, bool zeroPastEnd = false); ///< any integer but 0 is true
    bool Get(std::string& text, bool zeroPastEnd = false);

    /// Whether every sub-string has been taken.
    bool AtEnd() const { return m_position >= m_value.size(); }

private:
    std::optional<std::string> Next();
    bool NextInto(std::string& field); ///< false past the end, leaving the field as it was
    template <class T> bool GetNumber(T& value, bool zeroPastEnd);

    std::string m_value;
    std::size_t m_position = 0;
};
