/*
 * Turns flat-faced bodies into shadow polygons on a window pane and makes their areas add up
 * without counting overlaps twice. For one body the steps run in a fixed order: split into polygon
 * faces, apply the manipulations, keep the lit faces, clip them at the pane's plane, project them
 * along the ray, merge them into one outline and clip that to the pane. Merging, clipping to the
 * pane and cutting happen in 2-D coordinates of a PlaneFrame, and the results are stored back as
 * 3-D vertices. Once all bodies are done, overlapping outlines are cut against each other and the
 * doubly covered pieces removed. The 2-D steps rely on convex polygons.
 */
#include "ShadowGeometry.h"

#include "math/VectorGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr double kPlaneTolerance = 1e-7;     ///< m, side of the pane's plane and parallel edges
constexpr double kSideTolerance = 1e-9;      ///< m, a corner this close to a cutting line lies on it
constexpr double kShortestLine = 1e-9;       ///< m, shorter edges give no cutting line
constexpr double kSmallestPieceArea = 1e-12; ///< m², pieces of a cut below this are not kept apart
constexpr std::uint32_t kShadowColour = 0x323232;
constexpr std::uint8_t kShadowAlpha = 150;

/// A point in a plane's own coordinates.
struct Point2
{
    double x = 0;
    double y = 0;
};
using Polygon2 = std::vector<Point2>;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// For (0,0), (1,0), (0,1) it is 1. Divided by the length of o-a it is the distance of b from that
// line.
double Cross(const Point2& o, const Point2& a, const Point2& b)
{
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Positive for counter-clockwise corners, negative for clockwise ones; CounterClockwise depends on
// this sign. The unit square gives 1, an empty polygon 0.
double SignedArea(const Polygon2& polygon)
{
    double sum = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point2& a = polygon[i];
        const Point2& b = polygon[(i + 1) % polygon.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return sum / 2;
}

/// Right-handed axes of a plane: e1 x e2 = normal.
struct PlaneFrame
{
    WdGeVector3d origin;
    WdGeVector3d e1;
    WdGeVector3d e2;

    // The normal need not have unit length, but it must not be zero. For the normal (0,-1,0) of a
    // south wall, e1 becomes (1,0,0), east, and e2 (0,0,1), up.
    PlaneFrame(const WdGeVector3d& point, const WdGeVector3d& normal) : origin(point)
    {
        const WdGeVector3d n = normal.GetNormalized();
        // Near a vertical normal the cross product with z would shrink towards zero and leave e1
        // without a clear direction, so x takes its place.
        const WdGeVector3d helper = std::abs(n.z) < 0.9 ? WdGeVector3d(0, 0, 1) : WdGeVector3d(1, 0, 0);
        e1 = helper.Cross(n).GetNormalized();
        e2 = n.Cross(e1);
    }

    // Any offset along the normal is dropped, so ToSpace returns the same point only for points in
    // the plane.
    Point2 ToPlane(const WdGeVector3d& p) const { return {(p - origin).Dot(e1), (p - origin).Dot(e2)}; }
    WdGeVector3d ToSpace(const Point2& p) const { return origin + e1 * p.x + e2 * p.y; }

    Polygon2 ToPlane(const tagPRIMITIVE& primitive) const
    {
        Polygon2 points;
        for (const tagVERTEX& v : primitive.vertices) {
            points.push_back(ToPlane(v.position));
        }
        return points;
    }

    /// The points as the vertices of the primitive, with the attributes of its first vertex.
    void Store(const Polygon2& points, tagPRIMITIVE& primitive) const
    {
        // Copied by value because the clear below destroys the vertex it comes from.
        const tagVERTEX pattern = primitive.vertices.empty() ? tagVERTEX() : primitive.vertices.front();
        primitive.vertices.clear();
        for (const Point2& p : points) {
            primitive.AddVertexCopy(pattern).position = ToSpace(p);
        }
    }
};

bool SamePoint(const Point2& a, const Point2& b)
{
    return std::abs(a.x - b.x) <= kSideTolerance && std::abs(a.y - b.y) <= kSideTolerance;
}

/// A corner that repeats its predecessor would give a cutting line of no direction.
Polygon2 WithoutRepeatedCorners(const Polygon2& polygon)
{
    Polygon2 corners;
    for (const Point2& p : polygon) {
        if (corners.empty() || !SamePoint(corners.back(), p)) {
            corners.push_back(p);
        }
    }
    // The polygon is closed implicitly, so a last corner equal to the first is a repeat as well.
    while (corners.size() > 1 && SamePoint(corners.front(), corners.back())) {
        corners.pop_back();
    }
    return corners;
}

/// The part of a polygon left of the directed line a -> b (on it counts as left).
Polygon2 KeepLeftOf(const Polygon2& polygon, const Point2& a, const Point2& b)
{
    // Walks the edges p to q, keeping corners on the left and adding a point where an edge changes
    // sides. The order of the corners is preserved; a polygon wholly on the right comes back
    // empty.
    Polygon2 kept;
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    if (length <= kShortestLine) {
        return polygon;
    }
    // Dividing by the length turns the cross product into metres, so the tolerance means the same
    // for short and long cutting lines.
    auto side = [&](const Point2& p) { return Cross(a, b, p) / length; };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Point2& p = polygon[i];
        const Point2& q = polygon[(i + 1) % polygon.size()];
        const double sp = side(p);
        const double sq = side(q);
        if (sp >= -kSideTolerance) {
            kept.push_back(p);
        }
        // Both ends must be clearly off the line. A corner on it has already been kept and would
        // otherwise be doubled by a crossing at the same place.
        if ((sp > kSideTolerance && sq < -kSideTolerance) || (sp < -kSideTolerance && sq > kSideTolerance)) {
            // With p 0.3 m left and q 0.1 m right of the line, t = 0.3 / 0.4 = 0.75 of the way to
            // q. The signs differ here, so the divisor cannot be zero.
            const double t = sp / (sp - sq);
            kept.push_back({p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)});
        }
    }
    return WithoutRepeatedCorners(kept);
}

