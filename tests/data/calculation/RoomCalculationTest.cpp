#include "calculation/RoomCalculation.h"

#include "loads/RoomLoads.h"

#include "../records/RecordBuilding.h"

#include <gtest/gtest.h>

namespace {

/// The heavy outer wall of the standard's test room S, inside to outside; specific heats in Wh/(kgK).
Construction HeavyOuterWall()
{
    Construction wall;
    wall.id = 1;
    wall.name = "S Außenwand";
    wall.shortDesignation = "AW1";
    wall.layers = {{"Beton", 0.24, 2.035, 2100, 0.92 / 3.6, false},
                   {"Dämmung", 0.062, 0.047, 75, 0.84 / 3.6, false},
                   {"Verkleidung", 0.025, 0.45, 1300, 1.05 / 3.6, false}};
    return wall;
}

/// A room whose only component faces a design day of constant temperature, without sun and without
/// long-wave exchange, held at 22 °C.
struct WallRoom
{
    WallRoom() : element(project.AddRoom(17.5)), room(RecordBuilding::RoomRecord(element)), loads(room)
    {
        KXGebDaten& building = project.Building();
        building.m_solarRadiationOff = 1;
        element.CoolingDesignTemperature() = CTemperatur(22.0); // the room's own set point
        ClimateSetting& climate = building.GetClimateSetting();
        climate.m_designDay.SetMonth(7);
        climate.m_designDay.SetDay(21);
        climate.m_designDay.SetTauBeam(0.467f);
        climate.m_designDay.SetTauDiffuse(1.949f);
        for (int h = 0; h < 24; ++h) {
            climate.m_designDay.SetDryBulb(h, 32.0f);
            climate.m_designDay.SetDewPoint(h, 15.0f);
        }
        project.Document().Constructions().push_back(HeavyOuterWall());
    }

    CQnBauteil& AddWall(ComponentType type, int medium)
    {
        CQnBauteil& wall = project.AddComponent(element, type, 1.0, 1.0);
        wall.SetArea(10.0);
        wall.SetOrientation(180.0);
        wall.SetTilt(90.0);
        wall.SetMedium(medium);
        wall.SetUValueText("S Außenwand");
        RadiationFactors& factors = RecordBuilding::ComponentRecord(wall).m_glazing.m_radiation;
        factors.SetAll(0.0f);
        return wall;
    }

    void Calculate()
    {
        for (const auto phase : {CalculationPhase::Prepare, CalculationPhase::Rooms, CalculationPhase::Sums})
            calculation.Calculate(phase);
    }

    RecordBuilding project;
    Raum& element;
    KXRaumDaten& room;
    RoomLoads loads;
    RoomCalculation calculation{room, loads};
};

} // namespace

TEST(RoomCalculation, ConductsThroughAnOuterWallAsItsUValueSays)
{
    // U = 1 / (1/2.7 + 0.24/2.035 + 0.062/0.047 + 0.025/0.45 + 1/20) = 0.5228 W/(m²K), over 10 m² and 10 K.
    WallRoom test;
    test.AddWall(ComponentType::OuterWall, int(Medium::OutsideAir));
    test.Calculate();
    EXPECT_TRUE(test.project.Document().Messages().Entries().empty());
    ASSERT_TRUE(test.room.m_hasResults);
    for (int h = 0; h < 24; ++h)
        EXPECT_NEAR(test.room.m_results[ResultArray::CoolingLoad][h], 52.3, 0.05) << h;
}
