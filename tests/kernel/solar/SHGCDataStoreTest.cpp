/*
 * Writes glazing records into a tree node, reads them back and checks what survives. The attribute
 * text and order are fixed as well as the round trip, because reading goes through the quantities
 * in sequence and stops at the first gap. Whatever is not read keeps the value that the receiving
 * record had before.
 */
#include "solar/SHGCData.h"

#include "DataTree.h"

#include <gtest/gtest.h>

namespace {

// The name holds a colon, a backslash and an umlaut on purpose, since the colon also separates the
// numbers of a curve. The SHGC curve is reset first because a new record already has points.
SHGCData ThreeLayers()
{
    SHGCData glazing;
    glazing.name = "3-fach: Wärmeschutz\\Süd";
    glazing.shgcDiffuse = 48;
    glazing.shgcCurve.reset();
    for (const double angle : {0.0, 12.5, 40.0, 80.0})
        glazing.shgcCurve.Add(angle, 55 - angle / 4);
    glazing.tDiffuse = 41;
    glazing.rfDiffuse = 22;
    glazing.rbDiffuse = 19;
    for (const int diffuse : {11, 5, 2}) {
        GlassLayer layer{diffuse, {}};
        layer.absorptance.Add(0, diffuse + 0.25);
        layer.absorptance.Add(80, diffuse * 2.0);
        glazing.layers.push_back(layer);
    }
    return glazing;
}

} // namespace

TEST(SHGCDataStore, ReadsBackWhatItWrote)
{
    const SHGCData written = ThreeLayers();
    CProNodeBase component("KX_BT_DATEN");
    written.WriteToNode(component);
    const CProNodeBase* node = component.findChild("SHGC_DATA");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetAttrCount(), 8u);
    // The diffuse value comes first, then pairs of angle and value, each number closed by a colon.
    // At 12.5 degrees the value is 55 - 12.5/4 = 51.875.
    EXPECT_EQ(node->findAttr("SHGC")->GetValue(), "48:0:55:12.5:51.875:40:45:80:35:");
    EXPECT_EQ(node->GetAttr(7).GetName(), "Af3");

    SHGCData read;
    read.ReadFromNode(component);
    EXPECT_EQ(read, written);
}

// All 120 points are written but reading stops after 101. The last one kept has index 100, which
// is 100 * 0.5 = 50 degrees.
TEST(SHGCDataStore, ReadsAtMost101PointsOfACurve)
{
    CProNodeBase component("KX_BT_DATEN");
    SHGCData written;
    written.tCurve.reset();
    for (int i = 0; i < 120; ++i)
        written.tCurve.Add(i * 0.5, 90 - i * 0.25);
    written.WriteToNode(component);
    SHGCData read;
    read.ReadFromNode(component);
    ASSERT_EQ(read.tCurve.getSize(), 101u);
    EXPECT_EQ(read.tCurve.GetAtXArray(100), 50.0);
}

TEST(SHGCDataStore, StopsAtTheFirstMissingQuantity)
{
    CProNodeBase component("KX_BT_DATEN");
    ThreeLayers().WriteToNode(component);
    CProNodeBase* node = component.findChild("SHGC_DATA");
    // Rf, Rb and the layers are still in the node, but they come after T and so must not be read
    // either.
    ASSERT_TRUE(node->DeleteAttr(node->findAttr("T")));

    SHGCData read;
    // An existing layer shows that reading does not empty the list before it gets as far as the
    // layers.
    read.layers.push_back({7, {}});
    read.ReadFromNode(component);
    EXPECT_EQ(read.name, ThreeLayers().name);
    EXPECT_EQ(read.shgcDiffuse, 48);
    EXPECT_EQ(read.shgcCurve, ThreeLayers().shgcCurve);
    EXPECT_EQ(read.tDiffuse, 100) << "T, Rf, Rb and the layers stay as they were";
    EXPECT_EQ(read.rfDiffuse, 100);
    ASSERT_EQ(read.layers.size(), 1u);
    EXPECT_EQ(read.layers[0].diffuseAbsorptance, 7);
}

TEST(SHGCDataStore, WithoutItsNodeNothingChanges)
{
    const CProNodeBase component("KX_BT_DATEN");
    SHGCData read = ThreeLayers();
    read.ReadFromNode(component);
    EXPECT_EQ(read, ThreeLayers());
}
