#include "shading/ScenePicking.h"

#include "ShadowGeometry.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kParallel = 1e-12;

/// The ray's distance to the face, or infinity when it misses it. The face is planar; inside means
/// an odd number of edge crossings in the face's own plane coordinates.
double HitDistance(const tagPRIMITIVE& face, const WdGeVector3d& eye, const WdGeVector3d& ray)
{
    constexpr double kMiss = std::numeric_limits<double>::infinity();
    WdGeVector3d u, v, n;
    if (face.vertices.size() < 3 || !GetPlaneBasis(face, u, v, n))
        return kMiss;
    const double along = ray.Dot(n);
    if (std::abs(along) < kParallel)
        return kMiss;
    const double t = (face.vertices.front().position - eye).Dot(n) / along;
    if (t <= 0)
        return kMiss;
    const WdGeVector3d hit = eye + t * ray;
    const double x = (hit - face.vertices.front().position).Dot(u);
    const double y = (hit - face.vertices.front().position).Dot(v);
    bool inside = false;
    const std::size_t count = face.vertices.size();
    for (std::size_t i = 0, j = count - 1; i < count; j = i++) {
        const WdGeVector3d a = face.vertices[i].position - face.vertices.front().position;
        const WdGeVector3d b = face.vertices[j].position - face.vertices.front().position;
        const double ay = a.Dot(v), by = b.Dot(v), ax = a.Dot(u), bx = b.Dot(u);
        if ((ay > y) != (by > y) && x < (bx - ax) * (y - ay) / (by - ay) + ax)
            inside = !inside;
    }
    return inside ? t : kMiss;
}

} // namespace

int NearestElementOnRay(const CEnvironment& scene, const WdGeVector3d& eye, const WdGeVector3d& direction)
{
    const COGLObjectsContainer& bodies = scene.GetBodies();
    double nearest = std::numeric_limits<double>::infinity();
    int picked = 0;
    for (std::size_t i = 0; i < bodies.GetCount(); ++i) {
        const tagOGLOBJECT& body = bodies.GetAt(i);
        if (!body.visible || body.id < kFirstShadingBodyId || body.id > kLastRevealFaceId)
            continue;
        for (const auto& primitive : body.primitives) {
            tagPRIMITIVE face;
            face.CopyFrom(*primitive);
            ApplyManipulations(face, body.manipulations);
            if (const double t = HitDistance(face, eye, direction); t < nearest) {
                nearest = t;
                picked = body.id;
            }
        }
    }
    return picked;
}
