/*
 * Checks the value types of the climate code one by one: days with hourly profiles, the site with
 * its printed forms, and the comma-separated header records of EPW weather files. The day tests
 * put values in through the setters and read them back as hours, texts, extremes or notes. The
 * location and design-condition tests take one good record, change or cut it, split it with
 * TextFields and compare the ClimateFileError that comes back, so a table row stands for one
 * outcome. Objects are built locally in each test, which keeps the tests independent of their
 * order.
 */
#include "climate/ClimateDay.h"
#include "climate/ClimateLocation.h"
#include "climate/ClimateYear.h"
#include "climate/DesignDays.h"
#include "climate/TextFields.h"

#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <vector>

namespace {

// Rises by one per hour from `start` at index 0, so the last hour holds start + 23: Ramp(15.0f)
// ends at 38.
DayProfile Ramp(float start)
{
    DayProfile profile{};
    std::iota(profile.begin(), profile.end(), start);
    return profile;
}

/// A record with field `field` (numbered from 1) replaced, or cut after field `keep` when it is given.
std::string EditedRecord(const std::string& record, int field, const char* value, int keep = 0)
{
    // Field n ends up at fields[n - 1]. Empty fields between two commas are kept, but getline
    // yields nothing after a final comma, so a record that ends with one would lose its last field
    // here.
    std::vector<std::string> fields;
    std::istringstream in(record);
    for (std::string f; std::getline(in, f, ',');)
        fields.push_back(f);
    // Field 0 means that nothing is replaced. Any other number must lie within the record, as the
    // index is not checked.
    if (field > 0)
        fields[field - 1] = value;
    // Cutting follows the replacement, so a replaced field beyond `keep` is dropped again. With
    // keep 0 the record stays whole.
    if (keep > 0)
        fields.resize(keep);
    // The comma is left out while the result is still empty, so field 1 must have text for the
    // joined record to keep its numbering.
    std::string edited;
    for (const std::string& f : fields)
        edited += (edited.empty() ? "" : ",") + f;
    return edited;
}

} // namespace

TEST(ClimateDay, ANewDayHasNoDateNoHoursAndTheDefaultOpticalDepths)
{
    const ClimateDay day;
    EXPECT_EQ(day.GetMonth(), -1);
    EXPECT_EQ(day.GetDay(), -1);
    EXPECT_EQ(day.GetKind(), DesignDayKind::AshraeProfile);
    EXPECT_FLOAT_EQ(day.GetTauBeam(), 0.48f);
    EXPECT_FLOAT_EQ(day.GetTauDiffuse(), 1.9f);
    EXPECT_FALSE(day.HasDryBulbs());
    // Without stored hours an hour reads as 0.0f, which is also a real temperature; HasDryBulbs
    // tells the two cases apart.
    EXPECT_EQ(day.GetDryBulb(5), 0.0f);
    EXPECT_EQ(day.GetDryBulbText(), "");
    EXPECT_EQ(day.GetMonthName(), "?");
    EXPECT_EQ(ClimateDay::GetMonthName(3), "März");
    EXPECT_EQ(ClimateDay::GetMonthKey(13), "?");
}

TEST(ClimateDay, TheFirstHourSetFillsTheDayAndLaterOnesOnlyTheirHour)
{
    ClimateDay day;
    // The first value goes to the whole day, so a profile has either no hours or a full set of 24.
    // After that a set hour leaves its neighbours alone, as hour 4 shows below.
    day.SetDryBulb(5, 20.0f);
    ASSERT_TRUE(day.HasDryBulbs());
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(day.GetDryBulb(h), 20.0f);
    day.SetDryBulb(5, 25.0f);
    EXPECT_EQ(day.GetDryBulb(5), 25.0f);
    EXPECT_EQ(day.GetDryBulb(4), 20.0f);
    EXPECT_EQ(day.GetDryBulb(24), 0.0f) << "past the stored hours";
    EXPECT_FALSE(day.HasDewPoints());
}

TEST(ClimateDay, ExtremeHoursTakeTheFirstOfEqualValues)
{
    ClimateDay day;
    // The ramp runs from 10 to 33, so the two 40s and the two -5s are the extremes, and the lower
    // index of each pair must win.
    DayProfile profile = Ramp(10.0f);
    profile[15] = profile[20] = 40.0f;
    profile[3] = profile[7] = -5.0f;
    day.SetDryBulbProfile(profile);
    day.SetDewPointProfile(profile);
    EXPECT_EQ(day.GetWarmestHour(), 15);
    EXPECT_EQ(day.GetColdestHour(), 3);
    EXPECT_EQ(day.GetHighestDewPointHour(), 15);
    EXPECT_EQ(day.GetLowestDewPointHour(), 3);
}

