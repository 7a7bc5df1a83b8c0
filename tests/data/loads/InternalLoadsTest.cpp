/*
 * Checks the heat, mass flow and infiltration loads of a room against figures worked out by hand.
 * A typical test adds a load to one of the lists of a FakeRoom, sets its fields, and then asks the
 * load itself or lets the list add its gains to hourly arrays that the test owns. Usage profile
 * and supply temperature are looked up at the level that the load's source field names, so the
 * tests fill those levels and watch which value comes back. Where the room has no such level, the
 * load's own value is expected.
 */
#include "LoadFixtures.h"

#include "DataTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>

namespace {

float Sum(const std::array<float, 24>& values)
{
    // The 0.0f start value makes std::accumulate add in float; an integer 0 would cut the fraction
    // off after each addition.
    return std::accumulate(values.begin(), values.end(), 0.0f);
}

} // namespace

TEST(HeatLoad, SplitsItsGainIntoConvectiveAndRadiantParts)
{
    // Hand calculations: N x (per unit + A x per area) x u x p, the convective share s to C.
    struct Case
    {
        const char* name;
        LoadType type;
        double area, count, personsPerArea, perUnit, perArea;
        int usage, convective, profile;
        float total, convectivePart;
    };
    // People: 0.1 x 50 m² = 5 persons x 75 W = 375 W, of which 60 % = 225 W are convective.
    // Machines: 2 x (100 + 20 x 10) = 600 W, halved by the usage factor and again by the profile
    // to 150 W. Lighting: 1 x 100 W, 40 W of it convective.
    const Case cases[] = {
        {"people by persons per area", LoadType::People, 50, 0, 0.1, 75, 0, 100, 60, 100, 375, 225},
        {"machines at half use", LoadType::Machines, 20, 2, 0, 100, 10, 50, 100, 50, 150, 150},
        {"lighting", LoadType::Lighting, 10, 1, 0, 100, 0, 100, 40, 100, 100, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRoom room(c.area);
        // A new load takes its usage profile from the building level, so the case's profile value
        // is set there and not on the load.
        room.Level(SettingSource::Building).usage.Reset(c.profile);
        CInternalHeatLoad& load = *room.List(c.type).AddHeatLoad(0);
        load.m_count = float(c.count);
        load.m_personsPerArea = float(c.personsPerArea);
        load.m_loadPerUnit = float(c.perUnit);
        load.m_loadPerArea = float(c.perArea);
        load.m_usageFactor = c.usage;
        load.m_convectiveShare = c.convective;
        // The list adds to what the arrays hold, so every case needs its own zeroed set.
        GainArrays gains;
        room.List(c.type).AddHourlyGains(float(c.area), gains.longWave, gains.shortWave, gains.convective);
        const float radiant = c.total - c.convectivePart;
        for (int h = 0; h < 24; ++h) {
            EXPECT_NEAR(gains.convective[h], c.convectivePart, 1e-3);
            // The radiant rest of lighting goes to the short-wave array, that of people and
            // machines to the long-wave one; the other array has to stay at zero.
            const bool lighting = c.type == LoadType::Lighting;
            EXPECT_NEAR(gains.shortWave[h], lighting ? radiant : 0.0f, 1e-3);
            EXPECT_NEAR(gains.longWave[h], lighting ? 0.0f : radiant, 1e-3);
        }
    }
}

TEST(HeatLoad, KeepsOneLatentInputAndConvertsItWithTheHeatOfVaporisation)
{
    // The conversions between the latent inputs need no list and no room, so the load can stand
    // alone here.
    CInternalHeatLoad load(nullptr);
    load.SetLatentLoad(100.0f);
    EXPECT_NEAR(load.GetVapourRelease(20.0), 100.0 * 3600.0 / 2260.0, 1e-9); // 159.29 g/h
    // 100 W spread over 20 m² are 5 W/m².
    EXPECT_NEAR(load.GetSpecificLatentLoad(20.0), 5.0, 1e-9);
    load.SetVapourRelease(50.0f);
    // Each setter clears the input entered before it, so that the getters derive their results
    // from one figure: 50 g/h now give 31.39 W.
    EXPECT_EQ(load.m_latentLoad, 0.0f);
    EXPECT_NEAR(load.GetLatentLoad(20.0), 50.0 * 2260.0 / 3600.0, 1e-9);
    load.SetSpecificLatentLoad(2.0f);
    EXPECT_EQ(load.m_vapourRelease, 0.0f);
    // 2 W/m² x 10 m² = 20 W, which release 31.86 g/h.
    EXPECT_NEAR(load.GetVapourRelease(10.0), 20.0 * 3600.0 / 2260.0, 1e-9);
    // The specific load is the stored input here and comes back as entered, even for an area of 0.
    EXPECT_EQ(load.GetSpecificLatentLoad(0.0), 2.0);
}

TEST(HeatLoad, ReleasesVapourOfPeopleAndMachinesIntoOneArray)
{
    FakeRoom room;
    CInternalHeatLoad& people = *room.List(LoadType::People).AddHeatLoad(0);
    people.m_count = 5;
    people.SetVapourRelease(100.0f);
    CInternalHeatLoad& machine = *room.List(LoadType::Machines).AddHeatLoad(0);
    machine.m_count = 2;
    machine.m_usageFactor = 50;
    machine.SetVapourRelease(30.0f);
    std::vector<float> vapour;
    // The empty vector is brought to 24 hours by the call. The result is in kg/h: 5 x 100 g/h give
    // 0.5.
    room.List(LoadType::People).AddHourlyVapour(20, 60, vapour);
    ASSERT_EQ(vapour.size(), 24u);
    EXPECT_NEAR(vapour[7], 0.5, 1e-6); // 5 x 100 g/h
    // The second list finds the array already sized and adds its 0.03 kg/h to the people's 0.5.
    room.List(LoadType::Machines).AddHourlyVapour(20, 60, vapour);
    EXPECT_NEAR(vapour[7], 0.53, 1e-6); // + 2 x 50 % x 30 g/h
}

TEST(MassFlowLoad, GainsHeatCapacityTimesFlowTimesTheTemperatureDrop)
{
    FakeRoom room;
    CInternalInfMassLoad& load = *room.List(LoadType::MassFlows).AddMassFlowLoad(0);
    load.m_massFlow = 100.0f;
    load.m_entryTemperature = CTemperatur(30.0);
    load.m_exitTemperature = CTemperatur(20.0);
    GainArrays gains;
    room.List(LoadType::MassFlows).AddHourlyGains(20, gains.longWave, gains.shortWave, gains.convective);
    // 100 kg/h x 0.2788 Wh/(kg K) x 10 K = 278.8 W, all convective with the share that a new load
    // has.
    EXPECT_NEAR(gains.convective[12], 278.8, 1e-3);
    EXPECT_EQ(Sum(gains.longWave) + Sum(gains.shortWave), 0.0f);
    // Entry and exit at the same temperature leave no drop and so no gain, whatever the flow.
    load.m_exitTemperature = CTemperatur(30.0);
    GainArrays none;
    room.List(LoadType::MassFlows).AddHourlyGains(20, none.longWave, none.shortWave, none.convective);
    EXPECT_EQ(Sum(none.convective), 0.0f);
}

TEST(UsageProfile, ComesFromTheLevelThatTheLoadNames)
{
    FakeRoom room;
    room.Level(SettingSource::Building).usage.Reset(80);
    room.Level(SettingSource::Room).usage.Reset(30);
    CInternalHeatLoad& load = *room.List(LoadType::Machines).AddHeatLoad(0);
    // The load's own profile gets a third value, 60, so that every answer below tells which
    // profile it came from.
    load.m_usageProfile.Reset(60);
    EXPECT_EQ(load.GetUsageProfile().GetHour(3), 80);
    load.m_usageSource = int(SettingSource::Room);
    EXPECT_EQ(load.GetUsageProfile().GetHour(3), 30);
    load.m_usageSource = int(SettingSource::Storey); // this room has no storey record
    EXPECT_EQ(load.GetUsageProfile().GetHour(3), 60);
    load.m_usageSource = int(SettingSource::Individual);
    EXPECT_EQ(load.GetUsageProfile().GetHour(3), 60);

    operatingTime half;
    half.Reset(50);
    load.m_usageSource = int(SettingSource::Room);
    // Setting the profile writes through to the level that the load names: the room's record
    // changes to 50, and with it the profile of other loads that use the room level.
    load.SetUsageProfile(half);
    EXPECT_EQ(room.Level(SettingSource::Room).usage.GetHour(0), 50);
    EXPECT_TRUE(load.SetUsageSourceFromText("Nutzungsprofil (Individuell)"));
    EXPECT_EQ(load.m_usageSource, int(SettingSource::Individual));
    // The lower-case spelling is not accepted as a source text.
    EXPECT_FALSE(load.SetUsageSourceFromText("nutzungsprofil (raum)"));
}

TEST(InfiltrationLoad, TakesTheDesignDayWithBoundsThatHoldIt)
{
    FakeRoom room;
    // A day between 18 °C at 2 h and 32 °C at 14 h.
    for (int h = 0; h < 24; ++h)
        room.designDay.SetDryBulb(h, float(25.0 + 7.0 * std::cos(2.0 * std::numbers::pi * (h - 14) / 24.0)));
    // The load copies the design day's temperatures when it is added, so the day must be filled
    // before this call.
    CInternalInfLoad& load = *room.List(LoadType::Infiltration).AddInfiltrationLoad(0);
    EXPECT_EQ(load.m_name, "Luftvolumenstrom");
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(load.m_ownTemperature.GetHourValue(h).GetCelsius(), room.designDay.GetDryBulb(h));
    const float lowest = room.designDay.GetDryBulb(2);
    const float highest = room.designDay.GetDryBulb(14);
    EXPECT_NEAR(lowest, 18.0, 1e-5);
    EXPECT_NEAR(highest, 32.0, 1e-5);
    // The bounds are the exact lowest and highest hour of the day; narrower ones would cut off
    // hours as soon as the temperature is clamped.
    EXPECT_EQ(load.m_ownTemperature.GetLowerBound().GetCelsius(), lowest);
    EXPECT_EQ(load.m_ownTemperature.GetUpperBound().GetCelsius(), highest);
}

TEST(InfiltrationLoad, ReadsATemperatureOrASourceFromTextAndRefusesATypo)
{
    FakeRoom room;
    CInternalInfLoad& load = *room.List(LoadType::Infiltration).AddInfiltrationLoad(0);
    // Starts from another source, so that the switch to the outside air can be seen.
    load.m_temperatureSource = int(SettingSource::Room);
    EXPECT_TRUE(load.SetTemperatureFromText("Außentemperatur"));
    EXPECT_EQ(load.m_temperatureSource, int(SettingSource::OutsideAir));
    // A number, here with a decimal comma, does two things: it sets the load's own temperature and
    // makes the load use it.
    EXPECT_TRUE(load.SetTemperatureFromText("21,5"));
    EXPECT_EQ(load.m_temperatureSource, int(SettingSource::Individual));
    EXPECT_EQ(load.GetSupplyTemperature().GetHourValue(0).GetCelsius(), 21.5);
    EXPECT_TRUE(load.SetTemperatureFromText("-273.15 °C"));
    EXPECT_NEAR(load.GetSupplyTemperature().GetHourValue(0).GetCelsius(), -273.15, 1e-4);
    EXPECT_TRUE(load.SetTemperatureFromText("18 °C"));
    EXPECT_EQ(load.GetSupplyTemperature().GetHourValue(0).GetCelsius(), 18.0);
    // Out of range, or no number and no source: refused, and the load keeps its 18 °C.
    for (const char* refused : {"300", "-274", "warm", "", "°C 20"}) {
        // "-274" lies below absolute zero, and "°C 20" does not begin with its number. Source and
        // value are both checked, since a refusal must not leave half a change behind.
        EXPECT_FALSE(load.SetTemperatureFromText(refused)) << refused;
        EXPECT_EQ(load.m_temperatureSource, int(SettingSource::Individual)) << refused;
        EXPECT_EQ(load.GetSupplyTemperature().GetHourValue(0).GetCelsius(), 18.0) << refused;
    }
}

TEST(InfiltrationLoad, SuppliesTheSetPointOfTheLevelItNames)
{
    FakeRoom room;
    room.Level(SettingSource::Room).cooling.SetConstant(26.0f);
    CInternalInfLoad& load = *room.List(LoadType::Infiltration).AddInfiltrationLoad(0);
    load.m_temperatureSource = int(SettingSource::Room);
    EXPECT_EQ(load.GetSupplyTemperature().GetHourValue(9).GetCelsius(), 26.0);
    load.m_temperatureSource = int(SettingSource::Dwelling); // none in this room: its own
    load.m_ownTemperature.SetConstant(19.0f);
    EXPECT_EQ(load.GetSupplyTemperature().GetHourValue(9).GetCelsius(), 19.0);
    load.m_temperatureSource = int(SettingSource::OutsideAir);
    EXPECT_TRUE(load.ResolvesTemperatureSourceTo(int(SettingSource::OutsideAir)));
    EXPECT_FALSE(load.ResolvesTemperatureSourceTo(int(SettingSource::Room)));
    // The outside air comes from the design day, so the load does not offer it for editing.
    EXPECT_FALSE(load.IsTemperatureEditable());
}

TEST(InfiltrationLoad, CopiesItsTemperatureSettingToTheLoadsOfAGroup)
{
    FakeRoom room;
    CInternalInfLoad& source = *room.List(LoadType::Infiltration).AddInfiltrationLoad(0);
    source.m_temperatureSource = int(SettingSource::Individual);
    source.m_temperatureExtended = 1;
    source.m_ownTemperature.SetConstant(16.0f);
    // One hour that differs from the rest shows that the whole day is copied and not just a
    // constant.
    source.m_ownTemperature.SetHour(3, 14.0f);
    CInternalInfLoad& copy = *room.List(LoadType::Infiltration).AddInfiltrationLoad(7);
    copy = source;
    EXPECT_EQ(copy.m_temperatureSource, int(SettingSource::Individual));
    EXPECT_EQ(copy.m_temperatureExtended, 1);
    EXPECT_EQ(copy.m_ownTemperature, source.m_ownTemperature);
    // Assignment leaves the id alone; the copy stays load 7 in its list.
    EXPECT_EQ(copy.m_id, 7u);
}
