/*
 * Checks how a day's set temperature is held as one constant or as 24 hourly values, together with
 * a lower and an upper bound, and how it survives being written to text and read back. Round trips
 * take the text from StoredText and give it to ReadFromText on a second setting. Many expected
 * numbers rest on the default setting, a constant of 24 with bounds 19 and 24, so changing that
 * default breaks several tests at once.
 */
#include "settings/temperature.h"

#include "DataTree.h"
#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::string StoredText(const temperature& setting)
{
    // A fresh node per call, so that attribute 0 is the one the setting has just written.
    CProNodeBase node("KX_ZONE");
    setting.WriteToNode(node, "KX_BUILDING_TEMP");
    return node.GetAttr(0).GetValue();
}

temperature RisingThroughTheDay()
{
    temperature setting;
    // Gives 20.0 at hour 0 and 25.75 at hour 23. Quarter steps are exact in a float and need at
    // most four digits as text, so a round trip loses nothing. From hour 17 on (24.25) the values
    // lie above the default upper bound of 24.
    for (int hour = 0; hour < 24; ++hour)
        setting.SetHour(hour, 20.0f + 0.25f * static_cast<float>(hour));
    return setting;
}

void ExpectBounds(const temperature& setting, double lower, double upper)
{
    EXPECT_EQ(setting.GetLowerBound().GetCelsius(), lower);
    EXPECT_EQ(setting.GetUpperBound().GetCelsius(), upper);
}

TEST(temperature, StartsAtAConstantUpperBound)
{
    const temperature setting;
    float value = 0;
    EXPECT_TRUE(setting.GetConstant(value));
    EXPECT_EQ(value, 24.0f);
    ExpectBounds(setting, 19, 24);
    // The value comes first, then the lower and the upper bound, each ended by a colon.
    EXPECT_EQ(StoredText(setting), "24:19:24:");
}

TEST(temperature, ConstantsWidenTheBoundsAndHoursDoNot)
{
    temperature setting;
    setting.SetConstant(30);
    ExpectBounds(setting, 19, 30);
    // Bounds only grow here: 30 has lifted the upper bound, and the later 10 lowers the lower one
    // without bringing the upper one back.
    setting.SetConstant(10);
    ExpectBounds(setting, 10, 30);

    temperature hourly;
    // An hour above the upper bound is kept as given until ClampToBounds cuts it to 24. The other
    // hours take over the constant that the setting held before.
    hourly.SetHour(3, 26);
    EXPECT_FALSE(hourly.IsConstant());
    EXPECT_EQ(hourly.GetHourValue(3).GetCelsius(), 26.0);
    EXPECT_EQ(hourly.GetHourValue(4).GetCelsius(), 24.0);
    ExpectBounds(hourly, 19, 24);
    hourly.ClampToBounds();
    EXPECT_EQ(hourly.GetHourValue(3).GetCelsius(), 24.0);

    temperature office;
    // Both ends of the range are included, so hours 8 to 17 get 26. The setting was a constant
    // until now, and the hours outside the range drop to the lower bound of 19 rather than keep
    // 24.
    office.SetRange(8, 17, 26);
    std::vector<float> hours;
    office.GetHourlyValues(hours);
    ASSERT_EQ(hours.size(), 24u);
    EXPECT_EQ(hours[7], 19.0f);
    EXPECT_EQ(hours[8], 26.0f);
    EXPECT_EQ(hours[17], 26.0f);
    EXPECT_EQ(hours[18], 19.0f);
}

TEST(temperature, ClampingCrossedBoundsMeetsAtTheUpper)
{
    temperature setting = RisingThroughTheDay();
    setting.SetLowerBound(CTemperatur(23));
    // The lower bound of 23 now lies above the upper one of 21, which the setters let stand.
    // Clamping settles it in favour of the upper bound, so hour 0 rises from 20 to 21 and hour 23
    // falls from 25.75 to 21.
    setting.SetUpperBound(CTemperatur(21));
    setting.ClampToBounds();
    ExpectBounds(setting, 21, 21);
    EXPECT_EQ(setting.GetHourValue(0).GetCelsius(), 21.0);
    EXPECT_EQ(setting.GetHourValue(23).GetCelsius(), 21.0);
}

TEST(temperature, WritesEqualHoursAsAConstantAndOthersAsPercentG)
{
    temperature flat;
    flat.SetAllHours(22.1f);
    // All 24 hours are equal, so a single number is written. Six significant digits also hide that
    // 22.1f is not exactly 22.1.
    EXPECT_EQ(StoredText(flat), "22.1:19:24:");
    EXPECT_FALSE(flat.IsConstant()); // writing does not change the setting

    temperature setting;
    setting.SetAllHours(20);
    setting.SetHour(0, 22.0f);
    setting.SetHour(1, 22.5f);
    setting.SetHour(2, 21.123456f);
    // Searching backwards from position 0 can only match at the very start, so this tests the
    // prefix. 21.123456 is cut to six significant digits, 21.1235.
    EXPECT_EQ(setting.ToString().rfind("22,22.5,21.1235,20,", 0), 0u) << setting.ToString();

    const temperature rising = RisingThroughTheDay();
    temperature read;
    read.ReadFromText(StoredText(rising));
    EXPECT_EQ(read, rising);
}

