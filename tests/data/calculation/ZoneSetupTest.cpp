/*
 * Loads site, climate, internal gains, set points and power limits of a room into a calculation
 * zone and checks the resulting values. The fixture supplies a room with known loads and one face,
 * a test then changes building or room settings, and loading transfers them to the zone. Settings
 * changed after loading reach the zone only with another load.
 */
#include "calculation/ZoneSetup.h"

#include "records/RoomLoads.h"

#include "../records/RecordBuilding.h"
#include "zone/WdZone.h"

#include <gtest/gtest.h>

namespace {

/// A room of 20 m² whose zone has one inside face of 40 m², with 100 W of people (half radiant)
/// and 50 W of lighting (all short-wave).
struct ZoneRoom
{
    // The room record comes from project and loads is built on that record, so the members have to
    // stay declared in this order.
    ZoneRoom() : room(RecordBuilding::RoomRecord(project.AddRoom(20.0))), loads(room)
    {
        // The area must be set before loading, because the radiant gains are divided by it.
        zone.CreateSurface(3)->Area = 40.0f;
        CInternalHeatLoad& people = *loads.Get(LoadType::People).AddHeatLoad(0);
        people.m_count = 1;
        people.m_loadPerUnit = 100;
        people.m_convectiveShare = 50;
        CInternalHeatLoad& lamp = *loads.Get(LoadType::Lighting).AddHeatLoad(0);
        lamp.m_loadPerUnit = 50;
        lamp.m_convectiveShare = 0;
    }
    void Load() { LoadZoneSiteAndClimate(&room, loads, zone); }

    RecordBuilding project;
    KXRaumDaten& room;
    RoomLoads loads;
    WdZone zone;
};

} // namespace

TEST(ZoneSetup, TakesTheDesignDayAndTheSite)
{
    ZoneRoom setup;
    ClimateSetting& climate = setup.project.Building().GetClimateSetting();
    climate.m_designDay.SetMonth(7);
    // Day 0 and a negative beam value count as not set: the zone gets day 21 and a beam value of
    // 0. The diffuse value passes through unchanged.
    climate.m_designDay.SetDay(0);
    climate.m_designDay.SetTauBeam(-1.0f);
    climate.m_designDay.SetTauDiffuse(2.1f);
    // Each hour gets a different temperature, so an hour shifted by one would show: hour 5 must
    // read 20 + 5 = 25.
    for (int h = 0; h < 24; ++h)
        climate.m_designDay.SetDryBulb(h, 20.0f + float(h));
    setup.Load();
    EXPECT_EQ(setup.zone.m_month, 7);
    EXPECT_EQ(setup.zone.m_day, 21);
    EXPECT_EQ(setup.zone.m_tauBeam, 0.0f);
    EXPECT_EQ(setup.zone.m_tauDiffuse, 2.1f);
    EXPECT_EQ(setup.zone.TmpExtAir[5], 25.0);
    EXPECT_DOUBLE_EQ(setup.zone.m_tolerance, 0.001);
}

TEST(ZoneSetup, SpreadsTheRadiantGainsOverTheInsideFaces)
{
    ZoneRoom setup;
    setup.Load();
    // Half of the people's 100 W is convective and the lamp adds nothing to it. The other 50 W go
    // to long-wave and the lamp's 50 W to short-wave, each 50 / 40 = 1.25 W/m².
    EXPECT_FLOAT_EQ(setup.zone.QLoadsConv[9], 50.0f);
    EXPECT_FLOAT_EQ(setup.zone.qRadLW[9], 50.0f / 40.0f); // W/m²
    EXPECT_FLOAT_EQ(setup.zone.qRadSW[9], 50.0f / 40.0f);

    ZoneRoom withoutPeople;
    // The building's switch removes both parts of the people's load and leaves the lighting as it
    // was.
    withoutPeople.project.Building().m_peopleOff = 1;
    withoutPeople.Load();
    EXPECT_EQ(withoutPeople.zone.QLoadsConv[9], 0.0f);
    EXPECT_EQ(withoutPeople.zone.qRadLW[9], 0.0f);
    EXPECT_FLOAT_EQ(withoutPeople.zone.qRadSW[9], 50.0f / 40.0f);
}

TEST(ZoneSetup, HoldsTheCoolingSetPointWhenTheHeatingLimitIsOff)
{
    ZoneRoom setup;
    setup.room.GetRoomElement()->CoolingDesignTemperature() = CTemperatur(25.0);
    setup.room.m_setpointSource = int(SettingSource::Room);
    setup.Load();
    for (int h = 0; h < 24; ++h) {
        EXPECT_EQ(setup.zone.TrgtTmpCool[h], 25.0);
        // With no heating limit in force, the heating target follows the cooling set point instead
        // of staying at a lower value.
        EXPECT_EQ(setup.zone.TrgtTmpHeat[h], 25.0);
    }
}

TEST(ZoneSetup, TakesAPowerPerAreaOnlyWhenNoAbsolutePowerIsSet)
{
    struct Case
    {
        float absolute, specific, expected;
    };
    // An absolute value of 0 is a real setting and means no power, while -1 means unset. Then the
    // specific value counts: 50 W/m² times 20 m² gives 1000 W. With both unset the result is 0.
    for (const Case& c : {Case{0.0f, 50.0f, 0.0f}, Case{-1.0f, 50.0f, 1000.0f}, Case{300.0f, 50.0f, 300.0f},
                          Case{-1.0f, CalculationKonfigData::kUnsetLimit, 0.0f}}) {
        ZoneRoom setup;
        CalculationKonfigData& settings = setup.project.Building().GetCalculationKonfig();
        settings.heatingLimit = settings.coolingLimit = c.absolute;
        settings.heatingLimitSpecific = settings.coolingLimitSpecific = c.specific;
        setup.Load();
        // Heating power carries a negative sign in the zone and cooling a positive one.
        EXPECT_EQ(setup.zone.m_maxHeating, -c.expected);
        EXPECT_EQ(setup.zone.m_maxCooling, c.expected);
    }
}

TEST(ZoneSetup, StartsFromTheStoredThresholdsOnlyWithResults)
{
    // The stored value is kept within 1e-15 and 0.1. NaN has to be caught as well, since it fails
    // every comparison, and ends at the lower bound.
    EXPECT_EQ(StartThreshold(1e-20), 1e-15);
    EXPECT_EQ(StartThreshold(0.5), 0.1);
    EXPECT_EQ(StartThreshold(std::nan("")), 1e-15);
    EXPECT_EQ(StartThreshold(0.003), 0.003);
    ZoneRoom setup;
    setup.room.m_thresholdInside = 0.003;
    setup.Load();
    // Without results the stored 0.003 is ignored and the zone starts from 0.1. Loading again into
    // the same zone replaces that value once results exist.
    EXPECT_EQ(setup.zone.m_thresholdInside, 0.1);
    setup.room.m_hasResults = true;
    setup.Load();
    EXPECT_EQ(setup.zone.m_thresholdInside, 0.003);
}
