/*
 * Fills a CEnvironment with the surroundings of a window: a ground square under a sky box, a
 * building of stacked storeys, and the window's wall with the room's opposite wall and inner pane.
 * Each builder removes its own objects by id before it adds them anew, so it can run again on the
 * same scene. The two Prepare functions set the window and storeys, call BuildWindow and then the
 * builders, which read tilt, azimuth, levels and window size back from the scene.
 * BuildSkyAndGround is not part of that sequence and needs its own call.
 */
#include "shading/ScenePreview.h"

#include "elements/Ancestors.h"
#include "elements/ComponentGeometry.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "ShadingProject.h"

#include <algorithm>
#include <cmath>

namespace {

// Colours 0x00BBGGRR.
constexpr std::uint32_t kWallColour = 0xBEBEBE;
constexpr std::uint32_t kSlabColour = 0x969696;
constexpr std::uint32_t kPaneColour = 0xD2A0A0;
constexpr std::uint32_t kSkyTopColour = 0xB47800;
// Read as 0x00BBGGRR this is red 100, green 200, blue 255; the sky's side walls fade from it at
// the bottom to kSkyTopColour at the top.
constexpr std::uint32_t kHorizonColour = 0xFFC864;
constexpr std::uint32_t kGroundColour = 0x006400;
constexpr std::uint8_t kPaneAlpha = 150;
// The ids of the surroundings stay outside 3000 to 3999, the range of the shading elements.
// NearestElementOnRay therefore lets a wall or storey hide an element but returns 0 for it.
constexpr int kFacadeId = 1000;
constexpr int kOppositeWallId = 1001;
constexpr int kInnerPaneId = 2001;
constexpr int kFirstStoreyId = 4000;
constexpr double kThinnestWall = 0.1;     ///< m
constexpr double kSmallestRoomSide = 2.0; ///< m
constexpr double kRoomWallThickness = 0.2;
constexpr double kBuildingDepth = 10.0; ///< m, of the sample's building
// Together with the depth above this gives the sample's walls (10.0 - 9.6) / 2 = 0.2 m of
// thickness.
constexpr double kInnerBuildingDepth = 9.6;
constexpr double kSteepestTilt = 80.0; ///< degrees; a pane tilted further lies like a roof
/// A window too small to see is drawn with an opening of 1.86 m x 1.40 m (an area of 2.6 m²).
constexpr double kFallbackArea = 3.4666658;
// Height over width. The constant above is the square of the fallback width, not the area: the
// area is 0.75 * 3.4667 = 2.6 m².
constexpr double kFallbackAspect = 0.75;

/// A material template: mode quads, alpha, shininess, shade model and the colours.
struct Material
{
    int shininess;
    std::uint32_t shade;
    MaterialColour ambient, diffuse, specular;
};
constexpr Material kWallMaterial{5, kShadeFlat, {0.1f, 0.1f, 0.1f, 1}, {0.2f, 0.2f, 0.2f, 1}, {0, 0, 0, 1}};
constexpr Material kBuildingMaterial{
    5, kShadeFlat, {0.1f, 0.1f, 0.1f, 1}, {0.5f, 0.5f, 0.5f, 1}, {0, 0, 0, 1}};
constexpr Material kGlassMaterial{
    16, kShadeSmooth, {0.1f, 0.1f, 0.1f, 1}, {0.1f, 0.2f, 0.3f, 1}, {0.9f, 0.9f, 0.9f, 1}};

void Apply(tagPRIMITIVE& primitive, const Material& material, int alpha = 255)
{
    primitive.SetMaterial(alpha, material.shininess, material.shade, &material.ambient, &material.diffuse,
                          &material.specular, nullptr);
}

/// The last primitive that a builder added takes the material.
void ApplyToLast(tagOGLOBJECT& object, const Material& material)
{
    // back() needs at least one primitive, so each call directly follows the cuboid that it is
    // meant for.
    Apply(*object.primitives.back(), material);
}

// The cosine of the tilt away from upright, in degrees, by which a clear height is divided to get
// the length along the slope: at 60° the factor is 0.5, so 2.5 m of height need 5 m of wall. Next
// to upright, and from kSteepestTilt on, it is 1, which keeps the divisor well away from zero.
double TiltFactor(double tiltOffset)
{
    const double tilt = std::abs(tiltOffset);
    return tilt > 0.001 && tilt < kSteepestTilt ? std::cos(tiltOffset * std::numbers::pi / 180.0) : 1.0;
}

// Keeps the order of the elements, because BuildBuilding stacks the levels from the first one
// upwards. An empty list gives an empty result.
std::vector<StoreyLevel> LevelsOf(const std::vector<CProElement*>& storeys)
{
    std::vector<StoreyLevel> levels;
    for (const CProElement* element : storeys)
        if (const auto* storey = dynamic_cast<const Storey*>(element))
            levels.push_back({storey->GetHeight(), storey->GetSlabThickness()});
    return levels;
}

} // namespace

