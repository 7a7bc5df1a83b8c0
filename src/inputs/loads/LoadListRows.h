#pragma once
// What every list of a room's loads does alike, whatever kind of load its rows hold: a row on the
// clipboard and back, and the deletion of rows. The internal-loads list and the infiltration list
// both use these; the usage-source choices and the usage-profile editor are in HeatLoadCells.h.

#include <string>
#include <string_view>

class CInternalLoad;
class CInternalLoads;

/// The load's row as the clipboard holds it: a node "CLIPBOARD" with one attribute, named by the
/// list's type key, that holds the load's stored text.
std::string LoadRowText(const CInternalLoad& load, const std::string& typeKey);

/// Reads a row of the clipboard into the load, its id included; false, and the load unchanged,
/// for a text that is no row of a list of that type key (another list's, or none at all).
bool PasteLoadRow(CInternalLoad& load, const std::string& typeKey, std::string_view text);

/// Removes up to `count` loads from `row` on (the following move up); false when none went.
bool RemoveLoadRows(CInternalLoads& loads, int row, int count);
