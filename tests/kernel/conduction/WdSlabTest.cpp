/*
 * Pins down how a single layer merges with another, divides itself into nodes, checks its
 * properties and compares with a second layer. Discretise returns the node count and leaves the
 * spacing in dx, so the tests read dx after the call.
 */
#include "conduction/WdSlab.h"

#include <gtest/gtest.h>

TEST(MaterialLayer, MergesByKeepingSeriesResistanceAndAveragingMass)
{
    WdSlab brick(0.18, 0.8, 0.25, 1800);
    brick.depthOffset = 0.05;
    const WdSlab air(0.02, 0.1, 0.28, 1.2);
    brick.MergeWith(air);
    EXPECT_DOUBLE_EQ(brick.thickness, 0.20);
    // Thicknesses over conductivities add up, 0.225 + 0.2 = 0.425, and 0.20 / 0.425 gives about
    // 0.47. Specific heat and density below are weighted by thickness, 0.9 to 0.1.
    EXPECT_NEAR(brick.conductivity, 0.20 / (0.18 / 0.8 + 0.02 / 0.1), 1e-15);
    EXPECT_NEAR(brick.GetResistance(), 0.425, 1e-15);
    EXPECT_NEAR(brick.specificHeat, 0.9 * 0.25 + 0.1 * 0.28, 1e-15);
    EXPECT_NEAR(brick.density, 0.9 * 1800 + 0.1 * 1.2, 1e-12);
    EXPECT_EQ(brick.depthOffset, 0.05);
}

TEST(MaterialLayer, PlacesNodesSoThatFacesLieHalfASpacingOutside)
{
    struct Case
    {
        double thickness;
        bool first, last;
        int nodes;
        double dx;
    };
    // The target spacing is 0.01. For 0.10 m as first layer, 10 nodes span 10.5 spacings of about
    // 0.00952; as last layer 11 nodes give the same spacing. An inner layer gets at least two
    // nodes, however thin.
    const Case cases[] = {
        {0.24, true, true, 24, 0.01},          // alone: n spacings
        {0.10, true, false, 10, 0.10 / 10.5},  // first: (n + 0.5) dx
        {0.10, false, true, 11, 0.10 / 10.5},  // last: (n - 0.5) dx
        {0.095, true, false, 9, 0.095 / 9.5},  // first, target met by (n - 0.5)
        {0.095, false, true, 10, 0.095 / 9.5}, // last, target met
        {0.015, false, false, 2, 0.0075},      // thinner than two spacings
        {0.0001, false, false, 2, 0.00005},    // a foil
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thickness);
        // 0.25 * 2000 = 500 Wh/(m³K) keeps these layers out of the light case tested below.
        WdSlab layer(c.thickness, 1.0, 0.25, 2000);
        EXPECT_EQ(layer.Discretise(0.01, c.first, c.last), c.nodes);
        EXPECT_NEAR(layer.dx, c.dx, 1e-12);
    }
}

TEST(MaterialLayer, GivesALightLayerOneNodeInsideAndNoneAtAFace)
{
    WdSlab insulation(0.1, 0.04, 0.25, 10); // 2.5 Wh/(m³K)
    ASSERT_TRUE(insulation.IsLight());
    EXPECT_EQ(insulation.Discretise(0.01, false, false), 1);
    EXPECT_EQ(insulation.dx, 0.1);
    EXPECT_EQ(insulation.Discretise(0.01, true, false), 0);
    EXPECT_EQ(insulation.Discretise(0.01, false, true), 0);
}

TEST(MaterialLayer, RefusesMissingThicknessConductivityOrMass)
{
    // Both values are zero here, so this also fixes that thickness is checked before conductivity.
    EXPECT_EQ(WdSlab(0, 0, 1, 1).CheckGeometry(), ResultCode::ZeroThickness);
    EXPECT_EQ(WdSlab(0.1, 0, 1, 1).CheckGeometry(), ResultCode::ZeroConductivity);
    EXPECT_EQ(WdSlab(0.1, 1, 1, 1).CheckGeometry(), ResultCode::Success);
    EXPECT_EQ(WdSlab(0.1, 1, 0, 1).CheckCapacity(), ResultCode::NoCapacity);
    EXPECT_EQ(WdSlab(0.1, 1, 1, 0).CheckCapacity(), ResultCode::NoCapacity);
    EXPECT_EQ(WdSlab(0.1, 1, 1, 1).CheckCapacity(), ResultCode::Success);
}

TEST(MaterialLayer, CountsPropertiesWithinTheFloatEpsilonAsEqual)
{
    const WdSlab a(0.2, 0.5, 0.25, 1000);
    EXPECT_TRUE(a.IsEqual(WdSlab(0.2 + 1e-9, 0.5, 0.25, 1000)));
    EXPECT_FALSE(a.IsEqual(WdSlab(0.2 + 1e-6, 0.5, 0.25, 1000)));
    EXPECT_FALSE(a.IsEqual(WdSlab(0.2, 0.5, 0.25, 1000.001)));
}

TEST(MaterialLayer, KeepsAMistypedThicknessACountableNumberOfNodes)
{
    WdSlab mistyped(24, 1.0, 0.25, 2000);
    EXPECT_EQ(mistyped.Discretise(0.01, true, true), 2400);
    WdSlab absurd(1e12, 1.0, 0.25, 2000);
    // 1e12 / 1e-9 is 1e21, far beyond an int; the count must still come out large, not wrapped to
    // a negative or small number.
    EXPECT_GT(absurd.Discretise(1e-9, true, true), 300);
}
