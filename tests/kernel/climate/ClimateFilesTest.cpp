/*
 * Writes a synthetic year as a pair of weather (.epw) and statistics (.stat) files into a
 * temporary folder, loads it through ClimateData and checks the result code, the German messages,
 * the list of repairs and the values. Most tests damage a copy of the lines in memory before
 * writing them. Two outcomes are told apart throughout: a fault that refuses the load with a code
 * and a place, and a gap that is mended or costs a day while the load still succeeds. Several
 * tests load repeatedly into the same ClimateData, so that anything left over from an earlier load
 * would show.
 */
#include "WeatherFiles.h"
#include "climate/ClimateData.h"
#include "climate/DewPointLimit.h"

#include "TestDialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// The pointer leads into data.m_year.m_days, so it must not be kept across another load. A null
// result means that the day is not in the year, for example because it was dropped.
const ClimateDay* FindDay(const ClimateData& data, int month, int day)
{
    for (const ClimateDay& d : data.m_year.m_days)
        if (d.GetMonth() == month && d.GetDay() == day)
            return &d;
    return nullptr;
}

/// Dew point in °C of a vapour pressure in Pa, by inverting the Magnus formula over water.
double MagnusDewPoint(double vapourPressure)
{
    // With a = ln(p / 611.2) = 17.62 t / (243.12 + t), solving for t gives the line below. For
    // 2117 Pa, a is 1.242 and the dew point 18.4 °C.
    const double a = std::log(vapourPressure / 611.2);
    return 243.12 * a / (17.62 - a);
}

// GoogleTest builds a new object for each test, so a test may change files in place without
// touching the others.
class ClimateFiles : public testing::Test
{
protected:
    // Writes both files under the name "site", replacing the pair of an earlier call, and loads
    // them through the weather file's path. The parameter hides the member of the same name, so a
    // damaged copy can be passed while the sound year stays available.
    ClimateFileError Load(const WeatherFiles& files, const std::string& lineEnd = "\n")
    {
        data.LoadClimateFiles(folder.WritePair("site", files, lineEnd));
        return data.GetResultCode();
    }

    TemporaryFolder folder;
    WeatherFiles files = WeatherFiles::Year();
    ClimateData data;
};

} // namespace

TEST_F(ClimateFiles, ACompletePairLoadsFromEitherFile)
{
    const std::filesystem::path epw = folder.WritePair("site", files);
    // Naming either file of the pair must lead to the other one and give the same result.
    for (const std::filesystem::path& path : {epw, std::filesystem::path(epw).replace_extension(".stat")}) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(data.LoadClimateFiles(path)) << data.GetErrorText();
        EXPECT_EQ(data.GetErrorText(), "kein Fehler");
        EXPECT_EQ(data.m_site.m_city, "Düsseldorf") << "code page 1252 read as UTF-8";
        EXPECT_EQ(data.m_site.m_country, "DEU");
        EXPECT_FLOAT_EQ(data.m_site.m_latitude, 51.25f);
        EXPECT_FLOAT_EQ(data.m_site.m_longitude, 7.15f);
        EXPECT_FLOAT_EQ(data.m_site.m_timeZone, 1.0f);
        EXPECT_FLOAT_EQ(data.m_site.m_elevation, 150.0f);
        ASSERT_EQ(data.m_periods.m_periods.size(), 2u);
        EXPECT_EQ(data.m_periods.m_periods[1].name,
                  "Winter - Week Nearest Min Temperature For Period, Extreme");
        EXPECT_EQ(data.m_periods.m_periods[1].end, "2/ 2");
        EXPECT_EQ(data.m_year.m_days.size(), 365u);
    }
}

