/*
 * Checks the calculations behind the shading view without opening a window: camera framing, lag
 * and pixel rays, sun and sky light, the example scene, the title and picking. The tests share no
 * scene or camera. Frame times are passed to Update() as plain numbers, so a frame rate is
 * simulated and not measured.
 */
#include "shading/CShadowGlView.h"
#include "shading/CShadowViewCamera.h"
#include "shading/SceneDrawing.h"
#include "shading/ScenePicking.h"
#include "shading/ScenePreview.h"

#include "ModuleTranslation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Multiplies degrees into radians; dividing by it turns an angle back into degrees.
constexpr double kRadians = std::numbers::pi / 180.0;

} // namespace

TEST(ShadowViewCamera, FramesTheSampleWindowByItsSizeAndTheFieldOfView)
{
    CShadowViewCamera camera;
    camera.SetViewport(400, 300);
    camera.FrameScene(nullptr, -1, nullptr);
    EXPECT_DOUBLE_EQ(camera.GetDistance(), 3.0);
    EXPECT_DOUBLE_EQ(camera.GetTarget().z, 1.5);

    camera.SetFieldOfView(60.0);
    camera.SetFramingSize(2.0, 1.5);
    camera.FrameScene(nullptr, -1, nullptr);
    // 0.65 x 1.5 / tan 30° = 1.69 m; the horizontal half-angle of 40° asks for 0.65 x 2 / tan 40° = 1.55 m.
    EXPECT_DOUBLE_EQ(camera.GetDistance(), 3.0);
    // Now the height decides: 0.65 x 6 / tan 30° = 6.75 m against 0.65 x 8 / tan 40° = 6.20 m for
    // the width. Both exceed the 3 m that held the smaller window's distance up. The target lies
    // at half the window's height, 6 / 2 = 3 m.
    camera.SetFramingSize(8.0, 6.0);
    camera.FrameScene(nullptr, -1, nullptr);
    EXPECT_NEAR(camera.GetDistance(), 0.65 * 6.0 / std::tan(30 * kRadians), 1e-9);
    EXPECT_DOUBLE_EQ(camera.GetTarget().z, 3.0);
}

TEST(ShadowViewCamera, KeepsTurningAfterADragButNeverBeyond88DegreesNorBelowTheGround)
{
    CShadowViewCamera camera;
    camera.SetViewport(800, 600);
    camera.SetScreenSize(800, 600);
    camera.ResetView(nullptr, -1, nullptr);
    camera.StartTiming();
    camera.Update(10.0); // the first frame only records the time
    EXPECT_EQ(camera.GetViewDirection().AngleTo(camera.GetBaseDirection()), 0.0);
    // Gives the drag its starting point; the next move is measured from here.
    camera.OnMouseMove(400, 300);
    camera.SetDrag(true);
    camera.OnMouseMove(800, 600); // half the screen right and down
    camera.SetDrag(false);
    double previous = 0.0;
    bool turnedOn = false;
    // Runs 200 frames at 60 per second, over three seconds without a mouse move. The limits must
    // hold in every frame, not just at the end, because the lag could overshoot on the way.
    for (int frame = 1; frame <= 200; ++frame) {
        camera.Update(10.0 + frame / 60.0);
        const double angle = camera.GetViewDirection().AngleTo(camera.GetBaseDirection());
        EXPECT_LE(angle, 88.0 * kRadians + 1e-9);
        EXPECT_GE(camera.GetEye().z, 0.01 - 1e-12);
        // The first ten frames do not count, as they could still be the direct answer to the drag.
        turnedOn = turnedOn || (frame > 10 && angle > previous);
        previous = angle;
    }
    EXPECT_TRUE(turnedOn) << "the lag keeps turning the view after the mouse stopped";
}

TEST(ShadowViewCamera, TheLagHalvesEverySeventhOfASecondWhateverTheFrameRate)
{
    // Both rates divide by 7, so a seventh of a second is a whole number of frames: 5 at 35 per
    // second, 20 at 140.
    for (const int rate : {35, 140}) {
        SCOPED_TRACE(rate);
        CShadowViewCamera camera;
        camera.SetScreenSize(1000, 1000);
        camera.ResetView(nullptr, -1, nullptr);
        camera.StartTiming();
        camera.Update(1.0);
        camera.OnMouseMove(500, 500);
        camera.SetDrag(true);
        camera.OnMouseMove(510, 500); // 10 pixels to the right, held there
        // Each frame turns the view about the vertical by the lag that is left.
        std::vector<double> turns;
        WdGeVector3d last = camera.GetViewDirection();
        // One frame more than a seventh of a second holds, so that the first and last turn lie
        // exactly that far apart. At 35 per second this gives six turns with five intervals
        // between them, and their ratio must be one half.
        for (int frame = 1; frame <= 1 + rate / 7; ++frame) {
            camera.Update(1.0 + double(frame) / rate);
            turns.push_back(last.AngleTo(camera.GetViewDirection()));
            last = camera.GetViewDirection();
        }
        EXPECT_NEAR(turns.back() / turns.front(), 0.5, 1e-6);
    }
}

