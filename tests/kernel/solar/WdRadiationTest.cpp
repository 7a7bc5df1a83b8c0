/*
 * Tests the hourly irradiance on surfaces, from the sun positions of a prepared day to the direct,
 * diffuse and ground-reflected parts and the incidence angle. SetConfig chooses timing, model and
 * sub-steps, PrepareData then computes and keeps the day, and CalcSurfaceIrradiance reads it, so
 * the calls must come in that order. The fixture's tests work on one global calculator, which is
 * replaced after each of them. Further tests call the step and angle functions directly, and the
 * last ones let several calculators share their sun positions through SolarDayPositions.
 */
#include "solar/WdRadiation.h"
#include "solar/SurfaceIrradiance.h"

#include <gtest/gtest.h>

#include <memory>

#include <cmath>
#include <numbers>

namespace {

/// The calculator of the running test; each test starts with a new one.
std::unique_ptr<WdRadiation> g_sun = std::make_unique<WdRadiation>();
// The reference holds until TearDown replaces the calculator, so it must not be kept from one test
// to the next.
WdRadiation& Sun()
{
    return *g_sun;
}

constexpr double kPi = std::numbers::pi;
constexpr int kJuly = 7;
constexpr int kDay = 21;
// 21 July as a day number, 181 + 21. GetPreparedDay looks a day up by this number while
// CalcSurfaceIrradiance takes month and day, so the three constants must change together.
constexpr int kDayOfYear = 202;

// Zeroed on creation, so hours that the calculator leaves unwritten read as 0.
struct Surface
{
    HourlyDoubles direct{}, diffuse{}, ground{}, angle{};
};

class Radiation : public testing::Test
{
protected:
    // Drops the configuration, the prepared days and the trackTheSun flag, so none of them leaks
    // into the next test.
    void TearDown() override { g_sun = std::make_unique<WdRadiation>(); }

    // A changed configuration empties the prepared days, so Prepare has to follow before Calc or
    // Day.
    static void Configure(SolarTimeMode mode, SolarModel model = SolarModel::Ashrae2013Tau, int subSteps = 6)
    {
        Sun().SetConfig(static_cast<int>(mode), static_cast<int>(model), subSteps);
    }
    /// Frankfurt in July.
    static void Prepare(double longitudeDegrees = 8.6, double groundReflectance = 0.2)
    {
        // The diffuse value 1.949 comes before the beam value 0.467 here; CalcClearSkyIrradiance
        // and CalcStepIrradianceTau take them the other way round.
        Sun().PrepareData(DegreesToRadians(50.033), DegreesToRadians(longitudeDegrees), kJuly, kDay, 1.0,
                          1.949, 0.467, groundReflectance);
    }
    // Takes degrees, with azimuth from south: -90 is an east wall, 90 a west wall. Tilt 0 is
    // horizontal and 90 vertical.
    static Surface Calc(double azimuthDegrees, double tiltDegrees)
    {
        Surface s;
        Sun().CalcSurfaceIrradiance(kJuly, kDay, DegreesToRadians(azimuthDegrees),
                                    DegreesToRadians(tiltDegrees), s.direct, s.diffuse, s.ground, s.angle);
        return s;
    }
    // GetPreparedDay returns null for a day that is not in the cache, so this may be called only
    // after Prepare.
    static const radiationData& Day() { return *Sun().GetPreparedDay(kDayOfYear); }
};

} // namespace

TEST_F(Radiation, HorizontalSurfaceTakesTheBeamTimesTheSineOfAltitudeAndNoGroundReflection)
{
    Configure(SolarTimeMode::AtHourEnd);
    Prepare();
    const Surface horizontal = Calc(0, 0);
    // The flag stays set for the rest of the test, so the horizontal surface has to be calculated
    // before it.
    Sun().trackTheSun = true;
    const Surface normal = Calc(0, 90);
    for (std::size_t h = 0; h < kHoursPerDay; ++h) {
        const double altitude = Day().altitude[h];
        // The share of ground a surface sees is (1 - cos tilt) / 2, which is 0 at tilt 0.
        EXPECT_EQ(horizontal.ground[h], 0) << h;
        EXPECT_NEAR(horizontal.angle[h], kPi / 2 - altitude, 1e-12) << h;
        // At night the sine is negative; the limit at 0 keeps the expected beam from going below
        // zero.
        EXPECT_NEAR(horizontal.direct[h], normal.direct[h] * std::max(std::sin(altitude), 0.0), 1e-9) << h;
        EXPECT_EQ(normal.angle[h], 0) << h;
        if (altitude > 0) {
            double beam = 0, diffuseHorizontal = 0;
            Sun().CalcClearSkyIrradiance(kDayOfYear, altitude, 0.467, 1.949, beam, diffuseHorizontal, false);
            EXPECT_DOUBLE_EQ(normal.direct[h], beam) << "a surface facing the sun takes the beam normal";
            EXPECT_NEAR(horizontal.diffuse[h], diffuseHorizontal, 1e-9) << h;
        }
    }
}

