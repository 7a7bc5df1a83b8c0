/*
 * Compares CMoistAir with a reference table read from a CSV file, with formulas written out in the
 * tests, and with its own inverse functions. An object carries the air pressure in Pa, which
 * enters where relative humidity is converted to water content; the enthalpy functions called on
 * the class work without it. Temperatures are in °C, enthalpies in kJ/kg, and relative humidity is
 * a fraction.
 */
#include "air/MoistAir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// One state of the published reference table (ASHRAE Fundamentals 2017, chapter 1).
struct ReferenceState
{
    double t;                  // °C
    double phi;                // fraction
    double pressure;           // Pa
    double saturationPressure; // Pa
    double x;                  // kg/kg
    double enthalpy;           // J/kg
    double dewPoint;           // °C
};

// Blanks in place of the commas let the stream operators split the fields. Each line after the
// header becomes a state, so a blank line would add one made of zeros. A file that cannot be
// opened gives an empty list, which the count at the end of the table test turns into a failure.
std::vector<ReferenceState> ReadReferenceStates()
{
    std::ifstream file(COOLLOAD_SOURCE_DIR "/tests/kernel/air/data/moist_air.csv");
    std::vector<ReferenceState> states;
    std::string line;
    std::getline(file, line);
    while (std::getline(file, line)) {
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream fields(line);
        ReferenceState s{};
        fields >> s.t >> s.phi >> s.pressure >> s.saturationPressure >> s.x >> s.enthalpy >> s.dewPoint;
        states.push_back(s);
    }
    return states;
}

} // namespace

TEST(MoistAir, AgreesWithThePublishedTableFrom0To45Degrees)
{
    const std::vector<ReferenceState> states = ReadReferenceStates();
    int compared = 0;
    for (const ReferenceState& s : states) {
        if (s.t < 0.0 || s.t > 45.0)
            continue;
        SCOPED_TRACE(testing::Message() << s.t << " °C, phi " << s.phi << ", " << s.pressure << " Pa");
        const CMoistAir air(s.pressure);
        const double x = air.GetXFromPhiTemp(s.phi, s.t);
        EXPECT_NEAR(air.GetSatPressure(s.t) / s.saturationPressure, 1.0, 0.004);
        EXPECT_NEAR(x / s.x, 1.0, 0.004);
        // The table holds J/kg and GetEnthalpy returns kJ/kg, hence the division; the tolerance is
        // 0.3 kJ/kg.
        EXPECT_NEAR(CMoistAir::GetEnthalpy(s.t, x), s.enthalpy / 1000.0, 0.3);
        if (s.dewPoint > 0.0) {
            EXPECT_NEAR(air.GetDewPointFromTempPhi(s.t, s.phi), s.dewPoint, 0.1);
        }
        ++compared;
    }
    // Without this count of 180 the test would pass on an empty table, because its loop would not
    // run.
    EXPECT_EQ(compared, 10 * 6 * 3) << "ten temperatures, six humidities, three pressures";
}

TEST(MoistAir, SaturationPressureFollowsTheMagnusFormulaOverWaterAndIce)
{
    const CMoistAir air;
    EXPECT_DOUBLE_EQ(air.GetSatPressure(0.0), 611.2);
    EXPECT_NEAR(air.GetSatPressure(20.0), 611.2 * std::exp(17.62 * 20 / (20 + 243.12)), 1e-9);
    EXPECT_NEAR(air.GetSatPressure(20.0), 2332.6, 0.1);
    EXPECT_NEAR(air.GetSatPressure(-10.0), 611.2 * std::exp(22.46 * -10 / (-10 + 272.62)), 1e-9);
    // Values between whole degrees are interpolated linearly: the mean of 611.2 and 656.9 Pa is
    // 634.1 Pa, where the formula itself would give 633.7 Pa.
    EXPECT_DOUBLE_EQ(air.GetSatPressure(0.5), (air.GetSatPressure(0.0) + air.GetSatPressure(1.0)) / 2);
    EXPECT_DOUBLE_EQ(air.GetSatPressure(75.0), air.GetSatPressure(60.0)) << "end value outside the table";
    EXPECT_DOUBLE_EQ(air.GetSatPressure(-80.0), air.GetSatPressure(-60.0));
    EXPECT_NEAR(air.GetTempFromSatPressure(air.GetSatPressure(12.3)), 12.3, 1e-9);
}