Polygon2 CounterClockwise(Polygon2 polygon)
{
    if (SignedArea(polygon) < 0) {
        std::reverse(polygon.begin(), polygon.end());
    }
    return polygon;
}

// Builds the lower chain from left to right, then the upper chain back, dropping every point that
// makes no left turn. The result is counter-clockwise: the corners of a square plus its centre
// give just the four corners. Points all on one line leave two, which CastShadow then rejects as
// an outline.
Polygon2 ConvexHull(Polygon2 points)
{
    std::sort(points.begin(), points.end(),
              [](const Point2& a, const Point2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (points.size() < 3) {
        return points;
    }
    Polygon2 hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    // The rightmost point already ends the lower chain, so the walk back starts at the one before
    // it. The bound in lower keeps this pass from popping corners of the finished chain.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) {
            --k;
        }
        hull[k++] = points[i];
    }
    // The walk back ends on the starting point, which is dropped as a repeat.
    hull.resize(k - 1);
    return hull;
}

// Points on the boundary count as inside. A polygon without corners would contain everything, so
// the caller checks for at least three first.
bool InsideConvex(const Polygon2& convex, const Point2& p)
{
    const Polygon2 ccw = CounterClockwise(convex);
    for (std::size_t i = 0; i < ccw.size(); ++i) {
        const Point2& a = ccw[i];
        const Point2& b = ccw[(i + 1) % ccw.size()];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length > kShortestLine && Cross(a, b, p) / length < -kSideTolerance) {
            return false;
        }
    }
    return true;
}

// For a convex polygon this mean lies inside it, which lets it stand for the whole piece in
// RemoveCoveredPieces.
Point2 MeanOfCorners(const Polygon2& polygon)
{
    Point2 mean;
    for (const Point2& p : polygon) {
        mean.x += p.x / static_cast<double>(polygon.size());
        mean.y += p.y / static_cast<double>(polygon.size());
    }
    return mean;
}

