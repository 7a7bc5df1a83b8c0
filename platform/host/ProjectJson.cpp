#include "ProjectJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <iterator>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace {

constexpr std::array<std::pair<ElementType, std::string_view>, 6> kTypeNames{{
    {ElementType::Project, "project"},
    {ElementType::Section, "section"},
    {ElementType::Storey, "storey"},
    {ElementType::Dwelling, "dwelling"},
    {ElementType::Room, "room"},
    {ElementType::Component, "component"},
}};

/// The library's lexer hands over a number with the process locale's decimal mark in place of the
/// point; put the point back.
std::string WithDecimalPoint(std::string text)
{
    const char mark = *std::localeconv()->decimal_point;
    if (mark != '.' && mark != '\0')
        std::replace(text.begin(), text.end(), mark, '.');
    return text;
}

/// Hands the text to the parser character by character and remembers the last one read, so that a
/// callback of the parser can tell where in the text it stands.
class TrackingIterator
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TrackingIterator(const char* at, const char** lastRead) : m_at(at), m_lastRead(lastRead) {}
    reference operator*() const
    {
        *m_lastRead = m_at;
        return *m_at;
    }
    TrackingIterator& operator++()
    {
        ++m_at;
        return *this;
    }
    TrackingIterator operator++(int)
    {
        TrackingIterator before = *this;
        ++m_at;
        return before;
    }
    bool operator==(const TrackingIterator& other) const { return m_at == other.m_at; }

private:
    const char* m_at;
    const char** m_lastRead;
};

/// The keys of one open object. An object of a project file holds a few keys, which a list finds
/// fastest; past that the keys go into a set, so that no object makes the check slow.
class ObjectKeys
{
public:
    void Clear()
    {
        m_few.clear();
        m_many.clear();
    }
    /// False when the object holds the key already.
    bool Insert(const std::string& key)
    {
        if (m_many.empty() && m_few.size() < kFewKeys) {
            if (std::find(m_few.begin(), m_few.end(), key) != m_few.end())
                return false;
            m_few.push_back(key);
            return true;
        }
        if (m_many.empty())
            m_many.insert(m_few.begin(), m_few.end());
        return m_many.insert(key).second;
    }

private:
    static constexpr std::size_t kFewKeys = 32;
    std::vector<std::string> m_few;
    std::set<std::string> m_many;
};

/// Builds the document like the library's own DOM parser, but reads each decimal number from its
/// text with std::from_chars, whatever the process locale is, and refuses a key that an object
/// holds twice: the library would keep only the last of them, and what stood under the first would
/// be lost without a word.
class LocaleFreeDomParser
{
public:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;

    LocaleFreeDomParser(Json& result, const char* const& lastRead)
        : m_lastRead(lastRead), m_dom(result, false)
    {}

    bool null() { return m_dom.null(); }
    bool boolean(bool value) { return m_dom.boolean(value); }
    bool number_integer(Json::number_integer_t value) { return m_dom.number_integer(value); }
    bool number_unsigned(Json::number_unsigned_t value) { return m_dom.number_unsigned(value); }
    bool number_float(Json::number_float_t, const Json::string_t& token)
    {
        const std::string text = WithDecimalPoint(token);
        double value = 0.0;
        const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
            m_badNumber = text;
            m_faultAt = m_lastRead;
            return false;
        }
        return m_dom.number_float(value, token);
    }
    bool string(Json::string_t& value) { return m_dom.string(value); }
    bool binary(Json::binary_t& value) { return m_dom.binary(value); }
    bool start_object(std::size_t count)
    {
        if (m_depth == m_keys.size())
            m_keys.emplace_back();
        m_keys[m_depth++].Clear();
        return m_dom.start_object(count);
    }
    bool key(Json::string_t& value)
    {
        if (!m_keys[m_depth - 1].Insert(value)) {
            m_repeatedKey = value;
            m_faultAt = m_lastRead;
            return false;
        }
        return m_dom.key(value);
    }
    bool end_object()
    {
        --m_depth;
        return m_dom.end_object();
    }
    bool start_array(std::size_t count) { return m_dom.start_array(count); }
    bool end_array() { return m_dom.end_array(); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error)
    {
        m_errorPosition = position;
        m_errorText = error.what();
        return false;
    }

    std::size_t m_errorPosition = 0;
    std::string m_errorText;
    std::string m_badNumber;
    std::optional<std::string> m_repeatedKey;
    const char* m_faultAt = nullptr; ///< the last character read when a number or a key was refused

private:
    const char* const& m_lastRead;
    std::vector<ObjectKeys> m_keys; ///< of each open object, kept for the next object at its depth
    std::size_t m_depth = 0;        ///< the objects open
    Dom m_dom;
};

/// Line and column (both from 1) of a byte offset; the column counts bytes.
std::pair<int, int> LineAndColumn(std::string_view text, std::size_t offset)
{
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return {line, int(std::min(offset, text.size()) - lineStart) + 1};
}

/// The parser's own words without its prefix ("[json.exception...] parse error at ...: ").
std::string ParserWords(const std::string& what)
{
    const auto colon = what.find(": ");
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

} // namespace

std::string_view ElementTypeName(ElementType type)
{
    for (const auto& [known, name] : kTypeNames)
        if (known == type)
            return name;
    return {};
}

std::optional<ElementType> ElementTypeFromName(std::string_view name)
{
    for (const auto& [type, known] : kTypeNames)
        if (known == name)
            return type;
    return std::nullopt;
}

bool KeepsUnreadAttributes(ElementType type)
{
    return type >= ElementType::Section && type <= ElementType::Room;
}

std::variant<Json, JsonSyntaxError> ParseJson(std::string_view text)
{
    Json result;
    const char* lastRead = text.data();
    LocaleFreeDomParser parser(result, lastRead);
    const TrackingIterator end(text.data() + text.size(), &lastRead);
    if (Json::sax_parse(TrackingIterator(text.data(), &lastRead), end, &parser))
        return result;
    const std::size_t faultAt = parser.m_faultAt ? std::size_t(parser.m_faultAt - text.data()) : 0;
    if (!parser.m_badNumber.empty()) {
        const auto [line, column] = LineAndColumn(text, faultAt);
        return JsonSyntaxError{line, column, "the number " + parser.m_badNumber + " is out of range"};
    }
    if (parser.m_repeatedKey) {
        const auto [line, column] = LineAndColumn(text, faultAt);
        return JsonSyntaxError{
            line, column, "the key \"" + *parser.m_repeatedKey + "\" stands twice in one object; keep one"};
    }
    const std::size_t position = parser.m_errorPosition;
    const auto [line, column] = LineAndColumn(text, position == 0 ? 0 : position - 1);
    return JsonSyntaxError{line, column, ParserWords(parser.m_errorText)};
}