TEST(ClimateDay, ProfilesOfOtherLengthsAreIgnored)
{
    ClimateDay day;
    // One value short of a day: the setter takes the whole profile or nothing, so the day must
    // still be without hours afterwards.
    const std::vector<float> short23(23, 1.0f);
    day.SetDryBulbProfile(short23);
    EXPECT_FALSE(day.HasDryBulbs());
    // Reading from a day without hours must leave the caller's array as it was; the 7s would
    // reveal an overwrite with zeros.
    DayProfile untouched{};
    untouched.fill(7.0f);
    day.GetDryBulbProfile(untouched);
    EXPECT_EQ(untouched[0], 7.0f);
}

TEST(ClimateDay, ProfileTextsHoldTwoDecimals)
{
    ClimateDay day;
    // The extra 0.004 is lost in the text, which is why the parsed day holds exactly 20.0 and 43.0
    // instead of 20.004 and 43.004.
    day.SetDryBulbProfile(Ramp(20.004f));
    const std::string text = day.GetDryBulbText();
    EXPECT_EQ(text.substr(0, 18), "20.00,21.00,22.00,");
    EXPECT_EQ(text.substr(text.size() - 6), ",43.00");

    ClimateDay parsed;
    parsed.SetDryBulbText(text);
    EXPECT_EQ(parsed.GetDryBulb(0), 20.0f);
    EXPECT_EQ(parsed.GetDryBulb(23), 43.0f);
    parsed.SetDryBulbText("");
    EXPECT_EQ(parsed.GetDryBulb(23), 43.0f) << "an empty text leaves the profile";

    // The third entry is empty and hours 4 to 23 have none at all. Both read as 0, the entry after
    // the gap keeps its place at hour 3, and the damaged text raises a single report rather than
    // one per hour.
    ExpectSupportReports expected;
    parsed.SetDewPointText("1.5,2.5,,4");
    EXPECT_EQ(Dialogs().reports.size(), 1u) << "reported once";
    EXPECT_EQ(parsed.GetDewPoint(1), 2.5f);
    EXPECT_EQ(parsed.GetDewPoint(2), 0.0f);
    EXPECT_EQ(parsed.GetDewPoint(3), 4.0f);
    EXPECT_EQ(parsed.GetDewPoint(23), 0.0f);
}

TEST(ClimateDay, CopiesAndComparisonsCoverDateKindDepthsAndProfiles)
{
    ClimateDay day;
    day.SetMonth(7);
    day.SetDay(21);
    day.SetKind(DesignDayKind::OwnProfile);
    day.SetTauBeam(0.4f);
    day.SetDryBulbProfile(Ramp(15.0f));
    const ClimateDay copy = day;
    EXPECT_EQ(copy, day);
    EXPECT_EQ(copy.GetDryBulb(23), 38.0f);

    // Each function changes one property to a value that differs from `day`: hour 3 is 18 in the
    // ramp, the diffuse depth still has its default 1.9, and the day has no dew points until the
    // last function adds them. A property left out of the comparison would make its row fail.
    for (const auto& change : std::vector<void (*)(ClimateDay&)>{
             [](ClimateDay& d) { d.SetMonth(8); }, [](ClimateDay& d) { d.SetDay(1); },
             [](ClimateDay& d) { d.SetKind(DesignDayKind::AshraeProfile); },
             [](ClimateDay& d) { d.SetTauDiffuse(2.0f); }, [](ClimateDay& d) { d.SetDryBulb(3, 0.5f); },
             [](ClimateDay& d) { d.SetDewPoint(3, 0.5f); }}) {
        ClimateDay other = day;
        change(other);
        EXPECT_FALSE(other == day);
    }
}

