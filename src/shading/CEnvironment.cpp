/*
 * Builds the 3D objects for one window's shading: the pane, a plate for each shading element and
 * the four faces of the reveal. They are modelled against an upright wall in the plane y = 0, with
 * x along the width, z upwards and the outside at negative y; AddPlacement then tilts, turns and
 * lifts them alike. SetWindow comes first, as it sets the sizes, copies the configuration and
 * drops the storeys; SetStoreys follows and builds nothing itself. BuildShadingObjects makes
 * plates and reveal from a fresh copy of the configuration.
 */
#include "CEnvironment.h"

#include "Rounding.h"
#include "ShadowGeometry.h"

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr double kDegrees = 180.0 / std::numbers::pi;
constexpr std::uint32_t kPaneColour = 0xD2A0A0;
constexpr std::uint32_t kBodyColour = 0x1E5AB4;
constexpr std::uint32_t kRevealColour = 0x00FF00;
constexpr std::uint8_t kPaneAlpha = 150;
constexpr double kSmallestDepth = 1e-4;  ///< m; a shallower corner lies on the wall
constexpr double kSmallestReveal = 1e-6; ///< m
constexpr double kSmallestTilt = 1e-5;   ///< degrees

constexpr int kElementDecimals = 7; ///< an element's lengths and angles count to 7 decimals
constexpr int kRevealDecimals = 6;  ///< as a stored configuration gives its reveal depth

double RoundTo7(double value)
{
    return RoundToDecimals(value, kElementDecimals);
}

double RevealDepthOf(const ShadingConfiguration* configuration)
{
    return configuration != nullptr ? RoundToDecimals(configuration->revealDepth, kRevealDecimals) : 0.0;
}

// About 1.2e-7; a smaller fraction counts as not given.
constexpr double kSmallestRelative = std::numeric_limits<float>::epsilon();

/// A length given as a fraction of the window's size wins over the absolute one; a fraction that is
/// not positive gives none.
double ElementLength(double relative, double absolute, double size)
{
    // Only the absolute length is rounded: 0.5 of a 2 m side gives 1, while a fraction of 0 with
    // 1.23456789 gives 1.2345679.
    return relative >= kSmallestRelative ? relative * size : RoundTo7(absolute);
}

/// The same for a shift, which may be negative.
double ElementShift(double relative, double absolute, double size)
{
    return std::abs(relative) >= kSmallestRelative ? relative * size : RoundTo7(absolute);
}

/// A body's corner depths at (u, w) = (0, 0), (U, 0), (U, Wd), (0, Wd) and its extents.
struct BodyShape
{
    double U = 0;
    double Wd = 0;
    std::array<double, 4> depth{};
};

void AddFace(tagOGLOBJECT& body, const tagPRIMITIVE& material, const std::vector<WdGeVector3d>& corners,
             const WdGeVector3d& normal)
{
    tagPRIMITIVE& face = body.AddPrimitive(kModePolygon);
    face.CopyMaterial(material);
    for (const WdGeVector3d& c : corners) {
        face.AddVertexWithNormal(c.x, c.y, c.z, normal.x, normal.y, normal.z, kBodyColour, 255);
    }
}

