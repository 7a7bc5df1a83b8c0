#include "WeatherFiles.h"
#include "climate/ClimateData.h"

#include "TestDialogs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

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
    const double a = std::log(vapourPressure / 611.2);
    return 243.12 * a / (17.62 - a);
}

class ClimateFiles : public testing::Test
{
protected:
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
    EXPECT_FALSE(data.LoadClimateFiles(folder.Path() / "only-stat.stat"));
    EXPECT_EQ(data.GetResultCode(), ClimateFileError::EpwNotFound);

    folder.Write("only-epw.epw", files.epw);
    EXPECT_FALSE(data.LoadClimateFiles(folder.Path() / "only-epw.epw"));
    EXPECT_EQ(data.GetResultCode(), ClimateFileError::StatNotFound);
    EXPECT_EQ(data.GetErrorText(), "\"stat\"-Datei konnte nicht gefunden werden.");

    EXPECT_FALSE(data.LoadClimateFiles(folder.Path() / "nothing.epw"));
    EXPECT_EQ(data.GetResultCode(), ClimateFileError::EpwNotFound) << "the weather file is looked for first";

    folder.Write("empty.epw", {});
    folder.Write("empty.stat", files.stat);
    EXPECT_FALSE(data.LoadClimateFiles(folder.Path() / "empty.epw"));
    EXPECT_EQ(data.GetResultCode(), ClimateFileError::NoContent);
}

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
    EXPECT_EQ(data.m_year.m_days[58].GetDay(), 28);
    EXPECT_EQ(data.m_year.m_days[59].GetMonth(), 3);
    EXPECT_EQ(data.m_year.m_days[59].GetDay(), 1);
}

TEST_F(ClimateFiles, BlankLinesDeleteNoDay)
{
    files.epw.insert(files.epw.begin() + files.RecordIndex(3, 1, 1), "");
    files.epw.push_back("");
    files.epw.push_back("   ");
    ASSERT_EQ(Load(files), ClimateFileError::None);
    EXPECT_EQ(data.m_year.m_days.size(), 365u);
    EXPECT_NE(FindDay(data, 3, 1), nullptr);
}

TEST_F(ClimateFiles, ADayWithAnHourWithoutDryBulbIsDropped)
{
    for (const auto& remove : {"99.9", ""}) {
        SCOPED_TRACE(remove);
        WeatherFiles broken = files;
        WeatherFiles::SetField(broken.epw[broken.RecordIndex(7, 21, 15)], 7, remove);
        ExpectSupportReports expected;
        ASSERT_EQ(Load(broken), ClimateFileError::None);
        EXPECT_EQ(data.m_year.m_days.size(), 364u);
        EXPECT_EQ(FindDay(data, 7, 21), nullptr);
        EXPECT_NE(FindDay(data, 7, 22), nullptr);
    }
    files.epw.erase(files.epw.begin() + files.RecordIndex(8, 2, 24));
    ExpectSupportReports expected;
    ASSERT_EQ(Load(files), ClimateFileError::None);
    EXPECT_EQ(FindDay(data, 8, 2), nullptr) << "a missing last hour is not 0 °C";
}

TEST_F(ClimateFiles, AnEmptyDewPointComesFromTheRelativeHumidity)
{
    std::string& record = files.epw[files.RecordIndex(7, 21, 15)];
    WeatherFiles::SetField(record, 7, "30.0");
    WeatherFiles::SetField(record, 8, "");
    WeatherFiles::SetField(record, 9, "50");
    WeatherFiles::SetField(record, 10, "85000");
    ASSERT_EQ(Load(files), ClimateFileError::None);
    const double saturation = 611.2 * std::exp(17.62 * 30.0 / (30.0 + 243.12));
    EXPECT_NEAR(FindDay(data, 7, 21)->GetDewPoint(14), MagnusDewPoint(0.5 * saturation), 0.03);
    EXPECT_TRUE(FindDay(data, 7, 21)->HasDewPoints());
}

TEST_F(ClimateFiles, ADayWithADewPointNeitherGivenNorDerivableHasNone)
{
    for (const auto& missing : {std::pair{"99.9", "999"}, {"", ""}}) {
        WeatherFiles broken = files;
        std::string& record = broken.epw[broken.RecordIndex(7, 21, 15)];
        WeatherFiles::SetField(record, 8, missing.first);
        WeatherFiles::SetField(record, 9, missing.second);
        ASSERT_EQ(Load(broken), ClimateFileError::None);
        EXPECT_TRUE(FindDay(data, 7, 21)->HasDryBulbs());
        EXPECT_FALSE(FindDay(data, 7, 21)->HasDewPoints());
        EXPECT_TRUE(FindDay(data, 7, 22)->HasDewPoints());
    }
}