TEST_F(ClimateFiles, EveryHourAndMonthlyFigureIsReadAsWritten)
{
    ASSERT_EQ(Load(files), ClimateFileError::None);
    for (const auto& [month, dayOfMonth] : {std::pair{1, 1}, {3, 1}, {7, 21}, {12, 31}}) {
        const ClimateDay* day = FindDay(data, month, dayOfMonth);
        ASSERT_NE(day, nullptr);
        for (int h = 0; h < 24; ++h) {
            // Records count their hours from 1 to 24 and ClimateDay from 0 to 23, so index 0 holds
            // hour 1 and index 14 holds hour 15.
            EXPECT_FLOAT_EQ(day->GetDryBulb(h), float(WeatherFiles::DryBulb(month, dayOfMonth, h + 1)));
            EXPECT_FLOAT_EQ(day->GetDewPoint(h), float(WeatherFiles::DewPoint(month, dayOfMonth, h + 1)));
        }
        EXPECT_FLOAT_EQ(day->GetTauBeam(), float(WeatherFiles::TauBeam(month)));
        EXPECT_FLOAT_EQ(day->GetTauDiffuse(), float(WeatherFiles::TauDiffuse(month)));
    }
    const ClimateYear& year = data.m_year;
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_FLOAT_EQ(year.m_dryBulbRange[month - 1], float(WeatherFiles::DailyRange(month)));
        EXPECT_FLOAT_EQ(year.m_dryBulbRangeAt5[month - 1], float(9.0 + 0.1 * month));
        EXPECT_FLOAT_EQ(year.m_wetBulbRangeAt5[month - 1], float(WeatherFiles::WetBulbRange(month)));
        for (int level = 0; level < 4; ++level) {
            EXPECT_FLOAT_EQ(year.m_designDryBulb[level][month - 1],
                            float(WeatherFiles::DesignDryBulb(level, month)));
            EXPECT_FLOAT_EQ(year.m_coincidentWetBulb[level][month - 1],
                            float(WeatherFiles::CoincidentWetBulb(level, month)));
        }
    }
}

TEST_F(ClimateFiles, MissingPathsAndFilesHaveTheirOwnCodes)
{
    EXPECT_FALSE(data.LoadClimateFiles(""));
    EXPECT_EQ(data.GetResultCode(), ClimateFileError::InvalidPath);
    EXPECT_EQ(data.GetErrorText(), "Ungültiger Dateipfad.");

    folder.Write("only-stat.stat", files.stat);
    // The statistics file is the one named here, and its missing companion is what gets reported.
    EXPECT_FALSE(data.LoadClimateFiles(folder.Path() / "only-stat.stat"));
    EXPECT_EQ(data.GetResultCode(), ClimateFileError::EpwNotFound);

    folder.Write("only-epw.epw", files.epw);
    EXPECT_FALSE(data.LoadClimateFiles(folder.Path() / "only-epw.epw"));
    EXPECT_EQ(data.GetResultCode(), ClimateFileError::StatNotFound);
    EXPECT_EQ(data.GetErrorText(), "\"stat\"-Datei konnte nicht gefunden werden.");

    EXPECT_FALSE(data.LoadClimateFiles(folder.Path() / "nothing.epw"));
    EXPECT_EQ(data.GetResultCode(), ClimateFileError::EpwNotFound) << "the weather file is looked for first";

    // Both files exist this time, so the code must speak of missing content and not of a missing
    // file.
    folder.Write("empty.epw", {});
    folder.Write("empty.stat", files.stat);
    EXPECT_FALSE(data.LoadClimateFiles(folder.Path() / "empty.epw"));
    EXPECT_EQ(data.GetResultCode(), ClimateFileError::NoContent);
}

// Just the last extension may be exchanged when the companion is looked up. Cutting the name at
// its first dot would search for "USA_AZ_Phoenix-Sky.stat".
TEST_F(ClimateFiles, NamesWithDotsAndUpperCaseExtensionsFindTheirCompanion)
{
    folder.Write("USA_AZ_Phoenix-Sky.Harbor.Intl.AP.722780_TMY3.epw", files.epw);
    folder.Write("USA_AZ_Phoenix-Sky.Harbor.Intl.AP.722780_TMY3.STAT", files.stat);
    EXPECT_TRUE(data.LoadClimateFiles(folder.Path() / "USA_AZ_Phoenix-Sky.Harbor.Intl.AP.722780_TMY3.epw"))
        << data.GetErrorText();
}

TEST_F(ClimateFiles, ALeapYearLosesOnly29February)
{
    ASSERT_EQ(Load(WeatherFiles::Year(true)), ClimateFileError::None);
    ASSERT_EQ(data.m_year.m_days.size(), 365u);
    EXPECT_EQ(FindDay(data, 2, 29), nullptr);
    // January and February fill the indices 0 to 58 (31 + 28 days), so 1 March must follow at
    // index 59, as in a common year.
    EXPECT_EQ(data.m_year.m_days[58].GetDay(), 28);
    EXPECT_EQ(data.m_year.m_days[59].GetMonth(), 3);
    EXPECT_EQ(data.m_year.m_days[59].GetDay(), 1);
}