TEST(MoistAir, InversesReturnTheirArguments)
{
    const CMoistAir air;
    EXPECT_NEAR(air.GetXFromPhiTemp(1.0, 20.0), 0.01466, 0.00001);
    for (const double t : {-25.0, 0.0, 18.5, 26.0, 44.0}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(air.GetDewPointFromTempPhi(t, 1.0), t, 1e-9);
        EXPECT_NEAR(air.GetDewPointFromDryWetBulb(t, t), t, 1e-9) << "saturated air";
        const double x = air.GetXFromPhiTemp(0.5, t);
        const double h = CMoistAir::GetEnthalpy(t, x);
        // The heat capacity changes with temperature, so t does not follow from h by one division
        // and is held to 1e-5 K. At a given t the enthalpy is linear in x, and that inverse is
        // held to 1e-12.
        EXPECT_NEAR(CMoistAir::GetTempFromEnthalpyX(h, x), t, 1e-5);
        EXPECT_NEAR(CMoistAir::GetXFromEnthalpyTemp(h, t), x, 1e-12);
        EXPECT_NEAR(air.GetPhiFromEnthalpyX(h, x), 0.5, 1e-6);
        EXPECT_NEAR(air.GetTempFromEnthalpyPhi(h, 0.5), t, 1e-4);
        EXPECT_NEAR(air.GetPhiFromTempDewPoint(t, air.GetDewPointFromTempPhi(t, 0.5)), 0.5, 1e-9);
    }
}

TEST(MoistAir, EnthalpyOfDryAirUsesTheHeatCapacityAtItsTemperature)
{
    // Heat capacity in kJ/(kg K) as a cubic in t, with 400 and 8000 as the square and cube of 20.
    // It comes to about 1.0068, which times 20 K gives 20.136 kJ/kg.
    const double cp20 = 1.0065 + 5.309587e-6 * 20 + 4.758596e-7 * 400 - 1.136145e-10 * 8000;
    EXPECT_NEAR(CMoistAir::GetEnthalpy(20.0, 0.0), 20.0 * cp20, 1e-12);
    EXPECT_NEAR(CMoistAir::GetEnthalpy(20.0, 0.0), 20.136, 0.001);
    EXPECT_NEAR(CMoistAir::GetTempFromEnthalpyX(CMoistAir::GetEnthalpy(20.0, 0.0), 0.0), 20.0, 1e-5);
}

TEST(MoistAir, DegenerateArgumentsEndWithoutHanging)
{
    const CMoistAir air;
    // At zero humidity no finite saturation pressure yields 0.01 kg/kg; the largest double is the
    // agreed answer for that case.
    EXPECT_EQ(air.GetSatPressureFromXPhi(0.01, 0.0), std::numeric_limits<double>::max());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(CMoistAir::GetTempFromEnthalpyX(nan, 0.01)));
    EXPECT_TRUE(std::isnan(CMoistAir::GetTempFromEnthalpyX(40.0, nan)));
    // The result is not checked, since returning at all is what counts here.
    CMoistAir::GetTempFromEnthalpyX(1e300, 0.0); // diverges: must stop after its passes
    EXPECT_TRUE(std::isnan(air.GetTempFromEnthalpyPhi(nan, 0.5)));
    EXPECT_TRUE(std::isnan(air.GetSatPressure(nan)));
}

TEST(MoistAir, ThinnerAirHoldsMoreWaterPerKilogram)
{
    const CMoistAir sea;
    const CMoistAir mountain(90000.0);
    // The vapour pressure is about 1580 Pa on both sides, but it is set against less dry air on
    // the mountain: about 11.1 g/kg at 90000 Pa and 9.9 g/kg at sea level.
    EXPECT_GT(mountain.GetXFromPhiTemp(0.5, 25.0), sea.GetXFromPhiTemp(0.5, 25.0));
}

TEST(MoistAir, DensityGivesTheTemperatureOfTheIdealGasMixture)
{
    const CMoistAir air;
    for (const double x : {0.0, 0.01}) {
        // rho = p (1 + x) / ((R_L + R_D x) T), R in J/(kg K), at 20 °C.
        const double rho = 101325.0 * (1.0 + x) / ((287.1 + 461.4 * x) * 293.15);
        // The densities are about 1.204 kg/m³ for dry air and 1.197 kg/m³ for x = 0.01. A
        // conversion that ignored x would miss 20 °C for the second.
        EXPECT_NEAR(air.GetTempFromXDensity(rho, x), 20.0, 1e-9);
    }
    // The ordinate is the enthalpy less 2500.9 kJ for each kg of water: 50 - 0.01 * 2500.9 =
    // 24.991.
    EXPECT_NEAR(CMoistAir::GetChartOrdinate(50.0, 0.01), 50.0 - 25.009, 1e-12);
}
