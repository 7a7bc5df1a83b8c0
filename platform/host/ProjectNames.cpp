/*
 * Finds and updates the places where a project refers to a construction or a variable by name.
 * Constructions are matched against the U-value text of the components, temperature variables
 * against the design temperatures of the rooms and the text that records and stored nodes hold.
 * Nothing is indexed: each call walks the elements of the document again.
 */
#include "ProjectNames.h"

#include "CQnDocument.h"
#include "DataTree.h"

#include <algorithm>
#include <map>

namespace {

// Gives two pointers for each room, cooling before heating. They lead into the rooms themselves,
// so RefreshDesignTemperatures changes the document through them.
std::vector<CTemperatur*> DesignTemperatures(const CQnDocument& document)
{
    std::vector<CTemperatur*> temperatures;
    for (CProElement* element : document.GetElementsOfType(ElementType::Room))
        if (auto* room = dynamic_cast<Raum*>(element)) {
            temperatures.push_back(&room->CoolingDesignTemperature());
            temperatures.push_back(&room->HeatingDesignTemperature());
        }
    return temperatures;
}

/// Whether an attribute of the node or of a node below it holds the text. A variable's name holds
/// neither ":" nor "\", which are the only characters that a stored sub-string escapes.
bool NodeHolds(const CProNodeBase& node, std::string_view text)
{
    for (std::size_t i = 0; i < node.GetAttrCount(); ++i)
        if (node.GetAttr(i).GetValue().find(text) != std::string::npos)
            return true;
    for (std::size_t i = 0; i < node.GetChildCount(); ++i)
        if (NodeHolds(node.GetChild(i), text))
            return true;
    return false;
}

// Searches the records as they would be written now, then the nodes kept in stored form.
bool RecordsHold(const CProElement& element, std::string_view text)
{
    for (const CProElex* record : element.GetRecords())
        if (const auto node = record->WriteToNode(); node && NodeHolds(*node, text))
            return true;
    const auto& stored = element.GetStoredNodes();
    return std::any_of(stored.begin(), stored.end(),
                       [text](const CProNodeBase& node) { return NodeHolds(node, text); });
}

} // namespace

std::vector<CQnBauteil*> ComponentsUsingConstruction(const CQnDocument& document, std::string_view name)
{
    std::vector<CQnBauteil*> users;
    for (CProElement* element : document.GetElementsOfType(ElementType::Component))
        if (auto* component = static_cast<CQnBauteil*>(element); component->GetUValueText() == name)
            users.push_back(component);
    return users;
}

void RenameConstructionUses(CQnDocument& document, const Renames& renames)
{
    // Each component is looked up once, by its old text, so renames do not chain: with A to B and
    // B to C, a component using A ends at B.
    const std::map<std::string, std::string, std::less<>> newNames(renames.begin(), renames.end());
    for (CProElement* element : document.GetElementsOfType(ElementType::Component)) {
        auto* component = static_cast<CQnBauteil*>(element);
        if (const auto found = newNames.find(component->GetUValueText()); found != newNames.end())
            component->SetUValueText(found->second);
    }
}

VariableUse FindVariableUse(const CQnDocument& document, std::string_view name, std::string_view kind)
{
    VariableUse use;
    if (kind != kTemperatureVariable)
        return use;
    // Counts temperatures, so a room that uses the variable for both adds 2.
    for (const CTemperatur* temperature : DesignTemperatures(document))
        use.designTemperatures += temperature->GetVariable() == name ? 1 : 0;
    // The marks on both sides make the name match whole: "$Ta=" is not found in "$Tab=".
    const std::string stored = "$" + std::string(name) + "="; // CTemperatur's stored form
    // Counts elements, not places: several matches in one element add 1.
    for (const CProElement* element : document.GetElementsOfType(ElementType::All))
        use.recordValues += RecordsHold(*element, stored) ? 1 : 0;
    return use;
}

void RefreshDesignTemperatures(CQnDocument& document)
{
    for (CTemperatur* temperature : DesignTemperatures(document))
        temperature->Refresh(document);
}
