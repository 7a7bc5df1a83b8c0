#pragma once
// The bodies of a shaded window's 3-D model as plain data: vertices grouped into primitives of an
// OpenGL primitive mode with a material, primitives into objects with an id, a selection state and
// model manipulations, objects into owning containers. The shadow calculation computes with their
// coordinates in software; the 3-D view draws the same records. Lengths in m, scene frame x east,
// y north, z up. Colours are 0x00BBGGRR.

#include "math/Vector3d.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

/// The OpenGL primitive modes that the scene uses.
enum PrimitiveMode : std::uint32_t
{
    kModePoints = 0,
    kModeLines = 1,
    kModeLineStrip = 3,
    kModeTriangles = 4,
    kModeTriangleStrip = 5,
    kModeTriangleFan = 6,
    kModeQuads = 7,
    kModeQuadStrip = 8,
    kModePolygon = 9,
};

/// Shade models (GL_FLAT, GL_SMOOTH); 0 leaves the current one.
inline constexpr std::uint32_t kShadeFlat = 7424;
inline constexpr std::uint32_t kShadeSmooth = 7425;
inline constexpr std::uint32_t kDefaultGrey = 0x7F7F7F;

using MaterialColour = std::array<float, 4>; ///< r, g, b, a

struct tagVERTEX
{
    virtual ~tagVERTEX() = default;

    WdGeVector3d position;
    WdGeVector3d normal; ///< the shadow code reads a face's plane normal from its first vertex
    std::uint32_t colour = kDefaultGrey;
    std::uint8_t alpha = 255;
    std::uint8_t hasTextureCoordinates = 0;
    float s = 0.0f;
    float t = 0.0f;

    void Assign(const tagVERTEX& other) { *this = other; }
};

struct tagPRIMITIVE
{
    virtual ~tagPRIMITIVE() = default;

    std::vector<tagVERTEX> vertices; ///< in drawing order
    std::uint32_t mode = kModePoints;
    int blend = 0;
    int shininess = 0;
    std::uint32_t shadeModel = 0;
    MaterialColour ambient{0.2f, 0.2f, 0.2f, 1.0f};
    MaterialColour diffuse{0.8f, 0.8f, 0.8f, 1.0f};
    MaterialColour specular{0.0f, 0.0f, 0.0f, 1.0f};
    MaterialColour emission{0.0f, 0.0f, 0.0f, 1.0f};

    /// Alpha below 255 switches blending on (never off); a shininess above -1 and a non-zero shade
    /// model are stored; each colour that is given is copied.
    void SetMaterial(int alpha, int shininessValue, std::uint32_t shade, const MaterialColour* ambientColour,
                     const MaterialColour* diffuseColour, const MaterialColour* specularColour,
                     const MaterialColour* emissionColour);
    /// Mode, blending, shininess, shade model and colours, not the vertices.
    void CopyMaterial(const tagPRIMITIVE& other);
    /// The other's vertices and material in place of its own.
    void CopyFrom(const tagPRIMITIVE& other);
    void AppendVertices(const tagPRIMITIVE& other);

    tagVERTEX& AddVertex();
    tagVERTEX& AddVertexCopy(const tagVERTEX& vertex);
    /// A vertex whose normal is its own position vector.
    tagVERTEX& AddVertexAt(double x, double y, double z, std::uint32_t colour, std::uint8_t alpha,
                           float s = 0, float t = 0);
    tagVERTEX& AddVertexWithNormal(double x, double y, double z, double nx, double ny, double nz,
                                   std::uint32_t colour, std::uint8_t alpha, float s = 0, float t = 0);

    /// Index of the first vertex at that position within the tolerance per component, else -1.
    int FindVertex(const WdGeVector3d& position, double tolerance) const;
    /// Whether a point lies inside this face, for faces parallel to a coordinate plane; an odd
    /// number of edge crossings towards a far point means inside.
    bool ContainsPoint(const WdGeVector3d& point, bool inclusive) const;
};

/// The vertex that closes an edge with vertex i of a primitive of that mode with count vertices.
int NextVertexIndex(std::uint32_t mode, int i, int count);

/// One model manipulation of an object, applied first to last to its vertices.
struct tagMXMANIP
{
    enum Kind : int
    {
        kScale = 0,
        kTranslate = 1,
        kRotate = 2,
    };
    int kind = kTranslate;
    WdGeVector3d vector; ///< scale factors, offset or rotation axis
    double angle = 0.0;  ///< degrees, rotation only
};