/// Newell's vector of a face: its normal times twice its area.
WdGeVector3d AreaVector(const std::vector<tagVERTEX>& vertices, std::size_t first, std::size_t count)
{
    WdGeVector3d sum;
    for (std::size_t i = 0; i < count; ++i) {
        const WdGeVector3d& a = vertices[first + i].position;
        const WdGeVector3d& b = vertices[first + (i + 1) % count].position;
        sum += a.Cross(b);
    }
    return sum;
}

// Vertices per face, or 0 for modes that are not cut into faces here. Strips and fans therefore
// have no area and cast no shadow.
std::size_t FaceSize(std::uint32_t mode, std::size_t count)
{
    switch (mode) {
    case kModeTriangles:
        return 3;
    case kModeQuads:
        return 4;
    case kModePolygon:
        return count;
    default:
        return 0;
    }
}

/// The plane of a container's shadows: the first primitive with an area.
const tagPRIMITIVE* ReferencePolygon(const COGLObjectsContainer& shadows)
{
    for (std::size_t i = 0; i < shadows.GetCount(); ++i) {
        for (const auto& primitive : shadows.GetAt(i).primitives) {
            if (primitive->vertices.size() > 2 && PrimitiveArea(*primitive) > 1e-5) {
                return primitive.get();
            }
        }
    }
    return nullptr;
}

PlaneFrame FrameOf(const tagPRIMITIVE& polygon)
{
    const WdGeVector3d normal = AreaVector(polygon.vertices, 0, polygon.vertices.size());
    return PlaneFrame(polygon.vertices.front().position, normal);
}

struct Box2
{
    // The limits start inside out so that the first point sets all four. A box without points
    // overlaps nothing.
    double left = std::numeric_limits<double>::max();
    double right = -std::numeric_limits<double>::max();
    double bottom = std::numeric_limits<double>::max();
    double top = -std::numeric_limits<double>::max();

    void Add(const Polygon2& polygon)
    {
        for (const Point2& p : polygon) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
    }
    bool Overlaps(const Box2& other) const
    {
        // Boxes that merely touch count as overlapping; that costs some extra cutting attempts but
        // changes no area.
        return right >= other.left && left <= other.right && top >= other.bottom && bottom <= other.top;
    }
};

Box2 BoxOf(const tagOGLOBJECT& object, const PlaneFrame& frame)
{
    Box2 box;
    for (const auto& primitive : object.primitives) {
        box.Add(frame.ToPlane(*primitive));
    }
    return box;
}

/// Cuts each primitive of the object by the line into its two sides where both keep an area.
void SplitObjectByLine(const Point2& a, const Point2& b, tagOGLOBJECT& object, const PlaneFrame& frame)
{
    for (std::size_t k = 0; k < object.primitives.size(); ++k) {
        const Polygon2 piece = frame.ToPlane(*object.primitives[k]);
        const Polygon2 left = KeepLeftOf(piece, a, b);
        const Polygon2 right = KeepLeftOf(piece, b, a);
        // A line that only touches the piece or shaves off a sliver leaves it whole.
        if (left.size() < 3 || right.size() < 3 || std::abs(SignedArea(left)) < kSmallestPieceArea ||
            std::abs(SignedArea(right)) < kSmallestPieceArea) {
            continue;
        }
        tagPRIMITIVE second;
        second.CopyFrom(*object.primitives[k]);
        frame.Store(left, *object.primitives[k]);
        frame.Store(right, second);
        object.InsertPrimitiveCopy(second, static_cast<int>(k + 1));
        // Steps over the half just inserted, which lies wholly on one side of this line.
        ++k;
    }
}

} // namespace

// The order matters: (1,0,0) shifted by (1,0,0) and then turned 180 degrees about z ends at
// (-2,0,0), while turning first ends at the origin. Only rotations change the normals.
void ApplyManipulations(tagPRIMITIVE& primitive, const std::vector<tagMXMANIP>& manipulations)
{
    for (const tagMXMANIP& m : manipulations) {
        for (tagVERTEX& v : primitive.vertices) {
            if (m.kind == tagMXMANIP::kScale) {
                v.position.MultiplyComponents(m.vector);
            } else if (m.kind == tagMXMANIP::kTranslate) {
                v.position += m.vector;
            } else if (m.kind == tagMXMANIP::kRotate) {
                v.position.RotateAboutAxis(m.angle / kDegrees, m.vector);
                v.normal.RotateAboutAxis(m.angle / kDegrees, m.vector);
            }
        }
    }
}

