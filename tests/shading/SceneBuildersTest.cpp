// The round bodies of the scene: their vertices lie on the surface, their strips close, and the trees
// stand where the ring's circle puts them.
#include "SceneObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
const WdGeVector3d kCentre(3.0, -2.0, 1.5);

/// The area of a quad strip's quads, each taken as the two triangles of its corners.
double StripArea(const tagPRIMITIVE& strip)
{
    double area = 0;
    for (std::size_t j = 0; j + 3 < strip.vertices.size(); j += 2) {
        const WdGeVector3d& a = strip.vertices[j].position;
        const WdGeVector3d& b = strip.vertices[j + 1].position;
        const WdGeVector3d& c = strip.vertices[j + 2].position;
        const WdGeVector3d& d = strip.vertices[j + 3].position;
        area += ((b - a).Cross(c - a).Length() + (c - b).Cross(d - b).Length()) / 2;
    }
    return area;
}

/// The strip's first pair of vertices is its last: the strip runs once round and closes.
void ExpectClosed(const tagPRIMITIVE& strip)
{
    const std::size_t n = strip.vertices.size();
    ASSERT_GE(n, 4u);
    EXPECT_TRUE(strip.vertices[0].position.IsEqual(strip.vertices[n - 2].position, 1e-12));
    EXPECT_TRUE(strip.vertices[1].position.IsEqual(strip.vertices[n - 1].position, 1e-12));
}

void AddSphere(tagOGLOBJECT& sphere, double r, int n, int m)
{
    sphere.AddSphere(kCentre.x, kCentre.y, kCentre.z, r, n, m, 0x123456, 200, 30, nullptr, nullptr, nullptr,
                     nullptr);
}

TEST(SceneBuilders, SphereBandsCloseAndLieOnTheSphere)
{
    const double r = 1.7;
    for (const auto& [n, m] : {std::pair{12, 50}, {2, 3}, {5, 4}}) {
        SCOPED_TRACE(testing::Message() << n << " circles of " << m);
        tagOGLOBJECT sphere;
        AddSphere(sphere, r, n, m);
        ASSERT_EQ(sphere.primitives.size(), static_cast<std::size_t>(n - 1));
        for (std::size_t i = 0; i < sphere.primitives.size(); ++i) {
            const tagPRIMITIVE& band = *sphere.primitives[i];
            EXPECT_EQ(band.mode, kModeQuadStrip);
            EXPECT_EQ(band.shadeModel, kShadeSmooth);
            EXPECT_EQ(band.blend, 1);
            ASSERT_EQ(band.vertices.size(), static_cast<std::size_t>(2 * m));
            ExpectClosed(band);
            for (std::size_t j = 0; j < band.vertices.size(); ++j) {
                const tagVERTEX& v = band.vertices[j];
                EXPECT_NEAR((v.position - kCentre).Length(), r, 1e-12);
                EXPECT_TRUE(v.normal.IsEqual((v.position - kCentre) * (1 / r), 1e-12));
                // Each band's upper circle is the next band's lower one: no gap between them.
                if (i + 1 < sphere.primitives.size() && j % 2 == 1) {
                    const tagVERTEX& above = sphere.primitives[i + 1]->vertices[j - 1];
                    EXPECT_TRUE(v.position.IsEqual(above.position, 1e-12));
                }
            }
        }
        EXPECT_NEAR(sphere.primitives.front()->vertices[0].position.z, kCentre.z - r, 1e-12);
        EXPECT_NEAR(sphere.primitives.back()->vertices[1].position.z, kCentre.z + r, 1e-12);
    }
}

TEST(SceneBuilders, FineSphereAndCylinderHaveTheirSurfaceArea)
{
    const double r = 0.8;
    tagOGLOBJECT sphere;
    AddSphere(sphere, r, 181, 361);
    double area = 0;
    for (const auto& band : sphere.primitives) {
        area += StripArea(*band);
    }
    EXPECT_NEAR(area / (4 * kPi * r * r), 1.0, 2e-4);

    tagOGLOBJECT cylinder;
    cylinder.AddCylinder(kCentre.x, kCentre.y, kCentre.z, r, 2.5, 361, 0x123456, 255, -1, nullptr, nullptr,
                         nullptr, nullptr);
    ASSERT_EQ(cylinder.primitives.size(), 1u);
    // An inscribed prism of 360 sides: 360 sin(pi / 360) / pi of the mantle's area.
    EXPECT_NEAR(StripArea(*cylinder.primitives[0]) / (2 * kPi * r * 2.5), 360 * std::sin(kPi / 360) / kPi,
                1e-12);
}

