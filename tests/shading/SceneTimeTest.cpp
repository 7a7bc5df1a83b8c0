// The view's time of day: stepped, run by the clock, shown with daylight saving, and the sun's shadow
// at that time.
#include "CEnvironment.h"
#include "ShadingTestProject.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

class SummerTimeProject : public ShadingTestProject
{
public:
    ShadingHourShift GetHourShift() const override { return {true, 1}; }
};

TEST(SceneTime, TimeOfDayWrapsAndFollowsTheClock)
{
    CEnvironment scene;
    scene.SetTimeOfDay(23.5);
    scene.AdvanceTime(1.0);
    EXPECT_DOUBLE_EQ(scene.GetTimeOfDay(), 0.5);
    scene.StepBackTime(1.0);
    EXPECT_DOUBLE_EQ(scene.GetTimeOfDay(), 23.5);
    scene.SetTimeOfDay(9.0);
    scene.UpdateClock(true, 100.0); // the first reading has nothing to compare with
    EXPECT_DOUBLE_EQ(scene.GetTimeOfDay(), 9.0);
    scene.UpdateClock(true, 102.5); // a second of real time is an hour of the day
    EXPECT_DOUBLE_EQ(scene.GetTimeOfDay(), 11.5);
    scene.UpdateClock(false, 103.0); // paused
    EXPECT_DOUBLE_EQ(scene.GetElapsedTime(), 0.5);
    EXPECT_DOUBLE_EQ(scene.GetTimeOfDay(), 11.5);
    scene.UpdateClock(true, 2.0); // the clock ran over
    EXPECT_DOUBLE_EQ(scene.GetElapsedTime(), 0.0);
    EXPECT_DOUBLE_EQ(scene.GetTimeOfDay(), 11.5);
}

TEST(SceneTime, ShowsDaylightSavingAndCastsTheShadowOfStandardTime)
{
    SummerTimeProject project;
    project.site = CentralEuropeInJuly();
    project.configurations[1] = {1, 0.2, {}};
    CEnvironment scene;
    scene.SetSiteAndDate(project.site);
    scene.SetWindow({2.0, 1.5, 90.0, 180.0, 1, {}}, &project);
    scene.BuildShadingObjects();
    scene.SetTimeOfDay(23.5);
    EXPECT_DOUBLE_EQ(scene.GetDisplayTime(), 0.5);

    const double radians = std::numbers::pi / 180.0;
    const ShadingSite& site = project.site;
    const auto percentAt = [&](double time) {
        scene.SetSunTime(time, site.latitude * radians, site.longitude * radians, site.month, site.day,
                         15.0 * site.timeZone * radians);
        return scene.GetShadedPercent();
    };
    const double atNine = percentAt(9.0);
    const double atTen = percentAt(10.0);
    ASSERT_GT(atNine - atTen, 5.0); // the reveal's shadow shrinks towards noon
    scene.SetTimeOfDay(9.0);
    EXPECT_DOUBLE_EQ(scene.GetDisplayTime(), 10.0);
    scene.SetSunFromSceneTime();
    EXPECT_DOUBLE_EQ(scene.GetShadedPercent(), atNine);
}

} // namespace
