/*
 * Checks how a container shares walls between equal stacks and hands out their transfer function
 * rows, and how a wall sums and checks its layers. FindOrAddWall turns a stack into an index, and
 * GetWallCTF takes that index to fill the caller's rows, either one steady row or the full set.
 * The last test passes results from one container to the next through a shared
 * KnownTransferFunctions.
 */
#include "conduction/WdWallContainer.h"

#include <gtest/gtest.h>

namespace {

/// A stack of layers as a surface holds them.
std::unique_ptr<WdBaseObject> Stack(std::initializer_list<WdSlab> layers)
{
    auto stack = std::make_unique<WdWall>();
    for (const WdSlab& layer : layers)
        stack->AddLayer(layer.thickness, layer.conductivity, layer.specificHeat, layer.density);
    return stack;
}

// Each test gets a new container, so its indices start at 0.
class WallContainer : public testing::Test
{
protected:
    WdWallContainer container;
};

} // namespace

TEST_F(WallContainer, SharesOneWallBetweenEqualStacks)
{
    const auto a = Stack({{0.2, 0.5, 0.25, 1000}, {0.1, 0.04, 0.25, 30}});
    const auto b = Stack({{0.2 + 1e-9, 0.5, 0.25, 1000}, {0.1, 0.04, 0.25, 30}});
    const auto c = Stack({{0.2 + 1e-6, 0.5, 0.25, 1000}, {0.1, 0.04, 0.25, 30}});
    EXPECT_EQ(container.FindOrAddWall(*a), 0);
    EXPECT_EQ(container.FindOrAddWall(*b), 0);
    EXPECT_EQ(container.FindOrAddWall(*c), 1);
    // A stack without layers gets -1 and is not stored, which is why the count below stays at 2.
    EXPECT_EQ(container.FindOrAddWall(WdWall()), -1);
    EXPECT_EQ(container.GetWallCount(), 2);
}

TEST_F(WallContainer, GivesSteadyRowsWithoutStoringThem)
{
    const int index = container.FindOrAddWall(*Stack({{0.2, 0.5, 0.25, 1000}, {0.1, 0.04, 0.25, 30}}));
    CTFRows first, second;
    // The flag true asks for the steady answer, a single row with U = 1 / (0.4 + 2.5), about
    // 0.345.
    ASSERT_EQ(container.GetWallCTF(index, first, true), ResultCode::Success);
    ASSERT_EQ(container.GetWallCTF(index, second, true), ResultCode::Success);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0].m_Uoutside, 1 / (0.4 + 2.5), 1e-15);
    EXPECT_EQ(second[0].m_Ucross, first[0].m_Ucross);
    // Must come before the call with false, which stores its rows in the wall.
    EXPECT_TRUE(container.GetWall(index).ctf.empty());

    ASSERT_EQ(container.GetWallCTF(index, first, false), ResultCode::Success);
    EXPECT_GT(first.size(), 1u);
    EXPECT_EQ(container.GetWall(index).ctf.size(), first.size());
}

TEST_F(WallContainer, RefusesAnUnknownIndexAndKeepsAFailedAnswer)
{
    // Starts with one row to show that a refused call empties the caller's rows.
    CTFRows rows{{1, -1, 1, 0}};
    EXPECT_EQ(container.GetWallCTF(0, rows, false), ResultCode::NoTransferFunctions);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(container.GetWallCTF(-1, rows, true), ResultCode::NoTransferFunctions);

    // The outer layer holds only 0.25 * 10 = 2.5 Wh/(m³K); a light layer at a face gets no nodes,
    // so there are no rows to compute.
    const int index = container.FindOrAddWall(*Stack({{0.2, 0.8, 0.25, 1800}, {0.1, 0.04, 0.25, 10}}));
    EXPECT_EQ(container.GetWallCTF(index, rows, false), ResultCode::NoTransferFunctions);
    EXPECT_TRUE(container.GetWall(index).ctfFailed);
    EXPECT_EQ(container.GetWallCTF(index, rows, false), ResultCode::NoTransferFunctions);
}