TEST_F(Radiation, OppositeWallsShareTheBeamAndBothSeeTheSky)
{
    Configure(SolarTimeMode::AtHourEnd);
    Prepare();
    const Surface east = Calc(-90, 90);
    const Surface west = Calc(90, 90);
    for (std::size_t h = 0; h < kHoursPerDay; ++h) {
        SCOPED_TRACE(h);
        // The walls' normals are opposite, so the cosines of incidence differ only in sign and the
        // angles add up to pi.
        EXPECT_NEAR(east.angle[h] + west.angle[h], kPi, 1e-9);
        EXPECT_TRUE(east.direct[h] == 0 || west.direct[h] == 0);
        EXPECT_DOUBLE_EQ(east.ground[h], west.ground[h]);
        if (Day().altitude[h] > 0) {
            EXPECT_GT(east.diffuse[h], 0);
            EXPECT_GT(west.diffuse[h], 0);
        }
    }
    // In this mode index h stands for the clock time h + 1, so index 7 is 8 h and index 20 is 21
    // h, after sunset.
    EXPECT_GT(east.direct[7], 0) << "morning sun on the east wall";
    EXPECT_GT(east.angle[20], kPi / 2) << "a night hour keeps its geometric angle";
}

TEST_F(Radiation, AveragingModesCountNightStepsAsZero)
{
    // Sixty sub-steps sample the hour every minute, which brings the mean close to the true hourly
    // mean.
    Configure(SolarTimeMode::MeanOfHourBefore, SolarModel::Ashrae2013Tau, 60);
    Prepare();
    const Surface averaged = Calc(0, 90);
    Configure(SolarTimeMode::HalfHourBefore);
    Prepare();
    const Surface midpoint = Calc(0, 90);
    EXPECT_EQ(averaged.angle[0], 0) << "night";
    EXPECT_EQ(averaged.direct[0] + averaged.diffuse[0] + averaged.ground[0], 0);
    // With a single step an hour the angle is kept at night too: at 0:30 the sun is behind the
    // south wall. The averaging mode above gives 0 instead.
    EXPECT_GT(midpoint.angle[0], kPi / 2);
    // Around noon the mean of the hour equals its midpoint value but for the curvature of the day.
    for (std::size_t h = 9; h <= 13; ++h) {
        EXPECT_NEAR(averaged.direct[h] / midpoint.direct[h], 1, 0.01) << h;
        EXPECT_NEAR(averaged.angle[h], midpoint.angle[h], 0.005) << h;
    }
}

TEST_F(Radiation, AnHourOfSunriseSumsTheSunlitStepsOverAllItsSteps)
{
    constexpr int kSteps = 6;
    Configure(SolarTimeMode::MeanOfHourBefore, SolarModel::Ashrae2013Tau, kSteps);
    Prepare();
    const Surface east = Calc(-90, 90);
    const radiationData& day = Day();
    // Looks for the hour whose first step is dark and whose last is sunlit; hour h owns the
    // entries h * 6 to h * 6 + 5. The -1 means none was found and must be caught before it serves
    // as an index.
    int sunrise = -1;
    for (int h = 0; h < 24 && sunrise < 0; ++h)
        if (day.altitude[h * kSteps] <= 0 && day.altitude[h * kSteps + kSteps - 1] > 0)
            sunrise = h;
    ASSERT_GE(sunrise, 0);
    double angleSum = 0;
    int sunlit = 0;
    for (int k = 0; k < kSteps; ++k) {
        const std::size_t j = sunrise * kSteps + k;
        if (day.altitude[j] > 0) {
            angleSum += CalcIncidenceAngle(day.altitude[j], day.azimuth[j], kPi / 2, -kPi / 2);
            ++sunlit;
        }
    }
    ASSERT_GT(sunlit, 0);
    ASSERT_LT(sunlit, kSteps);
    // The sum is divided by all six steps, not by the sunlit ones: two sunlit steps at 0.6 rad
    // would give 1.2 / 6 = 0.2, not 0.6.
    EXPECT_NEAR(east.angle[sunrise], angleSum / kSteps, 1e-12) << "steps before sunrise count as 0";
    EXPECT_GT(east.direct[sunrise], 0);
}

