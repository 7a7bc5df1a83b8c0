/*
 * Checks the colon-separated text in which attributes store their fields, through CProAttBase and
 * directly through SubStringWriter and SubStringReader. Most tests write fields in one order, read
 * them back in the same order and compare values, bits or whole strings. The reader moves on by
 * one field per call, so a wrongly split or escaped field would show up in the fields after it.
 * The last two tests repeat the round trip under a German locale, which must not change a byte.
 */
#include "DataTree.h"
#include "GermanLocale.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>

namespace {

/// The default of a shading element as stored: active, name, position, then ten lengths and angles.
struct ShadingElement
{
    int active = 0;
    std::string name;
    int position = 0;
    float lengths[10] = {};
};
// Thirteen fields, each closed by a colon, the last one too. An empty field would therefore still
// be visible as two colons in a row.
constexpr const char* kStoredShadingElement = "1:VE1:2:-0.1:0:0:-0.1:-0.1:0:15:0.02:1:0:";

// Writes the fields in the order in which Read takes them; the two must change together. The reset
// comes before the first field and the flush before GetValue, so the value is fetched only once
// the text is complete.
std::string Write(const ShadingElement& element)
{
    CProAttBase attribute;
    attribute.setSubStringReset();
    attribute.setSubString(element.active);
    attribute.setSubString(element.name);
    attribute.setSubString(element.position);
    for (const float length : element.lengths)
        attribute.setSubString(length);
    attribute.setSubStringFlush();
    return attribute.GetValue();
}

// Takes the fields strictly by position, since the text holds no names. A failed field is reported
// by EXPECT_TRUE and reading goes on, so the returned element then keeps its default there.
ShadingElement Read(const std::string& value)
{
    ShadingElement element;
    CProAttBase attribute("KX_GEB_VEELEM", value);
    attribute.getSubStringReset();
    EXPECT_TRUE(attribute.getSubString(element.active));
    EXPECT_TRUE(attribute.getSubString(element.name));
    EXPECT_TRUE(attribute.getSubString(element.position));
    for (float& length : element.lengths)
        EXPECT_TRUE(attribute.getSubString(length));
    return element;
}

} // namespace

TEST(SubString, StoredShadingDefaultReadsToItsValuesAndWritesBackByteForByte)
{
    const ShadingElement element = Read(kStoredShadingElement);
    EXPECT_EQ(element.active, 1);
    EXPECT_EQ(element.name, "VE1");
    EXPECT_EQ(element.position, 2);
    const float expected[10] = {-0.1f, 0, 0, -0.1f, -0.1f, 0, 15, 0.02f, 1, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(element.lengths[i], expected[i]) << "length " << i;
    // Comparing the whole string also catches what the values cannot show, such as "15.0" for "15"
    // or a missing last colon.
    EXPECT_EQ(Write(element), kStoredShadingElement);
}

TEST(SubString, NumbersReadBackToTheSameBits)
{
    // Extremes that need many digits without an exponent: 1e-300 has to be written with 300
    // decimals.
    const double doubles[] = {0.1,
                              1e-300,
                              -0.0,
                              1.0 / 3.0,
                              6.02214076e23,
                              -273.15,
                              1e300,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::max()};
    const float floats[] = {0.1f,   -0.0f, 0.52f, 1.0f / 3.0f, std::numeric_limits<float>::denorm_min(),
                            3.4e38f};
    const int ints[] = {0, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    SubStringWriter writer;
    for (const double d : doubles)
        writer.Add(d);
    for (const float f : floats)
        writer.Add(f);
    for (const int i : ints)
        writer.Add(i);
    writer.Add(std::numeric_limits<unsigned>::max());
    writer.Add(std::numeric_limits<long long>::min());
    EXPECT_EQ(writer.Text().find_first_of("eE"), std::string::npos) << "no exponent: " << writer.Text();

    SubStringReader reader(writer.Text());
    for (const double d : doubles) {
        // The start value 7 is not among the expected ones, so a Get that returned true without
        // storing would be noticed.
        double read = 7.0;
        EXPECT_TRUE(reader.Get(read));
        // Bits are compared because -0.0 == 0.0 holds, and a lost sign would pass an ordinary
        // comparison.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(d)) << d;
    }
    for (const float f : floats) {
        float read = 7.0f;
        EXPECT_TRUE(reader.Get(read));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(f)) << f;
    }
    for (const int i : ints) {
        int read = 7;
        EXPECT_TRUE(reader.Get(read));
        EXPECT_EQ(read, i);
    }
    unsigned u = 0;
    long long ll = 0;
    EXPECT_TRUE(reader.Get(u) && reader.Get(ll));
    EXPECT_EQ(u, std::numeric_limits<unsigned>::max());
    EXPECT_EQ(ll, std::numeric_limits<long long>::min());
    EXPECT_TRUE(reader.AtEnd());
}

TEST(SubString, TextsReadBackUnchangedAndKeepTheLaterFieldsInPlace)
{
    // Texts that contain the separator, the backslash or both, at the start, in the middle and at
    // the end. A text ending in a backslash is the hard case, as the separator comes right after
    // it.
    const std::string texts[] = {
        "Büro: Nord", "C:\\Projekte\\", "\\",           ":",   "\\:", "a|b", "100 %", "1!%d %s", "",
        "\"Zitat\"",  "Größe/Maß",      "ends with \\", "\n\t"};
    SubStringWriter writer;
    for (const std::string& text : texts) {
        writer.Add(text);
        // The 42 after each text is a marker: if a colon inside the text were taken as a
        // separator, the next Get would not find 42.
        writer.Add(42);
    }
    SubStringReader reader(writer.Text());
    for (const std::string& text : texts) {
        std::string read = "stale";
        int number = 0;
        EXPECT_TRUE(reader.Get(read));
        EXPECT_TRUE(reader.Get(number));
        EXPECT_EQ(read, text);
        EXPECT_EQ(number, 42) << "after " << text;
    }
    // Holds only if the texts and markers used up exactly the fields written.
    EXPECT_TRUE(reader.AtEnd());
}

TEST(SubString, EmptyPositionsAreKept)
{
    SubStringWriter writer;
    writer.Add(3);
    writer.Add(2.5);
    writer.Add("");
    writer.Add(-4);
    // The empty text leaves nothing between its colons but still takes a position, so -4 remains
    // the fourth field.
    EXPECT_EQ(writer.Text(), "3:2.5::-4:");

    SubStringReader reader(writer.Text());
    int first = 0, last = 0;
    double second = 0;
    std::string empty = "stale";
    EXPECT_TRUE(reader.Get(first) && reader.Get(second) && reader.Get(empty) && reader.Get(last));
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 2.5);
    EXPECT_EQ(empty, "");
    EXPECT_EQ(last, -4);
}