TEST(WallConstruction, SumsFilmsLayersAndDepthRanges)
{
    WdWall wall;
    wall.AddLayer(0.2, 0.5, 0.25, 1000);
    wall.AddLayer(0.1, 0.04, 0.3, 30);
    // A film coefficient of 0 means no film at all, not an infinite resistance: only 0.4 + 2.5 =
    // 2.9 remains.
    EXPECT_NEAR(wall.GetUValue(0, 0), 1 / 2.9, 1e-15);
    EXPECT_NEAR(wall.GetUValue(7.7, 25), 1 / (2.9 + 1 / 7.7 + 0.04), 1e-15);
    EXPECT_DOUBLE_EQ(wall.GetLayer(1).depthOffset, 0.2);

    const double whole = 0.25 * 0.2 * 1000 + 0.3 * 0.1 * 30;
    // Depths outside the wall are cut to 0 and 0.3, and a NaN start counts as the inner end; both
    // give the whole 50 + 0.9 = 50.9.
    EXPECT_NEAR(wall.GetCapacityBetween(-1, 5), whole, 1e-12);
    EXPECT_NEAR(wall.GetCapacityBetween(std::nan(""), 0.3), whole, 1e-12);
    // The range covers the last 0.1 m of the first layer and the first 0.05 m of the second: 25 +
    // 0.45 = 25.45.
    EXPECT_NEAR(wall.GetCapacityBetween(0.1, 0.25), 0.25 * 0.1 * 1000 + 0.3 * 0.05 * 30, 1e-12);
    EXPECT_NEAR(wall.GetResistanceBetween(0.1, 0.25), 0.1 / 0.5 + 0.05 / 0.04, 1e-12);
}

TEST(WallConstruction, ChecksLayersAndTheirMass)
{
    WdWall wall;
    EXPECT_EQ(wall.CheckLayers(), ResultCode::NoLayers);
    EXPECT_EQ(wall.CheckCapacities(), ResultCode::NoLayers);
    wall.AddLayer(0.2, 0.5, 0.25, 1000);
    wall.AddLayer(0.1, 0.04, 0.25, 0);
    EXPECT_EQ(wall.CheckLayers(), ResultCode::Success);
    // One layer with mass is enough for a partial result; NoCapacity, as for the massless wall
    // below, needs a stack with none.
    EXPECT_EQ(wall.CheckCapacities(), ResultCode::PartialCapacity);
    wall.AddLayer(0.0, 0.04, 0.25, 0);
    EXPECT_EQ(wall.CheckLayers(), ResultCode::ZeroThickness);

    WdWall massless;
    massless.AddLayer(0.1, 0.04, 0, 0);
    EXPECT_EQ(massless.CheckCapacities(), ResultCode::NoCapacity);
}

// A recalculation's new container takes the rows of the last one from the document's known transfer
// functions: the same rows, bit for bit, for exactly the same layers only.
TEST(KnownTransferFunctions, GiveTheRowsOfExactlyTheSameLayersToTheNextCalculation)
{
    const auto known = std::make_shared<KnownTransferFunctions>();
    const auto layers = Stack({{0.2, 0.5, 0.25, 1000}, {0.1, 0.04, 0.25, 30}});
    const auto within = Stack({{0.2 + 1e-9, 0.5, 0.25, 1000}, {0.1, 0.04, 0.25, 30}});
    const auto failing = Stack({{0.2, 0.8, 0.25, 1800}, {0.1, 0.04, 0.25, 10}});
    CTFRows alone;
    {
        WdWallContainer container; // computes without known rows
        ASSERT_EQ(container.GetWallCTF(container.FindOrAddWall(*layers), alone, false), ResultCode::Success);
    }
    for (int calculation = 0; calculation < 2; ++calculation) {
        // The container is new in each pass, only known lives on, so the second pass can get its
        // rows from there.
        WdWallContainer container(known);
        CTFRows rows;
        ASSERT_EQ(container.GetWallCTF(container.FindOrAddWall(*layers), rows, false), ResultCode::Success);
        ASSERT_EQ(rows.size(), alone.size());
        for (std::size_t j = 0; j < rows.size(); ++j) {
            // Exact comparison on purpose: rows taken over must equal the computed ones, not
            // merely come close.
            EXPECT_EQ(rows[j].m_Uoutside, alone[j].m_Uoutside);
            EXPECT_EQ(rows[j].m_Ucross, alone[j].m_Ucross);
            EXPECT_EQ(rows[j].m_Uinside, alone[j].m_Uinside);
            EXPECT_EQ(rows[j].m_phi, alone[j].m_phi);
        }
        EXPECT_EQ(container.GetWallCTF(container.FindOrAddWall(*failing), rows, false),
                  ResultCode::NoTransferFunctions);
        // The refused stack counts as an entry too: one for layers, one for failing, and no more
        // after the second pass.
        EXPECT_EQ(known->GetCount(), 2u) << "computed once, in the first calculation";
    }
    // Equal within the epsilon shares one wall within a calculation, but is not the same construction.
    WdWallContainer next(known);
    CTFRows rows;
    ASSERT_EQ(next.GetWallCTF(next.FindOrAddWall(*within), rows, false), ResultCode::Success);
    // The 1e-9 m difference makes a third entry, although FindOrAddWall would put both stacks on
    // one wall.
    EXPECT_EQ(known->GetCount(), 3u);
}
