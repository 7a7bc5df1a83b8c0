/*
 * Checks named groups of rooms as they are edited, stored under the building's node and turned
 * back into elements of a document. A group gives its rooms as ids, not pointers, so it can
 * outlast a room; CollectGroupRooms() later matches the ids with the rooms the document still has.
 * Tests that begin from a written text therefore need no document.
 */
#include "settings/KXRaumgruppenContainer.h"

#include "../elements/TestBuildings.h"

#include "CProElex.h"
#include "DataTree.h"
#include "HostTypes.h"
#include "TestDialogs.h"

#include <gtest/gtest.h>

namespace {

// Carries the room's key and sets nothing else, for tests that need a room with a record but not
// its data.
class RoomRecord : public CProElex
{
public:
    RoomRecord() { SetKey("KX_RAUM"); }
};

Raum& RoomWithRecord(TestBuilding& building)
{
    Raum& room = building.OfficeRoom();
    room.SetRecord(std::make_unique<RoomRecord>());
    return room;
}

std::vector<int> Ids(const std::vector<CProElement*>& elements)
{
    std::vector<int> ids;
    // Keeps the order, so comparing ids also checks the order of the rooms.
    for (const CProElement* element : elements)
        ids.push_back(element->GetId());
    return ids;
}

TEST(KXRaumgruppenContainer, WritesNoNodeWithoutGroupsAndReadsNoneWithoutTheNode)
{
    KXRaumgruppenContainer groups;
    CProNodeBase building("KX_BUILDING");
    groups.AddToNode(building);
    EXPECT_EQ(building.GetChildCount(), 0u);
    EXPECT_FALSE(groups.ReadFromNode(building, 0));
    EXPECT_EQ(groups.GetCount(), 0u);
}

TEST(KXRaumgruppenContainer, StoresEachRoomAsGivenAndReadsEachOnce)
{
    TestBuilding building;
    Raum& a = building.OfficeRoom();
    Raum& b = building.OfficeRoom();
    KXRaumgruppenContainer groups;
    groups.AddGroup({&a, &b, &a}, "Büro: Nord");
    groups.GetGroup(0)->SetSelectionLocked(true);
    groups.AddGroup({}, "leer");

    CProNodeBase node("KX_BUILDING");
    groups.AddToNode(node);
    const CProNodeBase* stored = node.findChild("KX_RGC");
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->GetAttrCount(), 2u);
    EXPECT_EQ(stored->GetAttr(0).GetName(), "RG");
    const std::string ids = std::to_string(a.GetId()) + ":" + std::to_string(b.GetId()) + ":";
    // The colon in the name is escaped, as a colon ends each field; the 1 is the selection lock.
    // The room given twice is stored twice and becomes one only on reading.
    EXPECT_EQ(stored->GetAttr(0).GetValue(), "Büro\\: Nord:1:" + ids + std::to_string(a.GetId()) + ":");

    KXRaumgruppenContainer read;
    // Given the building's node, this has to find the child KX_RGC; the tests below pass that node
    // itself.
    ASSERT_TRUE(read.ReadFromNode(node, 0));
    ASSERT_EQ(read.GetCount(), 2u);
    EXPECT_EQ(read.GetGroup(0)->GetName(), "Büro: Nord");
    EXPECT_TRUE(read.GetGroup(0)->IsSelectionLocked());
    EXPECT_EQ(read.GetGroup(0)->GetRooms(), (std::vector<int>{a.GetId(), b.GetId()}));
    EXPECT_TRUE(read.GetGroup(1)->GetRooms().empty());
}

