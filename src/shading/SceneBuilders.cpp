// The builders of the scene's bodies: boxes for walls and slabs, spheres and cylinders for the
// trees, and the ring of trees around the scene. Lengths in m in the scene frame (z up).
#include "SceneObjects.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

/// A smooth quad strip with the builders' material.
tagPRIMITIVE& AddSmoothStrip(tagOGLOBJECT& object, std::uint8_t alpha, int shininess,
                             const MaterialColour* ambient, const MaterialColour* diffuse,
                             const MaterialColour* specular, const MaterialColour* emission)
{
    // The primitive lives on the heap behind a pointer, so the returned reference stays good while
    // further strips join the object. Null colours leave the strip's defaults in place.
    tagPRIMITIVE& strip = object.AddPrimitive(kModeQuadStrip);
    strip.SetMaterial(alpha, shininess, kShadeSmooth, ambient, diffuse, specular, emission);
    return strip;
}

/// Unit direction from a sphere's centre at polar angle phi from the lower pole and azimuth theta.
WdGeVector3d SphereDirection(double phi, double theta)
{
    // The height is sin(phi - 90°) = -cos(phi): phi = 0 gives (0, 0, -1), a quarter turn lies in
    // the horizontal plane and phi = pi gives (0, 0, 1).
    return {std::cos(theta) * std::sin(phi), std::sin(theta) * std::sin(phi), std::sin(phi - kTwoPi / 4)};
}

/// A crown (sphere) or a trunk of a tree, placed relative to the tree's point.
struct TreePart
{
    // Offset from the tree's point, to the centre of a crown but to the foot of a trunk.
    double dx, dy, dz;
    double size; ///< crown radius or trunk height, m
    std::uint32_t colour;
};

constexpr double kDefaultRingRadius = 25.0; ///< m
// Both poles count as circles, so 12 circles make 11 bands.
constexpr int kCrownCircles = 12;
// The last point repeats the first to close the round, so 50 points make 49 facets.
constexpr int kRoundPoints = 50;
constexpr int kCrownShininess = 45;
constexpr double kTrunkRadius = 0.2; ///< m
constexpr int kTrunkPieces = 10;
constexpr int kTrunkShininess = 15;
constexpr std::uint32_t kTrunkColour = 0x1E3C96;
constexpr TreePart kCrowns[] = {
    {-1, 2, 4, 1.5, 0x149614},
    {1, 1, 3, 1.0, 0x1E961E},
    {0, 0, 2, 0.5, 0x289628},
};
// Row by row the partners of kCrowns: the same dx and dy, and a height equal to the crown's dz, so
// that each trunk ends at its crown's centre. Change a row in both tables together.
constexpr TreePart kTrunks[] = {
    {-1, 2, 0, 4, kTrunkColour},
    {1, 1, 0, 3, kTrunkColour},
    {0, 0, 0, 2, kTrunkColour},
};

// One call plants a group of three crowns and three trunks, 3 x 11 sphere bands and 3 x 10
// cylinder pieces, which is 63 primitives in the one object.
void AddTree(tagOGLOBJECT& trees, double px, double py, double z)
{
    const MaterialColour leafy{0.1f, 0.5f, 0.1f, 1.0f};
    for (const TreePart& crown : kCrowns) {
        trees.AddSphere(px + crown.dx, py + crown.dy, z + crown.dz, crown.size, kCrownCircles, kRoundPoints,
                        crown.colour, 255, kCrownShininess, &leafy, &leafy, &leafy, nullptr);
    }
    for (const TreePart& trunk : kTrunks) {
        trees.AddStackedCylinders(px + trunk.dx, py + trunk.dy, z + trunk.dz, kTrunkRadius, trunk.size,
                                  kRoundPoints, kTrunkPieces, trunk.colour, 255, kTrunkShininess, &leafy,
                                  &leafy, &leafy, nullptr);
    }
}

} // namespace

