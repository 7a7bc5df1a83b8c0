/*
 * Tests the text formatter, which fills printf-like placeholders from a list of typed arguments,
 * and the reading of numbers that a user types. A placeholder takes either the next argument or,
 * with a number and an exclamation mark in front, the one at that place, so a translation can
 * change the order. Arguments know their own type, so a conversion that does not match converts
 * the value. Results use a decimal point whatever the locale.
 */
#include "FormatText.h"
#include "GermanLocale.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>

namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
}

TEST(FormatText, FillsNumberedAndPlainPlaceholders)
{
    // Placeholders without a matching argument stay in the text, as "3!%d" does with one argument,
    // and so does a percent sign that begins no conversion. Widths and precisions of texts count
    // characters, not bytes: "%5s" puts one blank before "Büro". A float under "%s" prints as
    // short as it was written, 0.1 and not the digits of its double.
    const struct
    {
        const char* format;
        std::vector<FmtPar> arguments;
        const char* expected;
    } cases[] = {
        {"1!%.0f°C (2!%dUhr)", {21.6f, 14}, "22°C (14Uhr)"},
        {"Gewichtsfaktor Lufttemperatur: 1!%d2!%s", {50, "%"}, "Gewichtsfaktor Lufttemperatur: 50%"},
        {"VK1!%d", {3}, "VK3"},
        {"@Verschattungskonfiguration Nr (Bezeichnung)@VK1!%i (2!%s)",
         {0, "Außenjalousien"},
         "@Verschattungskonfiguration Nr (Bezeichnung)@VK0 (Außenjalousien)"},
        {"Trübungsfaktoren 1!%sb und 2!%sd", {"τ", "τ"}, "Trübungsfaktoren τb und τd"},
        {"2!%s vor 1!%s, wieder 2!%s", {"A", "B"}, "B vor A, wieder B"},
        {"%d von %d", {3, 7}, "3 von 7"},
        {"%c", {U'τ'}, "τ"},
        {"%.1f-%.1f°C", {18.0, 26.25}, "18.0-26.2°C"},
        {"%%.%df", {2}, "%.2f"},
        {"50 % sind 100%", {}, "50 % sind 100%"},
        {"50% sind %", {7}, "50% sind %"},
        {"%d und %d", {1}, "1 und %d"},
        {"3!%d 0!%d", {1}, "3!%d 0!%d"},
        {"Raum 12", {5}, "Raum 12"},
        {"%6.0f $ ", {1234.4}, "  1234 $ "},
        {"%-5d|%05d|%+d|%x|%X|%#x|%o|%u",
         {42, -42, 7, 255, 255, 255, 8, -1},
         "42   |-0042|+7|ff|FF|0xff|10|4294967295"},
        {"%#.4x|%#06x", {31, 31}, "0x001f|0x001f"},
        {"%.3d|%5s|%-5s|%.2s|%3s", {7, "Büro", "ab", "Größe", "ß"}, "007| Büro|ab   |Gr|  ß"},
        {"%e|%.2E|%g|%G", {12345.678, 0.000123, 0.0001, 1e20}, "1.234568e+04|1.23E-04|0.0001|1E+20"},
        {"%ld %lu %lld %I64d %hd %lf %Lf", {1, 2, 3, 4, 5, 6.5, 7.0}, "1 2 3 4 5 6.500000 7.000000"},
        {"%d|%f|%s|%s|%s", {2.7, 3, 0.1, 0.1f, -12}, "2|3.000000|0.1|0.1|-12"},
        {"%d Räume, %u", {std::size_t{24}, 7ull}, "24 Räume, 7"},
        {"%f %.1f %f", {kInfinity, -kInfinity, std::numeric_limits<double>::quiet_NaN()}, "inf -inf nan"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatText(c.format, c.arguments), c.expected) << c.format;
}

TEST(FormatText, AnArgumentIsNeverAFormat)
{
    // Each text looks like a placeholder itself. It must come out unchanged, so inserted text is
    // not scanned again, not even where a real placeholder follows directly.
    for (const char* typed : {"%s", "1!%d", "%", "%%", "2!%s%n", "100% Büro", "%d%d%d"}) {
        EXPECT_EQ(FormatText("1!%s", {typed}), typed);
        EXPECT_EQ(FormatText("Raum „%s“ – 1!%d", {typed, 5}), std::string("Raum „") + typed + "“ – " + typed);
        EXPECT_EQ(FormatText("1!%s2!%s", {typed, typed}), std::string(typed) + typed);
    }
}

TEST(FormatText, NumbersAgreeWithPrintfInTheCLocale)
{
    const struct
    {
        const char* format;
        // Many of these lie on or near a rounding border: 0.5 gives "0" and 1.5 gives "2", because
        // exact halves go to the even digit, while 1.005 is stored slightly below its name and
        // gives "1.00".
        double value;
    } cases[] = {{"%.0f", 0.5},        {"%.0f", 1.5},        {"%.0f", 2.5},    {"%.1f", 0.05},
                 {"%.2f", 1.005},      {"%.3f", -0.0005},    {"%.1f", -0.04},  {"%10.4f", 3.14159265},
                 {"%-10.2e", 6.02e23}, {"%g", 100000.0},     {"%g", 1e6},      {"%.3g", 0.00012345},
                 {"%08.2f", -3.5},     {"%.100f", -1.7e308}, {"%.3e", 5e-324}, {"%+.1f", 0.0}};
    for (const auto& c : cases) {
        // Large enough for the longest case: -1.7e308 with 100 decimals takes 1 + 309 + 1 + 100 =
        // 411 characters.
        char expected[512];
        std::snprintf(expected, sizeof expected, c.format, c.value);
        EXPECT_EQ(FormatText(c.format, {c.value}), expected) << c.format << " of " << c.value;
    }
}

TEST(FormatText, MarkupEscapingShowsAUsersTextAsTyped)
{
    // Only the argument passed through EscapeMarkup is escaped, so the tags of the format itself
    // still work. The caller has to do this for each text that comes from a user.
    EXPECT_EQ(FormatText("<A HREF=\"2!%s\">1!%s</A>", {"zum Ordner", EscapeMarkup("C:\\A&B\\<\"x\">'")}),
              "<A HREF=\"C:\\A&amp;B\\&lt;&quot;x&quot;&gt;&#39;\">zum Ordner</A>");
}

TEST(FormatText, NumbersKeepTheirPointUnderAGermanLocale)
{
    // Held until the end of the test, so every call below runs under the German locale.
    const GermanLocale german;
    EXPECT_EQ(FormatText("%.1f °C, %d, %s, %g", {1234.56, 1234567, 0.25, 1e-5}),
              "1234.6 °C, 1234567, 0.25, 1e-05");
    // Typed numbers may use either sign, since users write a comma while the program's own texts
    // have a point.
    EXPECT_EQ(ParseEditNumber("21,5"), 21.5);
    EXPECT_EQ(ParseEditNumber("21.5"), 21.5);
}
