/*
 * Checks that names used inside a document are renamed and found wherever they stand. Project
 * builds a document with one room, to which the tests add components, a bound design temperature
 * and a record. The functions under test then work on the document as a whole, and the results are
 * read back from its parts.
 */
#include "ProjectNames.h"
#include "CQnDocument.h"
#include "DataTree.h"
#include "HostRegistry.h"

#include <gtest/gtest.h>

namespace {

/// A record whose node holds one attribute as a module stored it.
class StoredRecord : public CProElex
{
public:
    // The key is set here because WriteToNode names its node by it.
    explicit StoredRecord(std::string value) : m_value(std::move(value)) { SetKey("KX_TEST"); }
    std::unique_ptr<CProNodeBase> WriteToNode() const override
    {
        auto node = std::make_unique<CProNodeBase>(GetKey());
        node->AddChild("LOAD").AddAttr("KX_T", m_value);
        return node;
    }

private:
    std::string m_value;
};

// The members depend on their order: the document refers to the registry, and the room is added to
// the document's first dwelling.
struct Project
{
    HostRegistry registry;
    CQnDocument document{registry};
    Raum& room = static_cast<Raum&>(
        document.AddElement(*document.GetElementsOfType(ElementType::Dwelling).front(), ElementType::Room));

    CQnBauteil& Component(const std::string& construction)
    {
        auto& component = static_cast<CQnBauteil&>(document.AddElement(room, ElementType::Component));
        component.SetUValueText(construction);
        return component;
    }
};

TEST(ProjectNames, SwapTwoConstructionNamesInTheComponentsAtOnce)
{
    Project project;
    CQnBauteil& a = project.Component("A");
    CQnBauteil& b = project.Component("B");
    CQnBauteil& number = project.Component("1,3");
    // Both pairs apply to the names as they were. Done one after the other, A would become B and
    // then A again.
    RenameConstructionUses(project.document, {{"A", "B"}, {"B", "A"}});
    EXPECT_EQ(a.GetUValueText(), "B");
    EXPECT_EQ(b.GetUValueText(), "A");
    EXPECT_EQ(number.GetUValueText(), "1,3");
    EXPECT_EQ(ComponentsUsingConstruction(project.document, "A"), std::vector<CQnBauteil*>{&b});
}

TEST(ProjectNames, FindTheValuesBoundToATemperatureVariable)
{
    Project project;
    // Two variables are called Tsoll, told apart by their second field, so a search needs both
    // name and kind.
    project.document.Variables() = {{"T", "T", 24.0}, {"Tsoll", "T", 26.0}, {"Tsoll", "H", 3.0}};
    project.room.HeatingDesignTemperature().BindToVariable(project.document, "T");
    project.room.SetRecord(std::make_unique<StoredRecord>("5:$Tsoll=26:"));

    const VariableUse tsoll = FindVariableUse(project.document, "Tsoll", "T");
    EXPECT_EQ(tsoll.designTemperatures, 0);
    EXPECT_EQ(tsoll.recordValues, 1);
    const VariableUse t = FindVariableUse(project.document, "T", "T"); // "$Tsoll=" names another one
    EXPECT_EQ(t.designTemperatures, 1);
    EXPECT_EQ(t.recordValues, 0);
    // The record's use of Tsoll counts for the kind "T" alone.
    EXPECT_FALSE(FindVariableUse(project.document, "Tsoll", "H").Any());
}

} // namespace
