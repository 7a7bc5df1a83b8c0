#include "ProjectJson.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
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

/// Reads a valid JSON text straight from the buffer into the tree that LocaleFreeDomParser builds
/// of it. It stops at anything that it does not read itself - a syntax fault, a repeated key, a
/// number out of range, an escaped surrogate, a whole number beyond 64 bits, a byte order mark, deep
/// nesting - and leaves that text to the library's parser, which tells where and why; so only a
/// faulty text costs the slower reading.
class PlainReader
{
public:
    explicit PlainReader(std::string_view text) : m_at(text.data()), m_end(text.data() + text.size()) {}

    /// False when the text is left to the library's parser.
    bool Read(Json& result)
    {
        SkipSpace();
        if (!Value(result, 0))
            return false;
        SkipSpace();
        return m_at == m_end;
    }

private:
    static constexpr int kMaxNesting = 512; ///< deeper nesting is left to the library, which does not recurse

    /// What a byte may be: space between tokens, or a byte that stands in a string as it is.
    enum ByteClass : unsigned char
    {
        kOther = 0,
        kSpace = 1,
        kPlain = 2
    };
    static constexpr std::array<unsigned char, 256> kByteClasses = [] {
        std::array<unsigned char, 256> classes{};
        for (int byte = 0x20; byte < 0x80; ++byte)
            classes[byte] = kPlain;
        classes['"'] = classes['\\'] = kOther;
        classes[' '] |= kSpace;
        classes['\n'] = classes['\r'] = classes['\t'] = kSpace;
        return classes;
    }();
    static bool Is(char byte, ByteClass what)
    {
        return kByteClasses[static_cast<unsigned char>(byte)] & what;
    }

    void SkipSpace()
    {
        for (;;) {
            while (m_end - m_at >= 8 && std::memcmp(m_at, "        ", 8) == 0) // the indentation
                m_at += 8;
            if (m_at == m_end || !Is(*m_at, kSpace))
                return;
            ++m_at;
        }
    }

    bool Value(Json& value, int nesting)
    {
        if (m_at == m_end)
            return false;
        switch (*m_at) {
        case '{':
            return nesting < kMaxNesting && Object(value, nesting + 1);
        case '[':
            return nesting < kMaxNesting && Array(value, nesting + 1);
        case '"':
            if (!String())
                return false;
            value = m_text;
            return true;
        case 't':
            value = true;
            return Literal("true");
        case 'f':
            value = false;
            return Literal("false");
        case 'n':
            return Literal("null");
        default:
            return Number(value);
        }
    }

    bool Object(Json& value, int nesting)
    {
        value = Json::object();
        auto& members = *value.get_ptr<Json::object_t*>();
        for (bool closed = Opens('}'); !closed;) {
            if (m_at == m_end || *m_at != '"' || !String())
                return false;
            const auto [member, added] = members.emplace(m_text, Json());
            if (!added)
                return false;
            SkipSpace();
            if (m_at == m_end || *m_at != ':')
                return false;
            ++m_at;
            SkipSpace();
            if (!Value(member->second, nesting) || !Follows('}', closed))
                return false;
        }
        return true;
    }

    bool Array(Json& value, int nesting)
    {
        value = Json::array();
        auto& items = *value.get_ptr<Json::array_t*>();
        for (bool closed = Opens(']'); !closed;)
            if (!Value(items.emplace_back(), nesting) || !Follows(']', closed))
                return false;
        return true;
    }

    /// Past the opening bracket; true when the closing one follows at once.
    bool Opens(char close)
    {
        ++m_at;
        SkipSpace();
        const bool closes = m_at != m_end && *m_at == close;
        if (closes)
            ++m_at;
        return closes;
    }

    /// Past the comma or the closing bracket after an item; false when neither follows.
    bool Follows(char close, bool& closed)
    {
        SkipSpace();
        if (m_at == m_end || (*m_at != close && *m_at != ','))
            return false;
        closed = *m_at++ == close;
        SkipSpace();
        return true;
    }

    bool Literal(std::string_view word)
    {
        if (std::size_t(m_end - m_at) < word.size() || std::string_view(m_at, word.size()) != word)
            return false;
        m_at += word.size();
        return true;
    }

    /// Reads the string that starts at the quote into m_text.
    bool String()
    {
        ++m_at;
        m_text.clear();
        for (;;) {
            const char* run = m_at;
            while (m_at != m_end && Is(*m_at, kPlain))
                ++m_at;
            m_text.append(run, m_at);
            if (m_at == m_end)
                return false;
            const auto byte = static_cast<unsigned char>(*m_at);
            if (byte == '"') {
                ++m_at;
                return true;
            }
            if (byte < 0x20)
                return false;
            if (byte == '\\') {
                if (!Escape())
                    return false;
            } else if (!Utf8Sequence()) {
                return false;
            }
        }
    }

