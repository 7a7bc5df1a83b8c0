// The project file's JSON reader: whatever path a text takes through it, it reads the tree that
// the library's own parser reads, and a faulty text is named with the place of its fault.

#include "ProjectJson.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace {

/// Equal values of equal types all the way down, keys in their order.
testing::AssertionResult SameTree(const Json& read, const Json& expected, const std::string& place = "top")
{
    // The library counts numbers of different kinds as equal, 1 == 1.0 for one, so the types are
    // compared before the values. Without this an integer that was read as a float would pass.
    if (read.type() != expected.type())
        return testing::AssertionFailure() << place << ": " << read.type_name() << " in place of "
                                           << expected.type_name() << " (" << read.dump() << ")";
    if (read.is_object()) {
        // The loop below stops at the end of read alone and moves both iterators together, so a
        // shorter expected would be stepped past its end if the sizes were not compared first.
        if (read.size() != expected.size())
            return testing::AssertionFailure() << place << ": " << read.size() << " keys";
        // Walking both objects in step makes the order of the keys count, not just their presence.
        for (auto a = read.begin(), b = expected.begin(); a != read.end(); ++a, ++b) {
            if (a.key() != b.key())
                return testing::AssertionFailure() << place << ": key " << a.key() << " for " << b.key();
            // The place grows with the depth, so a difference far down is named like
            // "top.z[1][0]".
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
    // == takes -0.0 and 0.0 for the same number. The dumps differ, "-0.0" against "0.0", so a lost
    // sign is found as well.
    if (read != expected || read.dump() != expected.dump())
        return testing::AssertionFailure() << place << ": " << read.dump() << " for " << expected.dump();
    return testing::AssertionSuccess();
}

TEST(ProjectJson, ReadsEveryValidTextAsTheLibraryDoes)
{
    // 600 lists around a single 1. SameTree goes down one call per level, so the innermost value
    // is compared too.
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
        // The fault is fetched just when the assertion fails, as the macro evaluates what is
        // streamed into it in that case alone. On a good text std::get would throw here.
        ASSERT_TRUE(std::holds_alternative<Json>(read))
            << text << ": " << std::get<JsonSyntaxError>(read).message;
        EXPECT_TRUE(SameTree(std::get<Json>(read), Json::parse(text))) << text;
    }
}

TEST(ProjectJson, NamesTheFaultAndItsPlace)
{
    // A faulty text with the place and the words it must be refused with.
    struct Case
    {
        std::string text;
        // Both count from 1, and the column counts bytes. In the second line ` "a": 2}` the
        // repeated key ends at column 4, its closing quote, and that is the place named.
        int line, column;
        // A part of the message, so the text around it may change without breaking the case.
        std::string words;
    };
    // Most places are the byte at which reading had to stop. In "01" the 0 is a whole number, so
    // the 1 at column 8 is the fault. "[1, 2" has five bytes and its missing end is column 6. The
    // two number faults differ: 2e999 is named at its last digit, column 11, but 1e-400 at the
    // bracket behind it, column 8.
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
        // The closing quote follows the bytes directly, so the cut-off \xE2\x82 meets a quote
        // where its third byte belongs.
        const auto read = ParseJson("[\"" + bytes + "\"]");
        ASSERT_TRUE(std::holds_alternative<JsonSyntaxError>(read)) << bytes;
        EXPECT_NE(std::get<JsonSyntaxError>(read).message.find("ill-formed UTF-8"), std::string::npos);
    }
}

} // namespace

namespace {

/// What the library's parser says of a text, told apart by kind: the tree it reads, or the words
/// and the place of its fault; and whether an object holds a key twice, which the library lets by.
struct LibraryReading
{
    // Empty when the library threw; words then holds the reason.
    std::optional<Json> tree;
    // The library's message without its exception name and place, in the form that ParseJson's own
    // message is compared with.
    std::string words;
    int line = 0, column = 0; ///< of the byte at fault; 0 when the library names none
    // Set while the parse runs, so it holds even for a text that the library refuses further on.
    bool repeatedKey = false;
};

// Parses with a callback that sees the keys pass, since the finished tree no longer shows that one
// stood twice. A library exception is caught and taken apart into words and place; other
// exceptions go through to the caller.
LibraryReading ReadByTheLibrary(const std::string& text)
{
    LibraryReading reading;
    // A stack with the keys of the objects now open, innermost last. Lists add nothing to it.
    std::vector<std::set<std::string>> open;
    const Json::parser_callback_t watch = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start)
            open.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            open.pop_back();
        else if (event == Json::parse_event_t::key && !open.back().insert(parsed.get<std::string>()).second)
            reading.repeatedKey = true;
        // False would make the library drop the value from the tree, and the comparison with ours
        // would fail.
        return true;
    };
    try {
        reading.tree = Json::parse(text, watch);
    } catch (const Json::exception& error) {
        const std::string what = error.what();
        const std::size_t colon = what.find(": ");
        // A syntax error puts its place before the first ": ", and the words follow it. A message
        // without a colon is kept whole.
        reading.words = colon == std::string::npos ? what : what.substr(colon + 2);
        // the library counts the bytes read; the fault is the last of them
        if (const auto* syntax = dynamic_cast<const Json::parse_error*>(&error); syntax && syntax->byte > 0) {
            // byte counts from 1, so byte - 1 is the number of bytes before the fault.
            const std::string_view before = std::string_view(text).substr(0, syntax->byte - 1);
            reading.line = 1 + int(std::count(before.begin(), before.end(), '\n'));
            // Without a line break rfind gives npos, and npos + 1 wraps to 0, so the column is the
            // size plus one. For byte 6 of "[0,\n x" there are 5 bytes before it and the break is
            // at index 3: 5 - 4 + 1 = column 2.
            reading.column = int(before.size() - (before.rfind('\n') + 1)) + 1;
        }
    }
    return reading;
}

