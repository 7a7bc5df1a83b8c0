#include "calculation/HumidCoolingLoad.h"

#include "loads/RoomLoads.h"

#include "../records/RecordBuilding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

/// A room at 26 °C after its heat balance, at sea level, with a dew point of 18 °C outside all day,
/// the default humidity band, five people releasing 100 g/h each and 100 m³/h of outside air.
struct HumidRoom
{
    HumidRoom() : room(RecordBuilding::RoomRecord(project.AddRoom(20.0))), loads(room)
    {
        KXGebDaten& building = project.Building();
        building.m_humidityKonfig.enabled = 1;
        ClimateDay& day = building.GetClimateSetting().m_designDay;
        for (int h = 0; h < 24; ++h) {
            day.SetDryBulb(h, 32.0f);
            day.SetDewPoint(h, 18.0f);
        }
        room.m_hasResults = true;
        room.m_results[ResultArray::AirTemperature].fill(26.0f);
        CInternalHeatLoad& people = *loads.Get(LoadType::People).AddHeatLoad(0);
        people.m_count = 5;
        people.m_loadPerUnit = 75;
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

    humid.air->m_count = 2;
    CalcHumidLoad(humid.room, humid.loads);
    EXPECT_EQ(std::round(results[ResultArray::LatentDehumidification][12]), 497.0f);
}

TEST(HumidCoolingLoad, TakesNoMoistureFromAnAirFlowThatIsSwitchedOff)
{
    HumidRoom humid;
    humid.air->m_usageSource = int(SettingSource::Individual);
    humid.air->m_usageProfile.SetHour(3, 0);
    CalcHumidLoad(humid.room, humid.loads);
    const HourlyLoadResults& results = humid.room.m_results;
    EXPECT_NEAR(results[ResultArray::MoistureToRemove][3], 0.5, 1e-6); // the people's vapour alone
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
    HumidRoom peopleOff;
    peopleOff.project.Building().m_peopleOff = 1;
    EXPECT_NEAR(removed(peopleOff), 0.6075 - 0.5, 5e-5);
}
