/*
 * Checks the room's moisture balance by comparing it with the humidity conversions of the same
 * class and with sums worked out by hand. A balance takes three steps that share one state: the
 * permitted humidity band at room temperature, the mixing of the inflows, and the moisture to
 * remove or add with its load. The band comes first, because the later steps fall back on its
 * limits. Moisture to remove counts as positive, moisture to add as negative.
 */
#include "air/HumidityBalance.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr double kRoom = 26.0; // °C

/// The band of the usual office: 30..60 % and at most 12 g/kg.
HumidityBalanceState BandAt26(const CHumidityBalance& air, double outsideDewPoint = 15.0)
{
    // The limits are the relative minimum and maximum as fractions, then the absolute ones in
    // kg/kg, so 12 g/kg is 0.012.
    HumidityBalanceState state;
    air.CalcHumidityBand({0.3, 0.6, 0.0, 0.012}, kRoom, outsideDewPoint, state);
    return state;
}

HumidityInflow AtRoomTemperature(double percent, double massFlow)
{
    // An inflow gives its humidity in percent, unlike the band's fractions. The false marks air
    // that does not come from outside.
    return {kRoom, false, percent, massFlow};
}

} // namespace

TEST(HumidityBalance, BandTakesTheNarrowerOfRelativeAndAbsoluteLimits)
{
    const CHumidityBalance air;
    const HumidityBalanceState state = BandAt26(air);
    // At 26 °C and normal sea-level pressure 60 % is about 12.6 g/kg, so the 12 g/kg are the
    // narrower limit.
    EXPECT_LT(0.012, air.GetXFromPhiTemp(0.6, kRoom)) << "the relative maximum would allow more";
    EXPECT_DOUBLE_EQ(state.xHigh, 0.012);
    EXPECT_DOUBLE_EQ(state.xLow, air.GetXFromPhiTemp(0.3, kRoom));
    EXPECT_NEAR(state.phiLow, 0.3, 1e-12);
    EXPECT_NEAR(state.phi, air.GetPhiFromTempDewPoint(kRoom, 15.0), 1e-12);
}

TEST(HumidityBalance, MoistureReleasedIntoAirAtTheUpperLimitIsRemoved)
{
    const CHumidityBalance air;
    HumidityBalanceState state;
    // An absolute maximum of 1 kg/kg is never reached, which leaves the 50 % to decide the upper
    // limit.
    air.CalcHumidityBand({0.3, 0.5, 0.0, 1.0}, kRoom, 10.0, state);
    const std::vector<HumidityInflow> inflows = {AtRoomTemperature(50.0, 300.0)};

    const InflowHumidity inflow = air.CalcInflowHumidity(inflows, 0.0, 10.0, state);
    EXPECT_NEAR(inflow.mixedHumidityRatio, state.xHigh, 1e-12);
    // The mass flow is that of the moist air, so the dry part is 300 / (1 + x).
    EXPECT_NEAR(inflow.dryAirFlow * (1.0 + state.xHigh), 300.0, 1e-9) << "water and dry air add up";
    air.CalcHumidityResult(kRoom, 0.0, inflow, state);
    EXPECT_NEAR(state.moistureFlow, 0.0, 1e-12) << "at the limit";

    const double release = 1.0; // kg/h
    // Called for the room state that it updates. Its result is not needed, because the release
    // changes the room's humidity but not the mixture that flows in.
    air.CalcInflowHumidity(inflows, release, 10.0, state);
    air.CalcHumidityResult(kRoom, release, inflow, state);
    EXPECT_NEAR(state.moistureFlow, 1.0, 1e-9);
    // 1 kg/h times 2500.9 kJ/kg, divided by 3.6, gives 694.7 W.
    EXPECT_NEAR(state.dehumidificationLoad, 2500.9 / 3.6, 1e-6);
    EXPECT_NEAR(state.dehumidificationLoad, 694.7, 0.01);
    EXPECT_EQ(state.humidificationLoad, 0.0);
}