/// Both readers take the same texts, read them to the same tree and name the same fault at the
/// same place; only a repeated key or a number that a double cannot hold is refused by ours alone.
testing::AssertionResult ReadsAsTheLibrary(const std::string& text)
{
    // Both read the same text on their own before anything is compared, so a failure can quote
    // either side.
    const LibraryReading library = ReadByTheLibrary(text);
    const auto ours = ParseJson(text);
    if (const auto* tree = std::get_if<Json>(&ours)) {
        if (!library.tree)
            return testing::AssertionFailure() << "read, though the library says: " << library.words;
        // The library keeps quiet about a repeated key, so its tree alone would not show that ours
        // should have refused the text.
        if (library.repeatedKey)
            return testing::AssertionFailure() << "read, though an object holds a key twice";
        return SameTree(*tree, *library.tree);
    }
    const auto& fault = std::get<JsonSyntaxError>(ours);
    // The two kinds of refusal that are ours alone are known by their wording. Whoever rewords
    // these messages in the reader must change them here too.
    const bool oursAlone = fault.message.find("stands twice in one object") != std::string::npos ||
                           fault.message.find("is out of range") != std::string::npos;
    if (oursAlone) {
        // A claimed repetition must be confirmed by the library's callback. Nothing more is
        // compared, because ours may stop at the key while the library reads on to another fault
        // or to the end.
        if (fault.message.find("stands twice") != std::string::npos && !library.repeatedKey)
            return testing::AssertionFailure() << "no key stands twice: " << fault.message;
        return testing::AssertionSuccess();
    }
    if (library.tree)
        return testing::AssertionFailure() << "refused, though the library reads it: " << fault.message;
    // A number overflow such as [1e999] is no parse_error of the library and carries no byte, so
    // line is 0 and the words alone are compared.
    const bool samePlace =
        library.line == 0 || (fault.line == library.line && fault.column == library.column);
    // Here the whole message must agree, not a part of it as in the table of faults above.
    if (fault.message != library.words || !samePlace)
        return testing::AssertionFailure()
               << fault.line << ":" << fault.column << " " << fault.message << " for " << library.line << ":"
               << library.column << " " << library.words;
    return testing::AssertionSuccess();
}