TEST(KXRaumgruppenContainer, StopsReadingRoomsAtTheFirstIdThatIsNoRoom)
{
    CProNodeBase node("KX_RGC");
    // Reading takes 12 and stops at 0, so 15 is dropped; -3 and abc end their lists in the same
    // way. An unreadable lock flag (x) doesn't stop it, another attribute name is skipped, and an
    // empty text still makes a group, which gives four.
    node.AddAttr("RG", "A:0:12:0:15:");
    node.AddAttr("XX", "B:0:1:");
    node.AddAttr("RG", "C:0:7:-3:8:");
    node.AddAttr("RG", "D:x:9:abc:10:");
    node.AddAttr("RG", "");
    KXRaumgruppenContainer groups;
    ASSERT_TRUE(groups.ReadFromNode(node, 0));
    ASSERT_EQ(groups.GetCount(), 4u);
    EXPECT_EQ(groups.GetGroup(0)->GetRooms(), std::vector<int>{12});
    EXPECT_EQ(groups.GetGroup(1)->GetName(), "C");
    EXPECT_EQ(groups.GetGroup(1)->GetRooms(), std::vector<int>{7});
    EXPECT_EQ(groups.GetGroup(2)->GetRooms(), std::vector<int>{9});
    EXPECT_TRUE(groups.GetGroup(3)->GetRooms().empty());
}

TEST(KXRaumgruppenContainer, ReadsAHugeGroupOnceEach)
{
    std::string value = "Alle:0:";
    // The ids run from 1 to 1000, 200 times over; without the + 1 the first would be 0 and end the
    // reading.
    for (int i = 0; i < 200000; ++i)
        value += std::to_string(i % 1000 + 1) + ":";
    CProNodeBase node("KX_RGC");
    node.AddAttr("RG", value);
    KXRaumgruppenContainer groups;
    groups.ReadFromNode(node, 0);
    EXPECT_EQ(groups.GetGroup(0)->GetRooms().size(), 1000u);
}

TEST(KXRaumgruppenContainer, CollectsTheActiveRoomsThatStillExistInTheHostsOrder)
{
    TestBuilding building;
    Raum& first = RoomWithRecord(building);
    Raum& inactive = RoomWithRecord(building);
    Raum& deleted = RoomWithRecord(building);
    Raum& last = RoomWithRecord(building);
    Raum& outside = RoomWithRecord(building);
    inactive.SetActiveFor(kCoolingLoadModuleId, false);

    KXRaumgruppenContainer groups;
    groups.AddGroup({&last, &deleted, &inactive, &first}, "Gruppe");
    building.Document().RemoveElement(deleted);

    // The list comes in with a room outside the group, to show that old content is removed. The
    // deleted and the inactive room are dropped, and the rest follow the document's order,
    // although the group names last before first.
    std::vector<CProElement*> rooms{&outside};
    EXPECT_EQ(groups.CollectGroupRooms(rooms, 0, building.Document().GetProjectElement()), 2);
    EXPECT_EQ(Ids(rooms), (std::vector<int>{first.GetId(), last.GetId()}));
    // A group that doesn't exist gives -1, and the list is emptied in this case too.
    EXPECT_EQ(groups.CollectGroupRooms(rooms, 1, building.Document().GetProjectElement()), -1);
    EXPECT_TRUE(rooms.empty());
}

TEST(KXRaumgruppenContainer, RenamesReplacesAndRemovesOnlyGroupsThatExist)
{
    TestBuilding building;
    Raum& room = building.OfficeRoom();
    KXRaumgruppenContainer groups;
    groups.AddGroup({}, "A");
    groups.AddGroup({}, "B");
    EXPECT_TRUE(groups.RenameGroup(1, "C"));
    EXPECT_FALSE(groups.RenameGroup(2, "D"));
    EXPECT_TRUE(groups.SetGroupRooms({&room}, 0));
    EXPECT_FALSE(groups.SetGroupRooms({&room}, 5));
    EXPECT_EQ(groups.GetGroup(0)->GetRooms(), std::vector<int>{room.GetId()});
    std::string name;
    EXPECT_FALSE(groups.GetGroupName(2, name));
    groups.RemoveGroupAt(7);
    // Later groups move up, so the former group 1 is now found at 0; the index 7 before was
    // ignored.
    groups.RemoveGroupAt(0);
    ASSERT_TRUE(groups.GetGroupName(0, name));
    EXPECT_EQ(name, "C");
    EXPECT_EQ(groups.GetCount(), 1u);
}

} // namespace