TEST(ClimateDay, HotAndColdDaysCarryNotesAboutTheSkyTemperature)
{
    ClimateDay day;
    EXPECT_TRUE(day.GetSkyTemperatureNotes().empty()) << "no hours";
    // The coldest hour equals the limit of -30 exactly, and a note needs a value beyond the limit.
    day.SetDryBulbProfile(Ramp(-30.0f)); // -30 .. -7 °C
    EXPECT_TRUE(day.GetSkyTemperatureNotes().empty()) << "at the limit";
    day.SetDryBulb(12, 51.0f);
    std::vector<ClimateNote> notes = day.GetSkyTemperatureNotes();
    ASSERT_EQ(notes.size(), 1u);
    // The key keeps its placeholders, since it is what translations are looked up by. The note's
    // value is the limit of 50, not the 51 that was measured.
    EXPECT_EQ(notes[0].key,
              "Hinweis: Es ist eine Außentemperatur von über 1!%.0f°C vorhanden.\nDie "
              "Himmelstemperatur wird bei der Berechnung des langwelligen Strahlenaustausches von "
              "Außenflächen bei Überschreiten dieser Temperatur auf 1!%.0f°C beschränkt.");
    EXPECT_EQ(notes[0].value, 50.0);
    // With both limits passed, the note about heat comes first and the one about cold second.
    day.SetDryBulb(0, -30.5f);
    notes = day.GetSkyTemperatureNotes();
    ASSERT_EQ(notes.size(), 2u);
    // The length counts bytes: the text has 50 characters, and the "ß" takes two bytes in UTF-8.
    EXPECT_EQ(notes[1].key.substr(0, 51), "Hinweis: Es ist eine Außentemperatur von unter 1!%");
    EXPECT_EQ(notes[1].value, -30.0);
}

TEST(ClimateLocation, ANewSiteLiesAt50Point5North6EastInGmtPlus1)
{
    ClimateLocation site;
    EXPECT_FLOAT_EQ(site.m_latitude, 50.5f);
    EXPECT_FLOAT_EQ(site.m_longitude, 6.0f);
    EXPECT_FLOAT_EQ(site.m_timeZone, 1.0f);
    EXPECT_FLOAT_EQ(site.m_elevation, 0.0f);
    EXPECT_EQ(site.FormatLatitudeDegMin(), "50°30'N");
    EXPECT_EQ(site.FormatTimeZone(), "+01:00");
    site.m_city = "Köln";
    // Changing two fields first shows that Reset really restores them, text and number alike.
    site.m_latitude = 1.0f;
    site.Reset();
    EXPECT_EQ(site, ClimateLocation());
}

TEST(ClimateLocation, AnglesPrintAsMagnitudesWithTheirQuarter)
{
    // Minutes are rounded: 0.98° is 58.8' and prints as 59'. At 50.995° the 59.7' round to 60' and
    // carry into the degrees, giving 51°0'. The quarter follows the sign before rounding, so
    // -0.004° is still west, while zero counts as north and east.
    const struct
    {
        float latitude;
        float longitude;
        const char* latitudeText;
        const char* longitudeText;
    } cases[] = {
        {41.98f, -87.92f, "41°59'N", "87°55'W"},
        {-33.5f, 151.25f, "33°30'S", "151°15'E"},
        {50.995f, -0.004f, "51°0'N", "0°0'W"},
        {0.0f, 0.0f, "0°0'N", "0°0'E"},
    };
    for (const auto& c : cases) {
        ClimateLocation site;
        site.m_latitude = c.latitude;
        site.m_longitude = c.longitude;
        EXPECT_EQ(site.FormatLatitudeDegMin(), c.latitudeText);
        EXPECT_EQ(site.FormatLongitudeDegMin(), c.longitudeText);
    }
}

TEST(ClimateLocation, TimeZonesPrintAndParseAsHoursAndMinutes)
{
    // The sign stands for hours and minutes together: -3.5 prints as -03:30, not as -04:30.
    for (const auto& [zone, text] :
         {std::pair{1.0f, "+01:00"}, {-3.5f, "-03:30"}, {5.75f, "+05:45"}, {-12.0f, "-12:00"}}) {
        ClimateLocation site;
        site.m_timeZone = zone;
        EXPECT_EQ(site.FormatTimeZone(), text);
    }
    // Plain decimals are read as well as hours with minutes, and a comma works as the decimal
    // mark. In "-3:30" the minus covers the minutes too, which gives -3.5 rather than -2.5.
    for (const auto& [text, zone] : {std::pair{"5:30", 5.5},
                                     {"-3:30", -3.5},
                                     {"0:30", -0.5},
                                     {"1,5", 1.5},
                                     {"-7", -7.0},
                                     {"+05:45", 5.75}}) {
        EXPECT_DOUBLE_EQ(ClimateLocation::ParseTimeZone(text), zone) << text;
    }
}

TEST(ClimateLocation, TheDisplayNameIsTheOwnNameOrTheCity)
{
    ClimateLocation site;
    site.m_city = "Golden";
    EXPECT_EQ(site.GetDisplayName(), "Golden");
    // The own name takes precedence over the city once it has text.
    site.m_ownName = "Werk 2";
    EXPECT_EQ(site.GetDisplayName(), "Werk 2");
}

