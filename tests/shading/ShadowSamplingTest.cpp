// The shadow construction against plain ray sampling: rays from points of the pane towards the sun
// that meet any face of a shading body. Overlapping shadows count once.
#include "CEnvironment.h"
#include "ShadingTestProject.h"
#include "ShadowGeometry.h"
#include "math/VectorGeometry.h"
#include "solar/SolarGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

constexpr double kRadians = std::numbers::pi / 180.0;
// This makes 6400 rays. A shadow edge parallel to a side is misplaced by at most half a row, 1/160
// = 0.00625, well inside the 0.02 that CompareWithRays allows.
constexpr int kSamplesPerSide = 80;

/// The faces of the scene's casting bodies in the scene frame.
std::vector<tagPRIMITIVE> CastingFaces(const CEnvironment& scene)
{
    std::vector<tagPRIMITIVE> faces;
    const COGLObjectsContainer& bodies = scene.GetBodies();
    for (std::size_t i = 0; i < bodies.GetCount(); ++i) {
        const tagOGLOBJECT& body = bodies.GetAt(i);
        // Only ids from the first shading body to the last reveal face are taken; whatever else
        // the container holds must not block rays.
        if (body.id < kFirstShadingBodyId || body.id > kLastRevealFaceId) {
            continue;
        }
        tagOGLOBJECT split;
        for (const auto& primitive : body.primitives) {
            SplitIntoObjectPolygons(*primitive, split);
        }
        // Faces are split in the body's own coordinates and then moved by the body's
        // manipulations. They are stored as copies, since the split object ends with each pass of
        // the loop.
        for (auto& face : split.primitives) {
            ApplyManipulations(*face, body.manipulations);
            faces.push_back(*face);
        }
    }
    return faces;
}

/// Whether the ray from the point along the direction meets the convex planar face beyond the point.
bool RayMeetsFace(const WdGeVector3d& from, const WdGeVector3d& towardsSun, const tagPRIMITIVE& face)
{
    const auto& v = face.vertices;
    WdGeVector3d normal;
    for (std::size_t i = 0; i < v.size(); ++i) {
        // Summing over all corners gives a normal even if the first three lie on one line. Its
        // length is twice the face's area, and its direction follows the winding.
        normal += v[i].position.Cross(v[(i + 1) % v.size()].position);
    }
    const double along = normal.Dot(towardsSun);
    // A value near zero means a ray parallel to the face or a face without area; dividing by it
    // below would give a meaningless distance.
    if (v.size() < 3 || std::abs(along) < 1e-12) {
        return false;
    }
    const double t = normal.Dot(v[0].position - from) / along;
    // Faces behind the point are dropped, and so is a face whose plane passes through the point
    // itself.
    if (t <= 1e-9) {
        return false;
    }
    const WdGeVector3d hit = from + towardsSun * t;
    // The hit is inside a convex face when it lies on the same side of every edge. Comparing signs
    // with each other, not with a fixed one, accepts either winding; a hit on an edge's line has
    // no side and is skipped.
    int sign = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const WdGeVector3d edge = v[(i + 1) % v.size()].position - v[i].position;
        const double side = edge.Cross(hit - v[i].position).Dot(normal);
        if (std::abs(side) < 1e-12) {
            continue;
        }
        const int s = side > 0 ? 1 : -1;
        if (sign != 0 && s != sign) {
            return false;
        }
        sign = s;
    }
    return true;
}

