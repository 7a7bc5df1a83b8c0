// The summary of the project and its levels from hand-made results of 400 m² and 1200 m³.

#include "PageSummary.h"
#include "RoomProject.h"

#include <gtest/gtest.h>

namespace {

/// A cooling peak of 12 345 W at calculation hour 14 with its components, a heating peak of 4000 W
/// at hour 2.
HourlyLoadResults SummedResults()
{
    HourlyLoadResults results;
    // A base load of 1000 W at all hours leaves hour 14, set next, as the single maximum.
    results[ResultArray::CoolingLoad].fill(1000.0f);
    results[ResultArray::CoolingLoad][14] = 12345.0f;
    results[ResultArray::LightingGain][14] = 800.0f;
    results[ResultArray::MachinesGain][14] = 1500.0f;
    results[ResultArray::PeopleGain][14] = 2100.0f;
    // Larger than the 2100 W at hour 14. If the summary took a component's own peak instead of its
    // value at the cooling peak, it would show 2500.
    results[ResultArray::PeopleGain][15] = 2500.0f; // not at the peak
    // Components keep their sign: -120.4 is printed as -120.
    results[ResultArray::InfiltrationLoad][14] = -120.4f;
    results[ResultArray::SolarTransmitted][14] = 3333.0f;
    // Heating loads are negative, so their peak is the lowest value; the summary prints it without
    // the sign, as 4000 W.
    results[ResultArray::HeatingLoad][2] = -4000.0f;
    // The sizes behind the specific values: 12345 / 400 = 30.9 and 12345 / 1200 = 10.3 for
    // cooling, 4000 / 400 = 10 and 4000 / 1200 = 3.3 for heating.
    results.m_floorArea = 400.0;
    results.m_volume = 1200.0;
    return results;
}

} // namespace

TEST(LevelSummary, ListsTheComponentsAtTheCoolingPeakAndThePeaksWithTheirSpecificValues)
{
    RoomProject project;
    const PageSummary summary = BuildLevelSummary(SummedResults(), project.Building(), "Bürohaus");
    // Daylight saving of one hour: calculation hour 14 is shown as 16, hour 2 as 4.
    EXPECT_EQ(summary.levelLines, (std::vector<std::string>{
                                      "Projekt: Bürohaus",
                                      "- Kühllast Beleuchtung (16Uhr) \t 800 $ W",
                                      "- Maschinen (16Uhr) \t 1500 $ W",
                                      "- Infiltration (16Uhr) \t -120 $ W",
                                      "- Stoffdurchsatz (16Uhr) \t 0 $ W",
                                      "- Personen (16Uhr) \t 2100 $ W",
                                      "",
                                      "- Solare Leistung auf Außenwände (16Uhr) \t 0 $ W",
                                      "- Transmittierte solare Leistung durch Fenster (16Uhr) \t 3333 $ W",
                                  }));
    EXPECT_EQ(summary.resultLines,
              (std::vector<std::string>{
                  "", "Kühllastergebnis (Juli, 16Uhr) \t 12345 $ W",
                  "- Kühllast pro m² \t     31 $ W/m²", // 30.9
                  "- Kühllast pro m³ \t     10 $ W/m³", // 10.3
                  "", "Heizlastergebnis (Juli, 4Uhr) \t 4000 $ W", "- Heizlast pro m² \t     10 $ W/m²",
                  "- Heizlast pro m³ \t      3 $ W/m³", // 3.3
              }));
}

TEST(LevelSummary, TheLatentPeakStandsBetweenCoolingAndHeatingWhileTheProjectBalancesHumidity)
{
    RoomProject project;
    // Turning on the humidity balance adds two lines, the latent peak and a blank one, so the
    // eight result lines become ten.
    project.Building().m_humidityKonfig.enabled = 1;
    HourlyLoadResults results = SummedResults();
    // Both latent parts count with their sign at the same hour. The other hours hold 0, so the sum
    // of 500 W at hour 9 is the peak; it is shown as hour 11 with daylight saving.
    results[ResultArray::LatentDehumidification][9] = 700.0f;
    results[ResultArray::LatentHumidification][9] = -200.0f;
    const std::vector<std::string> lines = BuildLevelSummary(results, project.Building(), "").resultLines;
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[5], "Feuchte Kühllast (Juli, 11Uhr) \t 500 $ W"); // 700 - 200 W
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "Heizlastergebnis (Juli, 4Uhr) \t 4000 $ W");
}

TEST(LevelSummary, ALevelWithoutSizeOrHeatingShowsZerosAndTheFirstHourOfEqualLoads)
{
    RoomProject project;
    // Without daylight saving the first hour, index 0, is shown as 1.
    project.Building().m_daylightSaving = 0;
    // Floor area and volume are not set here either, and the specific values come out as 0 instead
    // of the result of a division by zero.
    HourlyLoadResults results;                     // no load at any hour: the peak is the first hour
    results[ResultArray::HeatingLoad].fill(25.0f); // a heating "peak" above 0 needs no heating
    // The heating load of 25 W at all hours is reported as 0 W, because values above zero do not
    // count as heating.
    const std::vector<std::string> lines = BuildLevelSummary(results, project.Building(), "").resultLines;
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "",
                         "Kühllastergebnis (Juli, 1Uhr) \t 0 $ W",
                         "- Kühllast pro m² \t      0 $ W/m²",
                         "- Kühllast pro m³ \t      0 $ W/m³",
                         "",
                         "Heizlastergebnis (Juli, 1Uhr) \t 0 $ W",
                         "- Heizlast pro m² \t      0 $ W/m²",
                         "- Heizlast pro m³ \t      0 $ W/m³",
                     }));
}

// A new project without climate data: the summary says so before its loads of 0 W, as each room's
// summary does.
TEST(LevelSummary, AProjectWithoutClimateDataSaysSo)
{
    RoomProject project;
    const HourlyLoadResults results = SummedResults();
    // The project starts with climate data, so the first checks show the summary without the
    // notice: its cooling line stands at index 1.
    EXPECT_EQ(BuildLevelSummary(results, project.Building(), "").levelLines.size(), 9u);
    // rfind with position 0 looks for the text at the very start of the string, so a result of 0
    // means that the line begins with it.
    EXPECT_EQ(BuildLevelSummary(results, project.Building(), "").resultLines[1].rfind("Kühllastergebnis", 0),
              0u);

    // A default ClimateSetting stands for a project in which no place has been chosen yet.
    project.Building().SetClimateSetting(ClimateSetting{});
    project.Document().RemoveElement(project.Wall());
    const PageSummary summary = BuildLevelSummary(results, project.Building(), "Neu");
    EXPECT_EQ(summary.levelLines[0], "Projekt: Neu");
    // The notice takes index 1 and moves the cooling line to index 2; the loads are still listed
    // after it.
    EXPECT_EQ(summary.resultLines[1],
              "Noch keine Orts-/Klimadaten gefunden. Bitte Orts- und Klimadaten einstellen");
    EXPECT_EQ(summary.resultLines[2].rfind("Kühllastergebnis", 0), 0u);
}
