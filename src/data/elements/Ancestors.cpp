/*
 * Climbs parent links until an element of the wanted type turns up, and builds the record and room
 * lookups on that walk.
 */
#include "elements/Ancestors.h"

#include "CProElement.h"
#include "CProElex.h"
#include "Checks.h"

namespace {

// One template serves the const and the mutable overload, so the two cannot drift apart.
template <class Element> Element* FindAncestor(Element* element, ElementType type)
{
    while (element && element->GetType() != type)
        element = element->GetParent();
    return element;
}

} // namespace

CProElement* FindAncestorElementOfType(CProElement* element, ElementType type)
{
    return FindAncestor(element, type);
}

const CProElement* FindAncestorElementOfType(const CProElement* element, ElementType type)
{
    return FindAncestor(element, type);
}

CProElex* GetAncestorData(const CProElement* element, ElementType type, std::string_view key)
{
    const CProElement* ancestor = FindAncestorElementOfType(element, type);
    return ancestor ? ancestor->GetRecord(key) : nullptr;
}

Raum* GetOwnerRoomElement(const CProElex* record)
{
    CProElement* element = record ? record->GetElement() : nullptr;
    // Reports only a missing element; an element that is no room is an ordinary null result.
    ReportUnintendedRoutine(element != nullptr);
    if (!element || element->GetType() != ElementType::Room)
        return nullptr;
    // Gives null if the element carries the room type without being a Raum object.
    return dynamic_cast<Raum*>(element);
}
