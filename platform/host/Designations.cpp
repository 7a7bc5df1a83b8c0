/*
 * Holds the fixed table of component codes and decides which of them a component may take. The
 * table is the single source: FindDesignation and AllowedDesignations hand out pointers into it,
 * and SetDesignation copies code and type from it into the component. Whether a type is allowed
 * depends only on the parent component, which Allowed looks up and FitsInto judges.
 */
#include "Designations.h"

#include "CProElement.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameCode(std::string_view a, std::string_view b)
{
    // The size test must come first, as std::equal reads as many characters from b as a has. The
    // casts matter because toupper is undefined for negative char values, which bytes of an umlaut
    // can be.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

/// The types that can sit in a component of the given type: its openings, and a deducted area.
bool FitsInto(ComponentType inserted, ComponentType host)
{
    // Decided before the switch, so a deduction also fits into hosts that take no openings, such
    // as a floor.
    if (inserted == ComponentType::Deduction)
        return true;
    switch (host) {
    case ComponentType::OuterWall:
        return inserted == ComponentType::OuterWindow || inserted == ComponentType::OuterDoor;
    case ComponentType::InnerWall:
        return inserted == ComponentType::InnerWindow || inserted == ComponentType::InnerDoor;
    case ComponentType::Roof:
        return inserted == ComponentType::RoofWindow;
    default:
        return false;
    }
}

bool Allowed(const CQnBauteil& component, ComponentType type)
{
    // Without a parent component the element belongs to the room itself and any type will do.
    const CQnBauteil* host = component.GetParentComponent();
    return !host || FitsInto(type, host->GetComponentType());
}

bool IsWindow(ComponentType type)
{
    return type == ComponentType::OuterWindow || type == ComponentType::InnerWindow ||
           type == ComponentType::RoofWindow;
}

constexpr double kWholeArea = 1.0; // glass share of a window without frame figures

} // namespace

const std::vector<Designation>& AllDesignations()
{
    // Static and const, so pointers to its entries stay valid while the program runs and callers
    // need not copy them.
    static const std::vector<Designation> designations{
        {"AF", ComponentType::OuterWindow, "Außenfenster"},
        {"AT", ComponentType::OuterDoor, "Außentür"},
        {"AW", ComponentType::OuterWall, "Außenwand"},
        {"DA", ComponentType::Roof, "Dach"},
        {"IF", ComponentType::InnerWindow, "Innenfenster"},
        {"IT", ComponentType::InnerDoor, "Innentür"},
        {"IW", ComponentType::InnerWall, "Innenwand"},
        {"FB", ComponentType::Floor, "Fußboden"},
        {"DE", ComponentType::Ceiling, "Decke"},
        {"SM", ComponentType::Other, "Speichermasse im Raum"},
        {"WG", ComponentType::Conservatory, "Wintergarten"},
        {"DF", ComponentType::RoofWindow, "Dachfenster"},
        {"ABF", ComponentType::Deduction, "Abzugsfläche"},
    };
    return designations;
}

const Designation* FindDesignation(std::string_view code)
{
    const auto& all = AllDesignations();
    const auto found = std::find_if(all.begin(), all.end(),
                                    [code](const Designation& item) { return SameCode(item.code, code); });
    return found == all.end() ? nullptr : &*found;
}

std::vector<const Designation*> AllowedDesignations(const CQnBauteil& component)
{
    // Keeps the table's order: a component inside an inner wall gets IF, IT and ABF.
    std::vector<const Designation*> allowed;
    for (const Designation& designation : AllDesignations())
        if (Allowed(component, designation.type))
            allowed.push_back(&designation);
    return allowed;
}

bool SetDesignation(CQnBauteil& component, std::string_view code)
{
    // Both checks come before the first setter, so a refusal leaves the component as it was. For a
    // component inside an outer wall, "af" is found and allowed and is stored as "AF", while "aw"
    // is found but refused.
    const Designation* designation = FindDesignation(code);
    if (!designation || !Allowed(component, designation->type))
        return false;
    component.SetShortName(std::string(designation->code));
    component.SetComponentType(designation->type);
    // A window that has no glass share yet is glazed over its whole area; one that has a share
    // keeps it.
    if (IsWindow(designation->type) && !component.HasGlassShare())
        component.SetGlassShare(kWholeArea);
    return true;
}