// The point (cx, cy) is the middle of the plan, while z is the underside, not the middle of the
// height. Every corner is stored once per face that it belongs to, because each face needs its own
// flat normal: 24 vertices, or 16 without top and bottom.
void tagOGLOBJECT::AddCuboid(double cx, double cy, double z, double sx, double sy, double h,
                             std::uint32_t colour, std::uint8_t alpha, bool withTopAndBottom)
{
    const double x0 = cx - sx / 2;
    const double x1 = cx + sx / 2;
    const double y0 = cy - sy / 2;
    const double y1 = cy + sy / 2;
    const double z0 = z;
    const double z1 = z + h;
    struct Face
    {
        WdGeVector3d normal;
        std::array<WdGeVector3d, 4> corners;
    };
    std::vector<Face> faces;
    if (withTopAndBottom) {
        // In each face the corners run counter-clockwise seen from outside, which agrees with the
        // stated normal as long as the sizes are positive. Keep that order when editing a face.
        faces.push_back({{0, 0, -1}, {{{x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, {x1, y0, z0}}}});
        faces.push_back({{0, 0, 1}, {{{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}}});
    }
    faces.push_back({{0, -1, 0}, {{{x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, {x0, y0, z0}}}});
    faces.push_back({{1, 0, 0}, {{{x1, y1, z0}, {x1, y1, z1}, {x1, y0, z1}, {x1, y0, z0}}}});
    faces.push_back({{0, 1, 0}, {{{x0, y1, z0}, {x0, y1, z1}, {x1, y1, z1}, {x1, y1, z0}}}});
    faces.push_back({{-1, 0, 0}, {{{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}}}});
    // All faces share one primitive, so each must add exactly four vertices in a row; quads are
    // read in fours.
    tagPRIMITIVE& box = AddPrimitive(kModeQuads);
    for (const Face& face : faces) {
        for (const WdGeVector3d& c : face.corners) {
            box.AddVertexWithNormal(c.x, c.y, c.z, face.normal.x, face.normal.y, face.normal.z, colour,
                                    alpha);
        }
    }
}

void tagOGLOBJECT::AddCuboidAtCorner(double x, double y, double z, double sx, double sy, double h,
                                     std::uint32_t colour, std::uint8_t alpha, bool withTopAndBottom)
{
    // With x = 2 and sx = 4 the centre becomes 4, and AddCuboid's x0 is 2 again.
    AddCuboid(x + sx / 2, y + sy / 2, z, sx, sy, h, colour, alpha, withTopAndBottom);
}

void tagOGLOBJECT::AddSphere(double cx, double cy, double cz, double r, int n, int m, std::uint32_t colour,
                             std::uint8_t alpha, int shininess, const MaterialColour* ambient,
                             const MaterialColour* diffuse, const MaterialColour* specular,
                             const MaterialColour* emission)
{
    // A single point per circle would make points 0 and j / points 0 / 0; fewer than two circles
    // enclose no band. The object is then left unchanged.
    if (n < 2 || m < 2) {
        return;
    }
    // Held as doubles so that circle / circles and j / points below are not integer divisions.
    const double circles = n - 1;
    const double points = m - 1;
    for (int i = 0; i + 1 < n; ++i) {
        tagPRIMITIVE& band = AddSmoothStrip(*this, alpha, shininess, ambient, diffuse, specular, emission);
        for (int j = 0; j < m; ++j) {
            const double theta = j * kTwoPi / points;
            // Lower then upper point, in the alternating order that a quad strip needs.
            // Neighbouring bands repeat their common circle with equal normals, so no edge shows
            // between them.
            for (const int circle : {i, i + 1}) {
                const WdGeVector3d d = SphereDirection(circle * std::numbers::pi / circles, theta);
                // The unit direction is also the normal, whatever the radius.
                band.AddVertexWithNormal(cx + r * d.x, cy + r * d.y, cz + r * d.z, d.x, d.y, d.z, colour,
                                         alpha, static_cast<float>(j / points),
                                         static_cast<float>(circle / circles));
            }
        }
    }
}

// Only the mantle is built, without end discs. The points start at +y and go round by +x, and the
// normals stay horizontal.
void tagOGLOBJECT::AddCylinder(double cx, double cy, double z, double r, double h, int m,
                               std::uint32_t colour, std::uint8_t alpha, int shininess,
                               const MaterialColour* ambient, const MaterialColour* diffuse,
                               const MaterialColour* specular, const MaterialColour* emission)
{
    if (m < 2) {
        return;
    }
    const double points = m - 1;
    tagPRIMITIVE& mantle = AddSmoothStrip(*this, alpha, shininess, ambient, diffuse, specular, emission);
    for (int j = 0; j < m; ++j) {
        const double theta = j * kTwoPi / points;
        const double sx = std::sin(theta);
        const double sy = std::cos(theta);
        const auto st = static_cast<float>(j / points);
        for (const double height : {z, z + h}) {
            mantle.AddVertexWithNormal(cx + r * sx, cy + r * sy, height, sx, sy, 0, colour, alpha, st, st);
        }
    }
}

void tagOGLOBJECT::AddStackedCylinders(double cx, double cy, double z, double r, double h, int m, int k,
                                       std::uint32_t colour, std::uint8_t alpha, int shininess,
                                       const MaterialColour* ambient, const MaterialColour* diffuse,
                                       const MaterialColour* specular, const MaterialColour* emission)
{
    // With h = 4 and k = 10 each piece is 0.4 high and piece 3 starts at z + 1.2. A k below 1 adds
    // nothing.
    for (int i = 0; i < k; ++i) {
        AddCylinder(cx, cy, z + i * h / k, r, h / k, m, colour, alpha, shininess, ambient, diffuse, specular,
                    emission);
    }
}

void AddTreeRing(COGLObjectsContainer& container, double cx, double cy, double z, int count, double radius)
{
    // Removing the old ring first lets a repeated call replace it rather than add a second one. A
    // count of 0 leaves an object without primitives.
    container.RemoveObjectsWithId(kTreeRingId);
    tagOGLOBJECT& trees = container.AddObject(kTreeRingId);
    if (radius <= 0) {
        radius = kDefaultRingRadius;
    }
    for (int i = 0; i < count; ++i) {
        // Divided by count, not count - 1, so the last tree does not fall on the first: four trees
        // stand at +y, +x, -y and -x.
        const double theta = i * kTwoPi / count;
        AddTree(trees, cx + radius * std::sin(theta), cy + radius * std::cos(theta), z);
    }
}