TEST_F(Radiation, TimesTheStepsOfEachMode)
{
    Configure(SolarTimeMode::AtHourEnd);
    Prepare();
    EXPECT_EQ(Day().time.front(), 1.0);
    EXPECT_EQ(Day().time.back(), 24.0);
    Configure(SolarTimeMode::HalfHourBefore);
    Prepare();
    EXPECT_EQ(Day().time.back(), 23.5);
    Configure(SolarTimeMode::MeanOfHourBefore, SolarModel::Ashrae2013Tau, 4);
    Prepare();
    ASSERT_EQ(Day().time.size(), 96u);
    // Each step is timed at its middle: a quarter of an hour from 0 has its middle at 0.125 h, and
    // the last of the 24 * 4 = 96 at 23.875 h.
    EXPECT_DOUBLE_EQ(Day().time.front(), 0.125);
    EXPECT_DOUBLE_EQ(Day().time.back(), 23.875);
    Configure(SolarTimeMode::MeanAroundHourEnd, SolarModel::Ashrae2013Tau, 6);
    Prepare();
    ASSERT_EQ(Day().altitude.size(), 144u);
    // The last hour runs from 23.5 to 24.5 h. Its sixth step of 10 minutes has its middle at
    // 24.4167 h, which is brought back into the day as 0.4167 h.
    EXPECT_NEAR(Day().time.back(), 0.4167, 5e-5) << "the last hour wraps into the first half hour";
}

TEST_F(Radiation, KeepsPreparedDaysForTheSameSiteAndConfiguration)
{
    WdRadiation& sun = Sun();
    Configure(SolarTimeMode::AtHourEnd);
    Prepare();
    // A second day, 21 January, serves as the probe: as long as it is found, the cache has not
    // been emptied.
    sun.PrepareData(DegreesToRadians(50.033), DegreesToRadians(8.6), 1, 21, 1.0, 2.25, 0.338, 0.2);
    ASSERT_NE(sun.GetPreparedDay(21), nullptr);
    const radiationData* july = &Day();

    Prepare(8.6, 0.5);
    EXPECT_EQ(&Day(), july) << "new optical data are computed in place";
    EXPECT_EQ(Day().groundReflectance, 0.5);
    Configure(SolarTimeMode::AtHourEnd);
    EXPECT_NE(sun.GetPreparedDay(21), nullptr) << "an unchanged configuration keeps the cache";

    // Preparing July again would hide an emptied cache, so January is looked up. The pointer july
    // must not be used from here on.
    Prepare(9.0);
    EXPECT_EQ(sun.GetPreparedDay(21), nullptr) << "a new site empties the cache";
    // The meridian follows from the time zone, 1 h * 15°, and not from the site's longitude.
    EXPECT_NEAR(sun.GetStandardMeridian(), DegreesToRadians(15), 1e-15);
    Configure(SolarTimeMode::HalfHourBefore);
    EXPECT_EQ(sun.GetPreparedDay(kDayOfYear), nullptr) << "a new configuration empties the cache";
}

TEST_F(Radiation, LeavesTheArraysOfADayThatWasNotPreparedAlone)
{
    Configure(SolarTimeMode::AtHourEnd);
    Surface s;
    // 7 is a marker: it survives only if the call writes nothing for the missing day.
    s.direct.fill(7);
    Sun().CalcSurfaceIrradiance(kJuly, kDay, 0, kPi / 2, s.direct, s.diffuse, s.ground, s.angle);
    EXPECT_EQ(s.direct[12], 7);
    HourlyFloats direct, diffuse, ground, angle;
    direct.fill(7);
    GetSurfaceIrradiance(Sun(), kJuly, kDay, 0, kPi / 2, direct, diffuse, ground, angle);
    EXPECT_EQ(direct[12], 0) << "the zone's entry starts from zeros";
}

TEST_F(Radiation, HandsTheZoneFloats)
{
    Configure(SolarTimeMode::AtHourEnd);
    Prepare();
    const Surface wall = Calc(30, 90);
    HourlyFloats direct, diffuse, ground, angle;
    GetSurfaceIrradiance(Sun(), kJuly, kDay, DegreesToRadians(30), DegreesToRadians(90), direct, diffuse,
                         ground, angle);
    for (std::size_t h = 0; h < kHoursPerDay; ++h) {
        // Exact equality holds because both calls do the same computation in doubles and narrowing
        // to float is the last step.
        EXPECT_EQ(direct[h], static_cast<float>(wall.direct[h]));
        EXPECT_EQ(diffuse[h], static_cast<float>(wall.diffuse[h]));
        EXPECT_EQ(ground[h], static_cast<float>(wall.ground[h]));
        EXPECT_EQ(angle[h], static_cast<float>(wall.angle[h]));
    }
}