TEST(SubString, ReadingPastTheEndGivesZeroWithTheFlagAndKeepsTheTargetWithout)
{
    // One field only: the colon after 5 closes it and does not open an empty second one, so each
    // Get after the first fails.
    SubStringReader reader("5:");
    int taken = 0, kept = 9, zeroed = 9;
    double keptDouble = 1.5, zeroedDouble = 1.5;
    std::string keptText = "x", zeroedText = "x";
    bool zeroedBool = true;
    EXPECT_TRUE(reader.Get(taken));
    EXPECT_FALSE(reader.Get(kept));
    // The second argument chooses what a failed read at the end does: true sets the target to
    // zero, empty or false, and leaving it out keeps the old value.
    EXPECT_FALSE(reader.Get(zeroed, true));
    EXPECT_FALSE(reader.Get(keptDouble));
    EXPECT_FALSE(reader.Get(zeroedDouble, true));
    EXPECT_FALSE(reader.Get(keptText));
    EXPECT_FALSE(reader.Get(zeroedText, true));
    EXPECT_FALSE(reader.Get(zeroedBool, true));
    EXPECT_EQ(taken, 5);
    EXPECT_EQ(kept, 9);
    EXPECT_EQ(zeroed, 0);
    EXPECT_EQ(keptDouble, 1.5);
    EXPECT_EQ(zeroedDouble, 0.0);
    EXPECT_EQ(keptText, "x");
    EXPECT_EQ(zeroedText, "");
    EXPECT_FALSE(zeroedBool);
}

TEST(SubString, AFieldThatIsNoNumberLeavesTheTargetAndTheNextFieldIsRead)
{
    const struct
    {
        // The first fields are a word, nothing, a fraction, a decimal comma, trailing letters, a
        // leading blank and a number too large for int.
        const char* value;
    } cases[] = {{"abc:7:"}, {":7:"}, {"1.5:7:"}, {"0,5:7:"}, {"12x:7:"}, {" 3:7:"}, {"99999999999:7:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        SubStringReader reader(c.value);
        int target = -3, next = 0;
        // The flag clears the target only past the end. Here a field exists but is unreadable, so
        // -3 stays even with true, and the field still counts as consumed.
        EXPECT_FALSE(reader.Get(target, true));
        EXPECT_EQ(target, -3);
        EXPECT_TRUE(reader.Get(next));
        EXPECT_EQ(next, 7);
    }
}

TEST(SubString, AGermanLocaleChangesNoByte)
{
    ShadingElement element = Read(kStoredShadingElement);
    // A value above 1000 brings in the thousands separator too: formatting that followed the
    // German C++ locale could give "1.234,5".
    element.lengths[1] = 1234.5f;
    // Written before GermanLocale is constructed, so the expectation comes from the locale in
    // force until then.
    const std::string expected = Write(element);
    EXPECT_NE(expected.find(":1234.5:"), std::string::npos) << expected;

    const GermanLocale german;
    EXPECT_EQ(Write(element), expected);
    EXPECT_EQ(Write(Read(expected)), expected);
}

TEST(SubString, AGermanCLocaleChangesNoByte)
{
    const std::string expected = Write(Read(kStoredShadingElement));
    const GermanLocale german;
    // CName is null when no C locale with a decimal comma could be set; comparing would then prove
    // nothing about the C locale.
    if (!german.CName())
        GTEST_SKIP()
            << "This machine has no C locale with a decimal comma and cannot make one with localedef; "
               "the C++ locale is checked by AGermanLocaleChangesNoByte.";
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    // Shows that printf really uses the comma now. Without this the comparison below could pass
    // merely because the locale had no effect.
    ASSERT_STREQ(printed, "0,5") << "the C locale is German";
    EXPECT_EQ(Write(Read(kStoredShadingElement)), expected) << "under " << german.CName();
}
