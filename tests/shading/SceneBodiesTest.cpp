// Where the scene places a south window's shading bodies, by hand from the window frame: pane
// 2.0 x 1.5 m centred 1.25 m above the 0.2 m slab, wall surface y = 0, outside towards -y.
#include "CEnvironment.h"
#include "ShadingTestProject.h"
#include "ShadowGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

namespace {

// An axis-parallel box that grows with each point. It starts inverted, low at the largest and high
// at the smallest double, so the first point sets both corners.
struct Extent
{
    WdGeVector3d low{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                     std::numeric_limits<double>::max()};
    WdGeVector3d high{-std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                      -std::numeric_limits<double>::max()};

    void Add(const WdGeVector3d& p)
    {
        low.Set(std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z));
        high.Set(std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z));
    }
};

/// The scene-frame extent of an object's vertices.
Extent ExtentOf(const tagOGLOBJECT& object)
{
    Extent extent;
    for (const auto& primitive : object.primitives) {
        tagPRIMITIVE placed;
        // The manipulations are applied to a copy, so measuring leaves the scene's object unmoved
        // and can be repeated.
        placed.CopyFrom(*primitive);
        ApplyManipulations(placed, object.manipulations);
        for (const tagVERTEX& v : placed.vertices) {
            extent.Add(v.position);
        }
    }
    return extent;
}

// Gives both ends the same depth and leaves the length at its default, which the caller then sets
// as relative or absolute.
ShadingElement Element(int position, double lateral, double thickness, double depth)
{
    ShadingElement element;
    element.position = position;
    element.lateralDistance = lateral;
    element.thickness = thickness;
    element.depth1 = element.depth2 = depth;
    return element;
}

struct BodyCase
{
    std::string name;
    ShadingElement element;
    Extent expected;
};

// The expected boxes follow from the pane, which spans x -1 to 1 and z 0.7 to 2.2, since its
// centre is at 0.2 + 1.25 = 1.45. The full-width overhang thus starts at 2.2 + 0.15 = 2.35 and
// ends 0.02 higher.
std::vector<BodyCase> BodyCases()
{
    ShadingElement overhang = Element(ShadingElement::kTop, 0.15, 0.02, 0.5);
    overhang.relativeLength = 1.0;
    ShadingElement narrow = overhang;
    narrow.relativeLength = -0.5; // no fraction: the absolute length counts
    narrow.absoluteLength = 0.8;
    // The 0.8 m slab is centred at x = 0.3 and so reaches from -0.1 to 0.7. The wall distance
    // moves it outwards to y = -0.1 to -0.6.
    narrow.absoluteShift = 0.3; // towards the right
    narrow.wallDistance = 0.1;
    ShadingElement fin = Element(ShadingElement::kLeft, 0.1, 0.05, 0.4);
    fin.relativeLength = 0.5;
    // Fractions of a fin refer to the pane's height: the length is 0.5 x 1.5 = 0.75 m and the
    // shift 0.2 x 1.5 = 0.3 m. The centre moves to 1.75, and the fin reaches from 1.375 to 2.125.
    fin.relativeShift = 0.2; // a fraction of the height upwards, winning over the absolute shift
    fin.absoluteShift = -1.0;
    ShadingElement right = Element(ShadingElement::kRight, 0.0, 0.03, 0.0);
    right.absoluteLength = 1.5;
    // Only the upper end has a depth, the lower one stays at 0, so the fin is a wedge. Its box
    // still reaches out to y = -0.6.
    right.depth1 = 0.6; // upper end
    return {
        {"FullWidthOverhang", overhang, {{-1.0, -0.5, 2.35}, {1.0, 0.0, 2.37}}},
        {"AbsoluteLengthAndShift", narrow, {{-0.1, -0.6, 2.35}, {0.7, -0.1, 2.37}}},
        {"LeftFin", fin, {{-1.15, -0.4, 1.375}, {-1.1, 0.0, 2.125}}},
        {"RightFinDeepAtTheTop", right, {{1.0, -0.6, 0.7}, {1.03, 0.0, 2.2}}},
    };
}

TEST(SceneBodies, PlacesEachElementBesideTheWindow)
{
    // Each case gets its own project and scene, so the one element carries the first body id.
    for (const BodyCase& c : BodyCases()) {
        SCOPED_TRACE(c.name);
        ShadingTestProject project;
        project.configurations[1] = {1, 0.0, {c.element}};
        CEnvironment scene;
        scene.SetWindow({2.0, 1.5, 90.0, 180.0, 1, {}}, &project);
        scene.BuildShadingObjects();
        const tagOGLOBJECT* body = scene.GetBodies().FindObject(kFirstShadingBodyId);
        ASSERT_NE(body, nullptr);
        const Extent extent = ExtentOf(*body);
        EXPECT_TRUE(extent.low.IsEqual(c.expected.low, 1e-9))
            << extent.low.x << " " << extent.low.y << " " << extent.low.z;
        EXPECT_TRUE(extent.high.IsEqual(c.expected.high, 1e-9))
            << extent.high.x << " " << extent.high.y << " " << extent.high.z;
    }
}

