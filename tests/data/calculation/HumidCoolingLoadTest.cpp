/*
 * Checks the humid cooling load on a room whose dry heat balance is filled in by hand, so that no
 * full calculation has to run first. The fixture sets the climate, the people's vapour and one air
 * flow; a test changes one of these and calls CalcHumidLoad, which writes its hourly values back
 * into the room's results. The later tests run the same call with a diagnostic log open and
 * compare the text it leaves.
 */
#include "calculation/HumidCoolingLoad.h"

#include "records/RoomLoads.h"

#include "LogRegistry.h"

#include "../records/RecordBuilding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

/// A room at 26 °C after its heat balance, at sea level, with a dew point of 18 °C outside all day,
/// the default humidity band, five people releasing 100 g/h each and 100 m³/h of outside air.
struct HumidRoom
{
    // The room is a reference into the project and the loads are built on the room, so the members
    // must stay declared in this order.
    HumidRoom() : room(RecordBuilding::RoomRecord(project.AddRoom(20.0))), loads(room)
    {
        KXGebDaten& building = project.Building();
        building.m_humidityKonfig.enabled = 1;
        ClimateDay& day = building.GetClimateSetting().m_designDay;
        for (int h = 0; h < 24; ++h) {
            day.SetDryBulb(h, 32.0f);
            day.SetDewPoint(h, 18.0f);
        }
        // Stands for a finished heat balance: without the flag the calculation stops, and the air
        // temperatures give the room's state for the 24 hours.
        room.m_hasResults = true;
        room.m_results[ResultArray::AirTemperature].fill(26.0f);
        CInternalHeatLoad& people = *loads.Get(LoadType::People).AddHeatLoad(0);
        people.m_count = 5;
        people.m_loadPerUnit = 75;
        // Five people at 100 g/h release 0.5 kg/h, the share that the expected values below build
        // on.
        people.SetVapourRelease(100.0f);
        air = loads.Get(LoadType::Infiltration).AddInfiltrationLoad(0);
        air->m_volumeFlow = 100.0f;
    }

    RecordBuilding project;
    KXRaumDaten& room;
    RoomLoads loads;
    CInternalInfLoad* air = nullptr;
};

} // namespace

// At 12 g/kg the band's limit holds the room, and the surplus is removed: 0.5 kg/h from the people
// and about 0.1075 kg/h from the more humid outside air make 0.6075 kg/h. The 422 W come to about
// 694 W for each kg/h.
TEST(HumidCoolingLoad, RemovesTheMoistureAboveTheBandWithItsLatentLoad)
{
    HumidRoom humid;
    CalcHumidLoad(humid.room, humid.loads);
    const HourlyLoadResults& results = humid.room.m_results;
    ASSERT_EQ(humid.room.m_humidityRatio.size(), 24u);
    EXPECT_NEAR(humid.room.m_humidityRatio[12] * 1000.0, 12.0, 0.05); // g/kg, the band's absolute limit
    EXPECT_NEAR(results[ResultArray::MoistureToRemove][12], 0.6075, 5e-5);
    EXPECT_EQ(std::round(results[ResultArray::LatentDehumidification][12]), 422.0f);
    EXPECT_EQ(results[ResultArray::MoistureToAdd][12], 0.0f);

    // Twice the flow brings twice the air's moisture: 0.5 + 2 x 0.1075 = 0.715 kg/h, about 497 W.
    // The results are held by reference and show the second run.
    humid.air->m_count = 2;
    CalcHumidLoad(humid.room, humid.loads);
    EXPECT_EQ(std::round(results[ResultArray::LatentDehumidification][12]), 497.0f);
}

TEST(HumidCoolingLoad, TakesNoMoistureFromAnAirFlowThatIsSwitchedOff)
{
    HumidRoom humid;
    // The flow follows its own profile, which is off in hour 3 alone; hour 4 serves as the
    // comparison.
    humid.air->m_usageSource = int(SettingSource::Individual);
    humid.air->m_usageProfile.SetHour(3, 0);
    CalcHumidLoad(humid.room, humid.loads);
    const HourlyLoadResults& results = humid.room.m_results;
    EXPECT_NEAR(results[ResultArray::MoistureToRemove][3], 0.5, 1e-6); // the people's vapour alone
    // The people's vapour alone still lifts the room to the upper limit, so the ratio stays there
    // without the air flow.
    EXPECT_FLOAT_EQ(humid.room.m_humidityRatio[3], humid.room.m_humidityRatioHigh[3]);
    EXPECT_NEAR(results[ResultArray::MoistureToRemove][4], 0.6075, 5e-5);
}

TEST(HumidCoolingLoad, StopsWithoutResultsBalanceOrAirFlow)
{
    const auto removed = [](HumidRoom& humid) {
        CalcHumidLoad(humid.room, humid.loads);
        return humid.room.m_results[ResultArray::MoistureToRemove][12];
    };
    HumidRoom off;
    off.project.Building().m_humidityKonfig.enabled = 0;
    EXPECT_EQ(removed(off), 0.0f);
    // The hourly ratios have their 24 entries even when the humid calculation is switched off, so
    // readers can index them.
    EXPECT_EQ(off.room.m_humidityRatio.size(), 24u);
    HumidRoom noResults;
    noResults.room.m_hasResults = false;
    EXPECT_EQ(removed(noResults), 0.0f);
    HumidRoom infiltrationOff;
    infiltrationOff.project.Building().m_infiltrationOff = 1;
    EXPECT_EQ(removed(infiltrationOff), 0.0f);
    HumidRoom noFlow;
    noFlow.loads.Get(LoadType::Infiltration).RemoveAll();
    EXPECT_EQ(removed(noFlow), 0.0f);
    // Not a reason to stop: without people the air's moisture remains, 0.1075 kg/h.
    HumidRoom peopleOff;
    peopleOff.project.Building().m_peopleOff = 1;
    EXPECT_NEAR(removed(peopleOff), 0.6075 - 0.5, 5e-5);
}

