#pragma once
// What every list of a room's loads does alike, whatever kind of load its rows hold: the choice list
// of usage sources, a row on the clipboard and back, the deletion of rows and the usage-profile
// editor. The internal-loads list and the infiltration list both use these.

#include <string>
#include <string_view>

class CInternalLoad;
class CInternalLoads;
class CProElex;
class KXRaumDaten;
class QWidget;

/// The current source, then the sources 0 to 5 that may be chosen, each after a "|". A section,
/// storey or dwelling whose record takes its set points from the project is not offered; `data` is
/// the dialog's record, whose element the levels are found from.
std::string UsageSourceChoices(const CInternalLoad& load, const CProElex* data);

/// The load's row as the clipboard holds it: a node "CLIPBOARD" with one attribute, named by the
/// list's type key, that holds the load's stored text.
std::string LoadRowText(const CInternalLoad& load, const std::string& typeKey);

/// Reads a row of the clipboard into the load, its id included; false, and the load unchanged,
/// for a text that is no row of a list of that type key (another list's, or none at all).
bool PasteLoadRow(CInternalLoad& load, const std::string& typeKey, std::string_view text);

/// Removes up to `count` loads from `row` on (the following move up); false when none went.
bool RemoveLoadRows(CInternalLoads& loads, int row, int count);

/// Runs the usage-profile editor modally on the load of a room's list; true when the load's usage
/// profile or its source then differs.
bool EditLoadUsageProfile(QWidget& parent, KXRaumDaten* room, CInternalLoad& load);
