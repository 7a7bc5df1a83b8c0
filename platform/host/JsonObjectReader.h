#pragma once
// Checked reading of the project file's JSON objects. Each object knows its place in the file
// ("project.children[0].name"); a missing key, a wrong type or an unknown key throws a FormatFault
// with that place and a remedy.

#include "ProjectJson.h"
#include "StoredRanges.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Thrown inside the reader; LoadProject turns it into a ProjectFileError.
struct FormatFault
{
    std::string place;
    std::string message;
};

inline std::string KindOf(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::object:
        return "an object";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::string:
        return "a text";
    case Json::value_t::boolean:
        return "true or false";
    case Json::value_t::null:
        return "null";
    default:
        return "a number";
    }
}

[[noreturn]] inline void WrongType(const std::string& place, const Json& value, const std::string& expected)
{
    throw FormatFault{place,
                      "expected " + expected + ", found " + KindOf(value) + "; write " + expected + " here"};
}

/// An object of the file with the place where it stands; refuses keys that it does not know.
class ObjectReader
{
public:
    ObjectReader(const Json& value, std::string place, const std::vector<std::string_view>& keys)
        : m_value(value), m_place(std::move(place))
    {
        if (!value.is_object())
            WrongType(m_place, value, "an object");
        for (const auto& item : value.items())
            if (std::find(keys.begin(), keys.end(), item.key()) == keys.end())
                throw FormatFault{PlaceOf(item.key()),
                                  "unknown key \"" + item.key() + "\"; check its spelling or remove it"};
    }

    const std::string& Place() const { return m_place; }
    std::string PlaceOf(std::string_view key) const
    {
        return m_place.empty() ? std::string(key) : m_place + "." + std::string(key);
    }
    bool Has(std::string_view key) const { return m_value.contains(key); }

    const Json& Required(std::string_view key) const
    {
        if (!Has(key))
            throw FormatFault{m_place, "the key \"" + std::string(key) + "\" is missing; add it"};
        return m_value.at(std::string(key));
    }

    std::string Text(std::string_view key, std::string fallback = {}) const
    {
        if (!Has(key))
            return fallback;
        const Json& value = m_value.at(std::string(key));
        if (!value.is_string())
            WrongType(PlaceOf(key), value, "a text");
        return value.get<std::string>();
    }

    double Number(std::string_view key, double fallback) const
    {
        if (!Has(key))
            return fallback;
        const Json& value = m_value.at(std::string(key));
        if (!value.is_number())
            WrongType(PlaceOf(key), value, "a number");
        return value.get<double>();
    }

    int Integer(std::string_view key, std::optional<int> fallback) const
    {
        if (!Has(key) && fallback)
            return *fallback;
        return AsInteger(Required(key), PlaceOf(key));
    }

    bool Flag(std::string_view key, bool fallback) const
    {
        if (!Has(key))
            return fallback;
        const Json& value = m_value.at(std::string(key));
        if (!value.is_boolean())
            WrongType(PlaceOf(key), value, "true or false");
        return value.get<bool>();
    }

    /// The list under a key (empty when the key is missing).
    const Json& List(std::string_view key) const
    {
        static const Json empty = Json::array();
        if (!Has(key))
            return empty;
        const Json& value = m_value.at(std::string(key));
        if (!value.is_array())
            WrongType(PlaceOf(key), value, "a list");
        return value;
    }

    static int AsInteger(const Json& value, const std::string& place)
    {
        if (!value.is_number_integer())
            WrongType(place, value, "a whole number");
        const auto number = value.get<long long>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
            throw FormatFault{place, "the number " + std::to_string(number) + " is too large"};
        return int(number);
    }

private:
    const Json& m_value;
    std::string m_place;
};

/// "children[3]"
inline std::string Indexed(const std::string& place, std::size_t index)
{
    return place + "[" + std::to_string(index) + "]";
}

/// A code of 0 to last under a key.
inline int CodeInRange(const ObjectReader& object, std::string_view key, int fallback, int last)
{
    const int code = object.Integer(key, fallback);
    if (code < 0 || code > last)
        throw FormatFault{object.PlaceOf(key), "the code " + std::to_string(code) + " is unknown; use 0 to " +
                                                   std::to_string(last)};
    return code;
}

/// A number under a key that must lie in its stored range; the fallback when the key is missing.
inline double NumberInRange(const ObjectReader& object, std::string_view key, double fallback,
                            const StoredRange& range)
{
    const double value = object.Number(key, fallback);
    if (object.Has(key) && !range.Contains(value)) {
        char digits[32];
        const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
        throw FormatFault{object.PlaceOf(key), "the value " + std::string(digits, end) +
                                                   " is not possible here; use " + range.Text()};
    }
    return value;
}