void BuildSkyAndGround(CEnvironment& scene, const WdGeVector3d& c, double sizeX, double sizeY, double h)
{
    COGLObjectsContainer& bodies = scene.Bodies();
    bodies.RemoveObjectsWithId(kGroundAndSkyId);
    tagOGLOBJECT& object = bodies.AddObject(kGroundAndSkyId);
    const double hx = sizeX / 2;
    const double hy = sizeY / 2;
    tagPRIMITIVE& ground = object.AddPrimitive(kModeQuads);
    const MaterialColour light{0.8f, 0.8f, 0.8f, 1}, white{1, 1, 1, 1}, dim{0.3f, 0.3f, 0.3f, 1},
        black{0, 0, 0, 1};
    ground.SetMaterial(255, 5, kShadeSmooth, &light, &light, &white, nullptr);
    for (const auto& [x, y] : {std::pair{-hx, -hy}, {-hx, hy}, {hx, hy}, {hx, -hy}})
        ground.AddVertexWithNormal(c.x + x, c.y + y, c.z, 0, 0, 1, kGroundColour, 255);
    tagPRIMITIVE& sky = object.AddPrimitive(kModeQuads);
    sky.SetMaterial(255, 5, kShadeSmooth, &dim, &light, &black, &dim);
    // Adds one corner of the sky box; the flag picks height and colour together, so that the
    // colour depends on the height alone.
    const auto corner = [&](double x, double y, bool top) {
        sky.AddVertexAt(c.x + x, c.y + y, top ? c.z + h : c.z, top ? kSkyTopColour : kHorizonColour, 255);
    };
    for (const auto& [x, y] : {std::pair{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}})
        corner(x, y, true);
    // South, north, west and east walls, from the horizon up.
    const std::pair<double, double> walls[4][2] = {
        {{-hx, -hy}, {hx, -hy}}, {{hx, hy}, {-hx, hy}}, {{-hx, hy}, {-hx, -hy}}, {{hx, -hy}, {hx, hy}}};
    for (const auto& wall : walls) {
        corner(wall[0].first, wall[0].second, false);
        corner(wall[1].first, wall[1].second, false);
        corner(wall[1].first, wall[1].second, true);
        corner(wall[0].first, wall[0].second, true);
    }
}

// X and Y are the outer width and depth, and half their difference to the inner sizes is the wall
// thickness, at least kThinnestWall. Only slabs and the two side walls are built here; the front
// and back stay open, and BuildFacade closes them at the window's level.
void BuildBuilding(CEnvironment& scene, double X, double Y, double innerX, double innerY)
{
    const double tx = std::max(kThinnestWall, (X - innerX) / 2);
    const double ty = std::max(kThinnestWall, (Y - innerY) / 2);
    COGLObjectsContainer& bodies = scene.Bodies();
    bodies.RemoveObjectsInRange(kFirstStoreyId, kFirstStoreyId + 999);
    std::vector<StoreyLevel> storeys = scene.GetStoreys();
    const bool own = storeys.empty();
    // Without storeys one is made up from the scene's levels. Its height includes the slab, so
    // that subtracting the slab below yields the clear height again.
    if (own)
        storeys.push_back({scene.GetStoreyLevels().clearHeight + scene.GetStoreyLevels().floorLevel,
                           scene.GetStoreyLevels().floorLevel});
    const int window = std::max(scene.GetStoreyIndex(), 0);
    double lift = 0.0;
    for (std::size_t s = 0; s < storeys.size(); ++s) {
        const double f = storeys[s].slabThickness;
        const double c = storeys[s].height - f;
        tagOGLOBJECT& storey = bodies.AddObject(kFirstStoreyId + int(s));
        storey.AddRotate(scene.GetAzimuthTurn(), 0, 0, -1);
        storey.AddTranslate(0, 0, lift);
        // Only the lowest storey brings its own floor slab; for the others the ceiling slab of the
        // storey beneath serves as the floor.
        if (s == 0) {
            storey.AddCuboid(0, Y / 2, 0, X, Y, f, kSlabColour, 255, true);
            ApplyToLast(storey, kBuildingMaterial);
        }
        for (const double side : {-1.0, 1.0}) {
            // The x position is the middle of the wall: X = 16 and tx = 0.2 put the two walls at
            // -7.9 and 7.9, their outer faces flush with the slabs.
            storey.AddCuboid(side * (X / 2 - tx / 2), Y / 2, f, tx, Y - 2 * ty, c, kWallColour, 255, false);
            ApplyToLast(storey, kBuildingMaterial);
        }
        // The ceiling slab starts at c + f, the full storey height, which is exactly where the
        // next storey begins after the lift is raised. With a height of 2.7 and a slab of 0.2 it
        // fills 2.7 to 2.9, the floor zone of the next storey.
        storey.AddCuboid(0, Y / 2, c + f, X, Y, f, kSlabColour, 255, true);
        ApplyToLast(storey, kBuildingMaterial);
        lift += storeys[s].height;
        // A pane lying like a roof ends the building at its own storey; further storeys would
        // stand on top of it.
        if (int(s) >= window && std::abs(scene.GetTiltOffset()) >= kSteepestTilt)
            break;
    }
}

