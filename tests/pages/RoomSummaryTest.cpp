// The room's result summary from hand-made results of 20 m² and 60 m³.

#include "KXRaumPage.h"
#include "RoomProject.h"

#include <gtest/gtest.h>

namespace {

// Fills the room's result record by hand, so no calculation runs and each expected line can be
// traced to a number set here. Tests may change the record or the building after construction, as
// Build() reads both when it is called.
struct Summarised
{
    /// A cooling peak of 1234 W at the calculation hour, a heating peak of 500 W at hour 3, the
    /// warmest air of 27.4 °C at hour 16 and the warmest operative temperature of 26.5 °C at 17.
    explicit Summarised(int coolingHour = 13)
    {
        HourlyLoadResults& results = room.m_results;
        // The other 23 hours keep 100 W, which the mean over 24 hours relies on.
        results[ResultArray::CoolingLoad].fill(100.0f);
        results[ResultArray::CoolingLoad][std::size_t(coolingHour)] = 1234.0f;
        results[ResultArray::LightingGain][std::size_t(coolingHour)] = 200.0f;
        // Heating is stored as a negative load; the summary shows it as 500 W.
        results[ResultArray::HeatingLoad][3] = -500.0f;
        results[ResultArray::AirTemperature].fill(24.0f);
        results[ResultArray::AirTemperature][16] = 27.4f;
        // People give heat at the hour of the warmest air, not at the cooling peak, so the people
        // line tells which hour the summary picked.
        results[ResultArray::PeopleGain][16] = 75.0f;
        results[ResultArray::OperativeTemperature][17] = 26.5f;
        results.m_floorArea = 20.0;
        results.m_volume = 60.0;
        room.m_hasResults = true;
    }
    RoomSummary Build()
    {
        RoomSummary summary;
        // EXPECT_TRUE does not stop the test, so the summary is returned even when the build
        // reports failure.
        EXPECT_TRUE(BuildRoomSummary(room, &project.Room(), &project.Building(), summary));
        return summary;
    }

    // Declared before room, whose initialiser calls into it; members are initialised in this
    // order.
    RoomProject project;
    KXRaumDaten& room = project.RoomRecord();
};

} // namespace

TEST(RoomSummary, ListsTheComponentsAtThePeakAndTheResultsWithTheirSpecificValues)
{
    Summarised summarised;
    const RoomSummary summary = summarised.Build();
    // Daylight saving of one hour: calculation hour 13 is shown as 15, hour 3 as 5.
    EXPECT_EQ(summary.levelLines, (std::vector<std::string>{
                                      "Raum: Büro (Nr. 1.01, Kurzbez. B1)",
                                      "- Kühllast Beleuchtung (15Uhr) \t 200 $ W",
                                      "- Maschinen (15Uhr) \t 0 $ W",
                                      "- Infiltration (15Uhr) \t 0 $ W",
                                      "- Stoffdurchsatz (15Uhr) \t 0 $ W",
                                      "- Personen (15Uhr) \t 0 $ W",
                                      "",
                                      "- Solare Leistung auf Außenwände (15Uhr) \t 0 $ W",
                                      "- Transmittierte solare Leistung durch Fenster (15Uhr) \t 0 $ W",
                                  }));
    // The loads are divided by the area and volume set in the results: 500 W / 20 m² = 25 and 500
    // W / 60 m³ = 8.3.
    EXPECT_EQ(summary.resultLines, (std::vector<std::string>{
                                       "",
                                       "Kühllastergebnis (Juli, 15Uhr) \t 1234 $ W",
                                       "- Kühllast pro m² \t     62 $ W/m²", // 61.7
                                       "- Kühllast pro m³ \t     21 $ W/m³", // 20.6
                                       "",
                                       "Heizlastergebnis (Juli, 5Uhr) \t 500 $ W",
                                       "- Heizlast pro m² \t     25 $ W/m²",
                                       "- Heizlast pro m³ \t      8 $ W/m³", // 8.3
                                       "",
                                       "Höchste Lufttemperatur (18Uhr) \t 27.4 $ °C",
                                       "Höchste operative Temperatur (19Uhr) \t 26.5 $ °C",
                                   }));
}