// The angle is in radians here, unlike that of a tagMXMANIP.
void RotatePrimitive(tagPRIMITIVE& primitive, const WdGeVector3d& axis, double angle)
{
    for (tagVERTEX& v : primitive.vertices) {
        v.position.RotateAboutAxis(angle, axis);
        v.normal.RotateAboutAxis(angle, axis);
    }
}

// u and v are plain edge vectors, neither of unit length nor at right angles; n follows the
// winding of the first three vertices. On false the outputs are untouched.
bool GetPlaneBasis(const tagPRIMITIVE& primitive, WdGeVector3d& u, WdGeVector3d& v, WdGeVector3d& n)
{
    if (primitive.vertices.size() < 3) {
        return false;
    }
    u = primitive.vertices[1].position - primitive.vertices[0].position;
    v = primitive.vertices[2].position - primitive.vertices[0].position;
    n = u.Cross(v).GetNormalized();
    return true;
}

// The ray points from the sun towards the scene, so a lit face has its normal more than 90 degrees
// away from it: a ray straight down on an upward face gives 180. Edge-on faces are not lit.
bool FacesSun(const tagPRIMITIVE& face, const WdGeVector3d& sunRay)
{
    return face.vertices.size() >= 3 && sunRay.AngleTo(face.vertices.front().normal) * kDegrees > 90.0;
}

// Appends to the object without clearing it. Vertices that do not fill a last face are dropped:
// ten vertices of quads give two faces.
void SplitIntoObjectPolygons(const tagPRIMITIVE& primitive, tagOGLOBJECT& object)
{
    const std::size_t size = FaceSize(primitive.mode, primitive.vertices.size());
    if (size < 3) {
        return;
    }
    for (std::size_t first = 0; first + size <= primitive.vertices.size(); first += size) {
        tagPRIMITIVE& face = object.AddPrimitive(kModePolygon);
        face.CopyMaterial(primitive);
        // CopyMaterial has also brought over the source's mode, which no longer fits a single
        // face.
        face.mode = kModePolygon;
        face.vertices.assign(primitive.vertices.begin() + static_cast<std::ptrdiff_t>(first),
                             primitive.vertices.begin() + static_cast<std::ptrdiff_t>(first + size));
    }
}

double PrimitiveArea(const tagPRIMITIVE& primitive)
{
    const std::size_t size = FaceSize(primitive.mode, primitive.vertices.size());
    if (size < 3) {
        return 0.0;
    }
    double area = 0;
    for (std::size_t first = 0; first + size <= primitive.vertices.size(); first += size) {
        area += AreaVector(primitive.vertices, first, size).Length() / 2;
    }
    return area;
}

double ObjectArea(const tagOGLOBJECT& object)
{
    double area = 0;
    for (const auto& primitive : object.primitives) {
        area += PrimitiveArea(*primitive);
    }
    return area;
}

// Solves p1 + t(p2 - p1) = p3 + u(p4 - p3) in x and y; z is ignored. Segments (0,0)-(2,0) and
// (1,-1)-(1,1) give t = u = 0.5. For parallel segments t and u stay unset; otherwise they are set
// even when the crossing lies outside the segments.
bool SegmentIntersection2D(const WdGeVector3d& p1, const WdGeVector3d& p2, const WdGeVector3d& p3,
                           const WdGeVector3d& p4, double& t, double& u, bool inclusive, double tol)
{
    const double d = (p3.y - p4.y) * (p2.x - p1.x) - (p2.y - p1.y) * (p3.x - p4.x);
    if (std::abs(d) < tol) {
        return false;
    }
    t = ((p3.y - p4.y) * (p3.x - p1.x) - (p3.y - p1.y) * (p3.x - p4.x)) / d;
    u = ((p3.y - p1.y) * (p2.x - p1.x) - (p2.y - p1.y) * (p3.x - p1.x)) / d;
    if (inclusive) {
        // The tolerance applies to fractions of the segments' lengths here. Inclusive accepts
        // meetings at the end points, the other case excludes them.
        return -tol <= t && t <= 1 + tol && -tol <= u && u <= 1 + tol;
    }
    return tol < t && t < 1 - tol && tol < u && u < 1 - tol;
}