// Here a is half the width of the wall, while b is the full depth from the outer face at y = 0 to
// the outer face of the opposite wall.
void BuildFacade(CEnvironment& scene, double a, double b, double innerA, double innerB)
{
    (void)innerA;
    // The wall is at least as thick as the reveal is deep, so the inner pane, set back by the
    // reveal, stays within the opposite wall.
    const double t = std::max({kThinnestWall, (b - innerB) / 2, scene.GetRevealDepth()});
    double W = scene.GetWindowWidth();
    double H = scene.GetWindowHeight();
    if (W < 0.0001 || H < 0.0001 || W * H < 0.01) {
        W = std::sqrt(kFallbackArea);
        H = kFallbackAspect * W;
    }
    const StoreyLevels levels = scene.GetStoreyLevels();
    const double c = levels.clearHeight;
    const double tilted = c / TiltFactor(scene.GetTiltOffset());
    const double zc = tilted / 2;
    // Half the height of the opening. One taller than the clear height is cut to 2 cm less: with c
    // = 2.5 and H = 3, hh is 1.24, which leaves strips of 1 cm above and below in the upright
    // wall. The limit is c and not the longer slope, since the opposite wall uses the same hh.
    const double hh = H > c ? (c - 0.02) / 2 : H / 2;
    COGLObjectsContainer& bodies = scene.Bodies();
    // The old objects go before the early return below, so that no opposite wall or inner pane of
    // a previous window remains when the new one lies like a roof.
    for (const int id : {kFacadeId, kOppositeWallId})
        bodies.RemoveObjectsWithId(id);
    scene.Windows().RemoveObjectsWithId(kInnerPaneId);
    tagOGLOBJECT& facade = bodies.AddObject(kFacadeId);
    // Rotations do not commute: the tilt is about the x axis along the foot of the wall and so
    // comes before the turn about the vertical.
    facade.AddRotate(scene.GetTiltOffset(), 1, 0, 0);
    facade.AddRotate(scene.GetAzimuthTurn(), 0, 0, -1);
    facade.AddTranslate(0, 0, levels.lift);
    const double side = a - W / 2;
    // Four cuboids leave the opening free: left, right, above and below. With a = 8, W = 2, tilted
    // = 2.5 and hh = 0.65 the sides are 7 m wide, and the strips reach from 1.9 to 2.5 and from 0
    // to 0.6.
    for (const auto& [x, z, sx, h] :
         {std::tuple{-a, 0.0, side, tilted}, std::tuple{W / 2, 0.0, side, tilted},
          std::tuple{-W / 2, zc + hh, W, zc - hh}, std::tuple{-W / 2, 0.0, W, zc - hh}}) {
        facade.AddCuboidAtCorner(x, 0, z, sx, t, h, kWallColour, 255, true);
        ApplyToLast(facade, kWallMaterial);
    }
    if (std::abs(scene.GetTiltOffset()) >= kSteepestTilt)
        return;
    // The opposite wall takes the turn but not the tilt, and therefore the clear height c instead
    // of the sloped length.
    tagOGLOBJECT& opposite = bodies.AddObject(kOppositeWallId);
    opposite.AddRotate(scene.GetAzimuthTurn(), 0, 0, -1);
    opposite.AddTranslate(0, 0, levels.lift);
    const double zu = c / 2;
    for (const auto& [x, z, sx, h, caps] :
         {std::tuple{-a, 0.0, side, c, false}, std::tuple{W / 2, 0.0, side, c, false},
          std::tuple{-W / 2, zu + hh, W, zu - hh, true}, std::tuple{-W / 2, 0.0, W, zu - hh, true}}) {
        opposite.AddCuboidAtCorner(x, b - t, z, sx, t, h, kWallColour, 255, caps);
        ApplyToLast(opposite, kWallMaterial);
    }
    // The pane goes to the windows, not the bodies: DrawEnvironment draws those after the bodies,
    // so the walls are already there behind the translucent glass.
    tagOGLOBJECT& inner = scene.Windows().AddObject(kInnerPaneId);
    inner.AddRotate(scene.GetAzimuthTurn(), 0, 0, -1);
    inner.AddTranslate(0, 0, levels.lift);
    tagPRIMITIVE& pane = inner.AddPrimitive(kModeQuads);
    Apply(pane, kGlassMaterial, kPaneAlpha);
    const double y = b - scene.GetRevealDepth();
    for (const auto& [x, z] :
         {std::pair{-W / 2, zu - hh}, {-W / 2, zu + hh}, {W / 2, zu + hh}, {W / 2, zu - hh}})
        pane.AddVertexWithNormal(x, y, z, 0, 1, 0, kPaneColour, kPaneAlpha);
}