TEST(HumidityBalance, DryInflowIsHumidifiedUpToTheLowerLimit)
{
    const CHumidityBalance air;
    HumidityBalanceState state = BandAt26(air);
    const std::vector<HumidityInflow> inflows = {AtRoomTemperature(10.0, 500.0)};
    const InflowHumidity inflow = air.CalcInflowHumidity(inflows, 0.0, 15.0, state);
    air.CalcHumidityResult(kRoom, 0.0, inflow, state);
    // Water to add: the dry air times the lift of its humidity ratio to the band's lower edge.
    const double expected = (air.GetXFromPhiTemp(0.1, kRoom) - state.xLow) * inflow.dryAirFlow;
    // The inflow at 10 % is drier than the lower limit of 30 %, so the difference is negative, and
    // the load keeps that sign.
    EXPECT_LT(expected, 0.0);
    EXPECT_NEAR(state.moistureFlow, expected, 1e-12);
    EXPECT_NEAR(state.humidificationLoad, 2500.9 / 3.6 * expected, 1e-9);
    EXPECT_EQ(state.dehumidificationLoad, 0.0);
    EXPECT_NEAR(state.phi, 0.1, 1e-6) << "the room state without humidifying";
}

TEST(HumidityBalance, InflowWithoutOwnHumidityBringsTheOutsideMoisture)
{
    const CHumidityBalance air;
    const double outsideDewPoint = 14.0;
    // One value below 0 and one above 100 %: both count as no humidity given.
    for (const double percent : {-1.0, 150.0}) {
        SCOPED_TRACE(percent);
        HumidityBalanceState state = BandAt26(air, outsideDewPoint);
        const std::vector<HumidityInflow> inflows = {AtRoomTemperature(percent, 100.0)};
        const InflowHumidity inflow = air.CalcInflowHumidity(inflows, 0.0, outsideDewPoint, state);
        // At its dew point air is saturated, so 100 % at that temperature gives the outside
        // humidity ratio.
        EXPECT_NEAR(inflow.mixedHumidityRatio, air.GetXFromPhiTemp(1.0, outsideDewPoint), 1e-12);
    }
    HumidityBalanceState state = BandAt26(air, outsideDewPoint);
    const std::vector<HumidityInflow> outside = {{32.0, true, 40.0, 100.0}};
    const InflowHumidity inflow = air.CalcInflowHumidity(outside, 0.0, outsideDewPoint, state);
    EXPECT_NEAR(inflow.mixedHumidityRatio, air.GetXFromPhiTemp(1.0, outsideDewPoint), 1e-12)
        << "outside air keeps its own dew point, not the load's humidity";
}

TEST(HumidityBalance, FlowsMixByTheirDryAir)
{
    const CHumidityBalance air;
    HumidityBalanceState state = BandAt26(air);
    const std::vector<HumidityInflow> inflows = {AtRoomTemperature(20.0, 100.0),
                                                 AtRoomTemperature(80.0, 300.0)};
    const InflowHumidity inflow = air.CalcInflowHumidity(inflows, 0.5, 15.0, state);
    const double x1 = air.GetXFromPhiTemp(0.2, kRoom);
    const double x2 = air.GetXFromPhiTemp(0.8, kRoom);
    // The weights are the dry masses, because the humidity ratio relates to dry air. Weighting by
    // 100 and 300 would miss the tolerance.
    const double dry1 = 100.0 / (1 + x1);
    const double dry2 = 300.0 / (1 + x2);
    EXPECT_NEAR(inflow.mixedHumidityRatio, (dry1 * x1 + dry2 * x2) / (dry1 + dry2), 1e-12);
    // The release spreads over the dry air: 0.5 kg/h in roughly 395 kg/h lifts the room by about
    // 1.3 g/kg.
    EXPECT_NEAR(state.xRoom, inflow.mixedHumidityRatio + 0.5 / (dry1 + dry2), 1e-12);
}

TEST(HumidityBalance, WithoutAirFlowEveryReleasedGramIsRemoved)
{
    const CHumidityBalance air;
    for (const double release : {0.0, 0.2}) {
        SCOPED_TRACE(release);
        HumidityBalanceState state = BandAt26(air);
        // Without inflow there is no dry air to divide the release by. The room is set to the
        // upper limit instead, so the whole release of 0.2 kg/h has to be removed, and with no
        // release nothing.
        const InflowHumidity inflow = air.CalcInflowHumidity({}, release, 15.0, state);
        EXPECT_DOUBLE_EQ(state.xRoom, state.xHigh);
        air.CalcHumidityResult(kRoom, release, inflow, state);
        EXPECT_DOUBLE_EQ(state.moistureFlow, release);
    }
}