// Keeps the part on the side the window's normal points to. A face wholly behind ends up without
// vertices and so yields no shadow.
void ClipByPlane(tagPRIMITIVE& face, const tagPRIMITIVE& window)
{
    if (window.vertices.empty()) {
        return;
    }
    const WdGeVector3d& p0 = window.vertices.front().position;
    const WdGeVector3d& n = window.vertices.front().normal;
    std::vector<tagVERTEX> kept;
    const std::size_t count = face.vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        const tagVERTEX& a = face.vertices[i];
        const tagVERTEX& b = face.vertices[(i + 1) % count];
        const double sa = n.Dot(a.position - p0);
        const double sb = n.Dot(b.position - p0);
        if (sa >= -kPlaneTolerance) {
            kept.push_back(a);
        }
        // A corner within the tolerance of the plane is kept as it is and needs no crossing.
        const bool crosses = (sa > kPlaneTolerance && sb < -kPlaneTolerance) ||
                             (sa < -kPlaneTolerance && sb > kPlaneTolerance);
        WdGeVector3d crossing;
        if (crosses &&
            IntersectLinePlane(a.position, b.position - a.position, p0, n, crossing, kPlaneTolerance)) {
            tagVERTEX& x = kept.emplace_back();
            x.position = crossing;
            // Only position and normal are set; ProjectOntoPlane gives the shadow's vertices their
            // own colour.
            x.normal = a.normal;
        }
    }
    // Replaced only after the loop, which still reads the original corners.
    face.vertices = std::move(kept);
}

// Appends to the shadow, so the caller clears it first. For a pane in the plane y = 0 with normal
// (0,-1,0), the point (0,-1,3) and the ray (0,1,-1) give (0,0,2).
void ProjectOntoPlane(const tagPRIMITIVE& face, const WdGeVector3d& sunRay, tagPRIMITIVE& shadow,
                      const tagPRIMITIVE& window)
{
    shadow.mode = kModePolygon;
    if (window.vertices.size() < 3) {
        return;
    }
    const WdGeVector3d& p0 = window.vertices.front().position;
    const WdGeVector3d& n = window.vertices.front().normal;
    // The pane itself is turned away from the sun, so nothing can fall on it.
    if (n.AngleTo(sunRay) * kDegrees < 90.0) {
        return;
    }
    for (const tagVERTEX& v : face.vertices) {
        WdGeVector3d point;
        if (IntersectLinePlane(v.position, sunRay, p0, n, point, std::numeric_limits<double>::epsilon())) {
            tagVERTEX& s = shadow.AddVertex();
            s.position = point;
            // MergeObjectFaces takes the plane of its frame from this normal.
            s.normal = n;
            s.colour = kShadowColour;
            s.alpha = kShadowAlpha;
        }
    }
}

// The outline is the convex hull of all projected corners, which is the true shadow of a convex
// body; gaps in any other shape are filled. The output must not be one of the object's own
// primitives, as it is cleared first.
void MergeObjectFaces(const tagOGLOBJECT& object, tagPRIMITIVE& out)
{
    out.vertices.clear();
    if (object.primitives.empty() || object.primitives.front()->vertices.empty()) {
        return;
    }
    const tagPRIMITIVE& first = *object.primitives.front();
    const PlaneFrame frame(first.vertices.front().position, first.vertices.front().normal);
    Polygon2 corners;
    for (const auto& primitive : object.primitives) {
        const Polygon2 points = frame.ToPlane(*primitive);
        corners.insert(corners.end(), points.begin(), points.end());
    }
    out.CopyMaterial(first);
    out.mode = kModePolygon;
    // Gives Store a vertex to take colour, alpha and normal from; the hull's corners replace it.
    out.AddVertexCopy(first.vertices.front());
    frame.Store(ConvexHull(corners), out);
}