TEST(temperature, HoursReadBackWithinTheirStoredBounds)
{
    temperature narrow;
    narrow.SetLowerBound(CTemperatur(15));
    narrow.SetUpperBound(CTemperatur(22));
    narrow.SetRange(6, 18, 21);
    temperature read; // a constant of 24 °C, above the stored upper bound
    // The bounds must come from the text alone: if the old constant of 24 still took part, they
    // could end as 15 to 24 instead of 15 to 22.
    read.ReadFromText(StoredText(narrow));
    std::vector<float> written, readBack;
    narrow.GetHourlyValues(written);
    read.GetHourlyValues(readBack);
    EXPECT_EQ(readBack, written);
    ExpectBounds(read, 15, 22);
}

TEST(temperature, ReadsWhatATextGives)
{
    temperature partial;
    // A list shorter than a day sets its leading hours and leaves the others at their earlier
    // value.
    partial.FromString("22,23");
    EXPECT_EQ(partial.GetHourValue(0).GetCelsius(), 22.0);
    EXPECT_EQ(partial.GetHourValue(1).GetCelsius(), 23.0);
    EXPECT_EQ(partial.GetHourValue(2).GetCelsius(), 24.0);

    temperature constant;
    constant.FromString("12,5"); // a comma makes hours
    EXPECT_FALSE(constant.IsConstant());
    constant.FromString("12.5");
    EXPECT_TRUE(constant.IsConstant());
    // The lower bound follows the constant 12.5. It is not 5, because the hours 12 and 5 read
    // before did not widen the bounds.
    ExpectBounds(constant, 12.5, 24);

    temperature boundsOnly;
    // An empty first part replaces the bounds but keeps the value.
    boundsOnly.ReadFromText(":15:28:");
    ExpectBounds(boundsOnly, 15, 28);
    EXPECT_EQ(boundsOnly.GetHourValue(0).GetCelsius(), 24.0);
}

TEST(temperature, KeepsAConstantThatIsBoundToAVariable)
{
    // The text holds a variable's name and its value, 27. As a constant, that value also lifts the
    // upper bound from 24 to 27.
    CProAttBase stored("T", "$Sommer=27:");
    CTemperatur bound;
    stored.getSubStringReset();
    ASSERT_TRUE(bound.ReadSubString(stored));
    temperature setting;
    setting.SetConstantFromUnit(bound);

    temperature read;
    read.ReadFromText(StoredText(setting));
    CTemperatur constant;
    ASSERT_TRUE(read.GetConstantUnit(constant));
    EXPECT_EQ(constant.GetVariable(), "Sommer");
    EXPECT_EQ(constant.GetCelsius(), 27.0);
    ExpectBounds(read, 19, 27);
}

TEST(temperature, DamagedTextsGiveFiniteHoursAndNeverRunPastTheDay)
{
    std::string many;
    for (int i = 0; i < 100000; ++i)
        many += "21,";
    // 1e400 is beyond the range of a double, and the standard number parsers accept nan and -inf,
    // so a plain conversion would let non-finite values through. The last text offers 100000
    // values for 24 hours.
    for (const std::string& damaged :
         {std::string("abc"), std::string("x,y,"), std::string("1e400,nan,-inf,"), std::string(":abc:def:"),
          std::string("$:"), std::string("$=,"), many}) {
        SCOPED_TRACE(damaged.substr(0, 20));
        temperature setting;
        setting.ReadFromText(damaged);
        std::vector<float> hours;
        setting.GetHourlyValues(hours);
        ASSERT_EQ(hours.size(), 24u);
        for (const float hour : hours)
            EXPECT_TRUE(std::isfinite(hour));
        EXPECT_TRUE(std::isfinite(setting.GetLowerBound().GetCelsius()));
    }
}

TEST(temperature, SettingsWithOtherBoundsAreUnequal)
{
    temperature a, b;
    a.SetAllHours(22);
    b.SetAllHours(22);
    EXPECT_EQ(a, b);
    // The hours stay equal; the upper bound alone makes the difference.
    b.SetUpperBound(CTemperatur(30));
    EXPECT_NE(a, b);
}

TEST(temperature, ReportsHoursPastTheDay)
{
    ExpectSupportReports expected;
    temperature setting;
    // Hours count from 0 to 23, so 24 is the first one past the day.
    EXPECT_EQ(setting.GetHourValue(24).GetCelsius(), 24.0);
    setting.SetRange(17, 8, 26);
    EXPECT_EQ(Dialogs().reports.size(), 2u);
    EXPECT_EQ(setting.GetHourValue(12).GetCelsius(), 19.0);
}

TEST(temperature, DescribesItsValueOrItsRanges)
{
    temperature constant;
    EXPECT_EQ(constant.Describe(false, false), "24h");
    EXPECT_EQ(constant.Describe(true, false), "24h (24.0°C)");
    EXPECT_EQ(constant.Describe(true, true), "24.0°C");

    temperature office;
    office.SetAllHours(20);
    office.SetRange(8, 17, 26);
    // Hours are described counting from 1: the indices 8 to 17 appear as 9-18h.
    EXPECT_EQ(office.Describe(true, false), "1-8h (20.0°C), 9-18h (26.0°C), 19-24h (20.0°C)");
    EXPECT_EQ(office.Describe(false, false), "1-8h, 9-18h, 19-24h");
    EXPECT_EQ(office.Describe(true, true), "20.0-26.0°C");

    temperature single;
    single.SetAllHours(20);
    single.SetHour(23, 21);
    // Here 24h is the last hour alone, while for a constant the same text means the whole day.
    EXPECT_EQ(single.Describe(false, false), "1-23h, 24h");
}

} // namespace
