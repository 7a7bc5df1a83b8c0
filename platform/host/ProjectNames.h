#pragma once
// Where a project uses the names of its constructions and variables, and renaming them there.
//
// A component names its construction in its U-value text, which the host keeps and can rename. A
// temperature bound to a variable keeps the variable's name: the rooms' design temperatures in the
// host, other values inside the modules' records, stored as "$name=value". The host cannot rewrite
// a module's record, so a variable that is bound anywhere keeps its name.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CQnBauteil;
class CQnDocument;

/// Old and new names, applied all at once, so that two names may be swapped.
using Renames = std::vector<std::pair<std::string, std::string>>;

/// The components whose U-value text names the construction.
std::vector<CQnBauteil*> ComponentsUsingConstruction(const CQnDocument& document, std::string_view name);

/// Points every component that names an old construction at its new name.
void RenameConstructionUses(CQnDocument& document, const Renames& renames);

/// What is bound to a variable.
struct VariableUse
{
    int designTemperatures = 0; ///< rooms' cooling and heating design temperatures (kept by the host)
    int recordValues = 0;       ///< elements whose module records hold a value bound to it

    bool Any() const { return designTemperatures + recordValues > 0; }
};

/// The values bound to the variable of that name and kind ("T" or "H"; only temperatures bind).
VariableUse FindVariableUse(const CQnDocument& document, std::string_view name, std::string_view kind);

/// Gives every design temperature that is bound to a variable the variable's current value.
void RefreshDesignTemperatures(CQnDocument& document);