TEST_F(ClimateFiles, AWeatherFileNeedsItsLocationAndDesignConditions)
{
    ASSERT_EQ(Load(files), ClimateFileError::None);
    WeatherFiles noLocation = files;
    WeatherFiles::RemoveLines(noLocation.epw, "LOCATION");
    noLocation.epw.insert(noLocation.epw.begin() + 8, "COMMENTS 1,moved up");
    {
        ExpectSupportReports expected;
        EXPECT_EQ(Load(noLocation), ClimateFileError::MissingFields);
    }
    EXPECT_EQ(data.m_site, ClimateLocation()) << "nothing survives from the file before";
    EXPECT_FLOAT_EQ(data.m_year.m_designDryBulb[0][6], 0.0f);
    EXPECT_TRUE(data.m_year.m_days.empty());

    WeatherFiles noDesign = files;
    WeatherFiles::RemoveLines(noDesign.epw, "DESIGN CONDITIONS");
    noDesign.epw.insert(noDesign.epw.begin() + 8, "COMMENTS 1,moved up");
    ExpectSupportReports expected;
    EXPECT_EQ(Load(noDesign), ClimateFileError::EmptyDesignFields);
    EXPECT_EQ(data.m_designConditions.m_hottestMonth, 0);
}

TEST_F(ClimateFiles, DesignConditionsOf2021WithTheirExtraFieldRead)
{
    std::string& design = files.epw[1];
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
    ASSERT_EQ(data.m_year.m_days.size(), 365u);
    EXPECT_FLOAT_EQ(data.m_year.m_days[200].GetStoredTauDiffuse(), -1.0f);
    EXPECT_FLOAT_EQ(data.m_year.m_days[200].GetTauDiffuse(), 0.0f);
    EXPECT_FLOAT_EQ(data.m_year.m_days[200].GetTauBeam(), float(WeatherFiles::TauBeam(7)));

    WeatherFiles noRanges = files;
    WeatherFiles::RemoveLines(noRanges.stat, "- Monthly Drybulb and Wetbulb", 5);
    EXPECT_EQ(Load(noRanges), ClimateFileError::MissingFields);

    WeatherFiles cutRanges = files;
    cutRanges.stat.resize(cutRanges.stat.size() - 3);
    EXPECT_EQ(Load(cutRanges), ClimateFileError::MissingFields);

    WeatherFiles noPercentiles = files;
    WeatherFiles::RemoveLines(noPercentiles.stat, "- Monthly Drybulb and Mean", 9);
    EXPECT_EQ(Load(noPercentiles), ClimateFileError::None) << "the percentile block is optional";
    EXPECT_FLOAT_EQ(data.m_year.m_designDryBulb[0][6], 0.0f);
    EXPECT_FALSE(data.m_year.m_hasMonthlyDesignTables);
    EXPECT_EQ(Load(files), ClimateFileError::None);
    EXPECT_TRUE(data.m_year.m_hasMonthlyDesignTables);
    data.Clear();
    EXPECT_FALSE(data.m_year.m_hasMonthlyDesignTables);
}

TEST_F(ClimateFiles, CrLfLineEndsReadLikeLf)
{
    ASSERT_EQ(Load(files), ClimateFileError::None);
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
    for (const double share : {0.0001, 0.003, 0.01, 0.25, 0.5, 0.9999}) {
        SCOPED_TRACE(share);
        folder.WriteBytes("cut.epw", epw.substr(0, size_t(share * double(epw.size()))));
        ExpectSupportReports expected;
        if (data.LoadClimateFiles(folder.Path() / "cut.epw")) {
            EXPECT_GE(data.m_year.m_days.size(), 1u);
            for (const ClimateDay& day : data.m_year.m_days)
                EXPECT_TRUE(day.HasDryBulbs());
        } else {
            EXPECT_NE(data.GetResultCode(), ClimateFileError::None);
        }
    }
    folder.Write("cut.epw", files.epw);
    std::string stat;
    for (const std::string& line : files.stat)
        stat += line + "\n";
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
    for (int i = 0; i < 20000; ++i)
        bytes += char((i * 7919 + (i >> 3)) % 256);
    folder.WriteBytes("binary.epw", bytes);
    folder.WriteBytes("binary.stat", bytes);
    ExpectSupportReports expected;
    EXPECT_FALSE(data.LoadClimateFiles(folder.Path() / "binary.epw"));
    EXPECT_NE(data.GetResultCode(), ClimateFileError::None);

    folder.Write("binary.epw", files.epw);
    EXPECT_FALSE(data.LoadClimateFiles(folder.Path() / "binary.epw"));
    EXPECT_EQ(data.GetResultCode(), ClimateFileError::NoOpticalDepths);
}
