/*
 * Holds the scene as a tree: a container owns objects, an object owns primitives and a list of
 * translations and rotations, and a primitive owns its vertices and material. Callers take a
 * reference from AddObject, then from AddPrimitive, and fill it with vertices; objects and
 * primitives sit behind pointers, so those references outlast later additions. Vertices are stored
 * by value, so a reference to one does not. Objects are selected and removed by id, and an id may
 * belong to several objects. The point-in-face test flattens a face to two coordinates and counts
 * crossings of its outline.
 */
#include "SceneObjects.h"

#include "ShadowGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr double kSamePlaneTolerance = 1e-9;
constexpr double kCrossingTolerance = 1e-6;
constexpr int kLargestId = 2147483647;

// Visits every match, not just the first, since ids may repeat. The change is a plain function
// pointer, so a lambda passed for it cannot capture anything.
template <class Predicate>
void ForEachMatching(const std::vector<std::unique_ptr<tagOGLOBJECT>>& objects, Predicate&& matches,
                     void (*change)(tagOGLOBJECT&))
{
    for (const auto& object : objects) {
        if (matches(*object)) {
            change(*object);
        }
    }
}

/// The two coordinates of a point in the coordinate plane that a face lies in.
struct PlaneAxes
{
    // -1 means that no common plane was found.
    int first = -1;
    int second = -1;
};

double Component(const WdGeVector3d& v, int axis)
{
    // Any axis other than 0 or 1 yields z, even -1, so ContainsPoint must check the axes before it
    // calls Flat.
    return axis == 0 ? v.x : (axis == 1 ? v.y : v.z);
}

// Drops the first coordinate, tried in the order x, y, z, in which the point agrees with the
// face's first vertex. For the point (3, 0, 1) and the vertex (0, 0, 0) that is y, which leaves x
// and z.
PlaneAxes FindPlaneAxes(const WdGeVector3d& point, const WdGeVector3d& first)
{
    if (std::abs(point.x - first.x) < kSamePlaneTolerance) {
        return {1, 2};
    }
    if (std::abs(point.y - first.y) < kSamePlaneTolerance) {
        return {0, 2};
    }
    if (std::abs(point.z - first.z) < kSamePlaneTolerance) {
        return {0, 1};
    }
    return {};
}

WdGeVector3d Flat(const WdGeVector3d& v, PlaneAxes axes)
{
    return {Component(v, axes.first), Component(v, axes.second), 0.0};
}

} // namespace

// Changes only what is given: a shininess below 0, a shade of 0 or a null colour keeps the present
// value. Blending is switched on by an alpha below 255 but never off again by 255.
void tagPRIMITIVE::SetMaterial(int alpha, int shininessValue, std::uint32_t shade,
                               const MaterialColour* ambientColour, const MaterialColour* diffuseColour,
                               const MaterialColour* specularColour, const MaterialColour* emissionColour)
{
    if (alpha < 255) {
        blend = 1;
    }
    if (shininessValue > -1) {
        shininess = shininessValue;
    }
    if (shade != 0) {
        shadeModel = shade;
    }
    const std::array<std::pair<MaterialColour*, const MaterialColour*>, 4> colours = {
        {{&ambient, ambientColour},
         {&diffuse, diffuseColour},
         {&specular, specularColour},
         {&emission, emissionColour}}};
    for (const auto& [target, source] : colours) {
        if (source != nullptr) {
            *target = *source;
        }
    }
}

void tagPRIMITIVE::CopyMaterial(const tagPRIMITIVE& other)
{
    // The mode is copied too, so vertices already here are grouped by the other primitive's mode
    // from now on.
    mode = other.mode;
    blend = other.blend;
    shininess = other.shininess;
    shadeModel = other.shadeModel;
    ambient = other.ambient;
    diffuse = other.diffuse;
    specular = other.specular;
    emission = other.emission;
}

void tagPRIMITIVE::CopyFrom(const tagPRIMITIVE& other)
{
    vertices = other.vertices;
    CopyMaterial(other);
}

void tagPRIMITIVE::AppendVertices(const tagPRIMITIVE& other)
{
    // Neither mode nor material is taken over, so both lists should be grouped alike. The other
    // primitive must not be this one, as a vector cannot insert a range of itself.
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
}

tagVERTEX& tagPRIMITIVE::AddVertex()
{
    // The reference holds only until the next vertex is added, which may move the whole vector.
    return vertices.emplace_back();
}

tagVERTEX& tagPRIMITIVE::AddVertexCopy(const tagVERTEX& vertex)
{
    return vertices.emplace_back(vertex);
}

