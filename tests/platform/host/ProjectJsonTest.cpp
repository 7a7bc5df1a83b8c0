// The project file's JSON reader: whatever path a text takes through it, it reads the tree that
// the library's own parser reads, and a faulty text is named with the place of its fault.

#include "ProjectJson.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

/// Equal values of equal types all the way down, keys in their order.
testing::AssertionResult SameTree(const Json& read, const Json& expected, const std::string& place = "top")
{
    if (read.type() != expected.type())
        return testing::AssertionFailure() << place << ": " << read.type_name() << " in place of "
                                           << expected.type_name() << " (" << read.dump() << ")";
    if (read.is_object()) {
        if (read.size() != expected.size())
            return testing::AssertionFailure() << place << ": " << read.size() << " keys";
        for (auto a = read.begin(), b = expected.begin(); a != read.end(); ++a, ++b) {
            if (a.key() != b.key())
                return testing::AssertionFailure() << place << ": key " << a.key() << " for " << b.key();
            if (auto same = SameTree(*a, *b, place + "." + a.key()); !same)
                return same;
        }
        return testing::AssertionSuccess();
    }
    if (read.is_array()) {
        if (read.size() != expected.size())
            return testing::AssertionFailure() << place << ": " << read.size() << " items";
        for (std::size_t i = 0; i < read.size(); ++i)
            if (auto same = SameTree(read[i], expected[i], place + "[" + std::to_string(i) + "]"); !same)
                return same;
        return testing::AssertionSuccess();
    }
    if (read != expected || read.dump() != expected.dump())
        return testing::AssertionFailure() << place << ": " << read.dump() << " for " << expected.dump();
    return testing::AssertionSuccess();
}

TEST(ProjectJson, ReadsEveryValidTextAsTheLibraryDoes)
{
    const std::string deep = std::string(600, '[') + "1" + std::string(600, ']');
    for (const std::string& text : std::vector<std::string>{
             R"({"a": 1, "b": -1, "c": -0, "d": 0, "e": 18446744073709551615, "f": -9223372036854775808})",
             R"([18446744073709551616, -9223372036854775809, 123456789012345678901234567890])",
             R"([0.5, -0.0, 1e2, 1E-2, 2.5e+3, 1.7976931348623157e308, 4.9e-324, 0.1e1])",
             R"({"text": "K\u00fchllast \"Raum\" \\ \/ \b\f\n\r\t", "raw": "Kühllast ½ € 𝄞"})",
             R"(["\u0000", "\u007f", "\u07FF", "\uffff", "\ud834\udd1e", "\uD800\uDC00"])",
             "\xEF\xBB\xBF{\"after a byte order mark\": true}",
             " \t\r\n{ } ",
             R"({"x": [], "y": {}, "z": [[], [{}]], "t": true, "f": false, "n": null})",
             R"({"same name": 1, "nested": {"same name": 2}})",
             deep,
             "\"\x7f\"",
             "-12",
         }) {
        const auto read = ParseJson(text);
        ASSERT_TRUE(std::holds_alternative<Json>(read))
            << text << ": " << std::get<JsonSyntaxError>(read).message;
        EXPECT_TRUE(SameTree(std::get<Json>(read), Json::parse(text))) << text;
    }
}

TEST(ProjectJson, NamesTheFaultAndItsPlace)
{
    struct Case
    {
        std::string text;
        int line, column;
        std::string words;
    };
    const Case cases[] = {
        {"{\"a\": 1,\n \"a\": 2}", 2, 4, "the key \"a\" stands twice in one object; keep one"},
        {"{\"a\":\n  [1, 2e999]}", 2, 11, "number overflow parsing '2e999'"},
        {"[0,\n 1e-400]", 2, 8, "the number 1e-400 is out of range"},
        {"{\"a\": 1,\n  \"b\": tru}", 2, 11, "invalid literal"},
        {"{\"a\": \"\xC3\x28\"}", 1, 9, "invalid string: ill-formed UTF-8 byte"},
        {"{\"a\": \"\\ud800\"}", 1, 14, "surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF"},
        {"{\"a\": 01}", 1, 8, "expected '}'"},
        {"[1, 2", 1, 6, "unexpected end of input"},
        {"{} x", 1, 4, "expected end of input"},
        {"\"tab\tinside\"", 1, 5, "control character U+0009 (HT) must be escaped"},
    };
    for (const Case& fault : cases) {
        const auto read = ParseJson(fault.text);
        ASSERT_TRUE(std::holds_alternative<JsonSyntaxError>(read)) << fault.text;
        const auto& error = std::get<JsonSyntaxError>(read);
        EXPECT_EQ(error.line, fault.line) << fault.text;
        EXPECT_EQ(error.column, fault.column) << fault.text;
        EXPECT_NE(error.message.find(fault.words), std::string::npos) << fault.text << ": " << error.message;
    }
    // overlong, a surrogate, beyond U+10FFFF, a stray continuation, cut short
    for (const std::string bytes : {"\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC0\xAF",
                                    "\xF5\x80\x80\x80", "\x80", "\xE2\x82"}) {
        const auto read = ParseJson("[\"" + bytes + "\"]");
        ASSERT_TRUE(std::holds_alternative<JsonSyntaxError>(read)) << bytes;
        EXPECT_NE(std::get<JsonSyntaxError>(read).message.find("ill-formed UTF-8"), std::string::npos);
    }
}

} // namespace