TEST(SceneLights, DuskBlendsSunAndSkyBetweenMinusAndPlusTenDegrees)
{
    // The horizon is the middle of the range from -10° to +10°, so sun and sky each shine at half
    // strength, the leading 0.5 in both expected values. Beyond the range one of them is switched
    // off, not merely dimmed.
    const SceneLights horizon = LightsAtAltitude(0.0);
    EXPECT_TRUE(horizon.sunOn && horizon.skyOn);
    EXPECT_NEAR(horizon.sun[0], 0.5 * (0.7 - 0.21 * 0.5), 1e-6);
    EXPECT_NEAR(horizon.sky[2], 0.5 * (0.56 - 0.399 * 0.5), 1e-6);
    const SceneLights day = LightsAtAltitude(20.0);
    EXPECT_TRUE(day.sunOn && !day.skyOn);
    EXPECT_FLOAT_EQ(day.sun[0], 0.7f);
    const SceneLights night = LightsAtAltitude(-20.0);
    EXPECT_TRUE(!night.sunOn && night.skyOn);
}

TEST(SceneLights, WithoutADesignMonthTheSunOf21MayAt50DegreesNorthLights)
{
    CEnvironment scene;
    ShadingSite site;
    // Month 0 stands for no design month; the scene then falls back to 21 May at 50° north.
    site.month = 0;
    scene.SetSiteAndDate(site);
    scene.SetTimeOfDay(13.0); // 12:00 solar time near 5° E on the 15° meridian is 12:40 local
    const auto [altitude, azimuth] = SceneSunAngles(scene);
    // Noon altitude on 21 May (declination 20.1°) at 50° N: 90 - 50 + 20.1 = 60.1°.
    EXPECT_NEAR(altitude / kRadians, 60.1, 1.5);
    // 13:00 is 20 minutes after solar noon, an hour angle of 5°. With the sun this high that
    // already turns the azimuth by about 9°, which the wide tolerance covers.
    EXPECT_NEAR(azimuth / kRadians, 0.0, 15.0);
}

TEST(ScenePreview, ATinySampleWindowOpensTheFacadeAsAStandardWindowAndATallOneFitsTheStorey)
{
    // A window of size 0 x 0 opens the facade 1.86 m wide and 1.40 m high, a ratio of 4 to 3 and
    // about 2.6 m² in area.
    struct Case
    {
        double width, height;
        double openingWidth, openingHeight;
    };
    // Storeys of 2.7 m on 0.2 m slabs: a clear height of 2.5 m, so a 3 m window is drawn 2.48 m high.
    for (const Case& c :
         {Case{0.0, 0.0, std::sqrt(3.4666658), 0.75 * std::sqrt(3.4666658)}, Case{1.0, 3.0, 1.0, 2.48}}) {
        CEnvironment scene;
        PreviewSizes sizes;
        sizes.sampleWidth = c.width;
        sizes.sampleHeight = c.height;
        PrepareExampleScene(scene, sizes, nullptr, nullptr, -1);
        const tagOGLOBJECT* facade = scene.Bodies().FindObject(1000);
        ASSERT_NE(facade, nullptr);
        ASSERT_EQ(facade->primitives.size(), 4u);
        // Finds the lowest and highest coordinate of one of the four boxes around the opening. The
        // opening has no body of its own, so its size is measured as the gap between two opposite
        // boxes.
        const auto span = [&](int box, auto coordinate) {
            double low = 1e9, high = -1e9;
            for (const tagVERTEX& v : facade->primitives[std::size_t(box)]->vertices) {
                low = std::min(low, coordinate(v.position));
                high = std::max(high, coordinate(v.position));
            }
            return std::pair{low, high};
        };
        const auto x = [](const WdGeVector3d& p) { return p.x; };
        const auto z = [](const WdGeVector3d& p) { return p.z; };
        EXPECT_NEAR(span(1, x).first - span(0, x).second, c.openingWidth, 1e-6);  // between the side walls
        EXPECT_NEAR(span(2, z).first - span(3, z).second, c.openingHeight, 1e-6); // between lintel and sill
    }
}