TEST_F(ClimateFiles, BlankLinesDeleteNoDay)
{
    // One blank line stands directly before the first hour of 1 March and two follow the last
    // record. None of them may count as an hour or take a day with it.
    files.epw.insert(files.epw.begin() + files.RecordIndex(3, 1, 1), "");
    files.epw.push_back("");
    files.epw.push_back("   ");
    ASSERT_EQ(Load(files), ClimateFileError::None);
    EXPECT_EQ(data.m_year.m_days.size(), 365u);
    EXPECT_NE(FindDay(data, 3, 1), nullptr);
}

TEST_F(ClimateFiles, ADayWithMoreThanTwoHoursWithoutDryBulbIsDropped)
{
    // The marker 99.9 and an empty field both count as a missing dry bulb. Three such hours are
    // one more than can be mended, so the day goes, yet the load succeeds with 364 days.
    for (const auto& remove : {"99.9", ""}) {
        SCOPED_TRACE(remove);
        WeatherFiles broken = files;
        for (const int hour : {3, 15, 22})
            WeatherFiles::SetField(broken.epw[broken.RecordIndex(7, 21, hour)], 7, remove);
        ASSERT_EQ(Load(broken), ClimateFileError::None);
        EXPECT_EQ(data.m_year.m_days.size(), 364u);
        EXPECT_EQ(FindDay(data, 7, 21), nullptr);
        EXPECT_NE(FindDay(data, 7, 22), nullptr);
        ASSERT_EQ(data.GetRepairs().size(), 1u);
        // RecordIndex counts lines from 0 and the message from 1, hence the added 1. The place
        // named is the first record of the day, not the first gap.
        EXPECT_EQ(data.GetRepairs()[0],
                  "Tage ausgelassen, denen mehr als zwei Trockentemperaturen fehlen: 1, "
                  "zuerst der 21.07. (ab Zeile " +
                      std::to_string(files.RecordIndex(7, 21, 1) + 1) + ").");
    }
    // Here the record itself is gone, not just its value. Hour 24 has no later neighbour within
    // its day, so index 23 repeats the value of hour 23.
    files.epw.erase(files.epw.begin() + files.RecordIndex(8, 2, 24));
    ASSERT_EQ(Load(files), ClimateFileError::None);
    ASSERT_NE(FindDay(data, 8, 2), nullptr);
    EXPECT_FLOAT_EQ(FindDay(data, 8, 2)->GetDryBulb(23), float(WeatherFiles::DryBulb(8, 2, 23)))
        << "a missing last hour is not 0 °C but the one before";
}

TEST_F(ClimateFiles, AnEmptyDewPointComesFromTheRelativeHumidity)
{
    std::string& record = files.epw[files.RecordIndex(7, 21, 15)];
    WeatherFiles::SetField(record, 7, "30.0");
    WeatherFiles::SetField(record, 8, "");
    WeatherFiles::SetField(record, 9, "50");
    // The expected dew point has no pressure term, so 85000 Pa must not change it: relative
    // humidity and dry bulb suffice.
    WeatherFiles::SetField(record, 10, "85000");
    ASSERT_EQ(Load(files), ClimateFileError::None);
    // Saturation at 30 °C is about 4234 Pa. Half of it, 2117 Pa, belongs to a dew point of 18.4
    // °C.
    const double saturation = 611.2 * std::exp(17.62 * 30.0 / (30.0 + 243.12));
    EXPECT_NEAR(FindDay(data, 7, 21)->GetDewPoint(14), MagnusDewPoint(0.5 * saturation), 0.03);
    EXPECT_TRUE(FindDay(data, 7, 21)->HasDewPoints());
}

TEST_F(ClimateFiles, ADayWithMoreThanTwoDewPointsNeitherGivenNorDerivableHasNone)
{
    // The humidity has to go along with the dew point, or the dew point would be derived from it.
    // Unlike missing dry bulbs, three such hours leave the day in the year and just take its dew
    // points away.
    for (const auto& missing : {std::pair{"99.9", "999"}, {"", ""}}) {
        WeatherFiles broken = files;
        for (const int hour : {14, 15, 16}) {
            std::string& record = broken.epw[broken.RecordIndex(7, 21, hour)];
            WeatherFiles::SetField(record, 8, missing.first);
            WeatherFiles::SetField(record, 9, missing.second);
        }
        ASSERT_EQ(Load(broken), ClimateFileError::None);
        EXPECT_TRUE(FindDay(data, 7, 21)->HasDryBulbs());
        EXPECT_FALSE(FindDay(data, 7, 21)->HasDewPoints());
        EXPECT_TRUE(FindDay(data, 7, 22)->HasDewPoints());
    }
}

