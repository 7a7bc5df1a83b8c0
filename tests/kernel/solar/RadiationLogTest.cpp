/*
 * Runs the radiation calculator with its debug output on and checks the German text that it writes
 * to a log file. A fixture gives each test its own temporary folder and a new calculator. The
 * usual path is to switch the log on, configure, prepare the day, calculate one surface, close the
 * log channel and read the file back. Expected pieces are searched for one by one, so the tests
 * fix the wording, the tabs and the number formats of those pieces but not the whole file.
 */
#include "solar/WdRadiation.h"

#include "LogRegistry.h"

#include <gtest/gtest.h>

#include <memory>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

/// The calculator of the running test; each test starts with a new one.
std::unique_ptr<WdRadiation> g_sun = std::make_unique<WdRadiation>();
// TearDown replaces the object behind this reference, so fetch it anew in each test and do not
// keep it.
WdRadiation& Sun()
{
    return *g_sun;
}

// The tests that do not go through Run close the log under this name, so it must match the one
// given to SetDebugOutput.
constexpr const char* kChannel = "SOL";

class RadiationLog : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer.
        // Afterwards the same string holds the name of the real folder.
        std::string pattern = (fs::temp_directory_path() / "coolload-sol-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override
    {
        // Closed first, so that no log file is still open when its folder is removed. This also
        // covers tests that end early, and it keeps the next test from inheriting an open channel.
        LogRegistry().CloseLog(kChannel);
        g_sun = std::make_unique<WdRadiation>();
        fs::remove_all(m_folder);
    }

    /// Runs one surface of 21 July at Frankfurt with the debug output on and returns the log.
    std::string Run(SolarTimeMode mode, SolarModel model, bool detailed, bool tracking = false)
    {
        WdRadiation& sun = Sun();
        const fs::path file = m_folder / "Solare Strahlungsberechnung detailliert.txt";
        // Has to come before SetConfig, which writes the configuration section at once. Switched
        // on later, the log would lack its beginning.
        sun.SetDebugOutput(true, detailed, kChannel, file);
        sun.SetConfig(static_cast<int>(mode), static_cast<int>(model), 6);
        // The diffuse value 1.949 comes before the beam value 0.467. The log lists them the other
        // way round, as taub 0.47 and taud 1.95.
        sun.PrepareData(DegreesToRadians(50.033), DegreesToRadians(8.6), 7, 21, 1.0, 1.949, 0.467, 0.2);
        sun.trackTheSun = tracking;
        HourlyDoubles direct{}, diffuse{}, ground{}, angle{};
        // Azimuth 0 means south here, while the log counts from north and therefore shows 180.0
        // for the same surface.
        sun.CalcSurfaceIrradiance(7, 21, 0, DegreesToRadians(90), direct, diffuse, ground, angle);
        // Closing makes sure that buffered text has reached the file before it is read. Binary
        // mode then keeps the line ends as they were written.
        LogRegistry().CloseLog(sun.GetChannelName());
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path m_folder;
};

} // namespace

