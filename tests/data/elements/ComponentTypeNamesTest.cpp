/*
 * Checks the German display name of a component's type in singular and plural, with an empty text
 * where there is none.
 */
#include "elements/ComponentTypeNames.h"

#include "TestBuildings.h"

#include <gtest/gtest.h>

namespace {

TEST(ComponentTypeNames, SingularAndPlural)
{
    struct NameCase
    {
        ComponentType type;
        const char* singular;
        const char* plural;
    };
    // Singular and plural may coincide, as for the window. The last row casts a bare number to the
    // type: it must yield an empty name like None and Other.
    const NameCase cases[] = {
        {ComponentType::OuterWall, "Außenwand", "Außenwände"},
        {ComponentType::OuterWindow, "Außenfenster", "Außenfenster"},
        {ComponentType::Deduction, "Abzugsfläche", "Abzugsflächen"},
        {ComponentType::Other, "", ""},
        {ComponentType::None, "", ""},
        {ComponentType(14), "", ""},
    };
    TestBuilding building;
    Raum& office = building.OfficeRoom();
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.singular);
        CQnBauteil& component = building.Component(office, c.type);
        EXPECT_EQ(GetComponentTypeName(&component, false), c.singular);
        EXPECT_EQ(GetComponentTypeName(&component, true), c.plural);
    }
    // Null is accepted and has no name.
    EXPECT_EQ(GetComponentTypeName(nullptr, true), "");
}

} // namespace