/// The sampled shaded share of the pane for light travelling along the sun ray.
double SampledFraction(const CEnvironment& scene, const WdGeVector3d& sunRay)
{
    // The scene must already hold a pane with at least one primitive, since neither the pointer
    // nor the list is checked here.
    const tagOGLOBJECT& paneObject = *scene.GetWindows().FindObject(kWindowPaneId);
    tagPRIMITIVE pane;
    pane.CopyFrom(*paneObject.primitives.front());
    ApplyManipulations(pane, paneObject.manipulations);
    // Light that runs along the pane or comes from behind it counts as no shadow, not as full
    // shade.
    if (pane.vertices[0].normal.Dot(sunRay) >= 0) {
        return 0.0;
    }
    const std::vector<tagPRIMITIVE> faces = CastingFaces(scene);
    const WdGeVector3d origin = pane.vertices[0].position;
    // Corners 1 and 3 must be the neighbours of corner 0; the two edges then span the whole pane.
    const WdGeVector3d across = pane.vertices[1].position - origin;
    const WdGeVector3d up = pane.vertices[3].position - origin;
    int shaded = 0;
    for (int i = 0; i < kSamplesPerSide; ++i) {
        for (int j = 0; j < kSamplesPerSide; ++j) {
            // Rays start at cell centres, the first at 0.5/80 = 0.00625 of each side, so none
            // starts on the pane's border.
            const WdGeVector3d point =
                origin + across * ((i + 0.5) / kSamplesPerSide) + up * ((j + 0.5) / kSamplesPerSide);
            for (const tagPRIMITIVE& face : faces) {
                // The sun ray points from the sun to the pane and is reversed here. Stopping at
                // the first face met makes overlapping shadows count once.
                if (RayMeetsFace(point, sunRay * -1.0, face)) {
                    ++shaded;
                    break;
                }
            }
        }
    }
    return static_cast<double>(shaded) / (kSamplesPerSide * kSamplesPerSide);
}

ShadingElement RandomElement(std::mt19937& random)
{
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    ShadingElement element;
    element.position = static_cast<int>(random() % 3);
    // Negative distances, shifts and tilts are drawn on purpose of range: distance from -0.3 to
    // 0.5, shift from -0.5 to 0.5, tilt from -40 to 40.
    element.lateralDistance = -0.3 + 0.8 * unit(random);
    element.absoluteLength = 0.3 + 2.0 * unit(random);
    element.absoluteShift = -0.5 + unit(random);
    element.depth1 = 0.05 + 0.6 * unit(random);
    element.depth2 = 0.05 + 0.6 * unit(random);
    element.wallDistance = 0.3 * unit(random);
    element.tilt = -40.0 + 80.0 * unit(random);
    element.thickness = 0.01 + 0.05 * unit(random);
    return element;
}

/// Sets the sun of that local standard time and compares the shaded share with ray sampling; false
/// when the sun is down.
bool CompareWithRays(CEnvironment& scene, const ShadingSite& site, double time)
{
    const int dayOfYear = CalcDayOfYear(site.month, site.day);
    // Each hour of the time zone is 15° of longitude, so UTC+1 gives the meridian 15° E.
    const double meridian = 15.0 * site.timeZone * kRadians;
    const double lat = site.latitude * kRadians;
    const double lon = site.longitude * kRadians;
    const double altitude = CalcSolarAltitude(lat, lon, dayOfYear, meridian, time);
    if (altitude <= 0) {
        return false;
    }
    const double sunAzimuth = CalcSolarAzimuth(altitude, lat, lon, dayOfYear, meridian, time);
    // The sun must be set before the percentage is read below. The sampled share takes its
    // direction from the same angles, so both sides describe one instant.
    scene.SetSunTime(time, lat, lon, site.month, site.day, meridian);
    const double expected = SampledFraction(scene, IncidentDirectionFromAngles(sunAzimuth, altitude));
    EXPECT_NEAR(scene.GetShadedPercent() / 100.0, expected, 0.02) << "time " << time;
    return true;
}

