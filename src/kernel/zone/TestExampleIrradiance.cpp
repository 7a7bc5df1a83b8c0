/*
 * Replaces computed sun by fixed tables, chosen by example number and, for examples 8 and 9, by
 * azimuth. Each getter clears its output before it copies a table in, so dark hours and uncovered
 * cases come out as zeros.
 */
#include "zone/TestExampleIrradiance.h"

#include <array>
#include <cmath>

namespace {

constexpr double kAzimuthTolerance = 1e-10;
// The 15 entries fill indices 4 to 18.
constexpr int kFirstHour = 4; ///< hours before this and after the tables are dark

/// Total and diffuse irradiance of hours 4 to 18 of each prescribed series, W/m².
struct Series
{
    std::array<float, 15> total;
    std::array<float, 15> diffuse;
};

constexpr Series kWindowSouth{{17, 38, 59, 98, 186, 287, 359, 385, 359, 287, 186, 98, 59, 38, 17},
                              {17, 38, 59, 80, 99, 115, 125, 129, 125, 115, 99, 80, 59, 38, 17}};
constexpr Series kWindowWest{{17, 36, 51, 64, 74, 84, 92, 100, 180, 344, 475, 528, 492, 359, 147},
                             {17, 36, 51, 64, 74, 84, 92, 100, 110, 120, 127, 128, 118, 92, 42}};
constexpr Series kWallSouth{{24, 58, 91, 203, 348, 472, 553, 581, 553, 472, 348, 203, 91, 58, 24},
                            {24, 58, 91, 124, 153, 177, 191, 196, 191, 177, 153, 124, 91, 58, 24}};
constexpr Series kWallWest{{23, 53, 77, 97, 114, 131, 144, 159, 372, 557, 685, 733, 666, 474, 177},
                           {23, 53, 77, 97, 114, 131, 144, 159, 173, 186, 191, 188, 168, 128, 53}};
constexpr std::array<float, 15> kEN15255{22,  55,  80,  101, 117, 128, 135, 150,
                                         366, 558, 703, 778, 756, 604, 271};

void Fill(const Series& series, Hourly<float>& direct, Hourly<float>& diffuse)
{
    for (std::size_t i = 0; i < series.total.size(); ++i) {
        // The tables hold totals, so the beam is the difference: the south window at hour 11 gives
        // 385 - 129 = 256, the west window 100 - 100 = 0 because the sun has not reached it.
        direct[kFirstHour + i] = series.total[i] - series.diffuse[i];
        diffuse[kFirstHour + i] = series.diffuse[i];
    }
}

bool FacesSouth(double azimuth)
{
    return IsNearlyEqual(azimuth, 180, kAzimuthTolerance);
}

bool FacesWest(double azimuth)
{
    // The angle is not wrapped, so west must come as 270; -90 does not match.
    return IsNearlyEqual(azimuth, 270, kAzimuthTolerance);
}

} // namespace

bool IsNearZero(double value, double tolerance)
{
    // The limit itself is outside: a value equal to the tolerance is not near zero.
    return std::isfinite(value) && std::abs(value) < tolerance;
}

bool IsNearlyEqual(double a, double b, double tolerance)
{
    return IsNearZero(a - b, tolerance);
}

void GetTestExampleWindowIrradiance(int example, double azimuth, Hourly<float>& direct,
                                    Hourly<float>& diffuse)
{
    direct.fill(0);
    diffuse.fill(0);
    const bool eightOrNine = example == 8 || example == 9;
    // Examples 5, 10 and 12 take the south table whatever the azimuth; only 8 and 9 look at it.
    if (example == 5 || example == 10 || example == 12 || (eightOrNine && FacesSouth(azimuth)))
        Fill(kWindowSouth, direct, diffuse);
    else if (eightOrNine && FacesWest(azimuth))
        Fill(kWindowWest, direct, diffuse);
}

void GetTestExampleWallIrradiance(int example, double azimuth, Hourly<float>& direct, Hourly<float>& diffuse)
{
    direct.fill(0);
    diffuse.fill(0);
    // Walls have tables for examples 8 and 9 only; the other numbers keep the zeros.
    if (example != 8 && example != 9)
        return;
    if (FacesSouth(azimuth))
        Fill(kWallSouth, direct, diffuse);
    else if (FacesWest(azimuth))
        Fill(kWallWest, direct, diffuse);
}

void GetEN15255Irradiance(Hourly<float>& values)
{
    values.fill(0);
    for (std::size_t i = 0; i < kEN15255.size(); ++i)
        values[kFirstHour + i] = kEN15255[i];
}
