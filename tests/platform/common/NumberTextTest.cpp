/*
 * Pins down how numbers become text and come back. FormatNumber gives the plain stored form,
 * ParseEditNumber reads what a user typed, and WithoutNegativeZero tidies text that is already
 * formatted. The tests are tables of input and expected result and share no state.
 */
#include "NumberText.h"

#include <gtest/gtest.h>

#include <limits>

TEST(NumberText, StoredNumbersHaveNoExponentAndNoTrailingZeros)
{
    const struct
    {
        double value;
        // 0.1 + 0.2 is not the double nearest to 0.3, so all 17 digits must appear, while 0.1
        // stays short. Negative zero keeps its sign here.
        const char* text;
    } cases[] = {{-0.1, "-0.1"}, {0.02, "0.02"},    {15.0, "15"},       {80.0, "80"},
                 {-0.0, "-0"},   {1e-5, "0.00001"}, {1.5e6, "1500000"}, {0.1 + 0.2, "0.30000000000000004"}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.value), c.text);
    // Widened to double, 0.52f would show extra digits such as 0.5199999809, so a float has to be
    // formatted at its own precision.
    EXPECT_EQ(FormatNumber(0.52f), "0.52");
    EXPECT_EQ(FormatNumber(-7), "-7");
}

TEST(NumberText, EditsAcceptCommaAndPointAndRefuseWhatIsNoFiniteNumber)
{
    const struct
    {
        const char* typed;
        std::optional<double> value;
    } cases[] = {
        {"21,5", 21.5},
        {"21.5", 21.5},
        {" -3 ", -3.0},
        {"+4,25", 4.25},
        {",5", 0.5},
        {"1e3", 1000.0},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"nan", std::nullopt},
        {"NaN", std::nullopt},
        {"inf", std::nullopt},
        {"-infinity", std::nullopt},
        {"1e400", std::nullopt},
        {"1.234,5", std::nullopt},
        {"1,2,3", std::nullopt},
        {"12 3", std::nullopt},
        {"3 °C", std::nullopt},
        {"+-3", std::nullopt},
        {"0x10", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseEditNumber(c.typed), c.value) << '"' << c.typed << '"';
}

namespace {

TEST(WithoutNegativeZero, DropsTheSignOfAValueThatRoundedToZeroOnly)
{
    // A sign goes only where a number starts and all its digits are zero: "-0.01" keeps it, and
    // the hyphen in "AW-0" or "1.5-0" is no sign.
    const std::pair<const char*, const char*> cases[] = {
        {"-0", "0"},
        {"-0 W", "0 W"},
        {"-0.00 W/m²", "0.00 W/m²"},
        {"-0,0", "0,0"},
        {"-0.01", "-0.01"},
        {"-10 W", "-10 W"},
        {"-0,5", "-0,5"},
        {"12", "12"},
        {"-0.0 - 2.5 °C", "0.0 - 2.5 °C"},
        {"max. Kühllast -0 W (14Uhr)", "max. Kühllast 0 W (14Uhr)"},
        {"-3 - -0", "-3 - 0"},
        {"AW-0", "AW-0"},
        {"1.5-0", "1.5-0"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(WithoutNegativeZero(text), shown) << text;
}

} // namespace