TEST(ProjectJson, TakesAndRefusesWhatTheLibraryDoes)
{
    // clang-format off
    const std::vector<std::string> texts{
        // numbers
        "-0", "1e5", "1E+5", "1e-1", "0.1", "-0.0e0", "00", "01", "-01", "-", "--1", "+1", ".5", "5.",
        "5.e1", "1e", "1e+", "0x10", "1.5e308e1", "9223372036854775807", "9223372036854775808",
        "-9223372036854775808", "-9223372036854775809", "18446744073709551615", "18446744073709551616",
        "99999999999999999999999999999999999999999999", "-18446744073709551616", "1e-400", "[1e999]",
        "4.9406564584124654e-324", "2.2250738585072014e-308", "Infinity", "NaN", "-Infinity",
        // space and the end of the text
        "", " ", "\t\n\r 1 \t\n\r", "\f1", "\v1", "1\f", "\xC2\xA0" "1", "1 2", "{}}", "[]]", "{} ",
        std::string("1\0" "2", 3), std::string("\"a\0\"", 4),
        // strings
        "\"\"", "\"\x1f\"", "\"\x7f\"", "\"\\u0000\"", "\"a\\u0000b\"", "\"\\u00\"", "\"\\u00g0\"",
        "\"\\x41\"", "\"\\'\"", "\"\\", "\"abc", "\"\\ud834\\udd1e\"", "\"\\udd1e\"", "\"\\ud834\"",
        "\"\\ud834\\u0041\"", "\"\\uDBFF\\uDFFF\"", "\"\xF4\x8F\xBF\xBF\"", "\"\xEF\xBF\xBF\"",
        "\"\xED\x9F\xBF\"", "\"\xC2\x80\"", "\"\xC1\xBF\"", "\"\xFF\"", "\"\xE1\x80\"",
        "\"\xF0\x8F\xBF\xBF\"", "\"\xF0\x90\x80\x80\"",
        "\"\\u007F\\u0080\\u07ff\\u0800\\uD7FF\\uE000\\uFFFF\"",
        // byte order marks
        "\xEF\xBB\xBF[]", "\xEF\xBB[]", "\xEF\xBB\xBF", "[\xEF\xBB\xBF]",
        // objects and lists
        "{}", "[]", "[[]]", "{\"\":{}}", "[,]", "[1,]", "{\"a\":1,}", "{,}", "[1 2]", "{\"a\" 1}",
        "{\"a\":}", "{a:1}", "{'a':1}", "{1:1}", "{\"a\":1 \"b\":2}", "[1,,2]",
        "{\"a\":{\"b\":1,\"b\":2}}", "[{\"b\":1},{\"b\":2}]", "{\"a\":1,\"A\":2}", "{\"\":1,\"\":2}",
        "{\"a\\u0062\":1,\"ab\":2}", "{\"k\":{\"k\":{\"k\":1}}}",
        // literals and nesting
        "true", "false", "null", "tru", "nul", "True", "NULL", "truefalse", "[true,false,null]",
        std::string(512, '[') + std::string(512, ']'), std::string(513, '[') + std::string(513, ']'),
        std::string(700, '{'), std::string(100, '[') + "1" + std::string(99, ']'),
    };
    // clang-format on
    for (const std::string& text : texts)
        EXPECT_TRUE(ReadsAsTheLibrary(text)) << testing::PrintToString(text);
}

/// Random edits of a small project text: a byte put in, taken out or changed, or a piece doubled.
TEST(ProjectJson, TakesAndRefusesEditedTextsAsTheLibraryDoes)
{
    // Holds the kinds of token an edit can spoil: escapes, raw characters of two and four bytes,
    // numbers with fraction and exponent, whole numbers at the edge of 64 bits, literals, and
    // empty lists and objects.
    const std::string project = R"({
  "format": "coolload project",
  "version": 1,
  "constructions": [
    {"id": 1, "name": "Au\u00dfenwand \"KS\" \\ \/ ½ 𝄞", "layers": [{"thickness": 0.015, "density": 1400},
      {"thickness": 1.75e-1, "density": -0, "u": 18446744073709551615, "big": -9223372036854775808}]}
  ],
  "rooms": {"R1": {"area": 12.5E+0, "attributes": {"A": "1:2\\:3", "B": ""}, "flags": [true, false, null]},
            "R2": {"area": 0, "attributes": {}, "flags": []}}
})";
    // Marks of the syntax, pieces of numbers, escapes and literals, control bytes, and bytes that
    // begin, continue or cannot occur in UTF-8. The zero byte is added as a char because a literal
    // would end there.
    const std::string alphabet = std::string("{}[]:,\"\\ \t\r\n\f0159.eE+-tfnlu/ab") + '\0' +
                                 "\x1f\x7f\x80\xBF\xC2\xC3\xE0\xED\xEF\xF0\xF4\xF5\xFF";
    // A fixed seed, so that a failing text comes up again in the next run.
    std::mt19937 random(2311);
    // Gives an index from 0 to count - 1. The count must be above 0, or count - 1 would wrap
    // around.
    auto pick = [&](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    for (int trial = 0; trial < 20000; ++trial) {
        std::string text = project;
        // One to three edits, each made on the result of the one before.
        for (int edits = 1 + int(pick(3)); edits > 0; --edits) {
            // The text cannot run empty: three edits take out nine bytes at most.
            const std::size_t at = pick(text.size());
            switch (pick(4)) {
            case 0:
                text[at] = alphabet[pick(alphabet.size())];
                break;
            case 1:
                text.insert(at, 1, alphabet[pick(alphabet.size())]);
                break;
            case 2:
                // Takes one to three bytes, or fewer at the end of the text, and so may leave half
                // of a character like ½ behind.
                text.erase(at, 1 + pick(3));
                break;
            default:
                // substr makes a copy before the insertion starts. Doubling the nine bytes `"id":
                // 1, ` gives an object with a repeated key, a fault that single bytes would hardly
                // produce.
                text.insert(at, text.substr(at, 1 + pick(12)));
                break;
            }
        }
        // Stops at the first text that differs, printed with its control bytes made visible.
        ASSERT_TRUE(ReadsAsTheLibrary(text)) << testing::PrintToString(text);
    }
}

} // namespace
