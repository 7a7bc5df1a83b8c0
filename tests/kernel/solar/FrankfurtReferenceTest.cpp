// Clear-sky irradiance on ten orientations at Frankfurt (50.033 N, 8.6 E, UTC+1, ground reflectance
// 0.2) on 21 January (tau_b 0.338, tau_d 2.25) and 21 July (tau_b 0.467, tau_d 1.949), against a
// separate calculation of the ASHRAE 2013 tau model, with each hour's value at the full hour.
// The tables hold whole numbers; the computed values must round to them, with 0.1 to spare.

#include "solar/WdRadiation.h"

#include <gtest/gtest.h>

#include <memory>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// The calculator of the running test; each test starts with a new one.
std::unique_ptr<WdRadiation> g_sun = std::make_unique<WdRadiation>();
WdRadiation& Sun()
{
    return *g_sun;
}

constexpr double kTolerance = 0.6; // W/m² and degrees

enum class Series
{
    Direct,
    Sky,
    Ground,
    Angle
};

/// Orientation cases: azimuth from south (degrees), tilt, and whether the surface follows the sun.
struct Orientation
{
    double azimuth, tilt;
    bool tracking;
};
constexpr Orientation kCases[10] = {{0, 90, true},    {0, 0, false},    {180, 90, false}, {225, 90, false},
                                    {270, 90, false}, {315, 90, false}, {0, 90, false},   {45, 90, false},
                                    {90, 90, false},  {135, 90, false}};

struct Day
{
    int month;
    double tauBeam, tauDiffuse;
};
constexpr Day kJanuary{1, 0.338, 2.25};
constexpr Day kJuly{7, 0.467, 1.949};

struct Computed
{
    HourlyDoubles direct{}, sky{}, ground{}, angle{};

    const HourlyDoubles& Of(Series series) const
    {
        switch (series) {
        case Series::Direct:
            return direct;
        case Series::Sky:
            return sky;
        case Series::Ground:
            return ground;
        case Series::Angle:
            break;
        }
        return angle;
    }
};

Computed Compute(const Day& day, int orientation)
{
    WdRadiation& sun = Sun();
    sun.SetConfig(static_cast<int>(SolarTimeMode::AtHourEnd), static_cast<int>(SolarModel::Ashrae2013Tau), 6);
    sun.PrepareData(DegreesToRadians(50.033), DegreesToRadians(8.6), day.month, 21, 1.0, day.tauDiffuse,
                    day.tauBeam, 0.2);
    const Orientation& c = kCases[orientation];
    sun.trackTheSun = c.tracking;
    Computed result;
    sun.CalcSurfaceIrradiance(day.month, 21, DegreesToRadians(c.azimuth), DegreesToRadians(c.tilt),
                              result.direct, result.sky, result.ground, result.angle);
    sun.trackTheSun = false;
    for (double& angle : result.angle)
        angle = RadiansToDegrees(angle);
    return result;
}

/// Compares one reference row; the tables write 0 and 90 for angles that they do not give.
void ExpectRow(const Day& day, int orientation, Series series, const std::vector<double>& reference,
               int firstHour = 0)
{
    const Computed all = Compute(day, orientation);
    const HourlyDoubles& computed = all.Of(series);
    for (std::size_t i = 0; i < reference.size(); ++i) {
        const std::size_t hour = firstHour + i;
        if (series == Series::Angle && (reference[i] == 0 || reference[i] == 90))
            continue;
        EXPECT_NEAR(computed[hour], reference[i], kTolerance)
            << "month " << day.month << ", case " << orientation << ", series " << static_cast<int>(series)
            << ", hour index " << hour;
    }
}

class FrankfurtReference : public testing::Test
{
protected:
    void TearDown() override { g_sun = std::make_unique<WdRadiation>(); }
};

} // namespace

// The telling rows of the solar self-test's reference tables, at their sun hours.
TEST_F(FrankfurtReference, MatchesTheSelfTestsTellingRows)
{
    struct Row
    {
        Day day;
        int orientation;
        Series series;
        std::vector<double> values;
    };
    const int january = 8;
    const int july = 4;
    const Row rows[] = {
        {kJanuary, 0, Series::Direct, {229, 489, 612, 665, 669, 628, 522, 299}},
        {kJanuary, 0, Series::Sky, {35, 74, 100, 113, 115, 104, 80, 44}},
        {kJanuary, 0, Series::Ground, {4, 12, 17, 20, 20, 18, 13, 6}},
        {kJanuary, 6, Series::Direct, {148, 381, 538, 619, 627, 561, 420, 202}},
        {kJanuary, 6, Series::Sky, {24, 54, 77, 89, 91, 80, 60, 31}},
        {kJanuary, 6, Series::Ground, {5, 15, 24, 29, 30, 26, 17, 7}},
        {kJanuary, 6, Series::Angle, {50, 39, 29, 21, 20, 27, 37, 48}},
        {kJanuary, 2, Series::Direct, std::vector<double>(24, 0)},
        {kJuly,
         0,
         Series::Direct,
         {13, 252, 462, 596, 682, 737, 770, 786, 786, 771, 740, 686, 603, 472, 268, 22}},
        {kJuly,
         1,
         Series::Direct,
         {0, 46, 158, 294, 430, 547, 633, 678, 680, 637, 554, 438, 303, 166, 52, 1}},
        {kJuly, 1, Series::Sky, {16, 61, 97, 125, 145, 160, 169, 174, 174, 170, 161, 146, 126, 99, 64, 19}},
        {kJuly, 1, Series::Ground, std::vector<double>(24, 0)},
        {kJuly, 6, Series::Direct, {0, 0, 0, 27, 142, 252, 336, 382, 384, 341, 258, 149, 34, 0, 0, 0}},
        {kJuly, 6, Series::Angle, {120, 109, 98, 87, 78, 70, 64, 61, 61, 64, 70, 77, 87, 97, 108, 120}},
    };
    for (const Row& row : rows) {
        const int first = row.values.size() == 24 ? 0 : (row.day.month == 1 ? january : july);
        ExpectRow(row.day, row.orientation, row.series, row.values, first);
    }
}

// Every hour of every case of both days.
TEST_F(FrankfurtReference, MatchesTheSeparateCalculationOfAllTenOrientations)
{
    std::ifstream file(COOLLOAD_SOURCE_DIR "/tests/kernel/solar/data/solar-frankfurt.txt");
    const std::map<std::string, Series> names{{"direct", Series::Direct},
                                              {"sky", Series::Sky},
                                              {"ground", Series::Ground},
                                              {"angle", Series::Angle}};
    int rows = 0;
    std::string line;
    while (std::getline(file, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream fields(line);
        int month = 0, orientation = 0;
        std::string series;
        fields >> month >> orientation >> series;
        std::vector<double> values(24);
        for (double& value : values)
            fields >> value;
        ASSERT_TRUE(fields && names.count(series)) << line;
        ExpectRow(month == 1 ? kJanuary : kJuly, orientation, names.at(series), values);
        ++rows;
    }
    EXPECT_EQ(rows, 80);
}
