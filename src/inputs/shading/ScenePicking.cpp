#include "shading/ScenePicking.h"

#include "ShadowGeometry.h"

#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace {

constexpr double kParallel = 1e-12;

/// The indices first, first + 1, ... of a face's corners.
std::vector<std::size_t> Indices(std::size_t first, std::size_t count)
{
    std::vector<std::size_t> indices(count);
    std::iota(indices.begin(), indices.end(), first);
    return indices;
}

/// The ray's distance to the planar face, or infinity when it misses it. Inside means an odd number
/// of edge crossings in the face's own plane coordinates.
double HitDistance(const std::vector<WdGeVector3d>& face, const WdGeVector3d& eye, const WdGeVector3d& ray)
{
    constexpr double kMiss = std::numeric_limits<double>::infinity();
    if (face.size() < 3)
        return kMiss;
    const WdGeVector3d& origin = face.front();
    const WdGeVector3d u = face[1] - origin;
    const WdGeVector3d v = face[2] - origin;
    const WdGeVector3d n = u.Cross(v);
    const double area = n.Length();
    const double along = ray.Dot(n);
    if (area < kParallel || std::abs(along) < kParallel * area)
        return kMiss; // a degenerate corner, or a ray along the face
    const double t = (origin - eye).Dot(n) / along;
    if (t <= 0)
        return kMiss;
    const WdGeVector3d hit = eye + t * ray - origin;
    const double x = hit.Dot(u);
    const double y = hit.Dot(v);
    bool inside = false;
    for (std::size_t i = 0, j = face.size() - 1; i < face.size(); j = i++) {
        const WdGeVector3d a = face[i] - origin;
        const WdGeVector3d b = face[j] - origin;
        const double ay = a.Dot(v), by = b.Dot(v), ax = a.Dot(u), bx = b.Dot(u);
        if ((ay > y) != (by > y) && x < (bx - ax) * (y - ay) / (by - ay) + ax)
            inside = !inside;
    }
    return inside ? t : kMiss;
}

/// The vertex indices of each face of a primitive as OpenGL fills it.
template <class Visit> void ForEachFace(const tagPRIMITIVE& primitive, Visit visit)
{
    const std::size_t count = primitive.vertices.size();
    switch (primitive.mode) {
    case kModePolygon:
        return visit(Indices(0, count));
    case kModeTriangles:
    case kModeQuads: {
        const std::size_t size = primitive.mode == kModeQuads ? 4 : 3;
        for (std::size_t first = 0; first + size <= count; first += size)
            visit(Indices(first, size));
        return;
    }
    case kModeQuadStrip:
        for (std::size_t i = 0; i + 3 < count; i += 2)
            visit({i, i + 1, i + 3, i + 2});
        return;
    default:
        return; // points and lines cover nothing
    }
}

} // namespace

// The nearest face of every visible body decides: a tree, a wall or the ground in front of an
// element hides it, as it does on the screen.
int NearestElementOnRay(const CEnvironment& scene, const WdGeVector3d& eye, const WdGeVector3d& direction)
{
    const COGLObjectsContainer& bodies = scene.GetBodies();
    double nearest = std::numeric_limits<double>::infinity();
    int hit = 0;
    std::vector<WdGeVector3d> corners;
    for (std::size_t i = 0; i < bodies.GetCount(); ++i) {
        const tagOGLOBJECT& body = bodies.GetAt(i);
        if (!body.visible)
            continue;
        for (const auto& primitive : body.primitives) {
            tagPRIMITIVE placed;
            placed.CopyFrom(*primitive);
            ApplyManipulations(placed, body.manipulations);
            ForEachFace(placed, [&](const std::vector<std::size_t>& face) {
                corners.clear();
                for (std::size_t index : face)
                    corners.push_back(placed.vertices[index].position);
                if (const double t = HitDistance(corners, eye, direction); t < nearest) {
                    nearest = t;
                    hit = body.id;
                }
            });
        }
    }
    return hit >= kFirstShadingBodyId && hit <= kLastRevealFaceId ? hit : 0;
}