TEST(RoomSummary, ShowsThePeakHourByTheProjectsDaylightSaving)
{
    struct Case
    {
        int daylightSaving, hour;
        const char* line;
    };
    // The shown hour is the index plus 1 plus the daylight saving, wrapped past 24: 23 + 1 + 1 =
    // 25 becomes 1, while 23 + 1 + 0 stays 24 and does not turn into 0.
    for (const Case c : {Case{1, 13, "Kühllastergebnis (Juli, 15Uhr) \t 1234 $ W"},
                         Case{1, 23, "Kühllastergebnis (Juli, 1Uhr) \t 1234 $ W"},
                         Case{0, 13, "Kühllastergebnis (Juli, 14Uhr) \t 1234 $ W"},
                         Case{0, 23, "Kühllastergebnis (Juli, 24Uhr) \t 1234 $ W"}}) {
        Summarised summarised(c.hour);
        summarised.project.Building().m_daylightSaving = c.daylightSaving;
        EXPECT_EQ(summarised.Build().resultLines.at(1), c.line);
    }
}

TEST(RoomSummary, FreeFloatingTemperaturesTakeTheHourOfTheWarmestAirAndShowNoLoads)
{
    Summarised summarised;
    summarised.room.m_ownMethod = 1;
    summarised.room.m_ownCalculationKonfig.method = CalculationKonfigData::Method::FreeFloating;
    const RoomSummary summary = summarised.Build();
    // Index 5 is the people line. Hour 16 is shown as 18 and carries the 75 W; the cooling peak at
    // hour 13 would have given 0 W at 15.
    EXPECT_EQ(summary.levelLines.at(5), "- Personen (18Uhr) \t 75 $ W");
    EXPECT_EQ(summary.resultLines, (std::vector<std::string>{
                                       "",
                                       "Ermittlung freischwingender Temperaturen",
                                       "",
                                       "Höchste Lufttemperatur (18Uhr) \t 27.4 $ °C",
                                       "Höchste operative Temperatur (19Uhr) \t 26.5 $ °C",
                                   }));
}

TEST(RoomSummary, TheLatentLoadStandsBetweenCoolingAndHeatingWithTheHumidityBalance)
{
    Summarised summarised;
    summarised.room.m_ownHumidity = 1;
    summarised.room.m_ownHumidityKonfig.enabled = 1;
    // Hour index 10 is shown as 12 with the one hour of daylight saving.
    summarised.room.m_results[ResultArray::LatentDehumidification][10] = 300.0f;
    const std::vector<std::string> lines = summarised.Build().resultLines;
    // The usual 11 lines plus the latent load and its empty line; the assertion also guards the
    // indexing below.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[5], "Feuchte Kühllast (Juli, 12Uhr) \t 300 $ W");
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "Heizlastergebnis (Juli, 5Uhr) \t 500 $ W");
}

TEST(RoomSummary, AFailedCalculationAndAMissingProjectRecordAreSaidOrWithheld)
{
    Summarised summarised;
    RoomSummary summary;
    // Without the building record the function returns false instead of writing a summary with
    // guessed hours.
    EXPECT_FALSE(BuildRoomSummary(summarised.room, &summarised.project.Room(), nullptr, summary));

    summarised.room.m_hasResults = false;
    // Missing results are no failure of the build: Build() still expects true, and the message
    // takes the place of the components.
    summary = summarised.Build();
    EXPECT_EQ(summary.levelLines,
              std::vector<std::string>{"Berechnung war nicht erfolgreich. Bitte Fehlermeldungen beachten."});
    EXPECT_EQ(summary.resultLines, std::vector<std::string>{""});
}

TEST(RoomSummary, TheValidationRoomShowsItsMeanLoadInDiagnosticMode)
{
    Summarised summarised;
    summarised.project.Room().SetName("EN15255 Fall 1");
    // The room's name alone adds nothing; the mean line also needs the diagnostic flag.
    EXPECT_EQ(summarised.Build().resultLines.size(), 11u);
    // Heating enters the mean with its negative sign. Left out, the mean would be 3534 W / 24 =
    // 147 W.
    summarised.room.m_diagnostic = true;
    // (23 x 100 + 1234 - 500) W / 24 = 126.4 W
    EXPECT_EQ(summarised.Build().resultLines.back(), "Mittlere Kühllast über 24h \t 126 $ W");
}
