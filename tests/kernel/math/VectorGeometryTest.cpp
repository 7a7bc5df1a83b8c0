/*
 * Checks the vector type, the sun direction helpers, rays, line-plane intersection and rectangle
 * building against hand-calculated coordinates. The expected values fix the axes: x points east, y
 * north and z up, with azimuths counted from south towards west. Most results go through one
 * comparison helper with a tight tolerance, which a test widens or sets to 0 where rounding calls
 * for it. The later tests build on the earlier ones, since a rotation confirms the direction
 * formula and that direction then decides where a ray runs.
 */
#include "math/VectorGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTight = 1e-12;

// A failure is reported at the line inside this helper, so the message prints both vectors to show
// which comparison failed.
void ExpectVector(const WdGeVector3d& actual, const WdGeVector3d& expected, double tolerance = kTight)
{
    EXPECT_TRUE(actual.IsEqual(expected, tolerance))
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

} // namespace

TEST(Vector3d, DoesArithmeticAndLeavesItsOperandsAlone)
{
    const WdGeVector3d a(1, 2, 3);
    const WdGeVector3d b(-2, 0.5, 4);
    ExpectVector(a + b, {-1, 2.5, 7});
    ExpectVector(a - b, {3, 1.5, -1});
    ExpectVector(a * 2, {2, 4, 6});
    ExpectVector(2 * a, {2, 4, 6});
    ExpectVector(a / 2, {0.5, 1, 1.5});
    EXPECT_DOUBLE_EQ(a.Dot(b), 11.0);
    // Worked out: x = 2*4 - 3*0.5 = 6.5, y = 3*(-2) - 1*4 = -10, z = 1*0.5 - 2*(-2) = 4.5.
    ExpectVector(a.Cross(b), {6.5, -10, 4.5});
    EXPECT_DOUBLE_EQ(a.Cross(b).Dot(a), 0) << "the cross product stands on both";
    ExpectVector(a, {1, 2, 3});

    WdGeVector3d c = a;
    c += b;
    c.AddAssign(b);
    ExpectVector(c, {-3, 3, 11});
    c *= 2;
    c /= 4;
    ExpectVector(c, {-1.5, 1.5, 5.5});
    c.MultiplyComponents({2, 0, -1});
    ExpectVector(c, {-3, 0, -5.5});
    c.Set(3, 4, 12);
    EXPECT_DOUBLE_EQ(c.Length(), 13);
}

// Dividing by a length of 0 would give NaN in each component, so the zero vector has to be handled
// apart, both in place and in the copy.
TEST(Vector3d, NormalizesAndLeavesTheZeroVectorZero)
{
    ExpectVector(WdGeVector3d(0, 3, 4).GetNormalized(), {0, 0.6, 0.8});
    WdGeVector3d zero;
    zero.Normalize();
    ExpectVector(zero, {0, 0, 0});
    ExpectVector(WdGeVector3d().GetNormalized(), {0, 0, 0});
}

TEST(Vector3d, MeasuresAnglesEvenWhenRoundingPassesOne)
{
    const WdGeVector3d v(0.1, 0.7, 0.3);
    // Rounding can lift the cosine of parallel vectors just above 1, where acos gives NaN. The
    // exact 0 requires that the cosine is limited first.
    EXPECT_EQ(v.AngleTo(v * 3), 0);
    EXPECT_NEAR(WdGeVector3d(1, 0, 0).AngleTo({0, 2, 0}), kPi / 2, kTight);
    // Near -1 the arc cosine is steep: an error of 2e-16 in the cosine becomes about 2e-8 in the
    // angle, hence the wider tolerance.
    EXPECT_NEAR(WdGeVector3d(1, 1, 0).AngleTo({-1, -1, 0}), kPi, 1e-7);
}

TEST(Vector3d, RotatesRightHandedAboutAnyAxisLength)
{
    // The axis has length 5, yet the result keeps length 1, so the axis must be normalised inside.
    ExpectVector(WdGeVector3d(1, 0, 0).RotatedCopy(kPi / 2, {0, 0, 5}), {0, 1, 0});
    ExpectVector(WdGeVector3d(0, 1, 0).RotatedCopy(kPi / 2, {1, 0, 0}), {0, 0, 1});
    // A third of a turn about the diagonal cycles the axes.
    ExpectVector(WdGeVector3d(1, 0, 0).RotatedCopy(2 * kPi / 3, {1, 1, 1}), {0, 1, 0});
    const WdGeVector3d v(0.3, -0.2, 0.9);
    ExpectVector(v.RotatedCopy(0, {1, 2, 3}), v, 0);
    EXPECT_NEAR(v.RotatedCopy(1.234, {1, 2, 3}).Length(), v.Length(), kTight) << "a rotation keeps lengths";
}

