#pragma once
// What lies behind a component (the adjacent medium, codes 0 to 21 of the host): short names, texts,
// and which media each type of component may border, also with the components inserted into it.
//
// A choice list shows a medium as "'<short name>' - <text>"; ParseAdjacencyShortName reads the code
// back from such a line or from the short name alone.

#include "HostTypes.h"

#include <string>
#include <string_view>
#include <vector>

class CQnBauteil;

/// "i,j" for another room, "i,i" for this room on both sides, else the host's short name.
std::string GetAdjacencyShortName(int medium);

/// The translated text of a medium; with the short name, led by it in apostrophes and " - ". The
/// undefined medium is "--" either way.
std::string GetAdjacencyText(int medium, bool withShortName);

/// The medium of a short name or of a choice-list line; the undefined medium for an empty text and
/// for a name that no medium has.
int ParseAdjacencyShortName(std::string_view text);

/// The media that a component type may border, in the order the choice lists offer them.
std::vector<int> GetAllowedAdjacencyTypes(ComponentType type);

/// Whether the component's type allows the medium and, with children, so does every component
/// inserted into it (deductions excepted), down the whole chain. False for a null component.
bool IsAdjacencyTypeAllowed(const CQnBauteil* component, int medium, bool withChildren);

/// The media allowed for the component's type; with children only those that every inserted
/// component (deductions excepted) allows as well.
std::vector<int> GetAllowedAdjacencyTypesInTree(const CQnBauteil* component, bool withChildren);

/// The choice list of a grid cell: "|" and the text with short name of each allowed medium, the
/// inserted components considered; empty for a null component.
std::string GetAllowedAdjacenciesText(const CQnBauteil* component);