TEST_F(Radiation, AnUnknownModelGivesNoIrradianceButTheAngles)
{
    // Passes plain integers because Configure accepts only a SolarModel, and 5 has to reach the
    // calculator as an unknown model.
    Sun().SetConfig(0, 5, 6);
    Prepare();
    const Surface wall = Calc(0, 90);
    EXPECT_EQ(wall.direct[12] + wall.diffuse[12] + wall.ground[12], 0);
    EXPECT_GT(wall.angle[12], 0);
}

TEST_F(Radiation, FewerThanOneSubStepCountsAsOne)
{
    // Taken literally, 0 sub-steps would leave no positions and divide the hourly mean by zero;
    // counted as one, they give 24 entries.
    Configure(SolarTimeMode::MeanOfHourBefore, SolarModel::Ashrae2013Tau, 0);
    Prepare();
    EXPECT_EQ(Day().time.size(), 24u);
    const Surface wall = Calc(0, 90);
    EXPECT_TRUE(std::isfinite(wall.direct[12]));
    EXPECT_GT(wall.direct[12], 0);
}

// The 2005 model by hand: 21 July, A = 1093 W/m², B = 0.186, C = 0.138, the sun 60° high.
TEST_F(Radiation, Ashrae2005StepFollowsTheHandbook)
{
    const WdRadiation& sun = Sun();
    const double altitude = DegreesToRadians(60);
    const double beamNormal = 1093 * std::exp(-0.186 / std::sin(altitude));
    // The step function takes the incidence angle as given and does not derive it from altitude
    // and tilt. With 0 the direct part is the full beam normal: 1093 * exp(-0.186 / 0.866) =
    // 881.75.
    const StepIrradiance flat = sun.CalcStepIrradiance2005(kDayOfYear, altitude, 0, 0, 0.2, false);
    EXPECT_NEAR(flat.direct, 881.75, 0.01);
    EXPECT_NEAR(flat.diffuse, 0.138 * beamNormal, 1e-9);
    EXPECT_EQ(flat.ground, 0);

    const double incidence = DegreesToRadians(40);
    const StepIrradiance wall =
        sun.CalcStepIrradiance2005(kDayOfYear, altitude, incidence, kPi / 2, 0.2, false);
    EXPECT_NEAR(wall.direct, beamNormal * std::cos(incidence), 1e-9);
    EXPECT_NEAR(wall.diffuse, 0.138 * getY(incidence) * beamNormal, 1e-9) << "a vertical wall takes Y";
    // The ground receives beam * (C + sin altitude), reflects 0.2 of it, and a vertical wall sees
    // half: 881.75 * 1.004 * 0.1, about 88.5 W/m².
    EXPECT_NEAR(wall.ground, beamNormal * (0.138 + std::sin(altitude)) * 0.2 / 2, 1e-9);
    // Just off vertical the 2005 model changes from Y to the sky share (1 + cos tilt) / 2, so the
    // factor drops from about 1.07 to 0.50. This jump is expected here.
    const StepIrradiance nearly =
        sun.CalcStepIrradiance2005(kDayOfYear, altitude, incidence, DegreesToRadians(89.9), 0.2, false);
    EXPECT_NEAR(nearly.diffuse, 0.138 * beamNormal * (1 + std::cos(DegreesToRadians(89.9))) / 2, 1e-9);

    // 2.0 rad is more than pi / 2, so the cosine is negative and the beam is cut to 0, while the
    // sky still contributes.
    const StepIrradiance behind = sun.CalcStepIrradiance2005(kDayOfYear, altitude, 2.0, kPi / 2, 0.2, false);
    EXPECT_EQ(behind.direct, 0);
    EXPECT_GT(behind.diffuse, 0);
}

TEST_F(Radiation, TauModelIsContinuousAtAVerticalTilt)
{
    const WdRadiation& sun = Sun();
    const double altitude = DegreesToRadians(40);
    const StepIrradiance vertical =
        sun.CalcStepIrradianceTau(kDayOfYear, altitude, 1.0, kPi / 2, 0.2, 0.467, 1.949, false);
    const StepIrradiance nearly = sun.CalcStepIrradianceTau(
        kDayOfYear, altitude, 1.0, DegreesToRadians(89.999), 0.2, 0.467, 1.949, false);
    // Unlike the 2005 model, this one may not jump where the tilt stops counting as vertical.
    EXPECT_NEAR(vertical.diffuse, nearly.diffuse, 0.01);
    EXPECT_TRUE(IsVerticalTilt(DegreesToRadians(90)));
}

