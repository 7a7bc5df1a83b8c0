#include "Designations.h"
#include "CQnDocument.h"
#include "HostRegistry.h"

#include <gtest/gtest.h>

namespace {

struct Room
{
    HostRegistry registry;
    CQnDocument document{registry};
    CProElement& room =
        document.AddElement(*document.GetElementsOfType(ElementType::Dwelling).front(), ElementType::Room);

    CQnBauteil& Add(CProElement& parent)
    {
        return static_cast<CQnBauteil&>(document.AddElement(parent, ElementType::Component));
    }
};

TEST(Designations, SetTheComponentTypeOfACodeTypedInAnyCase)
{
    Room project;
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
    for (const char* refused : {"", "XY", "AW ", "AF", "DF"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(SetDesignation(opening, refused));
        EXPECT_EQ(opening.GetComponentType(), ComponentType::None);
        EXPECT_EQ(opening.GetShortName(), "");
    }
    for (const char* accepted : {"IT", "IF", "ABF"})
        EXPECT_TRUE(SetDesignation(opening, accepted)) << accepted;
    EXPECT_EQ(AllowedDesignations(wall).size(), AllDesignations().size());
}

} // namespace