TEST(ShadowSampling, RandomElementsMatchRaySampling)
{
    // The fixed seed repeats the same cases on every run with the same library. Adding or
    // reordering a draw changes all the cases after it.
    std::mt19937 random(20260721);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const std::vector<double> azimuths = {180.0, 135.0, 225.0, 90.0, 270.0, 10.0, 345.0};
    const std::vector<double> tilts = {90.0, 60.0, 30.0};
    const ShadingSite site = CentralEuropeInJuly();
    int compared = 0;
    for (double azimuth : azimuths) {
        for (double tilt : tilts) {
            SCOPED_TRACE(testing::Message() << "azimuth " << azimuth << ", tilt " << tilt);
            ShadingTestProject project;
            ShadingConfiguration configuration{4, 0.25 * unit(random), {}};
            const int count = 1 + static_cast<int>(random() % 5);
            for (int e = 0; e < count; ++e) {
                configuration.elements.push_back(RandomElement(random));
            }
            project.configurations[4] = configuration;
            CEnvironment scene;
            scene.SetSiteAndDate(site);
            scene.SetWindow({0.8 + 1.5 * unit(random), 0.8 + 1.2 * unit(random), tilt, azimuth, 4, {}},
                            &project);
            scene.BuildShadingObjects();
            for (int instant = 0; instant < 4; ++instant) {
                // North panes see the sun early and late.
                compared += CompareWithRays(scene, site, 4.5 + 15.0 * unit(random)) ? 1 : 0;
            }
        }
    }
    // Seven azimuths, three tilts and four instants make 84 tries, and those with the sun down are
    // not counted. The bound keeps the test from passing with hardly any comparison made.
    EXPECT_GT(compared, 60);
}

// Sunlit faces merged one after another along shared edges can lose a tilted fin's whole shadow on a
// tilted pane; the outline of all their corners keeps it.
TEST(ShadowSampling, TiltedFinOnATiltedPaneCastsItsWholeShadow)
{
    ShadingElement fin;
    fin.position = ShadingElement::kLeft;
    fin.lateralDistance = 0.2;
    fin.absoluteLength = 0.5;
    fin.absoluteShift = -0.2;
    fin.depth1 = 0.6;
    fin.depth2 = 0.35;
    fin.wallDistance = 0.25;
    fin.tilt = 30.0;
    fin.thickness = 0.05;
    ShadingTestProject project;
    project.configurations[4] = {4, 0.0, {fin}};
    const ShadingSite site = CentralEuropeInJuly();
    CEnvironment scene;
    scene.SetSiteAndDate(site);
    scene.SetWindow({2.0, 1.5, 40.0, 230.0, 4, {}}, &project);
    scene.BuildShadingObjects();
    ASSERT_TRUE(CompareWithRays(scene, site, 19.0));
    // Agreement within 0.02 would also hold if both shares were close to zero; this demands a
    // shadow that is really there.
    EXPECT_GT(scene.GetShadedPercent(), 10.0);
}

TEST(ShadowSampling, SunInThePanesPlaneEnds)
{
    const ShadingSite site = CentralEuropeInJuly();
    const double time = 10.0;
    const int dayOfYear = CalcDayOfYear(site.month, site.day);
    const double meridian = 15.0 * site.timeZone * kRadians;
    const double lat = site.latitude * kRadians;
    const double lon = site.longitude * kRadians;
    const double altitude = CalcSolarAltitude(lat, lon, dayOfYear, meridian, time);
    // Unlike the other tests, this one converts the azimuth to degrees, because SetWindow takes
    // degrees.
    const double sunAzimuth = CalcSolarAzimuth(altitude, lat, lon, dayOfYear, meridian, time) / kRadians;
    ShadingTestProject project;
    project.configurations[1] = {1, 0.2, {FullWidthSlat(0.1, 0.4, 10.0, 0.02)}};
    // A vertical pane facing 90° away from the sun holds the sun in its plane.
    CEnvironment scene;
    scene.SetWindow({1.5, 1.2, 90.0, 180.0 + sunAzimuth + 90.0, 1, {}}, &project);
    scene.BuildShadingObjects();
    scene.SetSunTime(time, lat, lon, site.month, site.day, meridian);
    const double percent = scene.GetShadedPercent();
    // Written as two comparisons, the check also fails for NaN, which a division by a vanishing
    // angle could yield.
    EXPECT_TRUE(percent >= 0.0 && percent <= 100.0) << percent;
}

} // namespace