struct tagOGLOBJECT
{
    virtual ~tagOGLOBJECT() = default;

    std::vector<std::unique_ptr<tagPRIMITIVE>> primitives;
    int visible = 1;
    int selected = 0;
    std::uint32_t highlightColour = 0x1E1EFF;
    int id = 0;
    std::vector<tagMXMANIP> manipulations;

    void Clear(bool alsoManipulations);
    tagPRIMITIVE& AddPrimitive(std::uint32_t mode);
    /// A copy appended when the index is negative, else inserted there.
    tagPRIMITIVE& InsertPrimitiveCopy(const tagPRIMITIVE& primitive, int index);
    /// False for an index beyond the end; a negative index is an invalid argument.
    bool RemovePrimitiveAt(int index);
    void AddTranslate(double x, double y, double z);
    void AddRotate(double angleDegrees, double x, double y, double z);
    /// Stores the manipulation at the index, growing the list first when it is shorter.
    void SetManipulationAt(int index, const tagMXMANIP& manipulation);

    /// A box of sides sx, sy, h centred on (cx, cy) with its bottom at z, as one quads primitive.
    void AddCuboid(double cx, double cy, double z, double sx, double sy, double h, std::uint32_t colour,
                   std::uint8_t alpha, bool withTopAndBottom);
    void AddCuboidAtCorner(double x, double y, double z, double sx, double sy, double h, std::uint32_t colour,
                           std::uint8_t alpha, bool withTopAndBottom);
    /// A sphere of radius r about (cx, cy, cz): one smooth quad strip for each of the n - 1 bands between
    /// n latitude circles of m points (the last repeats the first), from the lower pole up. Nothing for
    /// n or m below 2. Material as in SetMaterial: a negative shininess and null colours are not set.
    void AddSphere(double cx, double cy, double cz, double r, int n, int m, std::uint32_t colour,
                   std::uint8_t alpha, int shininess, const MaterialColour* ambient,
                   const MaterialColour* diffuse, const MaterialColour* specular,
                   const MaterialColour* emission);
    /// The mantle of a cylinder of radius r standing on (cx, cy, z), height h, as one smooth quad strip
    /// of m vertex pairs (the last repeats the first); no caps. Nothing for m below 2.
    void AddCylinder(double cx, double cy, double z, double r, double h, int m, std::uint32_t colour,
                     std::uint8_t alpha, int shininess, const MaterialColour* ambient,
                     const MaterialColour* diffuse, const MaterialColour* specular,
                     const MaterialColour* emission);
    /// k cylinders of height h / k on top of each other, together of height h; nothing for k below 1.
    void AddStackedCylinders(double cx, double cy, double z, double r, double h, int m, int k,
                             std::uint32_t colour, std::uint8_t alpha, int shininess,
                             const MaterialColour* ambient, const MaterialColour* diffuse,
                             const MaterialColour* specular, const MaterialColour* emission);
};

class COGLObjectsContainer
{
public:
    virtual ~COGLObjectsContainer() = default;

    /// A new object; id 0 given to a container of n > 0 objects becomes 2147483647 - n.
    tagOGLOBJECT& AddObject(int id);
    tagOGLOBJECT* FindObject(int id) const;
    tagOGLOBJECT* FindFirstSelected() const;
    void Select(int id);
    void Deselect(int id);
    void ToggleSelection(int id);
    /// Clears every selection except, for an id above -1, that of the objects of that id.
    void DeselectAllExcept(int id);
    void RemoveObjectsWithId(int id);
    void RemoveObjectsInRange(int low, int high);
    void RemoveAllOwned() { m_objects.clear(); }

    std::size_t GetCount() const { return m_objects.size(); }
    tagOGLOBJECT& GetAt(std::size_t index) const { return *m_objects.at(index); }
    /// Takes out the object at the index.
    void RemoveAt(std::size_t index);

private:
    std::vector<std::unique_ptr<tagOGLOBJECT>> m_objects;
};

/// Id of the object that holds the trees around the scene.
inline constexpr int kTreeRingId = 6000;

/// Replaces the tree object with count trees on a circle of that radius (25 m for 0 or less) about
/// (cx, cy), the first due north of the centre, standing on z. Each tree is three crowns on trunks.
void AddTreeRing(COGLObjectsContainer& container, double cx, double cy, double z, int count, double radius);