TEST_F(ClimateFiles, AWeatherFileNeedsItsLocationAndDesignConditions)
{
    // A successful load first, so that the checks after the failed one can tell cleared data from
    // data that was never filled.
    ASSERT_EQ(Load(files), ClimateFileError::None);
    WeatherFiles noLocation = files;
    WeatherFiles::RemoveLines(noLocation.epw, "LOCATION");
    noLocation.epw.insert(noLocation.epw.begin() + 8, "COMMENTS 1,moved up");
    EXPECT_EQ(Load(noLocation), ClimateFileError::MissingFields) << "and no support report";
    EXPECT_EQ(data.m_site, ClimateLocation()) << "nothing survives from the file before";
    EXPECT_FLOAT_EQ(data.m_year.m_designDryBulb[0][6], 0.0f);
    EXPECT_TRUE(data.m_year.m_days.empty());

    WeatherFiles noDesign = files;
    WeatherFiles::RemoveLines(noDesign.epw, "DESIGN CONDITIONS");
    noDesign.epw.insert(noDesign.epw.begin() + 8, "COMMENTS 1,moved up");
    EXPECT_EQ(Load(noDesign), ClimateFileError::EmptyDesignFields);
    EXPECT_EQ(data.m_designConditions.m_hottestMonth, 0);
}

TEST_F(ClimateFiles, DesignConditionsOf2021WithTheirExtraFieldRead)
{
    std::string& design = files.epw[1];
    // The extra field moves the cooling values one place to the right. Reading them at the fixed
    // places of the shorter layout would return their neighbours. The search text has to be
    // present, since insert throws for a position past the end.
    design.insert(design.find(",Cooling"), ",0.5");
    ASSERT_EQ(Load(files), ClimateFileError::None);
    EXPECT_EQ(data.m_designConditions.m_hottestMonth, 7);
    EXPECT_FLOAT_EQ(data.m_designConditions.m_dryBulb[0], 32.0f);
    EXPECT_FLOAT_EQ(data.m_designConditions.m_enthalpy[2], 55.0f);
}

TEST_F(ClimateFiles, AStatisticsFileNeedsBothOpticalDepthsAndTheDailyRanges)
{
    WeatherFiles noDiffuse = files;
    WeatherFiles::RemoveLines(noDiffuse.stat, "taud (diffuse)");
    EXPECT_EQ(Load(noDiffuse), ClimateFileError::NoOpticalDepths);
    EXPECT_EQ(data.GetErrorText(), "Fehler beim Einlesen der atmosphärischen Trübungswerte.");
    // The days of the weather file stay available although the load reports an error.
    ASSERT_EQ(data.m_year.m_days.size(), 365u);
    // The stored value -1 marks a depth that was not read, while GetTauDiffuse returns 0 for it.
    // Index 200 is 20 July, so the beam depth of month 7 is expected below.
    EXPECT_FLOAT_EQ(data.m_year.m_days[200].GetStoredTauDiffuse(), -1.0f);
    EXPECT_FLOAT_EQ(data.m_year.m_days[200].GetTauDiffuse(), 0.0f);
    EXPECT_FLOAT_EQ(data.m_year.m_days[200].GetTauBeam(), float(WeatherFiles::TauBeam(7)));

    WeatherFiles noRanges = files;
    WeatherFiles::RemoveLines(noRanges.stat, "- Monthly Drybulb and Wetbulb", 5);
    EXPECT_EQ(Load(noRanges), ClimateFileError::MissingFields);

    WeatherFiles cutRanges = files;
    // The last three lines of the statistics file belong to the daily ranges, so a block that is
    // begun but cut short counts as missing too.
    cutRanges.stat.resize(cutRanges.stat.size() - 3);
    EXPECT_EQ(Load(cutRanges), ClimateFileError::MissingFields);

    WeatherFiles noPercentiles = files;
    WeatherFiles::RemoveLines(noPercentiles.stat, "- Monthly Drybulb and Mean", 9);
    EXPECT_EQ(Load(noPercentiles), ClimateFileError::None) << "the percentile block is optional";
    EXPECT_FLOAT_EQ(data.m_year.m_designDryBulb[0][6], 0.0f);
    // Missing design values read as 0, which is also a possible temperature; the flag is what
    // tells an absent block from real zeros. The lines below check that it follows the next load
    // and Clear.
    EXPECT_FALSE(data.m_year.m_hasMonthlyDesignTables);
    EXPECT_EQ(Load(files), ClimateFileError::None);
    EXPECT_TRUE(data.m_year.m_hasMonthlyDesignTables);
    data.Clear();
    EXPECT_FALSE(data.m_year.m_hasMonthlyDesignTables);
}