/// The faces of a plate whose wall face lies in y = 0 and whose corners stand out by their depths.
void BuildElementBody(tagOGLOBJECT& body, const tagPRIMITIVE& material, const BodyShape& s)
{
    // A corner this shallow would coincide with its wall corner, so it is left out: a side face
    // with one such corner becomes a triangle, and one with two is dropped.
    const auto counts = [&](int corner) { return std::abs(s.depth[corner]) > kSmallestDepth; };
    const auto at = [&](int corner, double u, double w) { return WdGeVector3d(u, -s.depth[corner], w); };
    // Each side face: its two wall corners, then the outer corners that count.
    struct Side
    {
        WdGeVector3d normal;
        WdGeVector3d wallFirst, wallSecond;
        int outerFirst, outerSecond; ///< corners in the order they follow the wall corners
        double uFirst, wFirst, uSecond, wSecond;
    };
    // The order of the corners makes each outline close. At u = U it runs from wall (U, 0) to wall
    // (U, Wd), then to outer corner 2 in front of the latter and corner 1 in front of the former.
    const std::array<Side, 4> sides = {{
        {{-1, 0, 0}, {0, 0, 0}, {0, 0, s.Wd}, 0, 3, 0, 0, 0, s.Wd},
        {{1, 0, 0}, {s.U, 0, 0}, {s.U, 0, s.Wd}, 2, 1, s.U, s.Wd, s.U, 0},
        {{0, 0, 1}, {s.U, 0, s.Wd}, {0, 0, s.Wd}, 3, 2, 0, s.Wd, s.U, s.Wd},
        {{0, 0, -1}, {0, 0, 0}, {s.U, 0, 0}, 1, 0, s.U, 0, 0, 0},
    }};
    AddFace(body, material, {{0, 0, 0}, {0, 0, s.Wd}, {s.U, 0, s.Wd}, {s.U, 0, 0}}, {0, 1, 0});
    for (const Side& side : sides) {
        if (!counts(side.outerFirst) && !counts(side.outerSecond)) {
            continue;
        }
        std::vector<WdGeVector3d> corners;
        if (side.normal.x < 0) { // face u = 0 keeps its wall corners around the outer ones
            corners = {side.wallFirst};
            if (counts(0)) {
                corners.push_back(at(0, 0, 0));
            }
            if (counts(3)) {
                corners.push_back(at(3, 0, s.Wd));
            }
            corners.push_back(side.wallSecond);
        } else {
            corners = {side.wallFirst, side.wallSecond};
            if (counts(side.outerFirst)) {
                corners.push_back(at(side.outerFirst, side.uFirst, side.wFirst));
            }
            if (counts(side.outerSecond)) {
                corners.push_back(at(side.outerSecond, side.uSecond, side.wSecond));
            }
        }
        AddFace(body, material, corners, side.normal);
    }
    // The outer face slants when the depths differ, so its normal is worked out from a scratch
    // primitive. Three corners are enough: in the shapes BuildShadingElement makes, the depth
    // varies along one direction only, and the fourth corner lies in the same plane.
    tagPRIMITIVE outer;
    outer.vertices.resize(3);
    outer.vertices[0].position = at(0, 0, 0);
    outer.vertices[1].position = at(1, s.U, 0);
    outer.vertices[2].position = at(2, s.U, s.Wd);
    WdGeVector3d u, v, n;
    GetPlaneBasis(outer, u, v, n);
    AddFace(body, material, {at(0, 0, 0), at(1, s.U, 0), at(2, s.U, s.Wd), at(3, 0, s.Wd)}, n);
}

} // namespace

CEnvironment::CEnvironment()
{
    const MaterialColour dark{0.1f, 0.1f, 0.1f, 1.0f};
    const MaterialColour glassDiffuse{0.1f, 0.2f, 0.3f, 1.0f};
    const MaterialColour glassSpecular{0.9f, 0.9f, 0.9f, 1.0f};
    const MaterialColour bodyDiffuse{0.6f, 0.6f, 0.6f, 1.0f};
    const MaterialColour grey{0.5f, 0.5f, 0.5f, 1.0f};
    const MaterialColour black{0.0f, 0.0f, 0.0f, 1.0f};
    m_glass.mode = kModeQuads;
    m_glass.SetMaterial(kPaneAlpha, 16, kShadeSmooth, &dark, &glassDiffuse, &glassSpecular, nullptr);
    m_bodyMaterial.mode = kModePolygon;
    m_bodyMaterial.SetMaterial(255, 0, kShadeFlat, &dark, &bodyDiffuse, &black, nullptr);
    m_shadowMaterial.mode = kModePolygon;
    m_shadowMaterial.SetMaterial(200, 0, kShadeFlat, &grey, &black, &black, nullptr);
}

void CEnvironment::SetSiteAndDate(const ShadingSite& site)
{
    m_site = site;
    if (m_site.day <= 0) {
        m_site.day = 21;
    }
}

