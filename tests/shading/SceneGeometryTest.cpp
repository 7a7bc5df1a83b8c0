// The scene records' ids, edges and point test, and the clipping of faces at the pane's plane.
#include "ShadowGeometry.h"

#include <gtest/gtest.h>

namespace {

// With x0 < x1 and y0 < y1 the corners run counter-clockwise seen from +z, so the winding agrees
// with the normal (0, 0, 1) given to each vertex.
tagPRIMITIVE Rectangle(double x0, double y0, double x1, double y1, double z)
{
    tagPRIMITIVE quad;
    quad.mode = kModePolygon;
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}) {
        quad.AddVertexWithNormal(x, y, z, 0, 0, 1, kDefaultGrey, 255);
    }
    return quad;
}

TEST(SceneObjects, ClosesEdgesAndNumbersAnonymousObjects)
{
    // The next index closes each face on its own: of six triangle vertices, 2 leads back to 0 and
    // 5 back to 3, not to 0.
    EXPECT_EQ(NextVertexIndex(kModeTriangles, 2, 6), 0);
    EXPECT_EQ(NextVertexIndex(kModeTriangles, 5, 6), 3);
    EXPECT_EQ(NextVertexIndex(kModeQuads, 3, 4), 0);
    EXPECT_EQ(NextVertexIndex(kModePolygon, 4, 5), 0);
    COGLObjectsContainer objects;
    EXPECT_EQ(objects.AddObject(0).id, 0);
    objects.AddObject(5);
    objects.AddObject(5);
    EXPECT_EQ(objects.AddObject(0).id, 2147483644);
    objects.Select(5);
    objects.DeselectAllExcept(5);
    EXPECT_EQ(objects.FindFirstSelected()->id, 5);
    // Object 5 was the only one selected, and -1 is not its id, so nothing stays selected.
    objects.DeselectAllExcept(-1);
    EXPECT_EQ(objects.FindFirstSelected(), nullptr);
}

TEST(SceneObjects, FindsPointsInFacesOfACoordinatePlane)
{
    const tagPRIMITIVE quad = Rectangle(0, 0, 2, 1, 2);
    EXPECT_TRUE(quad.ContainsPoint({1.0, 0.5, 2.0}, false));
    EXPECT_FALSE(quad.ContainsPoint({2.5, 0.5, 2.0}, false));
    // The three corners span the plane z = x + y, and (0.2, 0.2, 0.4) lies in it inside the
    // triangle. The answer is still false, because the plane is not parallel to two axes.
    tagPRIMITIVE tilted;
    tilted.mode = kModePolygon;
    tilted.AddVertexAt(0, 0, 0, kDefaultGrey, 255);
    tilted.AddVertexAt(1, 0, 1, kDefaultGrey, 255);
    tilted.AddVertexAt(0, 1, 1, kDefaultGrey, 255);
    EXPECT_FALSE(tilted.ContainsPoint({0.2, 0.2, 0.4}, true));
}

TEST(ShadowGeometry, MeasuresAreasInAnyPlane)
{
    tagPRIMITIVE quad = Rectangle(0, 0, 2, 1.3, 0);
    EXPECT_NEAR(PrimitiveArea(quad), 2.6, 1e-12);
    RotatePrimitive(quad, {1, 2, 3}, 0.7);
    EXPECT_NEAR(PrimitiveArea(quad), 2.6, 1e-12);
    // The corners stay as they were; the mode alone turns the area into 0.
    quad.mode = kModeQuadStrip;
    EXPECT_EQ(PrimitiveArea(quad), 0.0);
    // A corner on the first edge leaves the first three corners on one line; the area stays.
    tagPRIMITIVE clipped = Rectangle(0, 0, 2, 1.3, 0);
    clipped.vertices.insert(clipped.vertices.begin() + 1, clipped.vertices[0]);
    clipped.vertices[1].position.x = 0.7;
    EXPECT_NEAR(PrimitiveArea(clipped), 2.6, 1e-12);
}

TEST(ShadowGeometry, KeepsTheCornersOfAFaceThatTouchesThePane)
{
    const tagPRIMITIVE pane = Rectangle(0, 0, 1, 1, 0); // normal +z: outside is z > 0
    tagPRIMITIVE wallFace;
    wallFace.mode = kModePolygon;
    // The face stands upright on the pane at x = 0.5, with its edge at z = 0 lying in the clipping
    // plane. Both corners of that edge must survive, hence four.
    for (const auto& [y, z] : {std::pair{0.0, 0.0}, {0.0, 0.5}, {1.0, 0.5}, {1.0, 0.0}}) {
        wallFace.AddVertexWithNormal(0.5, y, z, 1, 0, 0, kDefaultGrey, 255);
    }
    ClipByPlane(wallFace, pane);
    EXPECT_EQ(wallFace.vertices.size(), 4u);
    // Corners a rounding error behind the plane count as in it and add no crossings beside them.
    tagPRIMITIVE grazing = wallFace;
    grazing.vertices[0].position.z = grazing.vertices[3].position.z = -5e-8;
    ClipByPlane(grazing, pane);
    EXPECT_EQ(grazing.vertices.size(), 4u);
    tagPRIMITIVE through = wallFace;
    for (tagVERTEX& v : through.vertices) {
        // The face now reaches from z = -0.25 to 0.25, so a strip of 1 × 0.25 is left in front.
        v.position.z -= 0.25;
    }
    ClipByPlane(through, pane);
    EXPECT_NEAR(PrimitiveArea(through), 0.25, 1e-12);
    tagPRIMITIVE behind = wallFace;
    for (tagVERTEX& v : behind.vertices) {
        v.position.z -= 1.0;
    }
    ClipByPlane(behind, pane);
    EXPECT_TRUE(behind.vertices.empty());
}

TEST(ShadowGeometry, CountsEqualShadowsOnce)
{
    COGLObjectsContainer shadows;
    shadows.AddObject(3000).InsertPrimitiveCopy(Rectangle(0, 0, 1, 1, 0), -1);
    shadows.AddObject(3001).InsertPrimitiveCopy(Rectangle(0, 0, 1, 1, 0), -1);
    // This square overlaps the two equal ones in 0.5 × 0.5, so the union is 1 + 1 - 0.25 = 1.75.
    // Counting the equal pair twice would give more.
    shadows.AddObject(3002).InsertPrimitiveCopy(Rectangle(0.5, 0.5, 1.5, 1.5, 0), -1);
    SplitOverlappingShadows(shadows);
    RemoveCoveredPieces(shadows);
    double area = 0;
    for (std::size_t i = 0; i < shadows.GetCount(); ++i) {
        area += ObjectArea(shadows.GetAt(i));
    }
    EXPECT_NEAR(area, 1.75, 1e-9);
}

} // namespace
