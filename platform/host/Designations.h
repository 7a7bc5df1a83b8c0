#pragma once
// The host's designations of building components: the short code that a user types or chooses
// ("AW", "AF", ...) and the component type it stands for. A component inserted into another one
// can only be an opening of it or an area deducted from it.

#include "HostTypes.h"

#include <string>
#include <string_view>
#include <vector>

class CQnBauteil;

struct Designation
{
    std::string_view code; ///< upper case, as stored in the component's short name
    ComponentType type;
    std::string_view name; ///< German, as the chooser shows it
};

/// Every designation, in the order of the component types.
const std::vector<Designation>& AllDesignations();

/// The designation of a code, compared ignoring case; null for an unknown code.
const Designation* FindDesignation(std::string_view code);

/// The designations that the component may take where it sits: for a component inserted into
/// another one its openings and a deduction, for a component of the room itself every one.
std::vector<const Designation*> AllowedDesignations(const CQnBauteil& component);

/// Gives the component the designation and its component type; false, and nothing changed, for a
/// code that is unknown or not allowed where the component sits. A window without a glass share is
/// given the whole area as glass, so that it lets the sun in before its frame is entered.
bool SetDesignation(CQnBauteil& component, std::string_view code);
