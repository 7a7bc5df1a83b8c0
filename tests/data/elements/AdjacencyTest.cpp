/*
 * Checks the media that a component may adjoin: their texts, the parsing of these texts and the
 * choice offered for a component. The choice starts from the list for the component's type and, on
 * request, is narrowed by what is inserted below it. The list, the single check and the joined
 * choice text are tested against each other's rules, including a null component.
 */
#include "elements/Adjacency.h"

#include "TestBuildings.h"

#include "Media.h"

#include <gtest/gtest.h>

namespace {

// The functions under test take and return a medium as int, hence the casts.
constexpr int kOutsideAir = int(Medium::OutsideAir);
constexpr int kGround = int(Medium::Ground);
constexpr int kOtherRoom = int(Medium::OtherRoom);
constexpr int kUndefined = int(Medium::Undefined);
constexpr int kSameRoom = int(Medium::SameRoom);

// Runs over every index below kMediumCount. Two media with the same short name would fail here,
// because parsing can return only one of them.
TEST(Adjacency, EveryMediumIsReadBackFromItsShortNameAndItsChoiceLine)
{
    for (int medium = 0; medium < kMediumCount; ++medium) {
        SCOPED_TRACE(medium);
        EXPECT_EQ(ParseAdjacencyShortName(GetAdjacencyShortName(medium)), medium);
        EXPECT_EQ(ParseAdjacencyShortName(GetAdjacencyText(medium, true)), medium);
    }
}

TEST(Adjacency, TextsOfTheRoomMedia)
{
    // The flag adds the quoted short name in front of the description; the undefined medium is
    // "--" either way.
    EXPECT_EQ(GetAdjacencyText(kOtherRoom, true), "'i,j' - grenzt an einen anderen Raum");
    EXPECT_EQ(GetAdjacencyText(kSameRoom, false), "grenzt beidseitig an diesen Raum");
    EXPECT_EQ(GetAdjacencyText(kUndefined, true), "--");
    EXPECT_EQ(GetAdjacencyText(kUndefined, false), "--");
    EXPECT_EQ(GetAdjacencyText(kGround, true),
              "'" + MediumShortName(kGround) + "' - grenzt an Erdreich (ground)");
}

TEST(Adjacency, UnknownTextsAreTheUndefinedMedium)
{
    // Covers a well-formed line with an unknown short name and "I,J", which differs from a known
    // name in case alone.
    for (const char* text : {"", "--", "i,k", "'x,y' - nirgendwo", "I,J"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseAdjacencyShortName(text), kUndefined);
    }
    EXPECT_EQ(ParseAdjacencyShortName("i,i"), kSameRoom);
    // The quotes around the short name are optional when a line is read.
    EXPECT_EQ(ParseAdjacencyShortName("i,j - grenzt an einen anderen Raum"), kOtherRoom);
}

TEST(Adjacency, InsertedComponentsNarrowTheChoice)
{
    struct TreeCase
    {
        const char* name;
        ComponentType child;
        ComponentType grandchild; ///< None for no grandchild
        std::vector<int> offered;
    };
    // What is offered is what the floor and everything inserted allow together. A ceiling removes
    // the ground, a conservatory removes the same room, and a deduction removes nothing. In the
    // last row the door sits two levels down and still leaves only the two room media.
    const TreeCase cases[] = {
        {"ceiling inside", ComponentType::Ceiling, ComponentType::None, {kOutsideAir, kOtherRoom, kSameRoom}},
        {"conservatory inside",
         ComponentType::Conservatory,
         ComponentType::None,
         {kOutsideAir, kGround, kOtherRoom}},
        {"deductions do not count",
         ComponentType::Deduction,
         ComponentType::None,
         {kOutsideAir, kGround, kOtherRoom, kSameRoom}},
        {"down the chain", ComponentType::Floor, ComponentType::InnerDoor, {kOtherRoom, kSameRoom}},
    };
    TestBuilding building;
    Raum& office = building.OfficeRoom();
    for (const TreeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new floor for each case, so that insertions do not add up from one case to the next.
        ComponentBuilder floor = building.Component(office, ComponentType::Floor);
        ComponentBuilder child = floor.Insert(c.child);
        if (c.grandchild != ComponentType::None)
            child.Insert(c.grandchild);

        EXPECT_EQ(GetAllowedAdjacencyTypesInTree(floor.Get(), true), c.offered);
        // Without the flag the inserted components are ignored and the list of the type is
        // returned unchanged.
        EXPECT_EQ(GetAllowedAdjacencyTypesInTree(floor.Get(), false),
                  GetAllowedAdjacencyTypes(ComponentType::Floor));
        // The single check must agree with the list for each medium of the type, not only for
        // those offered.
        for (const int medium : GetAllowedAdjacencyTypes(ComponentType::Floor)) {
            const bool offered = std::find(c.offered.begin(), c.offered.end(), medium) != c.offered.end();
            EXPECT_EQ(IsAdjacencyTypeAllowed(floor.Get(), medium, true), offered) << medium;
            EXPECT_TRUE(IsAdjacencyTypeAllowed(floor.Get(), medium, false)) << medium;
        }
    }
}

TEST(Adjacency, ChoiceListOfAnOuterWall)
{
    TestBuilding building;
    CQnBauteil& wall = building.Component(building.OfficeRoom(), ComponentType::OuterWall);

    // Every entry is preceded by "|", the first one too, so the text begins with the separator.
    EXPECT_EQ(GetAllowedAdjacenciesText(&wall), "|'" + MediumShortName(kOutsideAir) +
                                                    "' - grenzt an Außenluft|'" + MediumShortName(kGround) +
                                                    "' - grenzt an Erdreich (ground)");
    // A null component has no choice: the text is empty and no medium is allowed.
    EXPECT_EQ(GetAllowedAdjacenciesText(nullptr), "");
    EXPECT_FALSE(IsAdjacencyTypeAllowed(nullptr, kOutsideAir, false));
    EXPECT_FALSE(IsAdjacencyTypeAllowed(&wall, kSameRoom, false));
    EXPECT_TRUE(GetAllowedAdjacencyTypes(ComponentType::None).empty());
}

} // namespace