TEST(SceneBodies, FlatElementIsItsWallAndOuterFace)
{
    ShadingTestProject project;
    // A depth of 0.1 mm already counts as flat, although it is not zero.
    ShadingElement flat = Element(ShadingElement::kTop, 0.1, 0.02, 1e-4);
    flat.relativeLength = 1.0;
    project.configurations[1] = {1, 0.0, {flat}};
    CEnvironment scene;
    scene.SetWindow({2.0, 1.5, 90.0, 180.0, 1, {}}, &project);
    scene.BuildShadingObjects();
    EXPECT_EQ(scene.GetBodies().FindObject(kFirstShadingBodyId)->primitives.size(), 2u);
}

TEST(SceneBodies, PaneSitsAtTheRevealDepth)
{
    ShadingTestProject project;
    project.configurations[1] = {1, 0.25, {}};
    CEnvironment scene;
    scene.SetWindow({2.0, 1.5, 90.0, 180.0, 1, {}}, &project);
    scene.BuildShadingObjects();
    const Extent pane = ExtentOf(*scene.GetWindows().FindObject(kWindowPaneId));
    // Outside is towards -y, so a reveal of 0.25 m moves the pane inwards to y = +0.25. Its width
    // and height stay the same.
    EXPECT_TRUE(pane.low.IsEqual({-1.0, 0.25, 0.7}, 1e-12));
    EXPECT_TRUE(pane.high.IsEqual({1.0, 0.25, 2.2}, 1e-12));
    // The four reveal faces frame the pane between the wall surface and the pane.
    Extent reveal;
    for (int id = kFirstRevealFaceId; id <= kLastRevealFaceId; ++id) {
        const tagOGLOBJECT* face = scene.GetBodies().FindObject(id);
        ASSERT_NE(face, nullptr);
        // The reveal faces are among the bodies but are not displayed.
        EXPECT_EQ(face->visible, 0);
        const Extent e = ExtentOf(*face);
        // The two corners of each face's box are enough to get the box around all four.
        reveal.Add(e.low);
        reveal.Add(e.high);
    }
    EXPECT_TRUE(reveal.low.IsEqual({-1.0, 0.0, 0.7}, 1e-12));
    EXPECT_TRUE(reveal.high.IsEqual({1.0, 0.25, 2.2}, 1e-12));
}

TEST(SceneBodies, PaneStandsInTheMiddleOfItsStorey)
{
    struct StoreyCase
    {
        int windowStorey;
        double bottom; ///< m, lift + clear height / 2 - 0.75
    };
    // Each pair is storey height and slab thickness, and the clear height is their difference. The
    // lift is the lowest slab plus the heights of the storeys below: for storey 2, 0.3 + 3.0 + 2.8
    // = 6.1, with half the clear height (3.2 - 0.4) / 2 = 1.4.
    const std::vector<StoreyLevel> storeys = {{3.0, 0.3}, {2.8, 0.25}, {3.2, 0.4}};
    // Storeys -1 and 5 are not in the list and give 0.9, the same as storey 0: 0.3 + 1.35 - 0.75.
    for (const StoreyCase& c : {StoreyCase{0, 0.3 + 1.35 - 0.75},
                                {1, 3.3 + 1.275 - 0.75},
                                {2, 6.1 + 1.4 - 0.75},
                                {-1, 0.9},
                                {5, 0.9}}) {
        SCOPED_TRACE(c.windowStorey);
        ShadingTestProject project;
        CEnvironment scene;
        scene.SetWindow({2.0, 1.5, 90.0, 180.0, 1, {}}, &project);
        // The storeys have to be set before BuildWindow, which takes the pane's height from them.
        scene.SetStoreys(storeys, c.windowStorey);
        scene.BuildWindow();
        const Extent pane = ExtentOf(*scene.GetWindows().FindObject(kWindowPaneId));
        EXPECT_NEAR(pane.low.z, c.bottom, 1e-12);
        EXPECT_NEAR(pane.high.z, c.bottom + 1.5, 1e-12);
    }
    // A single storey is the window's own.
    CEnvironment scene;
    // Index 1 lies beyond the one entry, yet that entry is used: clear height 3.0 - 0.3 = 2.7,
    // with floor and lift at the slab's 0.3. The levels can be asked for without a window.
    scene.SetStoreys({{3.0, 0.3}}, 1);
    const StoreyLevels levels = scene.GetStoreyLevels();
    EXPECT_DOUBLE_EQ(levels.clearHeight, 2.7);
    EXPECT_DOUBLE_EQ(levels.floorLevel, 0.3);
    EXPECT_DOUBLE_EQ(levels.lift, 0.3);
}

} // namespace
