#pragma once
// What the reports share: the host queries they rely on, the layout of a report, the shown hours of
// the results and the texts of hourly ranges. Every report reads the open document of the host.

#include "FormatText.h"
#include "PrintMenuEntry.h"

#include <array>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class CDataTree;
class CPrintEngine;
class CProElement;
class CProElex;
class CQnDocument;
class KXGebDaten;
class KXZoneDaten;

/// The mode in which the host asks whether a report can be printed now.
inline constexpr int kAvailabilityMode = 0;

/// The host's open document; null before the first.
CQnDocument* ReportDocument();
/// The building record of the document's project element; null when it has none. Not reported:
/// the availability test asks for it before every menu.
KXGebDaten* ReportBuilding(const CQnDocument& document);

/// Whether the project can be reported: the document holds elements and its building record takes
/// part in the calculation.
bool ProjectTest();

/// A report of the whole project as the host asks for it: in the availability mode whether the
/// project can be reported; otherwise, with an engine and a building record, it sets the layout
/// that `layout` chooses for the building, empties the report's tree, lets `fill` build it and
/// hands it to the host. Always true outside the availability mode.
bool PrintProjectReport(int mode, CPrintEngine* engine, CDataTree& tree,
                        const std::function<std::string_view(const KXGebDaten&)>& layout,
                        const std::function<void(CPrintEngine&, CQnDocument&, KXGebDaten&)>& fill);

/// The element's record of a key when it exists, takes part in the calculation and the element is
/// marked for print; else null.
KXZoneDaten* PrintableLevel(const CProElement& element, std::string_view key);

/// "User-Standards/PrintLayouts/" + the file, in the program's language, set on the engine; this
/// starts the engine's new job.
void SetReportLayout(CPrintEngine& engine, std::string_view layoutFile);
std::filesystem::path ReportLayoutPath(std::string_view layoutFile);

/// The shown hour 1 … 24 of a calculation hour 0 … 23, by the project's daylight saving.
int ShownHour(const KXGebDaten* building, int calcHour);
/// The calculation hour of the shown hour 1 … 24.
int CalcHourOfShown(const KXGebDaten* building, int shownHour);

/// The range of 24 hourly values with that many decimals, each end rounded half away from zero in
/// single precision: "22 - 26", or one value where both ends round alike ("24").
std::string FormatHourlyRangeText(std::span<const float, 24> values, int decimals);

/// The quotient, or 0 when the divisor is not positive (a level without area or volume).
double PerUnit(double value, double divisor);

/// The text of a key in the module's language.
std::string ReportText(std::string_view key);
/// A unit's text in the module's language ("W", "kg/h").
std::string ReportUnit(std::string_view unit);

/// A text of the report with numbers, as FormatText fills it, but a number that rounded to zero
/// without its sign: a load of -0.3 W prints as "0", never as "-0".
std::string ReportNumber(std::string_view format, const std::vector<FmtPar>& arguments);