TEST(ShadowGlView, TheTitleShowsTheMinutesInStepsOfTen)
{
    // 7.92 h is 7:55, shown as 7:50: the minutes are cut down to the ten, not rounded. Hour and
    // percentage are padded to two and three places, so the text keeps its length.
    EXPECT_EQ(CShadowGlView::TitleText(ModuleTranslation(), 7.92, 42.4),
              "Die Verschattung (EAC) um  7:50 Uhr beträgt  42%");
    EXPECT_EQ(CShadowGlView::TitleText(ModuleTranslation(), 13.0, 100.0),
              "Die Verschattung (EAC) um 13:00 Uhr beträgt 100%");
}

TEST(ScenePicking, OfTwoElementsUnderThePointerTheNearerIsPicked)
{
    CEnvironment scene;
    ShadowConfig window;
    window.width = 2.0;
    window.height = 1.5;
    window.tilt = 90.0;
    window.azimuth = 180.0;
    scene.SetWindow(window, nullptr);
    ShadingElement low; // an overhang 10 cm above the window, 50 cm deep
    low.relativeLength = 1.0;
    low.lateralDistance = 0.1;
    low.depth1 = low.depth2 = 0.5;
    ShadingElement high = low; // and one 40 cm higher
    high.lateralDistance = 0.5;
    scene.BuildShadingElement(kFirstShadingBodyId, low);
    scene.BuildShadingElement(kFirstShadingBodyId + 1, high);
    const WdGeVector3d down{0, 0, -1};
    // At y = -0.25 the ray meets both overhangs, which reach 0.5 m forward. From above the higher
    // one is hit first, from below the lower one. The misses pass at y = -0.75, beyond that depth,
    // and at x = 1.2, beyond half the length of 2 m; 0 means that no element was hit.
    EXPECT_EQ(NearestElementOnRay(scene, {0, -0.25, 10}, down), kFirstShadingBodyId + 1);
    EXPECT_EQ(NearestElementOnRay(scene, {0, -0.25, -10}, {0, 0, 1}), kFirstShadingBodyId);
    EXPECT_EQ(NearestElementOnRay(scene, {0, -0.75, 10}, down), 0) << "in front of both";
    EXPECT_EQ(NearestElementOnRay(scene, {1.2, -0.25, 10}, down), 0) << "beside both";

    // Any body in front hides them, as on the screen: a box over them, a tree's crown under them.
    const MaterialColour leafy{0.2f, 0.6f, 0.2f, 1.0f};
    // Both bodies lie near x = 0, so the last ray at x = 0.8 passes beside them and still meets
    // the overhang.
    scene.Bodies().AddObject(4000).AddCuboid(0.1, -0.25, 5, 0.4, 0.4, 0.2, 0xBEBEBE, 255, true);
    scene.Bodies().AddObject(6000).AddSphere(0, -0.25, -5, 0.5, 8, 8, 0x00A000, 255, 5, &leafy, &leafy,
                                             &leafy, nullptr);
    EXPECT_EQ(NearestElementOnRay(scene, {0.1, -0.25, 10}, down), 0) << "under the box";
    EXPECT_EQ(NearestElementOnRay(scene, {0.1, -0.25, -10}, {0, 0, 1}), 0) << "over the crown";
    EXPECT_EQ(NearestElementOnRay(scene, {0.8, -0.25, 10}, down), kFirstShadingBodyId + 1) << "beside them";
}

TEST(ShadowViewCamera, TheRayThroughTheViewportsCentreIsTheViewDirection)
{
    CShadowViewCamera camera;
    camera.SetViewport(640, 480);
    // The angle counts from the bottom to the top of the picture, so the upper edge does not
    // depend on the viewport's width.
    camera.SetFieldOfView(60.0);
    camera.Reset();
    const WdGeVector3d centre = camera.RayThrough(320, 240);
    EXPECT_NEAR(centre.AngleTo(camera.GetViewDirection()), 0.0, 1e-12);
    // The top edge lies half the field of view above it.
    EXPECT_NEAR(camera.RayThrough(320, 0).AngleTo(camera.GetViewDirection()), 30.0 * kRadians, 1e-9);
}