TEST_F(RadiationLog, WritesTheConfigurationThePreparedDayAndTheSurfaceTable)
{
    const std::string log = Run(SolarTimeMode::AtHourEnd, SolarModel::Ashrae2013Tau, false);
    // rfind with start position 0 can match only at the very beginning, so a result of 0 means
    // that the log starts with this text.
    EXPECT_EQ(
        log.rfind("Radiation Calculation Config:\n\tAuf die jew. Stunde -> Berechnung zum Zeitpunkt der "
                  "lokalen Stunde (Stunde 1 (Idx 0) um punkt 1Uhr berechnet)\nSolares Modell:\n\tModell "
                  "nach ASHRAE 2013 (tau-Modell)\n",
                  0),
        0u)
        << log;
    // The numbers follow from the input: 21 July is day 202 (181 days up to the end of June plus
    // 21), 50.033 degrees are 0.8732 rad, and the 15 degree meridian is 0.26 rad.
    for (const char* line : {"\n//////////////////////////////////////////////////////////////////////////"
                             "\nZeit:\nJahrestag:    \t202"
                             "\nZeitzone:     \t1.00\nLSM (UTC*15°):\t0.26\nOrt:\nLatitude:     \t  "
                             "50.0330\t in Rad: \t   0.8732",
                             "\ntaub (beam):  \t0.47\ntaud (diff):  \t1.95\nrhoG:         \t0.20",
                             "\nZeit/h:             \t     1\t     2\t",
                             "\nFläche:\nOrientierung:\t 180.0\t\t(Anmerkung: Orientierung "
                             "0° == Norden)\nNeigung:     \t  90.0",
                             "\nI direkt:           \t     0\t", "\nsol. Einfallswinkel:\t"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n---\n" << log;
    EXPECT_EQ(log.find("Solare Altitude unter Null"), std::string::npos) << "no step details";
}

TEST_F(RadiationLog, DetailsEveryStepOfThe2013Model)
{
    // The detailed log treats each hour on its own. At 1 o'clock the sun is below the horizon, so
    // the step ends with a remark, while 12 o'clock goes through to the irradiance values.
    const std::string log = Run(SolarTimeMode::AtHourEnd, SolarModel::Ashrae2013Tau, true);
    for (const char* line :
         {"\n------------------------------------\n\t1Uhr\nSol Altitude:    \t",
          "\nSolare Altitude unter Null. Keine weitere Berechnung der Sonneneinstrahlung.",
          "\n\t12Uhr\nLSM (UTC*15°):   \t 15.00000000\t, in Rad: \t  0.26179939",
          "\nOrbitale Solarstrahlungsdichte: \t", "\nLuftmassenexponenten: ab: \t",
          "\nI Direkt (auf):           \t", "\ngetY:                     \t",
          // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the rule with the table below it
          "\n--------------------------------------------------------------------------\n\n"
          "Zeit/h:"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(RadiationLog, DetailsThe2005ModelAndTheAveragingModes)
{
    // Six steps split each hour into parts of ten minutes, taken at their middle. Around the end
    // of hour 1 they start at 0.5 + 1/12 = 0.58, then 0.75. The step at 12.58 appears as 12.6 in
    // the heading.
    const std::string log = Run(SolarTimeMode::MeanAroundHourEnd, SolarModel::Ashrae2005, true);
    for (const char* line :
         {"\nVerwendete Anzahl Rechenschritte: 6\nSolares Modell:\n\tModell nach ASHRAE 2005\n",
          "\nCN: clearness number multiplier: \t   1.00000\t", "\n\t12.6Uhr\n",
          "\nZeit/h:             \t  0.58\t  0.75\t"})
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

TEST_F(RadiationLog, NamesTheStepsItCalculates)
{
    WdRadiation& sun = Sun();
    const fs::path file = m_folder / "steps.txt";
    sun.SetDebugOutput(true, false, kChannel, file);
    // SetConfig alone writes the section, without a prepared day. The step count 0 is raised to 1,
    // which the log shows.
    sun.SetConfig(static_cast<int>(SolarTimeMode::MeanOfHourBefore), 0, 0);
    LogRegistry().CloseLog(kChannel);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\nVerwendete Anzahl Rechenschritte: 1\n"), std::string::npos)
        << "fewer than one step counts as one\n"
        << text.str();
}

TEST_F(RadiationLog, NamesASurfaceThatFollowsTheSun)
{
    // Run still passes azimuth 0 and tilt 90, but with tracking on the log must name neither of
    // them as the position of the surface.
    const std::string log = Run(SolarTimeMode::AtHourEnd, SolarModel::Ashrae2013Tau, false, true);
    EXPECT_NE(log.find("\nFläche:\nOrientierung: Immer zur Sonne\nNeigung:      variabel"),
              std::string::npos);
}

TEST_F(RadiationLog, SwitchingOffWritesNothingMore)
{
    WdRadiation& sun = Sun();
    const fs::path file = m_folder / "off.txt";
    sun.SetDebugOutput(true, false, kChannel, file);
    // The first call has already created the file, and the second only stops the output. The
    // SetConfig that follows would otherwise write its section, so a size of 0 proves the silence.
    sun.SetDebugOutput(false, false, kChannel, file);
    sun.SetConfig(1, 0, 6);
    LogRegistry().CloseLog(kChannel);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(fs::file_size(file), 0u);
}

TEST_F(RadiationLog, WritesDecimalPointsUnderAGermanLocale)
{
    // Copied into a string because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    const std::string log = Run(SolarTimeMode::AtHourEnd, SolarModel::Ashrae2013Tau, true);
    // The locale belongs to the whole process, so it is put back right after the run, before the
    // checks and before other tests format numbers.
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_NE(log.find("\nZeitzone:     \t1.00"), std::string::npos);
    EXPECT_FALSE(std::regex_search(log, std::regex("[0-9],[0-9]"))) << "no decimal comma anywhere";
}