TEST_F(ClimateFiles, CrLfLineEndsReadLikeLf)
{
    ASSERT_EQ(Load(files), ClimateFileError::None);
    // Copies are needed, because the second load fills the same object again.
    const std::vector<ClimateDay> lf = data.m_year.m_days;
    const ClimateLocation site = data.m_site;
    const MonthlyValues wetBulbRange = data.m_year.m_wetBulbRangeAt5;
    ASSERT_EQ(Load(files, "\r\n"), ClimateFileError::None);
    EXPECT_EQ(data.m_year.m_days, lf);
    EXPECT_EQ(data.m_site, site);
    EXPECT_EQ(data.m_year.m_wetBulbRangeAt5, wetBulbRange);
}

TEST_F(ClimateFiles, TruncatedFilesGiveACodeOrWhatTheyHold)
{
    std::string epw;
    for (const std::string& line : files.epw)
        epw += line + "\n";
    folder.Write("cut.stat", files.stat);
    // The cuts are made by bytes and so may fall inside a header line, a record or a number. The
    // largest share takes off one ten-thousandth of the file, roughly the length of one of its
    // 8760 records.
    for (const double share : {0.0001, 0.003, 0.01, 0.25, 0.5, 0.9999}) {
        SCOPED_TRACE(share);
        folder.WriteBytes("cut.epw", epw.substr(0, size_t(share * double(epw.size()))));
        EXPECT_FALSE(data.LoadClimateFiles(folder.Path() / "cut.epw")) << "less than a year";
        EXPECT_NE(data.GetResultCode(), ClimateFileError::None);
    }
    folder.Write("cut.epw", files.epw);
    std::string stat;
    for (const std::string& line : files.stat)
        stat += line + "\n";
    // A step of 97 bytes makes the cuts fall at changing places in the lines. Some cuts may still
    // load; then the December wet bulb range must be whole, because a number shortened from 6.4 to
    // 6 would otherwise pass unnoticed.
    for (size_t length = 0; length < stat.size(); length += 97) {
        folder.WriteBytes("cut.stat", stat.substr(0, length));
        if (data.LoadClimateFiles(folder.Path() / "cut.epw")) {
            EXPECT_FLOAT_EQ(data.m_year.m_wetBulbRangeAt5[11], float(WeatherFiles::WetBulbRange(12)))
                << length;
        }
    }
}

TEST_F(ClimateFiles, BinaryFilesAreRefused)
{
    std::string bytes;
    // A fixed pattern, starting 0, 239, 222, keeps the test repeatable. The product stays below
    // 1.6e8 and fits an int.
    for (int i = 0; i < 20000; ++i)
        bytes += char((i * 7919 + (i >> 3)) % 256);
    folder.WriteBytes("binary.epw", bytes);
    folder.WriteBytes("binary.stat", bytes);
    EXPECT_FALSE(data.LoadClimateFiles(folder.Path() / "binary.epw"));
    EXPECT_NE(data.GetResultCode(), ClimateFileError::None);

    // With a sound weather file the load gets as far as the binary statistics file, and its
    // missing optical depths decide the code.
    folder.Write("binary.epw", files.epw);
    EXPECT_FALSE(data.LoadClimateFiles(folder.Path() / "binary.epw"));
    EXPECT_EQ(data.GetResultCode(), ClimateFileError::NoOpticalDepths);
}