bool PrepareExampleScene(CEnvironment& scene, const PreviewSizes& sizes, const CQnDocument* document,
                         const ShadingProject* project, int configurationNumber)
{
    ShadowConfig window;
    window.width = sizes.sampleWidth;
    window.height = sizes.sampleHeight;
    window.tilt = 90.0;
    window.azimuth = 180.0;
    window.configurationNumber = configurationNumber;
    scene.SetStoreyHeight(sizes.storeyHeight);
    scene.SetWindow(window, project);
    // Without a document the scene keeps the storeys that it already has.
    if (document)
        scene.SetStoreys(LevelsOf(document->GetElementsOfType(ElementType::Storey)), 0);
    scene.BuildWindow();
    const double size = sizes.buildingSize;
    // BuildBuilding takes full widths, BuildFacade half widths; both get the same depth, so walls
    // and facade meet.
    BuildBuilding(scene, size, kBuildingDepth, size - 0.4, kInnerBuildingDepth);
    BuildFacade(scene, size / 2, kBuildingDepth, size / 2 - 0.4, kInnerBuildingDepth);
    return true;
}

bool PrepareSceneForWindow(CEnvironment& scene, const CProElement* windowElement, int configurationNumber,
                           bool withBuilding, const ShadingProject* project)
{
    const auto* window = dynamic_cast<const CQnBauteil*>(windowElement);
    if (!window)
        return false;
    ShadowConfig key;
    key.width = GetComponentWidth(window, kComponentSizeMinimum);
    key.height = GetComponentHeight(window, kComponentSizeMinimum);
    key.tilt = GetComponentTilt(window);
    key.azimuth = GetComponentAzimuth(window);
    key.configurationNumber = configurationNumber;
    const auto* room = dynamic_cast<const Raum*>(FindAncestorElementOfType(window, ElementType::Room));
    const CProElement* storey = FindAncestorElementOfType(window, ElementType::Storey);
    const CProElement* section = FindAncestorElementOfType(window, ElementType::Section);
    // All checks come before the first change, so a false result leaves the scene as it was.
    if (!room || !storey || !section)
        return false;
    scene.SetWindow(key, project);
    const std::vector<CProElement*> storeys = section->GetDescendantsOfType(ElementType::Storey);
    // The storey is found by its address; its distance from the start is the index at which the
    // window sits.
    const auto own = std::find(storeys.begin(), storeys.end(), storey);
    scene.SetStoreys(LevelsOf(storeys), int(own - storeys.begin()));
    scene.BuildWindow();
    // A room of 5 m by 4 m gives a = 2.5 and b = 4.2, and with the inner sizes passed below walls
    // of 0.2 m.
    const double a = std::max(room->GetLength(), kSmallestRoomSide) / 2;
    const double b = std::max(room->GetWidth(), kSmallestRoomSide) + kRoomWallThickness;
    if (withBuilding)
        BuildBuilding(scene, 2 * a, b, 2 * a - 2 * kRoomWallThickness, b - 2 * kRoomWallThickness);
    BuildFacade(scene, a, b, a - kRoomWallThickness, b - 2 * kRoomWallThickness);
    return true;
}
