/*
 * Checks the walk from an element up to its nearest ancestor of a type, and the two lookups about
 * records: the record with a given key at that ancestor, and the room that owns a record. A
 * missing ancestor or a wrong key quietly gives null, whereas a record without an element is
 * reported.
 */
#include "elements/Ancestors.h"

#include "TestBuildings.h"

#include "CProElex.h"
#include "TestDialogs.h"

#include <gtest/gtest.h>

namespace {

// A record reduced to its key, which is all that the lookups compare.
class KeyedRecord : public CProElex
{
public:
    explicit KeyedRecord(std::string_view key) { SetKey(std::string(key)); }
};

TEST(Ancestors, FindTheNearestElementOfATypeUpTheTree)
{
    TestBuilding building;
    Raum& office = building.OfficeRoom();
    ComponentBuilder wall = building.Component(office, ComponentType::OuterWall);
    CQnBauteil& window = wall.Insert(ComponentType::OuterWindow);

    EXPECT_EQ(FindAncestorElementOfType(&window, ElementType::Room), &office);
    // The search begins at the element itself, so the window is found rather than the wall that
    // holds it.
    EXPECT_EQ(FindAncestorElementOfType(&window, ElementType::Component), &window);
    EXPECT_EQ(FindAncestorElementOfType(&window, ElementType::Section), &building.Section());
    EXPECT_EQ(FindAncestorElementOfType(&office, ElementType::Component), nullptr);
    // The cast gives the null pointer an element type, which a bare nullptr does not have.
    EXPECT_EQ(FindAncestorElementOfType(static_cast<CProElement*>(nullptr), ElementType::Room), nullptr);
}

TEST(Ancestors, FindTheRecordOfTheElementFound)
{
    TestBuilding building;
    Raum& office = building.OfficeRoom();
    CQnBauteil& wall = building.Component(office, ComponentType::OuterWall);
    CProElex& record = office.SetRecord(std::make_unique<KeyedRecord>("KX_RAUM"));

    EXPECT_EQ(GetAncestorData(&wall, ElementType::Room, "KX_RAUM"), &record);
    // The room is found, but its record has another key.
    EXPECT_EQ(GetAncestorData(&wall, ElementType::Room, "KX_GESCH"), nullptr);
    // The storey is an ancestor but holds no record; the search does not fall back to the room's.
    EXPECT_EQ(GetAncestorData(&wall, ElementType::Storey, "KX_RAUM"), nullptr);
}

TEST(Ancestors, OwnerRoomIsTheRoomOfARoomRecordOnly)
{
    TestBuilding building;
    Raum& office = building.OfficeRoom();
    CProElex& roomRecord = office.SetRecord(std::make_unique<KeyedRecord>("KX_RAUM"));
    CProElex& storeyRecord = building.FirstStorey().SetRecord(std::make_unique<KeyedRecord>("KX_GESCH"));

    EXPECT_EQ(GetOwnerRoomElement(&roomRecord), &office);
    // This record has an element, but it is a storey, so there is no owner room.
    EXPECT_EQ(GetOwnerRoomElement(&storeyRecord), nullptr);
}

TEST(Ancestors, OwnerRoomOfARecordWithoutElementIsReported)
{
    const ExpectSupportReports expected;
    const KeyedRecord loose("KX_RAUM");

    EXPECT_EQ(GetOwnerRoomElement(&loose), nullptr);
    EXPECT_EQ(GetOwnerRoomElement(nullptr), nullptr);
    // The detached record and the null pointer are reported once each.
    EXPECT_EQ(Dialogs().reports.size(), 2u);
}

} // namespace