TEST(ClimateLocation, LocationRecordsGiveTheCodeOfTheirFirstFault)
{
    // Ten fields, of which 7 to 10 are latitude, longitude, time zone and elevation. The rows
    // below replace one of them at a time.
    const std::string good = "LOCATION,Golden,CO,USA,TMY3,724666,39.74,-105.18,-7.0,1829.0";
    // An angle has two codes, one for a missing or unreadable value and one for a value out of
    // range. Time zone and elevation use their Empty code for both, so "13" gives EmptyTimeZone.
    // An empty elevation is accepted. The limits of the angles are themselves valid: -90 passes
    // and 90.01 does not.
    const struct
    {
        int field;
        const char* value;
        ClimateFileError code;
    } cases[] = {
        {2, "", ClimateFileError::None},
        {3, "", ClimateFileError::None},
        {10, "", ClimateFileError::None},
        {7, "", ClimateFileError::EmptyLatitude},
        {8, " ", ClimateFileError::EmptyLongitude},
        {9, "", ClimateFileError::EmptyTimeZone},
        {9, "13", ClimateFileError::EmptyTimeZone},
        {9, "-12.5", ClimateFileError::EmptyTimeZone},
        {10, "10000", ClimateFileError::EmptyElevation},
        {10, "-1001", ClimateFileError::EmptyElevation},
        {10, "9999.9", ClimateFileError::None},
        {7, "north", ClimateFileError::EmptyLatitude},
        {7, "-90", ClimateFileError::None},
        {7, "90.01", ClimateFileError::InvalidLatitude},
        {8, "180", ClimateFileError::None},
        {8, "-180.5", ClimateFileError::InvalidLongitude},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " = '" << c.value << "'");
        std::string record = good;
        size_t start = 0;
        // Steps over field - 1 commas, which leaves `start` on the first character of the wanted
        // field.
        for (int i = 1; i < c.field; ++i)
            start = record.find(',', start) + 1;
        // Field 10 has no comma after it, so find returns npos; the length is then larger than the
        // rest, and replace stops at the end of the record.
        record.replace(start, record.find(',', start) - start, c.value);
        ClimateLocation site;
        EXPECT_EQ(site.ParseEpwLocation(TextFields(record)), c.code);
    }
    ClimateLocation site;
    // Nine fields are a fault of their own, although an empty tenth field is accepted above.
    EXPECT_EQ(site.ParseEpwLocation(TextFields("LOCATION,Golden,CO,USA,TMY3,724666,39.74,-105.18,-7.0")),
              ClimateFileError::MissingFields);
    ASSERT_EQ(site.ParseEpwLocation(TextFields(good)), ClimateFileError::None);
    EXPECT_EQ(site.m_region, "CO");
    EXPECT_FLOAT_EQ(site.m_longitude, -105.18f);
    EXPECT_FLOAT_EQ(site.m_elevation, 1829.0f);
}

TEST(TextFields, FieldsAreNumberedFromOneAndEmptyPastTheEnd)
{
    // Field 2 has blanks around its number, field 3 is empty and field 4 starts with a letter.
    // Number skips the blanks, and Int drops the fraction of 7.5.
    const TextFields fields("A, 7.5 ,,x9,-3");
    EXPECT_EQ(fields.Count(), 5);
    EXPECT_EQ(fields.Field(1), "A");
    EXPECT_EQ(fields.Field(6), "");
    EXPECT_DOUBLE_EQ(fields.Double(2), 7.5);
    EXPECT_EQ(fields.Int(2), 7);
    EXPECT_TRUE(fields.IsEmpty(3));
    EXPECT_FALSE(fields.Number(4).has_value()) << "not a number";
    EXPECT_EQ(fields.Int(5), -3);
    EXPECT_EQ(fields.Find("7.5"), 2);
    EXPECT_FALSE(ReadLeadingNumber("nan").has_value());
    EXPECT_FALSE(ReadLeadingNumber("inf").has_value());
    // The value fits a double but exceeds the range of a float, about 3.4e38, so it counts as
    // unreadable.
    EXPECT_FALSE(ReadLeadingNumber("-1e39").has_value()) << "no float";
    EXPECT_EQ(Windows1252ToUtf8("\x80 \xFC\xDF"), "€ üß");
}