namespace {

/// One value of the synthetic year made impossible, or marked as missing, and what the load says.
struct DamagedFile
{
    const char* what;
    // Applied to a fresh copy of the year, so the entries do not build on one another.
    std::function<void(WeatherFiles&)> damage;
    // None stands for a load that succeeds with exactly one repair; other codes stand for a
    // refusal.
    ClimateFileError code;
    std::string said; ///< part of the error message, or of the one repair of a load that succeeds
};

// The expected line numbers are taken from an undamaged year, while the damage looks up its record
// in the year it is given.
std::vector<DamagedFile> DamagedFiles()
{
    const WeatherFiles year = WeatherFiles::Year();
    const auto line = [&](int month, int day, int hour) {
        return std::to_string(year.RecordIndex(month, day, hour) + 1);
    };
    const auto hourField = [](int month, int day, int hour, int field, std::string value) {
        // Captured by value, because the closure is called after DamagedFiles has returned and its
        // arguments are gone.
        return [=](WeatherFiles& f) {
            WeatherFiles::SetField(f.epw[f.RecordIndex(month, day, hour)], field, value);
        };
    };
    const auto siteField = [](int field, std::string value) {
        return [=](WeatherFiles& f) { WeatherFiles::SetField(f.epw[0], field, value); };
    };
    const std::string mendedDryBulb = "Fehlende oder ungültige Trockentemperaturen aus den Nachbarstunden "
                                      "ergänzt: 1, zuerst am 21.07., Stunde 15 (Zeile " +
                                      line(7, 21, 15) + ").";
    using E = ClimateFileError;
    return {
        {"dry bulb 99.9", hourField(7, 21, 15, 7, "99.9"), E::None, mendedDryBulb},
        {"dry bulb empty", hourField(7, 21, 15, 7, ""), E::None, mendedDryBulb},
        {"dry bulb unreadable", hourField(7, 21, 15, 7, "x"), E::None, mendedDryBulb},
        {"dry bulb 9999", hourField(7, 21, 15, 7, "9999"), E::None, mendedDryBulb},
        {"dry bulbs 9999 all July",
         [](WeatherFiles& f) {
             // Three impossible hours a day are one too many to mend, so 31 days are dropped. The
             // load still succeeds, and the whole month makes a single repair message.
             for (int day = 1; day <= 31; ++day)
                 for (int hour = 13; hour <= 15; ++hour)
                     WeatherFiles::SetField(f.epw[f.RecordIndex(7, day, hour)], 7, "9999");
         },
         E::None, "Tage ausgelassen, denen mehr als zwei Trockentemperaturen fehlen: 31, zuerst der 01.07."},
        {"dew point 99.9 and no humidity",
         [](WeatherFiles& f) {
             WeatherFiles::SetField(f.epw[f.RecordIndex(7, 21, 15)], 8, "99.9");
             // Without a humidity the dew point cannot be derived and has to come from the
             // neighbouring hours.
             WeatherFiles::SetField(f.epw[f.RecordIndex(7, 21, 15)], 9, "999");
         },
         E::None,
         "Fehlende oder ungültige Taupunkte aus den Nachbarstunden ergänzt: 1, zuerst am 21.07., Stunde 15"},
        {"dew point above the dry bulb", hourField(7, 21, 15, 8, "45.0"), E::None,
         "Taupunkte über der Trockentemperatur auf diese gesenkt: 1, zuerst am 21.07., Stunde 15 (Zeile " +
             line(7, 21, 15) + ")."},
        {"hour 25", hourField(3, 1, 7, 4, "25"), E::InvalidHour,
         "Wetterdatei, Zeile " + line(3, 1, 7) + ", Feld 4"},
        {"hour 0", hourField(3, 1, 7, 4, "0"), E::InvalidHour, "Feld 4"},
        {"hour 7.5", hourField(3, 1, 7, 4, "7.5"), E::InvalidHour, "Feld 4"},
        {"month 13", hourField(3, 1, 7, 2, "13"), E::InvalidDate, "Zeile " + line(3, 1, 7) + ", Feld 2"},
        {"30 February", hourField(3, 1, 7, 3, "30"), E::InvalidDate, "Feld 3"},
        {"a day given twice",
         [](WeatherFiles& f) {
             // The 24 copies go to the end, so the first of them stands one line past the old end
             // of the file, where the repeat is reported. push_back copes with an element of its
             // own vector.
             for (int hour = 1; hour <= 24; ++hour)
                 f.epw.push_back(f.epw[f.RecordIndex(7, 21, hour)]);
         },
         E::InvalidDate, "Zeile " + std::to_string(year.epw.size() + 1) + ", Feld 3"},
        {"an hour given twice",
         [](WeatherFiles& f) {
             const auto hour = f.epw.begin() + f.RecordIndex(7, 21, 15);
             std::string again = *hour;
             // The repeated hour gets another dry bulb, so the two records contradict each other
             // and are not mere copies.
             WeatherFiles::SetField(again, 7, "45.0");
             // The repeat lands one index after the original, which is RecordIndex + 2 when lines
             // are counted from 1.
             f.epw.insert(hour + 1, again);
         },
         E::RepeatedHour, "Zeile " + std::to_string(year.RecordIndex(7, 21, 15) + 2) + ", Feld 4"},
        {"a missing day",
         [](WeatherFiles& f) {
             // A day without records makes the year incomplete and refuses the file, whereas a day
             // dropped for missing dry bulbs does not.
             const auto first = f.epw.begin() + f.RecordIndex(5, 4, 1);
             f.epw.erase(first, first + 24);
         },
         E::IncompleteYear, "(Wetterdatei: 364 von 365 Tagen)"},
        {"half a year", [](WeatherFiles& f) { f.epw.resize(size_t(f.RecordIndex(7, 2, 1))); },
         E::IncompleteYear, "182 von 365"},
        {"a record cut before its pressure",
         [](WeatherFiles& f) { f.epw[f.RecordIndex(9, 9, 9)].resize(25); }, E::MissingFields,
         "Zeile " + line(9, 9, 9) + ", Feld"},
        {"latitude 100", siteField(7, "100"), E::InvalidLatitude, "Wetterdatei, Zeile 1"},
        {"latitude unreadable", siteField(7, "north"), E::EmptyLatitude, "Zeile 1"},
        {"longitude -181", siteField(8, "-181"), E::InvalidLongitude, "Zeile 1"},
        {"site at 0°, 0° with time zone -8",
         [](WeatherFiles& f) {
             // Zero is valid for latitude and for longitude; the time zone gives the contradiction
             // away. At 15° per hour, -8 belongs near longitude -120°, not 0°.
             WeatherFiles::SetField(f.epw[0], 7, "0.0");
             WeatherFiles::SetField(f.epw[0], 8, "0.0");
             WeatherFiles::SetField(f.epw[0], 9, "-8.0");
         },
         E::SiteWithoutPosition, "Zeile 1"},
        {"design dry bulb 9999", [](WeatherFiles& f) { WeatherFiles::SetField(f.epw[1], 24, "9999"); },
         E::InvalidDesignValue, "Zeile 2"},
        {"design daily range -3", [](WeatherFiles& f) { WeatherFiles::SetField(f.epw[1], 23, "-3"); },
         E::InvalidDesignValue, "Zeile 2"},
        {"tau_b 0 in May",
         [](WeatherFiles& f) {
             std::string& row = f.stat[4];
             // The first "0.350" in the row has to be the May value. Its replacement has the same
             // five characters, so the columns stay aligned.
             const size_t may = row.find("0.350");
             row.replace(may, 5, "0.000");
         },
         E::InvalidOpticalDepths, "Statistikdatei, Zeile 5"},
    };
}

} // namespace