    bool Escape()
    {
        if (++m_at == m_end)
            return false;
        const char code = *m_at++;
        if (code == 'u')
            return CodePoint();
        static constexpr std::string_view kCodes = "\"\\/bfnrt";
        static constexpr std::string_view kMeant = "\"\\/\b\f\n\r\t";
        const std::size_t at = kCodes.find(code);
        if (at == std::string_view::npos)
            return false;
        m_text.push_back(kMeant[at]);
        return true;
    }

    /// \uXXXX outside the surrogates, written as UTF-8.
    bool CodePoint()
    {
        if (m_end - m_at < 4)
            return false;
        unsigned value = 0;
        for (int i = 0; i < 4; ++i) {
            const char digit = *m_at++;
            value <<= 4;
            if (digit >= '0' && digit <= '9')
                value |= unsigned(digit - '0');
            else if (digit >= 'a' && digit <= 'f')
                value |= unsigned(digit - 'a' + 10);
            else if (digit >= 'A' && digit <= 'F')
                value |= unsigned(digit - 'A' + 10);
            else
                return false;
        }
        if (value >= 0xD800 && value <= 0xDFFF)
            return false;
        if (value < 0x80) {
            m_text.push_back(char(value));
        } else if (value < 0x800) {
            m_text.push_back(char(0xC0 | (value >> 6)));
            m_text.push_back(char(0x80 | (value & 0x3F)));
        } else {
            m_text.push_back(char(0xE0 | (value >> 12)));
            m_text.push_back(char(0x80 | ((value >> 6) & 0x3F)));
            m_text.push_back(char(0x80 | (value & 0x3F)));
        }
        return true;
    }

    /// One well-formed UTF-8 sequence of two to four bytes, copied as it stands.
    bool Utf8Sequence()
    {
        struct Lead
        {
            unsigned char first, last; ///< the lead bytes of the row
            unsigned char low, high;   ///< what the first continuation byte may be
            int continuations;
        };
        static constexpr Lead kLeads[] = {
            {0xC2, 0xDF, 0x80, 0xBF, 1}, {0xE0, 0xE0, 0xA0, 0xBF, 2}, {0xE1, 0xEC, 0x80, 0xBF, 2},
            {0xED, 0xED, 0x80, 0x9F, 2}, {0xEE, 0xEF, 0x80, 0xBF, 2}, {0xF0, 0xF0, 0x90, 0xBF, 3},
            {0xF1, 0xF3, 0x80, 0xBF, 3}, {0xF4, 0xF4, 0x80, 0x8F, 3},
        };
        const auto lead = static_cast<unsigned char>(*m_at);
        const auto row = std::find_if(std::begin(kLeads), std::end(kLeads), [lead](const Lead& known) {
            return lead >= known.first && lead <= known.last;
        });
        if (row == std::end(kLeads))
            return false;
        const int continuations = row->continuations;
        const unsigned char low = row->low, high = row->high;
        if (m_end - m_at <= continuations)
            return false;
        for (int i = 1; i <= continuations; ++i) {
            const auto byte = static_cast<unsigned char>(m_at[i]);
            if (byte < (i == 1 ? low : 0x80) || byte > (i == 1 ? high : 0xBF))
                return false;
        }
        m_text.append(m_at, m_at + continuations + 1);
        m_at += continuations + 1;
        return true;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    /// -?(0|[1-9][0-9]*)(.[0-9]+)?([eE][+-]?[0-9]+)?, each kind of number as the library stores it.
    bool Number(Json& value)
    {
        const char* start = m_at;
        if (m_at != m_end && *m_at == '-')
            ++m_at;
        if (m_at == m_end || !IsDigit(*m_at))
            return false;
        if (*m_at++ != '0')
            while (m_at != m_end && IsDigit(*m_at))
                ++m_at;
        bool whole = true;
        if (m_at != m_end && *m_at == '.') {
            whole = false;
            if (++m_at == m_end || !IsDigit(*m_at))
                return false;
            while (m_at != m_end && IsDigit(*m_at))
                ++m_at;
        }
        if (m_at != m_end && (*m_at == 'e' || *m_at == 'E')) {
            whole = false;
            if (++m_at != m_end && (*m_at == '+' || *m_at == '-'))
                ++m_at;
            if (m_at == m_end || !IsDigit(*m_at))
                return false;
            while (m_at != m_end && IsDigit(*m_at))
                ++m_at;
        }
        if (!whole)
            return Store<Json::number_float_t>(start, value) && std::isfinite(value.get<double>());
        if (*start == '-')
            return Store<Json::number_integer_t>(start, value);
        return Store<Json::number_unsigned_t>(start, value);
    }

    template <typename Number> bool Store(const char* start, Json& value) const
    {
        Number number{};
        const auto read = std::from_chars(start, m_at, number);
        if (read.ec != std::errc() || read.ptr != m_at)
            return false;
        value = number;
        return true;
    }

    const char* m_at;
    const char* m_end;
    Json::string_t m_text; ///< the last string read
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
    if (Json result; PlainReader(text).Read(result))
        return result;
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