TEST(SceneBuilders, CylinderStandsOnItsFootWithoutCaps)
{
    const double r = 0.2;
    tagOGLOBJECT stack;
    stack.AddStackedCylinders(kCentre.x, kCentre.y, kCentre.z, r, 4.0, 50, 8, 0x1E3C96, 255, 15, nullptr,
                              nullptr, nullptr, nullptr);
    ASSERT_EQ(stack.primitives.size(), 8u);
    for (std::size_t i = 0; i < stack.primitives.size(); ++i) {
        const tagPRIMITIVE& piece = *stack.primitives[i];
        ASSERT_EQ(piece.vertices.size(), 100u);
        ExpectClosed(piece);
        EXPECT_EQ(piece.shininess, 15);
        for (std::size_t j = 0; j < piece.vertices.size(); ++j) {
            const tagVERTEX& v = piece.vertices[j];
            const WdGeVector3d radial(v.position.x - kCentre.x, v.position.y - kCentre.y, 0);
            EXPECT_NEAR(radial.Length(), r, 1e-12);
            EXPECT_TRUE(v.normal.IsEqual(radial * (1 / r), 1e-12));
            // Piece i reaches from 0.5 i to 0.5 (i + 1) m above the foot.
            EXPECT_NEAR(v.position.z - kCentre.z, 0.5 * static_cast<double>(i + j % 2), 1e-12);
        }
    }
    // The first vertex lies due north of the axis.
    EXPECT_TRUE(
        stack.primitives[0]->vertices[0].position.IsEqual({kCentre.x, kCentre.y + r, kCentre.z}, 1e-12));
}

TEST(SceneBuilders, CountsTooSmallForASurfaceBuildNothing)
{
    tagOGLOBJECT object;
    object.AddSphere(0, 0, 0, 1, 1, 50, 0, 255, 0, nullptr, nullptr, nullptr, nullptr);
    object.AddSphere(0, 0, 0, 1, 12, 1, 0, 255, 0, nullptr, nullptr, nullptr, nullptr);
    object.AddCylinder(0, 0, 0, 1, 1, 1, 0, 255, 0, nullptr, nullptr, nullptr, nullptr);
    object.AddStackedCylinders(0, 0, 0, 1, 1, 50, 0, 0, 255, 0, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(object.primitives.empty());
}

/// Every vertex of primitives [first, first + count) lies at distance r from the point, measured in
/// three dimensions (crowns) or horizontally (trunks), within heights low .. high.
void ExpectPart(const tagOGLOBJECT& trees, std::size_t first, std::size_t count, const WdGeVector3d& point,
                double r, bool horizontal, double low, double high)
{
    for (std::size_t p = first; p < first + count; ++p) {
        for (const tagVERTEX& v : trees.primitives.at(p)->vertices) {
            WdGeVector3d offset = v.position - point;
            if (horizontal) {
                offset.z = 0;
            }
            EXPECT_NEAR(offset.Length(), r, 1e-9);
            EXPECT_TRUE(v.position.z >= low - 1e-9 && v.position.z <= high + 1e-9) << v.position.z;
        }
    }
}

TEST(SceneBuilders, TreeRingPlantsItsTreesOnTheCircle)
{
    COGLObjectsContainer scene;
    scene.AddObject(kTreeRingId);
    scene.AddObject(3000);
    const double cx = 10.0;
    const double cy = -4.0;
    const double z = 0.3;
    AddTreeRing(scene, cx, cy, z, 4, 0.0);
    ASSERT_EQ(scene.GetCount(), 2u);
    const tagOGLOBJECT& trees = *scene.FindObject(kTreeRingId);
    // Per tree three crowns of 11 bands and three trunks of 10 pieces.
    ASSERT_EQ(trees.primitives.size(), 4u * 63u);
    // A radius of 0 stands for 25 m; the trees go round from north through east.
    const double foot[4][2] = {{cx, cy + 25}, {cx + 25, cy}, {cx, cy - 25}, {cx - 25, cy}};
    for (std::size_t t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        const double px = foot[t][0];
        const double py = foot[t][1];
        const std::size_t base = 63 * t;
        ExpectPart(trees, base, 11, {px - 1, py + 2, z + 4}, 1.5, false, z + 2.5, z + 5.5);
        ExpectPart(trees, base + 11, 11, {px + 1, py + 1, z + 3}, 1.0, false, z + 2, z + 4);
        ExpectPart(trees, base + 22, 11, {px, py, z + 2}, 0.5, false, z + 1.5, z + 2.5);
        ExpectPart(trees, base + 33, 10, {px - 1, py + 2, z}, 0.2, true, z, z + 4);
        ExpectPart(trees, base + 43, 10, {px + 1, py + 1, z}, 0.2, true, z, z + 3);
        ExpectPart(trees, base + 53, 10, {px, py, z}, 0.2, true, z, z + 2);
    }
    EXPECT_EQ(trees.primitives[0]->vertices[0].colour, 0x149614u);
    EXPECT_EQ(trees.primitives[0]->shininess, 45);
    EXPECT_EQ(trees.primitives[33]->vertices[0].colour, 0x1E3C96u);
    EXPECT_EQ(trees.primitives[33]->shininess, 15);
    EXPECT_EQ(trees.primitives[33]->specular, (MaterialColour{0.1f, 0.5f, 0.1f, 1.0f}));
    // The top of each trunk's stack reaches its crown's centre.
    EXPECT_NEAR(trees.primitives[42]->vertices[1].position.z, z + 4, 1e-12);
}

} // namespace
