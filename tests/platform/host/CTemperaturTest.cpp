/*
 * Checks how a temperature is parsed, stored as text and tied to a variable of a document. Storing
 * goes through the sub strings of an attribute, which a helper writes and reads back in one go. A
 * bound temperature takes its value from the document's variable on refresh, and the binding has
 * to survive storing too.
 */
#include "CQnDocument.h"
#include "HostFixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CTemperatur, ParsesWhatAPersonTypesAndRefusesTheRest)
{
    // An empty optional means refused. "nan" and "inf" are not finite, "1e999" overflows a double,
    // and "1,2.3" has two separators; blanks around a number are allowed, a unit is not.
    const struct
    {
        const char* text;
        std::optional<double> celsius;
    } cases[] = {{"22", 22.0}, {" -3,5 ", -3.5}, {"+26.25", 26.25}, {"1e1", 10.0}, {"", {}},
                 {"nan", {}},  {"inf", {}},      {"22 °C", {}},     {"1,2.3", {}}, {"1e999", {}}};
    for (const auto& [text, celsius] : cases) {
        SCOPED_TRACE(text);
        const auto parsed = CTemperatur::Parse(text);
        // Asserted first, so that the expected value below is read only where there is one.
        ASSERT_EQ(parsed.has_value(), celsius.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->GetCelsius(), *celsius);
        }
    }
}

/// The stored text of a value, and the value read back from it.
std::pair<std::string, CTemperatur> StoreAndRead(const CTemperatur& temperature)
{
    CProAttBase attribute("T", "");
    attribute.setSubStringReset();
    temperature.WriteSubString(attribute);
    // The flush has to come before reading starts, and the reading position is reset separately.
    attribute.setSubStringFlush();
    // 99.0 occurs in none of the cases, so a read that changes nothing shows up.
    CTemperatur read(99.0);
    attribute.getSubStringReset();
    EXPECT_TRUE(read.ReadSubString(attribute));
    return {attribute.GetValue(), read};
}

TEST(CTemperatur, StoresWithoutCommaOrColonAndReadsBackExactly)
{
    CQnDocument document{HostRegistry()};
    document.Variables().push_back({"Tsoll", "T", -0.1});
    CTemperatur bound;
    ASSERT_TRUE(bound.BindToVariable(document, "Tsoll"));
    // Stays in force until the end of the test, so both writing and reading in the loop run under
    // it.
    GermanLocale german; // where it can be had: a comma must not creep in
    for (const CTemperatur& temperature :
         {CTemperatur(22.0), CTemperatur(-12.345678901234567), CTemperatur(1e-7), bound}) {
        const auto [text, read] = StoreAndRead(temperature);
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find(','), std::string::npos);
        EXPECT_EQ(text.find(':'), text.size() - 1) << "only the closing colon";
        // Compared exactly on purpose: -0.1 and -12.345678901234567 come back equal only if enough
        // digits are written.
        EXPECT_EQ(read.GetCelsius(), temperature.GetCelsius());
        EXPECT_EQ(read.GetVariable(), temperature.GetVariable());
    }
}

TEST(CTemperatur, ABoundValueFollowsItsVariable)
{
    CQnDocument document{HostRegistry()};
    document.Variables().push_back({"Tsoll", "T", 24.0});
    document.Variables().push_back({"Hoehe", "H", 3.0});
    CTemperatur temperature(20.0);
    // The second entry decides: "H" is refused, "T" is accepted.
    EXPECT_FALSE(temperature.BindToVariable(document, "Hoehe")) << "a height is no temperature";
    ASSERT_TRUE(temperature.BindToVariable(document, "Tsoll"));
    document.Variables()[0].value = 25.5;
    temperature.Refresh(document);
    EXPECT_EQ(temperature.GetCelsius(), 25.5);
    // A value set by hand ends the binding, so a later change of the variable no longer reaches
    // it.
    temperature.SetCelsius(18.0);
    EXPECT_FALSE(temperature.IsBound());
}

TEST(CTemperatur, PastTheEndGivesZeroOnlyWithTheFlag)
{
    CProAttBase attribute("T", "");
    attribute.getSubStringReset();
    CTemperatur kept(21.0);
    // Nothing was written to the attribute, so the first read is already past the end. Both reads
    // return false; only the flag decides whether 21.0 stays or becomes 0.
    EXPECT_FALSE(kept.ReadSubString(attribute));
    EXPECT_EQ(kept.GetCelsius(), 21.0);
    EXPECT_FALSE(kept.ReadSubString(attribute, true));
    EXPECT_EQ(kept.GetCelsius(), 0.0);
}

} // namespace
