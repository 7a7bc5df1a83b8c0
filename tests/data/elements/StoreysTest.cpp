/*
 * Checks the heights that a room takes from its storey and the storeys below, and the counts of
 * storeys and rooms over a whole document. The fixture stacks three storeys in one section; tests
 * add rooms where they need them.
 */
#include "elements/Storeys.h"

#include "TestBuildings.h"

#include <gtest/gtest.h>

namespace {

/// Three storeys of heights 3.0, 3.2 and 3.4 m with slabs of 0.3, 0.25 and 0.2 m.
class ThreeStoreys : public testing::Test
{
protected:
    // The references are bound from building, which therefore has to stay declared before them.
    // The first storey comes with the building, so its sizes are set afterwards in the body.
    ThreeStoreys()
        : ground(building.FirstStorey()), first(building.AddStorey(building.Section(), 3.2, 0.25)),
          second(building.AddStorey(building.Section(), 3.4, 0.2))
    {
        ground.SetHeight(3.0);
        ground.SetSlabThickness(0.3);
    }
    TestBuilding building;
    Storey& ground;
    Storey& first;
    Storey& second;
};

TEST_F(ThreeStoreys, TopRoomStandsOnTheStoreysBelow)
{
    const Raum& room = building.AddRoom(second);
    const auto heights = GetStoreyHeights(&room);

    ASSERT_TRUE(heights);
    // NOLINTBEGIN(bugprone-unchecked-optional-access): ASSERT_TRUE checks the optional first
    EXPECT_DOUBLE_EQ(heights->clearHeight, 3.4 - 0.2);
    EXPECT_DOUBLE_EQ(heights->slabThickness, 0.2);
    // The slab of the lowest storey plus the full heights of the storeys below: 0.3 + 3.0 + 3.2 =
    // 6.5 m. The slabs of the upper storeys are not added, because the heights contain them.
    EXPECT_DOUBLE_EQ(heights->floorElevation, 0.3 + 3.0 + 3.2);
    // NOLINTEND(bugprone-unchecked-optional-access)
}

TEST_F(ThreeStoreys, GroundRoomAndItsComponents)
{
    Raum& room = building.AddRoom(ground);
    CQnBauteil& wall = building.Component(room, ComponentType::OuterWall);

    // A component gives the same heights as the room it belongs to. The clear height is 3.0 − 0.3
    // = 2.7 m, and the floor lies on top of the slab.
    for (const CProElement* element :
         {static_cast<const CProElement*>(&room), static_cast<const CProElement*>(&wall)}) {
        const auto heights = GetStoreyHeights(element);
        ASSERT_TRUE(heights);
        EXPECT_DOUBLE_EQ(heights->clearHeight, 2.7);
        EXPECT_DOUBLE_EQ(heights->slabThickness, 0.3);
        EXPECT_DOUBLE_EQ(heights->floorElevation, 0.3);
    }
}

TEST_F(ThreeStoreys, NoHeightsOutsideARoom)
{
    // A storey itself is not inside a room, so even a valid element can give no heights.
    EXPECT_FALSE(GetStoreyHeights(&second));
    EXPECT_FALSE(GetStoreyHeights(nullptr));
}

TEST_F(ThreeStoreys, CountsOverAllSections)
{
    building.AddRoom(ground);
    building.AddRoom(ground);
    building.AddRoom(second);
    // A second section with two storeys, one of them without a room.
    CProElement& annex = building.Add(building.Document().GetProjectElement(), ElementType::Section);
    building.AddRoom(building.AddStorey(annex, 3.0, 0.2));
    building.AddStorey(annex, 3.0, 0.2);

    const StoreyAndRoomCounts counts = CountStoreysAndRooms(building.Document());

    // The largest count of a single section, 3 against 2, not the sum of 5; rooms are summed over
    // both sections, 2 + 1 + 1 = 4.
    EXPECT_EQ(counts.largestStoreyCount, 3);
    EXPECT_EQ(counts.roomCount, 4);
}

} // namespace