TEST_F(ClimateFiles, DamagedFilesAreRefusedWithTheirPlaceOrMendedAndSaidSo)
{
    for (const DamagedFile& damaged : DamagedFiles()) {
        SCOPED_TRACE(damaged.what);
        WeatherFiles broken = files;
        damaged.damage(broken);
        EXPECT_EQ(Load(broken), damaged.code) << data.GetErrorMessage();
        if (damaged.code == ClimateFileError::None) {
            ASSERT_EQ(data.GetRepairs().size(), 1u);
            EXPECT_THAT(data.GetRepairs()[0], testing::HasSubstr(damaged.said));
            // Mending must not create a new contradiction, so after a successful load no hour may
            // have a dew point that its dry bulb rules out.
            for (const ClimateDay& day : data.m_year.m_days)
                EXPECT_FALSE(FirstImpossibleDewPointHour(day.GetDryBulbs(), day.GetDewPoints()))
                    << day.GetMonth() << "/" << day.GetDay();
        } else {
            // A refusal carries the general text of its code together with the place in the file.
            EXPECT_THAT(data.GetErrorMessage(), testing::HasSubstr(data.GetErrorText()));
            EXPECT_THAT(data.GetErrorMessage(), testing::HasSubstr(damaged.said));
        }
        EXPECT_TRUE(Dialogs().reports.empty()) << "no support report for what a file holds";
    }
    // The last entry of the list was a refusal; a sound pair must then clear its message as well
    // as the repairs.
    ASSERT_EQ(Load(files), ClimateFileError::None);
    EXPECT_TRUE(data.GetRepairs().empty()) << "nothing is left from the load before";
    EXPECT_EQ(data.GetErrorMessage(), "kein Fehler");
}

