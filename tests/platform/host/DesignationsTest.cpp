/*
 * Checks the short codes that give a building component its type. SetDesignation looks up the code
 * regardless of case, tests whether it may sit in the component's parent, and then sets type and
 * short name together. A window also gets a glass share if it has none. A refused code must leave
 * the component untouched.
 */
#include "Designations.h"
#include "CQnDocument.h"
#include "HostRegistry.h"

#include <gtest/gtest.h>

namespace {

struct Room
{
    // The document is built with the registry and the room is a reference into the document, so
    // the three members must keep this order.
    HostRegistry registry;
    CQnDocument document{registry};
    CProElement& room =
        document.AddElement(*document.GetElementsOfType(ElementType::Dwelling).front(), ElementType::Room);

    CQnBauteil& Add(CProElement& parent)
    {
        // The cast is unchecked; it relies on the document making a CQnBauteil for the type
        // Component.
        return static_cast<CQnBauteil&>(document.AddElement(parent, ElementType::Component));
    }
};

TEST(Designations, SetTheComponentTypeOfACodeTypedInAnyCase)
{
    Room project;
    // One component takes all the codes in turn, so each must fully replace the one before.
    CQnBauteil& component = project.Add(project.room);
    const struct
    {
        const char* typed;
        const char* stored;
        ComponentType type;
    } cases[] = {{"AW", "AW", ComponentType::OuterWall},   {"af", "AF", ComponentType::OuterWindow},
                 {"Abf", "ABF", ComponentType::Deduction}, {"wg", "WG", ComponentType::Conservatory},
                 {"fb", "FB", ComponentType::Floor},       {"De", "DE", ComponentType::Ceiling}};
    for (const auto& designation : cases) {
        SCOPED_TRACE(designation.typed);
        ASSERT_TRUE(SetDesignation(component, designation.typed));
        EXPECT_EQ(component.GetShortName(), designation.stored);
        EXPECT_EQ(component.GetComponentType(), designation.type);
    }
}

TEST(Designations, RefuseAnUnknownCodeAndOneThatCannotSitInItsComponent)
{
    Room project;
    CQnBauteil& wall = project.Add(project.room);
    ASSERT_TRUE(SetDesignation(wall, "IW"));
    CQnBauteil& opening = project.Add(wall);
    // "AW " shows that blanks are not trimmed. "AF" and "DF" are known codes, but not ones that an
    // inner wall can hold.
    for (const char* refused : {"", "XY", "AW ", "AF", "DF"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(SetDesignation(opening, refused));
        EXPECT_EQ(opening.GetComponentType(), ComponentType::None);
        EXPECT_EQ(opening.GetShortName(), "");
    }
    for (const char* accepted : {"IT", "IF", "ABF"})
        EXPECT_TRUE(SetDesignation(opening, accepted)) << accepted;
    // The wall sits directly in the room, where every code is allowed; the restriction comes from
    // a parent component.
    EXPECT_EQ(AllowedDesignations(wall).size(), AllDesignations().size());
}

// A new window lets the sun in: without a share of its own it is glass over its whole area. A share
// that was entered stays, and the other components get none.
TEST(Designations, GlazeANewWindowOverItsWholeAreaAndKeepAGivenShare)
{
    Room project;
    CQnBauteil& wall = project.Add(project.room);
    ASSERT_TRUE(SetDesignation(wall, "AW"));
    EXPECT_EQ(wall.GetGlassShare(), 0.0);
    const std::pair<const char*, double> cases[] = {{"AF", 1.0}, {"IF", 1.0}, {"DF", 1.0}, {"AT", 0.0}};
    for (const auto& [code, share] : cases) {
        SCOPED_TRACE(code);
        // A fresh component for each code, since a share left by the one before would count as
        // given.
        CQnBauteil& component = project.Add(project.room);
        ASSERT_TRUE(SetDesignation(component, code));
        EXPECT_EQ(component.GetGlassShare(), share);
    }
    CQnBauteil& framed = project.Add(wall);
    // The share must be set before the code: the code fills it in only while it is still 0.
    framed.SetGlassShare(0.7);
    ASSERT_TRUE(SetDesignation(framed, "AF"));
    EXPECT_EQ(framed.GetGlassShare(), 0.7);
}

} // namespace
