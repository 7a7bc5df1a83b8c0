#include "climate/ClimateDay.h"
#include "climate/ClimateLocation.h"
#include "climate/TextFields.h"

#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

DayProfile Ramp(float start)
{
    DayProfile profile{};
    std::iota(profile.begin(), profile.end(), start);
    return profile;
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
    EXPECT_EQ(day.GetDryBulb(5), 0.0f);
    EXPECT_EQ(day.GetDryBulbText(), "");
    EXPECT_EQ(day.GetMonthName(), "?");
    EXPECT_EQ(ClimateDay::GetMonthName(3), "März");
    EXPECT_EQ(ClimateDay::GetMonthKey(13), "?");
}

TEST(ClimateDay, TheFirstHourSetFillsTheDayAndLaterOnesOnlyTheirHour)
{
    ClimateDay day;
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
    const std::vector<float> short23(23, 1.0f);
    day.SetDryBulbProfile(short23);
    EXPECT_FALSE(day.HasDryBulbs());
    DayProfile untouched{};
    untouched.fill(7.0f);
    day.GetDryBulbProfile(untouched);
    EXPECT_EQ(untouched[0], 7.0f);
}

TEST(ClimateDay, ProfileTextsHoldTwoDecimals)
{
    ClimateDay day;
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
    day.SetDryBulbProfile(Ramp(-30.0f)); // -30 .. -7 °C
    EXPECT_TRUE(day.GetSkyTemperatureNotes().empty()) << "at the limit";
    day.SetDryBulb(12, 51.0f);
    std::vector<ClimateNote> notes = day.GetSkyTemperatureNotes();
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].key,
              "Hinweis: Es ist eine Außentemperatur von über 1!%.0f°C vorhanden.\nDie "
              "Himmelstemperatur wird bei der Berechnung des langwelligen Strahlenaustausches von "
              "Außenflächen bei Überschreiten dieser Temperatur auf 1!%.0f°C beschränkt.");
    EXPECT_EQ(notes[0].value, 50.0);
    day.SetDryBulb(0, -30.5f);
    notes = day.GetSkyTemperatureNotes();
    ASSERT_EQ(notes.size(), 2u);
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
    site.m_latitude = 1.0f;
    site.Reset();
    EXPECT_EQ(site, ClimateLocation());
}

TEST(ClimateLocation, AnglesPrintAsMagnitudesWithTheirQuarter)
{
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
    for (const auto& [zone, text] :
         {std::pair{1.0f, "+01:00"}, {-3.5f, "-03:30"}, {5.75f, "+05:45"}, {-12.0f, "-12:00"}}) {
        ClimateLocation site;
        site.m_timeZone = zone;
        EXPECT_EQ(site.FormatTimeZone(), text);
    }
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
    site.m_ownName = "Werk 2";
    EXPECT_EQ(site.GetDisplayName(), "Werk 2");
}

TEST(ClimateLocation, LocationRecordsGiveTheCodeOfTheirFirstFault)
{
    const std::string good = "LOCATION,Golden,CO,USA,TMY3,724666,39.74,-105.18,-7.0,1829.0";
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.field << " = '" << c.value << "'");
        std::string record = good;
        size_t start = 0;
        for (int i = 1; i < c.field; ++i)
            start = record.find(',', start) + 1;
        record.replace(start, record.find(',', start) - start, c.value);
        ClimateLocation site;
        EXPECT_EQ(site.ParseEpwLocation(TextFields(record)), c.code);
    }
    ClimateLocation site;
    EXPECT_EQ(site.ParseEpwLocation(TextFields("LOCATION,Golden,CO,USA,TMY3,724666,39.74,-105.18,-7.0")),
              ClimateFileError::MissingFields);
    ASSERT_EQ(site.ParseEpwLocation(TextFields(good)), ClimateFileError::None);
    EXPECT_EQ(site.m_region, "CO");
    EXPECT_FLOAT_EQ(site.m_longitude, -105.18f);
    EXPECT_FLOAT_EQ(site.m_elevation, 1829.0f);
}

TEST(TextFields, FieldsAreNumberedFromOneAndEmptyPastTheEnd)
{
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
    EXPECT_FALSE(ReadLeadingNumber("-1e39").has_value()) << "no float";
    EXPECT_EQ(Windows1252ToUtf8("\x80 \xFC\xDF"), "€ üß");
}