tagVERTEX& tagPRIMITIVE::AddVertexAt(double x, double y, double z, std::uint32_t colour, std::uint8_t alpha,
                                     float s, float t)
{
    // The position serves as the normal, which points outwards for a shape around the origin and
    // is not scaled to length 1.
    return AddVertexWithNormal(x, y, z, x, y, z, colour, alpha, s, t);
}

tagVERTEX& tagPRIMITIVE::AddVertexWithNormal(double x, double y, double z, double nx, double ny, double nz,
                                             std::uint32_t colour, std::uint8_t alpha, float s, float t)
{
    tagVERTEX& vertex = AddVertex();
    vertex.position.Set(x, y, z);
    vertex.normal.Set(nx, ny, nz);
    vertex.colour = colour;
    vertex.alpha = alpha;
    vertex.s = s;
    vertex.t = t;
    return vertex;
}

int tagPRIMITIVE::FindVertex(const WdGeVector3d& position, double tolerance) const
{
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        if (vertices[i].position.IsEqual(position, tolerance)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Draws a line from the point to a spot outside the face; an odd number of outline crossings means
// inside. In the square 0..2, the line from (0.5, 1) to (3, 3) crosses only the top edge, so the
// point is inside; from (-1, 1) it crosses the left and top edges, so it is outside.
bool tagPRIMITIVE::ContainsPoint(const WdGeVector3d& point, bool inclusive) const
{
    // Strips and lines are refused because NextVertexIndex has no outline for them.
    const bool area = mode == kModeTriangles || mode == kModeQuads || mode == kModePolygon;
    if (!area || vertices.size() < 3) {
        return false;
    }
    const PlaneAxes axes = FindPlaneAxes(point, vertices.front().position);
    if (axes.first < 0) {
        return false;
    }
    double farFirst = -std::numeric_limits<float>::max();
    double farSecond = -std::numeric_limits<float>::max();
    for (const tagVERTEX& vertex : vertices) {
        farFirst = std::max(farFirst, Component(vertex.position, axes.first));
        farSecond = std::max(farSecond, Component(vertex.position, axes.second));
    }
    const WdGeVector3d from = Flat(point, axes);
    // One unit beyond the largest coordinate both ways, so the line surely ends outside.
    const WdGeVector3d to(farFirst + 1.0, farSecond + 1.0, 0.0);
    const int count = static_cast<int>(vertices.size());
    int crossings = 0;
    for (int i = 0; i < count; ++i) {
        const int next = NextVertexIndex(mode, i, count);
        // An incomplete last group would lead past the end: with six vertices as quads, vertex 5
        // asks for vertex 6.
        if (next >= count) {
            break;
        }
        double t = 0;
        double u = 0;
        if (SegmentIntersection2D(Flat(vertices[i].position, axes), Flat(vertices[next].position, axes), from,
                                  to, t, u, inclusive, kCrossingTolerance)) {
            // Crossings of all groups are summed. An edge shared by two quads counts twice and
            // leaves the parity as it was.
            ++crossings;
        }
    }
    return crossings % 2 == 1;
}

// Closes each group on its own first vertex: as quads 3 leads to 0 and 7 to 4, as triangles 5
// leads to 3. Only the polygon uses count, so for the others the result can reach count and the
// caller must check it.
int NextVertexIndex(std::uint32_t mode, int i, int count)
{
    switch (mode) {
    case kModeTriangles:
        return (i + 1) % 3 == 0 ? i - 2 : i + 1;
    case kModeQuads:
        return (i + 1) % 4 == 0 ? i - 3 : i + 1;
    case kModePolygon:
        return i + 1 == count ? 0 : i + 1;
    default:
        return 0;
    }
}

// Id and selection stay, and by default the placement too, so the object can be refilled where it
// stands. References to its primitives end here.
void tagOGLOBJECT::Clear(bool alsoManipulations)
{
    while (!primitives.empty()) {
        primitives.pop_back();
    }
    if (alsoManipulations) {
        manipulations.clear();
    }
}

tagPRIMITIVE& tagOGLOBJECT::AddPrimitive(std::uint32_t mode)
{
    auto& primitive = primitives.emplace_back(std::make_unique<tagPRIMITIVE>());
    primitive->mode = mode;
    return *primitive;
}

tagPRIMITIVE& tagOGLOBJECT::InsertPrimitiveCopy(const tagPRIMITIVE& primitive, int index)
{
    // Copied before the insertion, so the source may be one of this object's own primitives.
    auto copy = std::make_unique<tagPRIMITIVE>();
    copy->CopyFrom(primitive);
    // Any index outside the list appends: with three primitives, 1 inserts before the second,
    // while -1 and 3 both add at the end.
    if (index < 0 || static_cast<std::size_t>(index) >= primitives.size()) {
        return *primitives.emplace_back(std::move(copy));
    }
    return **primitives.insert(primitives.begin() + index, std::move(copy));
}

bool tagOGLOBJECT::RemovePrimitiveAt(int index)
{
    // Tested before the cast, which would turn a negative index into a huge one and report false
    // instead of throwing.
    if (index < 0) {
        throw std::invalid_argument("negative primitive index");
    }
    if (static_cast<std::size_t>(index) >= primitives.size()) {
        return false;
    }
    primitives.erase(primitives.begin() + index);
    return true;
}

void tagOGLOBJECT::AddTranslate(double x, double y, double z)
{
    // Only recorded in the list, in call order; the vertices keep their coordinates.
    manipulations.push_back({tagMXMANIP::kTranslate, {x, y, z}, 0.0});
}

void tagOGLOBJECT::AddRotate(double angleDegrees, double x, double y, double z)
{
    manipulations.push_back({tagMXMANIP::kRotate, {x, y, z}, angleDegrees});
}

void tagOGLOBJECT::SetManipulationAt(int index, const tagMXMANIP& manipulation)
{
    if (index < 0) {
        throw std::invalid_argument("negative manipulation index");
    }
    if (manipulations.size() <= static_cast<std::size_t>(index)) {
        // Gaps are filled with default entries: setting index 3 in a list of one makes it four
        // long, with 1 and 2 at their defaults.
        manipulations.resize(static_cast<std::size_t>(index) + 1);
    }
    manipulations[static_cast<std::size_t>(index)] = manipulation;
}

tagOGLOBJECT& COGLObjectsContainer::AddObject(int id)
{
    auto& object = m_objects.emplace_back(std::make_unique<tagOGLOBJECT>());
    const int before = static_cast<int>(m_objects.size()) - 1;
    // An id of 0 asks for a number counted down from the largest int: with three objects present
    // the new one gets 2147483644. The very first object keeps 0. Other ids are taken as given,
    // without a check for duplicates.
    object->id = (id == 0 && before > 0) ? kLargestId - before : id;
    return *object;
}

// Returns the earliest added of several matches, or null. The container keeps ownership, so the
// pointer ends with the object's removal.
tagOGLOBJECT* COGLObjectsContainer::FindObject(int id) const
{
    for (const auto& object : m_objects) {
        if (object->id == id) {
            return object.get();
        }
    }
    return nullptr;
}

tagOGLOBJECT* COGLObjectsContainer::FindFirstSelected() const
{
    for (const auto& object : m_objects) {
        if (object->selected != 0) {
            return object.get();
        }
    }
    return nullptr;
}

void COGLObjectsContainer::Select(int id)
{
    ForEachMatching(
        m_objects, [id](const tagOGLOBJECT& o) { return o.id == id; },
        [](tagOGLOBJECT& o) { o.selected = 1; });
}

void COGLObjectsContainer::Deselect(int id)
{
    ForEachMatching(
        m_objects, [id](const tagOGLOBJECT& o) { return o.id == id; },
        [](tagOGLOBJECT& o) { o.selected = 0; });
}

void COGLObjectsContainer::ToggleSelection(int id)
{
    ForEachMatching(
        m_objects, [id](const tagOGLOBJECT& o) { return o.id == id; },
        [](tagOGLOBJECT& o) { o.selected = o.selected != 0 ? 0 : 1; });
}

void COGLObjectsContainer::DeselectAllExcept(int id)
{
    // Any negative id matches every object and so clears the whole selection. The excepted object
    // keeps its state; it is not selected by this.
    ForEachMatching(
        m_objects, [id](const tagOGLOBJECT& o) { return id <= -1 || o.id != id; },
        [](tagOGLOBJECT& o) { o.selected = 0; });
}

void COGLObjectsContainer::RemoveObjectsWithId(int id)
{
    RemoveObjectsInRange(id, id);
}

void COGLObjectsContainer::RemoveObjectsInRange(int low, int high)
{
    // Both bounds are included, the remaining objects keep their order, and low above high removes
    // nothing.
    std::erase_if(m_objects, [low, high](const auto& o) { return o->id >= low && o->id <= high; });
}

void COGLObjectsContainer::RemoveAt(std::size_t index)
{
    // The index must be below the number of objects; unlike RemovePrimitiveAt, nothing is checked
    // here.
    m_objects.erase(m_objects.begin() + static_cast<std::ptrdiff_t>(index));
}