TEST(VectorGeometry, PointsTowardsTheAnglesDirection)
{
    ExpectVector(DirectionFromAngles(0, 0), {0, -1, 0});
    ExpectVector(DirectionFromAngles(kPi / 2, 0), {-1, 0, 0});
    // Straight up, the azimuth has no influence, so 1.1 is an arbitrary value. The incident
    // direction below is the negated direction to the sun.
    ExpectVector(DirectionFromAngles(1.1, kPi / 2), {0, 0, 1});
    ExpectVector(IncidentDirectionFromAngles(0, kPi / 4), {0, std::sqrt(0.5), -std::sqrt(0.5)});
    // It is (0, -1, 0) turned about the downward axis by the azimuth, then up by the altitude.
    const double a = 0.7, h = 0.4;
    const WdGeVector3d down(0, 0, -1);
    const WdGeVector3d turned = WdGeVector3d(0, -1, 0).RotatedCopy(a, down);
    ExpectVector(turned.RotatedCopy(h, down.Cross(turned)), DirectionFromAngles(a, h));
}

TEST(VectorGeometry, RaysLeaveThePointAwayFromTheSun)
{
    const WdGeVector3d point(1, 2, 3);
    const WdGeRay3d ray = WdGeRay3d::FromPointAndAngles(point, 0, 0);
    ExpectVector(ray.GetStart(), point);
    ExpectVector(ray.PointAt(2), {1, 4, 3}); // sun in the south: the ray runs north
    // The second argument is not scaled to unit length: with (1, 1, 1), parameter 0.5 gives 0.5 on
    // each axis and not 0.29.
    ExpectVector(WdGeRay3d({0, 0, 0}, {1, 1, 1}).PointAt(0.5), {0.5, 0.5, 0.5});
}

TEST(VectorGeometry, IntersectsLinesWithPlanes)
{
    WdGeVector3d hit(9, 9, 9);
    // The arguments are line point, line direction, plane point and plane normal, and the normal
    // need not have unit length. From z = 5 the line falls by 1 per step, reaches z = 1 after 4
    // steps and has then moved 4 along x.
    ASSERT_TRUE(IntersectLinePlane({0, 0, 5}, {1, 0, -1}, {0, 0, 1}, {0, 0, 2}, hit, 1e-9));
    ExpectVector(hit, {4, 0, 1});
    WdGeVector3d untouched(9, 9, 9);
    // The direction is perpendicular to the normal, so the line runs parallel to the plane. The
    // call returns false and must leave the output as it was.
    EXPECT_FALSE(IntersectLinePlane({0, 0, 5}, {1, 1, 0}, {0, 0, 1}, {0, 0, 1}, untouched, 1e-9));
    ExpectVector(untouched, {9, 9, 9});
}

TEST(VectorGeometry, BuildsRectanglesFacingTheirAzimuth)
{
    WdPolyPlane plane;
    // This stray point has to vanish: SetRectangle replaces the outline, so exactly four corners
    // remain.
    plane.AddPoint({5, 5, 5});
    const WdGeVector3d origin(10, 20, 1);
    plane.SetRectangle(origin, 2, 1, 270); // plane angle 0
    // The corners run from the origin along the width, up, and back, which is anticlockwise seen
    // from outside. Azimuth 270 faces east, so the width lies along +y.
    const WdGeVector3d expected[] = {{0, 0, 0}, {0, 2, 0}, {0, 2, 1}, {0, 0, 1}};
    ASSERT_EQ(plane.GetPoints().size(), 4u);
    for (int i = 0; i < 4; ++i)
        ExpectVector(plane.GetPoints()[i], expected[i] + origin);
    // Facing south (azimuth 0): the plane angle 1.5 pi lays the width along east.
    plane.SetRectangle({0, 0, 0}, 2, 1, 0);
    ExpectVector(plane.GetPoints()[1], {2, 0, 0});
    plane.RemoveAllPoints();
    EXPECT_TRUE(plane.GetPoints().empty());
}
