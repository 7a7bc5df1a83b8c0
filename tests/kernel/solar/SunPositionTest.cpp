// The sun's position against an independent high-accuracy algorithm (the NREL Solar Position
// Algorithm, no refraction) for six sites on four days. The handbook's simple formulas differ from
// it by up to 1.1° of altitude.

#include "solar/SolarGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SunPosition
{
    std::string site;
    double latitude, longitude, utcOffset;
    int month, day, dayOfYear;
    double hour, altitude, azimuthFromNorth, equationOfTime;
};

std::vector<SunPosition> ReadReference()
{
    std::ifstream file(COOLLOAD_SOURCE_DIR "/tests/kernel/solar/data/sun_position.csv");
    std::vector<SunPosition> rows;
    std::string line;
    std::getline(file, line); // header
    while (std::getline(file, line)) {
        std::replace(line.begin(), line.end(), ',', ' ');
        std::istringstream fields(line);
        SunPosition row;
        int year = 0;
        fields >> row.site >> row.latitude >> row.longitude >> row.utcOffset >> year >> row.month >>
            row.day >> row.dayOfYear >> row.hour >> row.altitude >> row.azimuthFromNorth >>
            row.equationOfTime;
        if (fields)
            rows.push_back(row);
    }
    return rows;
}

double Altitude(const SunPosition& row)
{
    return CalcSolarAltitude(DegreesToRadians(row.latitude), DegreesToRadians(row.longitude), row.dayOfYear,
                             DegreesToRadians(15 * row.utcOffset), row.hour);
}

/// Unit vector towards the sun: x east, y north, z up; azimuth from south, positive towards west.
std::array<double, 3> Direction(double azimuth, double altitude)
{
    return {-std::sin(azimuth) * std::cos(altitude), -std::cos(azimuth) * std::cos(altitude),
            std::sin(altitude)};
}

double Dot(const std::array<double, 3>& a, const std::array<double, 3>& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

} // namespace

TEST(SunPosition, AltitudeAgreesWithTheReferenceWithin1Point2Degrees)
{
    const std::vector<SunPosition> rows = ReadReference();
    ASSERT_EQ(rows.size(), 576u);
    for (const SunPosition& row : rows) {
        SCOPED_TRACE(testing::Message() << row.site << " " << row.month << "/" << row.day << " " << row.hour);
        EXPECT_EQ(CalcDayOfYear(row.month, row.day), row.dayOfYear);
        EXPECT_NEAR(RadiansToDegrees(Altitude(row)), row.altitude, 1.2);
    }
}

// Near the zenith the azimuth turns fast and an azimuth error means little: compare directions.
TEST(SunPosition, DirectionAgreesWithTheReferenceWithin1Point2DegreesWhileTheSunIsUp)
{
    double largest = 0;
    for (const SunPosition& row : ReadReference()) {
        if (row.altitude <= 0)
            continue;
        SCOPED_TRACE(testing::Message() << row.site << " " << row.month << "/" << row.day << " " << row.hour);
        const double altitude = Altitude(row);
        const double fromSouth =
            CalcSolarAzimuth(altitude, DegreesToRadians(row.latitude), DegreesToRadians(row.longitude),
                             row.dayOfYear, DegreesToRadians(15 * row.utcOffset), row.hour);
        const double separation = RadiansToDegrees(std::acos(std::clamp(
            Dot(Direction(fromSouth, altitude),
                Direction(DegreesToRadians(row.azimuthFromNorth - 180), DegreesToRadians(row.altitude))),
            -1.0, 1.0)));
        largest = std::max(largest, separation);
        EXPECT_LT(separation, 1.2);
    }
    RecordProperty("largest separation in degrees", std::to_string(largest));
}

// Spencer's series, in the handbook's form, stays within a minute of the exact equation of time.
TEST(SunPosition, EquationOfTimeAgreesWithTheReferenceWithinAMinute)
{
    for (const SunPosition& row : ReadReference())
        EXPECT_NEAR(CalcEquationOfTime(row.dayOfYear), row.equationOfTime, 1.0) << row.dayOfYear;
}