TEST_F(ClimateFiles, OneOrTwoMissingHoursLieBetweenTheirNeighbours)
{
    // Both references point into files.epw, so no line may be inserted or removed while they are
    // in use.
    std::string& first = files.epw[files.RecordIndex(7, 21, 15)];
    std::string& second = files.epw[files.RecordIndex(7, 21, 16)];
    WeatherFiles::SetField(first, 7, "99.9");
    WeatherFiles::SetField(second, 7, "99.9");
    WeatherFiles::SetField(first, 8, "99.9");
    WeatherFiles::SetField(first, 9, "999");
    WeatherFiles::SetField(files.epw[files.RecordIndex(7, 22, 1)], 7, "99.9");
    ASSERT_EQ(Load(files), ClimateFileError::None);
    ASSERT_NE(FindDay(data, 7, 21), nullptr);
    ASSERT_NE(FindDay(data, 7, 22), nullptr);
    const ClimateDay& day = *FindDay(data, 7, 21);
    const double before = WeatherFiles::DryBulb(7, 21, 14);
    const double after = WeatherFiles::DryBulb(7, 21, 17);
    // Hours 15 and 16 lie on the straight line from hour 14 to hour 17, at one third and two
    // thirds of the way.
    EXPECT_NEAR(day.GetDryBulb(14), before + (after - before) / 3.0, 1e-5);
    EXPECT_NEAR(day.GetDryBulb(15), before + 2.0 * (after - before) / 3.0, 1e-5);
    // Mending stays within the day: hour 1 of 22 July copies hour 2 and does not look back to 21
    // July.
    EXPECT_FLOAT_EQ(FindDay(data, 7, 22)->GetDryBulb(0), float(WeatherFiles::DryBulb(7, 22, 2)))
        << "the first hour takes the next";
    EXPECT_NEAR(day.GetDewPoint(14),
                (WeatherFiles::DewPoint(7, 21, 14) + WeatherFiles::DewPoint(7, 21, 16)) / 2.0, 1e-5);
    // One message for each kind of repair: three dry bulbs over two days, and one dew point.
    ASSERT_EQ(data.GetRepairs().size(), 2u);
    EXPECT_THAT(data.GetRepairs()[0],
                testing::HasSubstr("Trockentemperaturen aus den Nachbarstunden ergänzt: 3, "
                                   "zuerst am 21.07., Stunde 15 "));
}

TEST_F(ClimateFiles, AnHourWithoutRecordIsNamedAtOnePlaceByEveryRepair)
{
    // Hour 15 has no record; hour 16 lacks its dry bulb and gives a dew point that its mended
    // neighbour cannot have, so hour 15 is mended twice and its dew point lowered.
    for (const int hour : {14, 17}) {
        WeatherFiles::SetField(files.epw[files.RecordIndex(7, 21, hour)], 7, "20.0");
        WeatherFiles::SetField(files.epw[files.RecordIndex(7, 21, hour)], 8, "20.0");
    }
    WeatherFiles::SetField(files.epw[files.RecordIndex(7, 21, 16)], 7, "99.9");
    // Hour 15 gets the dew point (20 + 60) / 2 = 40 °C from its neighbours, above its mended dry
    // bulb of 20 °C, and so has to be lowered as well.
    WeatherFiles::SetField(files.epw[files.RecordIndex(7, 21, 16)], 8, "60.0");
    // Erasing moves the later records up by one line, so it comes after the changes to hours 16
    // and 17.
    files.epw.erase(files.epw.begin() + files.RecordIndex(7, 21, 15));
    ASSERT_EQ(Load(files), ClimateFileError::None);
    ASSERT_EQ(data.GetRepairs().size(), 3u);
    const std::string& first = data.GetRepairs()[0];
    // Takes everything from the date to the end of the message. The search text has to be found,
    // because substr throws otherwise.
    const std::string place = first.substr(first.find("21.07., Stunde 15 (Zeile "));
    EXPECT_EQ(place.find("(Zeile 0)"), std::string::npos) << first;
    for (const std::string& repair : data.GetRepairs())
        EXPECT_THAT(repair, testing::EndsWith(place));
}
