// Hourly shaded fractions of a south window against an independent scan-line calculation, and the
// fractions' bounds for degenerate input.
#include "CEnvironment.h"
#include "ShadingTestProject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// One parameter set of the table test. The ten fractions belong to hour indices 7 to 16, so the
// value for hour h is at h - 7.
struct TableCase
{
    std::string name;
    ShadingConfiguration configuration;
    std::vector<double> hours7To16;
};

// Configuration number 1 with the pane set back by 0.2 m and no further elements.
ShadingConfiguration RevealOnly()
{
    return {1, 0.2, {}};
}

// A slab 0.15 m above the pane's top edge, 0.5 m deep, level and 0.02 m thick, with the pane flush
// in the wall.
ShadingConfiguration Overhang()
{
    return {1, 0.0, {FullWidthSlat(0.15, 0.5, 0.0, 0.02)}};
}

/// The six slats of the ready-made "Außenjalousien": 0.1 to 1.1 m below the top edge, as stored
/// (negative depths), 15° tilted.
ShadingConfiguration OutsideBlinds()
{
    ShadingConfiguration blinds{1, 0.0, {}};
    for (int i = 0; i < 6; ++i) {
        blinds.elements.push_back(FullWidthSlat(-0.1 - 0.2 * i, -0.1, 15.0, 0.02));
    }
    return blinds;
}

// Runs the whole chain for a south window: site and date, window, shading bodies, then the hourly
// series. The bodies are built from the window and its configuration, so BuildShadingObjects has
// to follow SetWindow.
std::vector<float> SouthWindowSeries(const ShadingConfiguration& configuration, int subSteps)
{
    // The scene is given this project's address. Declared first, the project is destroyed last and
    // outlives the scene.
    ShadingTestProject project;
    project.site = CentralEuropeInJuly();
    project.configurations[1] = configuration;
    CEnvironment scene;
    scene.SetSiteAndDate(project.site);
    // The azimuth of 180° faces south, and the 1 after it selects the configuration stored under
    // that key above.
    scene.SetWindow({2.0, 1.5, 90.0, 180.0, 1, {}}, &project);
    scene.BuildShadingObjects();
    std::vector<float> series;
    scene.CalcHourlyShading(series, subSteps);
    return series;
}

class SouthWindowTable : public testing::TestWithParam<TableCase>
{};

TEST_P(SouthWindowTable, MatchesScanLineFractions)
{
    const std::vector<float> series = SouthWindowSeries(GetParam().configuration, 6);
    ASSERT_EQ(series.size(), 24u);
    for (int h = 0; h < 24; ++h) {
        // Outside hours 7 to 16 the expected fraction is 0, and the condition also keeps the index
        // within the ten values: hour 7 reads entry 0, hour 16 entry 9.
        const double expected =
            (h >= 7 && h <= 16) ? GetParam().hours7To16[static_cast<std::size_t>(h - 7)] : 0.0;
        EXPECT_NEAR(series[static_cast<std::size_t>(h)], expected, 0.02) << "hour index " << h;
    }
}

// The lambda makes the case name part of the test name, so the names must be unique and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SouthWindowTable,
    testing::Values(
        TableCase{"Reveal", RevealOnly(), {0.80, 0.60, 0.40, 0.31, 0.25, 0.26, 0.32, 0.42, 0.65, 0.65}},
        TableCase{"Overhang", Overhang(), {0.26, 0.46, 0.47, 0.47, 0.48, 0.47, 0.47, 0.48, 0.44, 0.21}},
        TableCase{
            "OutsideBlinds", OutsideBlinds(), {0.70, 0.83, 0.80, 0.80, 0.80, 0.80, 0.80, 0.80, 0.83, 0.56}}),
    [](const auto& info) { return info.param.name; });

TEST(HourlyShading, WindowWithoutConfigurationIsUnshaded)
{
    ShadingTestProject project;
    CEnvironment scene;
    scene.SetSiteAndDate(CentralEuropeInJuly());
    // The project holds no configuration 7, so nothing casts a shadow and all 24 hours stay at 0.
    scene.SetWindow({2.0, 1.5, 90.0, 180.0, 7, {}}, &project);
    scene.BuildShadingObjects();
    std::vector<float> series;
    scene.CalcHourlyShading(series, 6);
    EXPECT_EQ(series, std::vector<float>(24, 0.0f));
}

TEST(HourlyShading, MissingConfigurationTakesTheRevealOfTheOneBefore)
{
    ShadingTestProject project;
    project.configurations[1] = RevealOnly();
    CEnvironment scene;
    scene.SetWindow({2.0, 1.5, 90.0, 180.0, 1, {}}, &project);
    scene.BuildShadingObjects();
    ASSERT_NE(scene.GetBodies().FindObject(kFirstRevealFaceId), nullptr);
    scene.SetWindow({2.0, 1.5, 90.0, 180.0, 2, {}}, &project);
    scene.BuildShadingObjects();
    EXPECT_EQ(scene.GetBodies().FindObject(kFirstRevealFaceId), nullptr);
}

/// A scene of a 2.0 x 1.5 m window at the central European site in July.
struct WindowScene
{
    WindowScene(const ShadingConfiguration& configuration, double azimuth)
    {
        project.site = CentralEuropeInJuly();
        project.configurations[1] = configuration;
        scene.SetSiteAndDate(project.site);
        scene.SetWindow({2.0, 1.5, 90.0, azimuth, 1, {}}, &project);
        scene.BuildShadingObjects();
    }