void CEnvironment::SetWindow(const ShadowConfig& window, const ShadingProject* project)
{
    m_width = window.width;
    m_height = window.height;
    // 0 for an upright window; a tilt of 45 degrees gives -45.
    m_tiltOffset = window.tilt - 90.0;
    // Half a turn that keeps azimuths of 0 to 360 within that range: 90 becomes 270 and 270
    // becomes 90.
    m_azimuthTurn = window.azimuth >= 180.0 ? window.azimuth - 180.0 : window.azimuth + 180.0;
    m_configurationNumber = window.configurationNumber;
    m_project = project;
    // Needs the number and project set above; the reveal depth needs its result, and BuildWindow
    // needs them all.
    TakeConfiguration();
    m_revealDepth = RevealDepthOf(GetConfiguration());
    // With no storeys, BuildWindow places the pane by m_storeyHeight and m_floorLevel.
    m_storeys.clear();
    m_storeyIndex = -1;
    BuildWindow();
}

StoreyLevels CEnvironment::GetStoreyLevels() const
{
    if (m_storeys.empty()) {
        return {m_storeyHeight - m_floorLevel, m_floorLevel, m_floorLevel};
    }
    // Index 0, a negative one and one past the end all lead to the first storey.
    const bool known = m_storeys.size() > 1 && m_storeyIndex > 0 &&
                       static_cast<std::size_t>(m_storeyIndex) < m_storeys.size();
    const std::size_t own = known ? static_cast<std::size_t>(m_storeyIndex) : 0;
    // Only the first slab is added, since a storey's height includes its own. A slab of 0.3 and
    // heights of 3.0 and 2.8 lift the storey with index 2 by 6.1.
    double lift = m_storeys.front().slabThickness;
    for (std::size_t s = 0; s < own; ++s) {
        lift += m_storeys[s].height;
    }
    const StoreyLevel& storey = m_storeys[own];
    return {storey.height - storey.slabThickness, storey.slabThickness, lift};
}

void CEnvironment::SetStoreys(std::vector<StoreyLevel> storeys, int windowStorey)
{
    m_storeys = std::move(storeys);
    m_storeyIndex = windowStorey;
}

double CEnvironment::CentreHeight() const
{
    double zc = GetStoreyLevels().clearHeight / 2;
    const double tilt = std::abs(m_tiltOffset);
    // The later tilt about the x axis lowers the centre by the cosine; dividing by it beforehand
    // keeps the centre at half the clear height. With 2.6 clear at 45 degrees, 1.3 becomes 1.838
    // and tilting brings it back to 1.3. Towards 90 degrees the quotient would grow without bound,
    // so from 80 on it is left out.
    if (tilt > 0.001 && tilt < 80.0) {
        zc /= std::cos(m_tiltOffset / kDegrees);
    }
    return zc;
}

void CEnvironment::AddPlacement(tagOGLOBJECT& object) const
{
    // Belongs after an object's own rotation and shift, which are given in wall coordinates.
    object.AddRotate(m_tiltOffset, 1, 0, 0);
    object.AddRotate(m_azimuthTurn, 0, 0, -1);
    object.AddTranslate(0, 0, GetStoreyLevels().lift);
}

void CEnvironment::BuildWindow()
{
    m_windows.RemoveObjectsWithId(kWindowPaneId);
    tagOGLOBJECT& pane = m_windows.AddObject(kWindowPaneId);
    AddPlacement(pane);
    tagPRIMITIVE& quad = pane.AddPrimitive(kModeQuads);
    quad.CopyMaterial(m_glass);
    const double x = m_width / 2;
    const double zc = CentreHeight();
    const double d = m_revealDepth;
    const double bottom = zc - m_height / 2;
    const double top = zc + m_height / 2;
    for (const auto& [cx, cz] :
         std::array<std::pair<double, double>, 4>{{{-x, bottom}, {x, bottom}, {x, top}, {-x, top}}}) {
        // The pane lies behind the wall plane by the reveal depth and faces outwards.
        quad.AddVertexWithNormal(cx, d, cz, 0, -1, 0, kPaneColour, kPaneAlpha);
    }
}