namespace {

/// What one calculation of the room writes to the humidity log.
std::string HumidityLog(HumidRoom& humid)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("coolload-humidity-" + std::to_string(::getpid()) + ".txt");
    // The log is tied to the room's diagnostic flag and channel, so both are set up before the
    // calculation.
    humid.room.m_diagnostic = true;
    LogRegistry().OpenLog(HumidityLogChannel(humid.room), file);
    CalcHumidLoad(humid.room, humid.loads);
    // Closed before reading, so that the whole text is in the file.
    LogRegistry().CloseLog(HumidityLogChannel(humid.room));
    std::ifstream stream(file);
    std::string text{std::istreambuf_iterator<char>(stream), {}};
    stream.close();
    std::filesystem::remove(file);
    return text;
}

/// The 24 values of a row, each in its field and followed by a tab.
std::string Repeated(const std::string& field)
{
    std::string row;
    for (int h = 0; h < 24; ++h)
        row += field + "\t";
    return row;
}

} // namespace

// For each reason the log must hold this one line and nothing else, not even a line end, and the
// hour checked must have no moisture to remove.
TEST(HumidCoolingLoad, TellsTheDiagnosticLogWhyItStops)
{
    const struct
    {
        const char* reason;
        std::function<void(HumidRoom&)> setUp;
        std::string line;
    } cases[] = {
        {"no dew points",
         [](HumidRoom& humid) { humid.project.Building().GetClimateSetting().m_designDay.ClearDewPoints(); },
         "In den Klimadaten stehen noch keine Feuchtkugel-/Taupunkttemperaturen. Dies führt zum Abbruch der "
         "Feuchten Kühllastberechnung."},
        {"infiltration off", [](HumidRoom& humid) { humid.project.Building().m_infiltrationOff = 1; },
         "Infiltrationslast deaktiviert. Dies führt zum Abbruch der Feuchten Kühllastberechnung."},
        {"no air flow", [](HumidRoom& humid) { humid.loads.Get(LoadType::Infiltration).RemoveAll(); },
         "Keine Infiltrationslasten gefunden. Dies führt zum Abbruch der Feuchten Kühllastberechnung."},
    };
    for (const auto& stop : cases) {
        SCOPED_TRACE(stop.reason);
        // A fresh room for each case, so that one reason does not hide the next.
        HumidRoom humid;
        stop.setUp(humid);
        EXPECT_EQ(HumidityLog(humid), stop.line);
        EXPECT_EQ(humid.room.m_results[ResultArray::MoistureToRemove][12], 0.0f);
    }
}

TEST(HumidCoolingLoad, LogsItsInputsInFixedFieldsBeforeTheResults)
{
    HumidRoom humid;
    humid.project.Building().GetClimateSetting().m_site.m_elevation = 0.0f;
    const std::string log = HumidityLog(humid);
    // The hour numbers stand in fields of six: five blanks before 1, four before 10.
    std::string hours;
    for (int h = 1; h <= 24; ++h)
        hours += std::string(h < 10 ? "     " : "    ") + std::to_string(h) + "\t";
    // 101325 Pa at sea level; five people of 100 g/h; the room at 26 °C, the dew point at 18 °C.
    const std::string inputs = "Ortshöhe (Orts-/Klimadaten):\t0 m\nresult. Std.-Atmosph.-Druck:\t1013 mbar\n"
                               "\nKumulierte Dampfabgaben aus Maschinen und Personenlasten:\n"
                               "Zeit/h        :\t" +
                               hours + "\nDampf (kg/h)  :\t" + Repeated("0.5000") + "\n\nRaumluft-Temp.:\t" +
                               Repeated(" 26.00") + "\nTaupunkt-Temp.:\t" + Repeated(" 18.00") + "\n";
    // Compares the start of the log character by character, since the columns line up just when
    // widths and tabs are exact.
    EXPECT_EQ(log.substr(0, inputs.size()), inputs);
    const std::size_t results =
        log.find("\nErgebnisse der Kühllastberechnung\nZeit/h                 :\t" + hours);
    ASSERT_NE(results, std::string::npos);
    // The note on where the dew points come from stands before the results. A missing note fails
    // here as well, because npos is larger than any position.
    EXPECT_LT(log.find("Taupunkt-Temp. kommen aus den Klimadaten.\n"), results);
    // Each search starts at the last hit, so the rows must come in this order and not merely be
    // present.
    std::size_t at = results;
    for (const char* label :
         {"abs.Feuchte min (g/kg) :\t", "abs.Feuchte max (g/kg) :\t", "rel.Feuchte min (Proz) :\t",
          "rel.Feuchte max (Proz) :\t", "abs.Feuchte Erg (g/kg) :\t", "rel.Feuchte Erg (Proz) :\t",
          "Feuchte Abzuf. (g/h)   :\t", "Feuchte Hinzuf.(g/h)   :\t", "Kühllast Entf. (W)     :\t",
          "Kühllast Bef.  (W)     :\t"}) {
        at = log.find(label, at);
        ASSERT_NE(at, std::string::npos) << label;
    }
    // 0 g/h to add, in fields of six.
    EXPECT_NE(log.find("Feuchte Hinzuf.(g/h)   :\t" + Repeated("     0")), std::string::npos);
}