    // Moves the sun only; the bodies built in the constructor stay as they are. Angles go in as
    // radians, and the time zone as 15° per hour, so zone 1 becomes about 0.262. The result is a
    // percentage from 0 to 100, whereas the hourly series holds fractions from 0 to 1.
    double PercentAt(double time)
    {
        const double radians = std::numbers::pi / 180.0;
        const ShadingSite& site = project.site;
        scene.SetSunTime(time, site.latitude * radians, site.longitude * radians, site.month, site.day,
                         15.0 * site.timeZone * radians);
        return scene.GetShadedPercent();
    }

    // Must stay before the scene, which holds its address: members are destroyed in reverse order.
    ShadingTestProject project;
    CEnvironment scene;
};

TEST(HourlyShading, TimesBeyondTheDayWrapOnceOrFallBackToTen)
{
    WindowScene east(RevealOnly(), 90.0);
    const double atHalfPastSix = east.PercentAt(6.5);
    const double atTen = east.PercentAt(10.0);
    // Without these two checks the comparisons below could pass for nothing: the window must be
    // partly shaded at 6:30, and differ clearly from 10:00.
    ASSERT_GT(atHalfPastSix, 1.0);
    ASSERT_GT(std::abs(atHalfPastSix - atTen), 1.0);
    // 30.5 - 24 = 6.5 wraps into the day. -3 is not taken as 21, and 50 - 24 = 26 is still beyond
    // the day, so both give the value of 10:00.
    EXPECT_DOUBLE_EQ(east.PercentAt(30.5), atHalfPastSix);
    EXPECT_DOUBLE_EQ(east.PercentAt(-3.0), atTen);
    EXPECT_DOUBLE_EQ(east.PercentAt(50.0), atTen);
}

TEST(HourlyShading, ShadowLargerThanThePaneShadesItWhole)
{
    ShadingElement canopy = FullWidthSlat(0.0, 6.0, 0.0, 0.05);
    // A relative length of 0 lets the absolute one count: 12 m above a 2 m pane. With the sun at
    // 55° the 6 m deep slab throws its shadow at least 6 x tan 55° = 8.6 m down, far past the 1.5
    // m pane.
    canopy.relativeLength = 0.0;
    canopy.absoluteLength = 12.0;
    WindowScene south({1, 0.0, {canopy}}, 180.0);
    EXPECT_EQ(south.PercentAt(12.5), 100.0);
    std::vector<float> series;
    south.scene.CalcHourlyShading(series, 6);
    // Index 11 is sampled around 12:00, in six steps of ten minutes. The comparison is exact, so
    // full shade must give 1 without rounding loss.
    EXPECT_EQ(series[11], 1.0f); // the sun of 11:35 to 12:25 stands over 55° high
}

TEST(HourlyShading, TreesCastNoShadow)
{
    WindowScene south(Overhang(), 180.0);
    const double bare = south.PercentAt(10.0);
    // Four trees 2 m about a point 3 m in front of the window: the first stands just before the pane.
    south.scene.AddTrees(0.0, -3.0, 0.0, 4, 2.0);
    // Proves that the trees are in the scene; otherwise equal percentages would say nothing about
    // them.
    ASSERT_NE(south.scene.GetBodies().FindObject(kTreesId), nullptr);
    EXPECT_DOUBLE_EQ(south.PercentAt(10.0), bare);
}

void ExpectFractions(const std::vector<float>& series)
{
    ASSERT_EQ(series.size(), 24u);
    for (float f : series) {
        // A NaN fails both comparisons, so a division by zero in the calculation would show up
        // here too.
        EXPECT_TRUE(f >= 0.0f && f <= 1.0f) << f;
    }
}

TEST(HourlyShading, DegenerateInputGivesFractions)
{
    ShadingElement flat = FullWidthSlat(0.0, 0.0, 0.0, 0.0);
    ShadingElement empty;
    empty.position = ShadingElement::kLeft;
    empty.absoluteLength = 0.0;
    empty.thickness = 0.0;
    const ShadingConfiguration zeroSized{1, 0.0, {flat, empty}};
    ExpectFractions(SouthWindowSeries(zeroSized, 6));
    ExpectFractions(SouthWindowSeries(Overhang(), 0));
    ExpectFractions(SouthWindowSeries(Overhang(), -3));
    // No sub-steps give exactly the same series as one, so a count of 0 is still sampled.
    EXPECT_EQ(SouthWindowSeries(Overhang(), 0), SouthWindowSeries(Overhang(), 1));

    ShadingTestProject project;
    project.configurations[1] = Overhang();
    CEnvironment scene;
    scene.SetSiteAndDate(CentralEuropeInJuly());
    // A pane without area has nothing to shade, and the series is 0 rather than a quotient of 0 by
    // 0.
    scene.SetWindow({0.0, 0.0, 90.0, 180.0, 1, {}}, &project);
    scene.BuildShadingObjects();
    std::vector<float> series;
    scene.CalcHourlyShading(series, 6);
    EXPECT_EQ(series, std::vector<float>(24, 0.0f));
}

} // namespace