void CEnvironment::BuildShadingObjects()
{
    if (m_project == nullptr) {
        return;
    }
    // Kept as an id, because the removal below may take away the object pointed to. Ids follow the
    // order of the elements, so the selection goes to the element now at that place.
    const tagOGLOBJECT* selected = m_bodies.FindFirstSelected();
    const int selectedId = selected != nullptr ? selected->id : -1;
    m_bodies.RemoveObjectsInRange(kFirstShadingBodyId, kLastShadingBodyId);
    TakeConfiguration();
    if (!m_configuration) {
        // A missing configuration also takes the reveal of the one before.
        m_revealDepth = 0.0;
        BuildRevealObjects();
        return;
    }
    m_revealDepth = RevealDepthOf(GetConfiguration());
    for (std::size_t i = 0; i < m_configuration->elements.size(); ++i) {
        // Refers to this object's copy, so normalising leaves the project's configuration as it
        // was. The reveal depth has to be set by now, as it limits the wall distance.
        ShadingElement& element = m_configuration->elements[i];
        NormalizeElement(element, m_revealDepth);
        BuildShadingElement(kFirstShadingBodyId + static_cast<int>(i), element);
    }
    if (selectedId >= 0) {
        m_bodies.Select(selectedId);
    }
    BuildRevealObjects();
}

void CEnvironment::TakeConfiguration()
{
    const ShadingConfiguration* stored =
        m_project != nullptr ? m_project->FindConfiguration(m_configurationNumber) : nullptr;
    if (stored)
        m_configuration = *stored;
    else
        m_configuration.reset();
}

void CEnvironment::NormalizeElement(ShadingElement& element, double revealDepth)
{
    // Removes negative depths while keeping depth2 - depth1: -0.2 and 0.5 become 0.2 and 0.9. For
    // -0.2 and -0.5 both steps apply and give 0.4 and 0.1.
    if (element.depth1 < 0) {
        element.depth2 += 2 * std::abs(element.depth1);
        element.depth1 = std::abs(element.depth1);
    }
    if (element.depth2 < 0) {
        element.depth1 += 2 * std::abs(element.depth2);
        element.depth2 = std::abs(element.depth2);
    }
    // An element may sit inside the reveal but no deeper than the pane: with a reveal of 0.15,
    // -0.3 becomes -0.15.
    element.wallDistance = std::max(element.wallDistance, -revealDepth);
}

void CEnvironment::BuildShadingElement(int id, const ShadingElement& element)
{
    const bool top = element.position == ShadingElement::kTop;
    const double size = top ? m_width : m_height;
    const double length = ElementLength(element.relativeLength, element.absoluteLength, size);
    const double shift = ElementShift(element.relativeShift, element.absoluteShift, size);
    const double lateral = RoundTo7(element.lateralDistance);
    const double d1 = RoundTo7(element.depth1);
    const double d2 = RoundTo7(element.depth2);
    const double thickness = RoundTo7(element.thickness);
    const double tilt = RoundTo7(element.tilt);
    const double zc = CentreHeight();
    double y = -RoundTo7(element.wallDistance);

    BodyShape shape;
    WdGeVector3d corner;
    WdGeVector3d axis;
    if (top) {
        // Here the length runs along x, with depth1 at the smaller x. For the side plates it runs
        // upwards, with depth2 at the bottom and depth1 at the top.
        shape = {length, thickness, {d1, d2, d2, d1}};
        corner.Set(shift - length / 2, 0, zc + m_height / 2 + lateral);
        axis.Set(1, 0, 0);
    } else {
        shape = {thickness, length, {d2, d2, d1, d1}};
        const bool left = element.position == ShadingElement::kLeft;
        // The corner is the plate's smaller x, so on the left the thickness counts too: width 1.2,
        // thickness 0.05 and lateral distance 0.1 give -0.75 on the left, with the inner edge at
        // -0.7, and 0.7 on the right.
        const double x = left ? -m_width / 2 - (thickness + lateral) : m_width / 2 + lateral;
        corner.Set(x, 0, zc + shift - length / 2);
        axis.Set(0, 0, left ? 1 : -1);
        if (left) {
            // The tilt turns a plate about its edge at the smaller x, which on the left is the one
            // away from the window. This shift brings the window-side edge back to the wall
            // distance: 0.025 for 30 degrees and a thickness of 0.05.
            y -= std::sin(tilt / kDegrees) * thickness;
        }
    }
    m_bodies.RemoveObjectsWithId(id);
    tagOGLOBJECT& body = m_bodies.AddObject(id);
    BuildElementBody(body, m_bodyMaterial, shape);
    if (std::abs(tilt) > kSmallestTilt) {
        body.AddRotate(tilt, axis.x, axis.y, axis.z);
    }
    body.AddTranslate(corner.x, y, corner.z);
    AddPlacement(body);
}

