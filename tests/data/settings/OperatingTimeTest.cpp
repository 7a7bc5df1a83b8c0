/*
 * Checks a daily profile of percentages, held either as one constant or as 24 hourly values, and
 * the texts it is stored in and described with. A new profile is a constant 100. Setting a
 * differing hour expands it, while reading 24 equal values or calling Compact() joins the hours
 * again. Hours count from 0 to 23 in the calls but from 1 to 24 in the description.
 */
#include "settings/operatingTime.h"

#include "DataTree.h"
#include "TestDialogs.h"

#include <gtest/gtest.h>

namespace {

/// A profile of `percent` in the calculation hours from..to and 0 % elsewhere.
operatingTime Hours(int from, int to, int percent)
{
    operatingTime profile;
    // SetRange() also puts 0 into the hours outside the range, where a new profile would have 100.
    // Both ends belong to the range: 8 to 17 leaves hour 7 at 0 and sets hour 17.
    profile.SetRange(from, to, percent);
    return profile;
}

std::string StoredText(const operatingTime& profile)
{
    CProNodeBase node("KX_ZONE");
    profile.WriteAttr(node, "KX_BUILDING_TIME");
    return node.GetAttr(0).GetValue();
}

TEST(operatingTime, StoresAConstantOrTwentyFourValuesAndReadsThemBack)
{
    operatingTime constant;
    EXPECT_EQ(StoredText(constant), "100:");

    const operatingTime office = Hours(8, 17, 100);
    const std::string text = office.ToString();
    EXPECT_EQ(std::count(text.begin(), text.end(), ','), 24);
    EXPECT_EQ(text.rfind("0,0,0,0,0,0,0,0,100,", 0), 0u);
    operatingTime read;
    read.ReadAttr(StoredText(office));
    EXPECT_EQ(read, office);
    EXPECT_EQ(read.GetHour(7), 0);
    EXPECT_EQ(read.GetHour(17), 100);
}

TEST(operatingTime, ReadsWhatATextGivesAndCompactsEqualHours)
{
    operatingTime profile;
    profile.FromString("80");
    EXPECT_TRUE(profile.IsConstant());
    EXPECT_EQ(profile.GetHour(12), 80);

    operatingTime partial;
    // A list fills the hours from 0 on, and those it doesn't reach are at 100 here. A single value
    // without a comma is a constant instead.
    partial.FromString("50,60");
    EXPECT_EQ(partial.GetHour(0), 50);
    EXPECT_EQ(partial.GetHour(1), 60);
    EXPECT_EQ(partial.GetHour(23), 100);

    std::string seventy;
    for (int i = 0; i < 24; ++i)
        seventy += "70,";
    operatingTime flat;
    flat.FromString(seventy);
    EXPECT_TRUE(flat.IsConstant());
    EXPECT_EQ(flat.GetHour(5), 70);

    operatingTime kept;
    kept.Reset(30);
    kept.FromString("");
    EXPECT_EQ(kept.GetHour(0), 30);
}

TEST(operatingTime, DamagedTextsNeverLeaveTheHoursOrTheirRange)
{
    std::string many;
    for (int i = 0; i < 100000; ++i)
        many += "7,";
    for (const std::string& damaged :
         {std::string("abc,x,"), std::string(",,,"), std::string("999,-5,1e40,nan,"), many}) {
        operatingTime profile;
        profile.FromString(damaged);
        for (int hour = 0; hour < 24; ++hour) {
            EXPECT_GE(profile.GetHour(hour), 0);
            EXPECT_LE(profile.GetHour(hour), 100);
        }
    }
    operatingTime clamped;
    clamped.FromString("999,-5,");
    EXPECT_EQ(clamped.GetHour(0), 100);
    EXPECT_EQ(clamped.GetHour(1), 0);
}

TEST(operatingTime, MarksATextThatHeldNoPercentUntilAValueIsSet)
{
    struct Case
    {
        const char* text;
        bool impossible;
    };
    // The entries 999 and -5 in a list are merely clamped to 100 and 0, while a lone -20, 1e308 or
    // a word sets the mark. One such entry among good ones is enough.
    for (const Case& c : {Case{"80", false}, Case{"999,-5,", false}, Case{"-20", true}, Case{"1e308", true},
                          Case{"abc", true}, Case{"50,1e308,50,", true}, Case{"100,x,", true}}) {
        SCOPED_TRACE(c.text);
        operatingTime profile;
        profile.FromString(c.text);
        EXPECT_EQ(profile.HasImpossibleValues(), c.impossible);
        const operatingTime copy = profile; // a page edits a copy and stores it back
        EXPECT_EQ(copy.HasImpossibleValues(), c.impossible);
    }
    operatingTime mended;
    mended.FromString("1e308,1e308,");
    // Setting one hour clears the mark for the whole profile, although the second entry was
    // impossible as well.
    mended.SetHour(0, 80);
    EXPECT_FALSE(mended.HasImpossibleValues());
    mended.FromString("70");
    EXPECT_FALSE(mended.HasImpossibleValues());
}

TEST(operatingTime, SetsHoursClampedAndRangesAsGiven)
{
    operatingTime profile;
    // 150 is clamped to 100, which equals the constant, so nothing is expanded; 40 differs and
    // splits the profile into hours.
    profile.SetHour(5, 150);
    EXPECT_TRUE(profile.IsConstant());
    profile.SetHour(5, 40);
    EXPECT_FALSE(profile.IsConstant());
    EXPECT_EQ(profile.GetHour(5), 40);
    EXPECT_EQ(profile.GetHour(6), 100);

    const operatingTime all = Hours(-3, 30, 50);
    for (int hour = 0; hour < 24; ++hour)
        EXPECT_EQ(all.GetHour(hour), 50);
}

TEST(operatingTime, AnEmptyRangeIsReportedAndLeavesZeroHours)
{
    ExpectSupportReports expected;
    // A range that ends before it starts isn't carried over midnight: it raises one report and
    // leaves the hours at 0. A night profile has to be put together from two parts, as further
    // down.
    const operatingTime profile = Hours(10, 5, 100);
    EXPECT_EQ(Dialogs().reports.size(), 1u);
    for (int hour = 0; hour < 24; ++hour)
        EXPECT_EQ(profile.GetHour(hour), 0);
}

TEST(operatingTime, FindsAConstantPercentAndComparesHeldValues)
{
    operatingTime profile;
    profile.ExpandToHours(70);
    float percent = 0;
    EXPECT_TRUE(profile.GetConstantPercent(percent));
    EXPECT_EQ(percent, 70.0f);

    operatingTime constant;
    constant.Reset(70);
    EXPECT_NE(profile, constant); // until compacted
    profile.Compact();
    EXPECT_EQ(profile, constant);

    operatingTime uneven;
    uneven.ExpandToHours(70);
    uneven.SetHour(3, 71);
    percent = -1;
    EXPECT_FALSE(uneven.GetConstantPercent(percent));
    // Without a common value the argument keeps what the caller put there.
    EXPECT_EQ(percent, -1.0f);

    operatingTime copy;
    copy = uneven;
    EXPECT_EQ(copy, uneven);
}

TEST(operatingTime, DescribesItsRangesInShownHours)
{
    struct Case
    {
        operatingTime profile;
        bool withPercent;
        HourShift shift;
        const char* text;
    };
    ExpectSupportReports emptyRange; // the last case's range is empty
    operatingTime mixed = Hours(7, 11, 50);
    // Added hour by hour, since a second SetRange() would put 0 into hours 7 to 11.
    for (int hour = 12; hour <= 16; ++hour)
        mixed.SetHour(hour, 100);
    operatingTime night = Hours(22, 23, 100);
    for (int hour = 0; hour <= 5; ++hour)
        night.SetHour(hour, 100);
    operatingTime eighty;
    eighty.Reset(80);
    // Calculation hour 7 is shown as 8, so 7 to 16 becomes 8-17h, and a shift of 1 makes it 9-18h.
    // Neighbouring hours with different values form one range with the smallest and largest
    // percent. The percent is left out only where it is 100 throughout and not asked for. Hours on
    // both sides of midnight are listed as two ranges.
    const Case cases[] = {
        {Hours(7, 16, 100), false, {}, "8-17h"},
        {Hours(7, 16, 100), true, {}, "8-17h (100%)"},
        {Hours(7, 16, 100), false, {true, 1}, "9-18h"},
        {mixed, false, {}, "8-17h (50-100%)"},
        {night, false, {}, "1-6h, 23-24h"},
        {Hours(3, 3, 40), true, {}, "4h (40%)"},
        {eighty, false, {}, "24h (80%)"},
        {operatingTime(), false, {}, "24h"},
        {operatingTime(), true, {}, "24h (100%)"},
        {Hours(10, 5, 0), false, {}, "24h (0%)"},
    };
    for (Case c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.profile.Describe(c.withPercent, c.shift), c.text);
    }
}

} // namespace