TEST(ClimateDesignConditions, DesignRecordsGiveTheCodeOfTheirFirstFault)
{
    // A record of 2009 with 68 fields: field 21 is "Cooling", 22 the hottest month, 24 the 0.4 % dry bulb.
    const std::string good =
        "DESIGN CONDITIONS,1,Climate Design Data 2009 ASHRAE Handbook,,Heating,1,-10,-8,-15,0.7,-5,-12,0.9,"
        "-3,12,3,10,3,4,90,Cooling,7,11.5,32.0,20.0,30.5,19.5,29.0,19.0,22,28,21,27,20,26,4,250,18,13,24,17,"
        "12,23,16,11,22,60,28,57,27,55,26,800,Extremes,10,9,8,25,-14,35,3,2,-16,36,-18,37,-20,38,-22,39";
    // Field 0 replaces nothing and keep 0 cuts nothing, so the first row is the good record
    // itself. Design temperatures may reach 70 and -70 but not -70.1 or 99.9. The daily range may
    // be 0 but not negative. A cut after field 51 is refused and one after field 52 is accepted.
    const struct
    {
        int field;
        const char* value;
        int keep;
        ClimateFileError code;
    } cases[] = {
        {0, "", 0, ClimateFileError::None},
        {22, "", 0, ClimateFileError::EmptyMonth},
        {22, "13", 0, ClimateFileError::EmptyMonth},
        {22, "0", 0, ClimateFileError::EmptyMonth},
        {24, "", 0, ClimateFileError::EmptyDesignFields},
        {29, " ", 0, ClimateFileError::EmptyDesignFields},
        {30, "", 0, ClimateFileError::None},
        {21, "Kuehlung", 0, ClimateFileError::EmptyDesignFields},
        {0, "", 40, ClimateFileError::EmptyDesignFields},
        {0, "", 51, ClimateFileError::EmptyDesignFields},
        {0, "", 52, ClimateFileError::None},
        {0, "", 2, ClimateFileError::EmptyDesignFields},
        {24, "99.9", 0, ClimateFileError::InvalidDesignValue},
        {25, "-70.1", 0, ClimateFileError::InvalidDesignValue},
        {25, "-70", 0, ClimateFileError::None},
        {24, "70", 0, ClimateFileError::None},
        {27, "x", 0, ClimateFileError::InvalidDesignValue},
        {23, "-0.5", 0, ClimateFileError::InvalidDesignValue},
        {23, "0", 0, ClimateFileError::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "field " << c.field << " = '" << c.value << "', " << c.keep << " fields kept");
        // Parsing works with both pointers null. A new object per row keeps values of an earlier
        // record out of the next result.
        ClimateDesignConditions design(nullptr, nullptr);
        EXPECT_EQ(design.ParseEpwDesignConditions(TextFields(EditedRecord(good, c.field, c.value, c.keep))),
                  c.code);
    }
    ClimateDesignConditions design(nullptr, nullptr);
    ASSERT_EQ(design.ParseEpwDesignConditions(TextFields(good)), ClimateFileError::None);
    EXPECT_EQ(design.m_hottestMonth, 7);
    EXPECT_FLOAT_EQ(design.m_dailyRange, 11.5f);
    // Index 2 is the third design level, read from field 29; the dew point below comes from field
    // 44 and the enthalpy of level 1 from field 49.
    EXPECT_FLOAT_EQ(design.m_wetBulb[2], 19.0f);
    EXPECT_FLOAT_EQ(design.m_dewPoint[2], 16.0f);
    EXPECT_FLOAT_EQ(design.m_enthalpy[1], 57.0f);
}

TEST(ClimateExtremePeriod, PeriodsEndWithTheirRecord)
{
    ClimateExtremePeriod periods;
    // The announced count is far larger than the record. Reading has to stop with the fields: the
    // third period has a start but no end and is dropped without an error.
    EXPECT_EQ(periods.ParseEpwPeriods(TextFields("TYPICAL/EXTREME PERIODS,99999999,Summer,Extreme,7/13,7/19,"
                                                 "Autumn,Typical,10/ 1,10/ 7,Winter,Extreme,1/27")),
              ClimateFileError::None);
    ASSERT_EQ(periods.m_periods.size(), 2u) << "the third period is cut off";
    EXPECT_EQ(periods.m_periods[1].name, "Autumn, Typical");
    EXPECT_EQ(periods.m_periods[1].start, "10/ 1");
    EXPECT_EQ(periods.m_periods[1].end, "10/ 7");
    ClimateExtremePeriod none;
    none.ParseEpwPeriods(TextFields("TYPICAL/EXTREME PERIODS,x,Summer,Extreme,7/13,7/19"));
    EXPECT_TRUE(none.m_periods.empty()) << "a count that is no number gives no periods";
}