TEST(SurfaceIrradiance, LimitsTheCosineOfIncidence)
{
    // The sun in the wall's own plane: the cosine may round just outside -1..1.
    EXPECT_DOUBLE_EQ(CalcIncidenceAngle(0, 0, kPi / 2, 0), 0);
    // The sun is on the horizon straight behind the wall, so the cosine is -1; a rounding step
    // beyond that would make acos return NaN.
    EXPECT_DOUBLE_EQ(CalcIncidenceAngle(0, kPi, kPi / 2, 0), kPi);
    EXPECT_FALSE(std::isnan(CalcIncidenceAngle(kPi / 2, 0, 0, 0)));
}

TEST(SurfaceIrradiance, SkyRatioYHasItsFloorAt045)
{
    EXPECT_NEAR(getY(0), 1.3, 1e-12);
    EXPECT_NEAR(getY(kPi / 2), 0.55, 1e-12);
    // The polynomial behind Y would give 0.55 - 0.437 + 0.313 = 0.426 here, so the floor takes
    // over.
    EXPECT_EQ(getY(kPi), 0.45);
}

// The rooms of a calculation share the sun's positions: a calculator that finds its day prepared by
// another gets the same numbers as one that computes them itself, for the day and timing it asks.
TEST(SharedSolarDays, GiveEachCalculatorThePositionsItWouldComputeItself)
{
    const auto shared = std::make_shared<SolarDayPositions>();
    // Without sharing the calculator gets a null store and computes its positions itself, which
    // gives the reference.
    const auto prepared = [&](bool share, SolarTimeMode mode, double latitude) {
        auto sun = std::make_unique<WdRadiation>(share ? shared : nullptr);
        sun->SetConfig(int(mode), int(SolarModel::Ashrae2013Tau), 4);
        sun->PrepareData(DegreesToRadians(latitude), DegreesToRadians(8.6), kJuly, kDay, 1.0, 1.949, 0.467,
                         0.2);
        return sun;
    };
    // The four combinations go through the same store, so a key that left out the mode or the
    // latitude would hand out wrong positions.
    for (const SolarTimeMode mode : {SolarTimeMode::AtHourEnd, SolarTimeMode::MeanAroundHourEnd})
        for (const double latitude : {50.033, -33.9}) {
            const auto own = prepared(false, mode, latitude);
            const auto first = prepared(true, mode, latitude);
            // By now the store holds this day from first, so second takes the path that finds it.
            const auto second = prepared(true, mode, latitude);
            const radiationData& expected = *own->GetPreparedDay(kDayOfYear);
            for (const auto* sun : {first.get(), second.get()}) {
                const radiationData& day = *sun->GetPreparedDay(kDayOfYear);
                EXPECT_EQ(day.time, expected.time);
                EXPECT_EQ(day.altitude, expected.altitude);
                EXPECT_EQ(day.azimuth, expected.azimuth);
                EXPECT_EQ(day.tauBeam, expected.tauBeam);
            }
        }
}

TEST(SharedSolarDays, ComputeADayOnceForEachSiteAndTiming)
{
    SolarDayPositions shared;
    int computed = 0;
    // Fill runs the callback only for a key it does not hold yet, but hands the result to day
    // either way; the counter tells the two cases apart.
    const auto fill = [&](SolarDayPositions::Key key) {
        radiationData day;
        shared.Fill(key, day, [&](radiationData& entry) {
            ++computed;
            entry.SetStepCount(2);
            entry.altitude = {0.5, 0.25};
        });
        return day.altitude;
    };
    EXPECT_EQ(fill({1, 2, 3, 202, 0, 6}), (std::vector<double>{0.5, 0.25}));
    EXPECT_EQ(fill({1, 2, 3, 202, 0, 6}), (std::vector<double>{0.5, 0.25}));
    EXPECT_EQ(computed, 1);
    // This key differs from the first only in its fifth number and the next one only in its
    // fourth, the day; each must be computed anew, which makes 1 + 2 = 3.
    fill({1, 2, 3, 202, 3, 6});
    fill({1, 2, 3, 203, 0, 6});
    EXPECT_EQ(computed, 3);
}
