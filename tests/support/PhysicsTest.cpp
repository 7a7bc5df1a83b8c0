#include "Physics.h"

#include <gtest/gtest.h>

TEST(Physics, PressureFollowsTheStandardAtmosphere)
{
    // ICAO standard atmosphere (Doc 7488): 101325 Pa at sea level, 89874.6 Pa at 1000 m,
    // 79495.2 Pa at 2000 m, 107477.7 Pa at −500 m. The 5.255 exponent rounds g M / (R L).
    EXPECT_EQ(StandardAtmospherePressure(0.0), 101325.0);
    struct Case
    {
        double elevation, pressure;
    };
    for (const Case& c : {Case{1000, 89874.6}, Case{2000, 79495.2}, Case{-500, 107477.7}})
        EXPECT_NEAR(StandardAtmospherePressure(c.elevation), c.pressure, 5.0) << c.elevation;
    // By hand: 101325 · (1 − 6.5 / 288.15)^5.255 = 101325 · 0.977442^5.255 = 89876.4
    EXPECT_NEAR(StandardAtmospherePressure(1000), 89876.4, 0.1);
}

TEST(Physics, BlackBodyEmissionIsStefanBoltzmann)
{
    // σ = 5.670374e-8 W/(m²K⁴) (CODATA 2018): σ · 273.15⁴ = 315.66, σ · 373.15⁴ = 1099.37 W/m².
    EXPECT_NEAR(BlackBodyEmission(0.0), 315.66, 0.01);
    EXPECT_NEAR(BlackBodyEmission(100.0), 1099.37, 0.01);
    EXPECT_NEAR(BlackBodyEmission(-273.15), 0.0, 1e-12);
}