// Cuts the polygon by each pane edge in turn, which needs a convex pane. No overlap leaves the
// polygon without vertices.
void ClipToPolygon(tagPRIMITIVE& polygon, const tagPRIMITIVE& window)
{
    if (polygon.vertices.size() < 3 || window.vertices.size() < 3) {
        return;
    }
    const PlaneFrame frame(window.vertices.front().position, window.vertices.front().normal);
    // KeepLeftOf keeps the left side, and the inside is on the left only when the corners run
    // counter-clockwise.
    const Polygon2 pane = CounterClockwise(frame.ToPlane(window));
    Polygon2 clipped = frame.ToPlane(polygon);
    for (std::size_t i = 0; i < pane.size() && clipped.size() >= 3; ++i) {
        clipped = KeepLeftOf(clipped, pane[i], pane[(i + 1) % pane.size()]);
    }
    if (clipped.size() < 3) {
        clipped.clear();
    }
    frame.Store(clipped, polygon);
}

// Cuts each shadow along the edges of the later ones only. Take unit squares A at x 0 to 1 and B
// at x 0.5 to 1.5, side by side in the same row: B's left edge splits A into two halves, and its
// other edges cut nothing. B is still whole then, as its own turn comes later.
void SplitOverlappingShadows(COGLObjectsContainer& shadows)
{
    const tagPRIMITIVE* reference = ReferencePolygon(shadows);
    if (reference == nullptr || shadows.GetCount() < 2) {
        return;
    }
    // Holds copies of the plane's data, so it stays valid while the reference polygon itself is
    // being cut.
    const PlaneFrame frame = FrameOf(*reference);
    for (std::size_t i = 0; i < shadows.GetCount(); ++i) {
        for (std::size_t j = i + 1; j < shadows.GetCount(); ++j) {
            for (const auto& source : shadows.GetAt(j).primitives) {
                const Polygon2 edges = frame.ToPlane(*source);
                Box2 sourceBox;
                sourceBox.Add(edges);
                if (!sourceBox.Overlaps(BoxOf(shadows.GetAt(i), frame))) {
                    continue; // a shadow apart from this one cuts nothing
                }
                for (std::size_t e = 0; edges.size() >= 3 && e < edges.size(); ++e) {
                    SplitObjectByLine(edges[e], edges[(e + 1) % edges.size()], shadows.GetAt(i), frame);
                }
            }
        }
    }
}

// Of each overlap the last shadow keeps its share. In the example of the two squares, A's right
// half has its centre at (0.75, 0.5) inside B and goes, leaving 0.5 + 1 = 1.5 m².
void RemoveCoveredPieces(COGLObjectsContainer& shadows)
{
    const tagPRIMITIVE* reference = ReferencePolygon(shadows);
    if (reference == nullptr) {
        return;
    }
    const PlaneFrame frame = FrameOf(*reference);
    for (std::size_t i = 0; i < shadows.GetCount(); ++i) {
        auto covered = [&](const std::unique_ptr<tagPRIMITIVE>& piece) {
            if (piece->vertices.empty()) {
                return true;
            }
            const Point2 centre = MeanOfCorners(frame.ToPlane(*piece));
            // Looking only at later shadows keeps one of two identical ones; checked both ways,
            // they would remove each other. It also means that the list being erased from is never
            // read here.
            for (std::size_t j = i + 1; j < shadows.GetCount(); ++j) {
                for (const auto& cover : shadows.GetAt(j).primitives) {
                    if (cover->vertices.size() >= 3 && InsideConvex(frame.ToPlane(*cover), centre)) {
                        return true;
                    }
                }
            }
            return false;
        };
        std::erase_if(shadows.GetAt(i).primitives, covered);
    }
}