void CEnvironment::BuildRevealObjects()
{
    // Faces left from a deeper reveal have to go.
    if (m_revealDepth < kSmallestReveal) {
        m_bodies.RemoveObjectsInRange(kFirstRevealFaceId, kLastRevealFaceId);
        return;
    }
    const double x = m_width / 2;
    const double d = m_revealDepth;
    const double z0 = CentreHeight() - m_height / 2;
    const double z1 = z0 + m_height;
    struct RevealFace
    {
        WdGeVector3d normal;
        std::array<WdGeVector3d, 4> corners;
    };
    // Left, right, top and bottom, each reaching from the wall plane to the pane, with normals
    // pointing away from the opening.
    const std::array<RevealFace, 4> faces = {{
        {{-1, 0, 0}, {{{-x, 0, z0}, {-x, 0, z1}, {-x, d, z1}, {-x, d, z0}}}},
        {{1, 0, 0}, {{{x, 0, z0}, {x, d, z0}, {x, d, z1}, {x, 0, z1}}}},
        {{0, 0, 1}, {{{-x, 0, z1}, {x, 0, z1}, {x, d, z1}, {-x, d, z1}}}},
        {{0, 0, -1}, {{{-x, 0, z0}, {-x, d, z0}, {x, d, z0}, {x, 0, z0}}}},
    }};
    const MaterialColour grey{0.5f, 0.5f, 0.5f, 1.0f};
    const MaterialColour black{0.0f, 0.0f, 0.0f, 1.0f};
    for (int i = 0; i < 4; ++i) {
        tagOGLOBJECT* face = m_bodies.FindObject(kFirstRevealFaceId + i);
        if (face == nullptr) {
            face = &m_bodies.AddObject(kFirstRevealFaceId + i);
        }
        face->visible = 0;
        // Faces are reused between calls, so old manipulations and, further down, old vertices are
        // cleared; otherwise each call would place the face once more and add four vertices.
        face->manipulations.clear();
        AddPlacement(*face);
        if (face->primitives.size() != 1) {
            face->Clear(false);
            face->AddPrimitive(kModeQuads);
        }
        tagPRIMITIVE& quad = *face->primitives.front();
        quad.vertices.clear();
        quad.SetMaterial(255, 0, kShadeFlat, &grey, &grey, &black, nullptr);
        const RevealFace& f = faces[static_cast<std::size_t>(i)];
        for (const WdGeVector3d& c : f.corners) {
            quad.AddVertexWithNormal(c.x, c.y, c.z, f.normal.x, f.normal.y, f.normal.z, kRevealColour, 255);
        }
    }
}

void CEnvironment::Deselect(int id)
{
    // Other ids are ignored. The id is offered to both lists, whichever holds the object.
    if (id >= kFirstShadingBodyId && id <= kLastRevealFaceId) {
        m_bodies.Deselect(id);
        m_windows.Deselect(id);
    }
}

void CEnvironment::ToggleSelection(int id)
{
    if (id >= kFirstShadingBodyId && id <= kLastRevealFaceId) {
        m_bodies.ToggleSelection(id);
        m_windows.ToggleSelection(id);
    }
}

void CEnvironment::DeselectAllExcept(int id)
{
    // There is no range test here, so an id outside the bodies and reveal faces reaches both lists
    // too.
    m_bodies.DeselectAllExcept(id);
    m_windows.DeselectAllExcept(id);
}
