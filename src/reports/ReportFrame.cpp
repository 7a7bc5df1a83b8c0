/*
 * Shared ground of the reports: it finds the document and building record, runs the common
 * sequence of a project report and formats hours, ranges, units and numbers. PrintProjectReport()
 * is the core; a report supplies only its layout name and a fill function. The lookups return null
 * when something is absent, and the callers here test for that before going on. Text passes
 * through the translation helpers at the end.
 */
#include "ReportFrame.h"

#include "PrintTree.h"

#include "records/KXGebDaten.h"
#include "records/KXZoneDaten.h"
#include "records/ProjectLookups.h"
#include "settings/RecordKeys.h"

#include "elements/ModuleFolders.h"

#include "CDataTree.h"
#include "CLocalizer.h"
#include "CQnDocument.h"
#include "FormatText.h"
#include "ModuleTranslation.h"
#include "NumberText.h"
#include "PrintEngine.h"
#include "QnHost.h"
#include "Rounding.h"
#include "Translation.h"

#include <algorithm>

namespace {
constexpr std::string_view kLayoutFolder = "PrintLayouts";
} // namespace

CQnDocument* ReportDocument()
{
    return QnHost::Instance().GetDocument();
}

// Null when the project has no such record or when it is of another type.
KXGebDaten* ReportBuilding(const CQnDocument& document)
{
    return dynamic_cast<KXGebDaten*>(document.GetProjectElement().GetRecord(KX_BUILDING));
}

bool ProjectTest()
{
    const CQnDocument* document = ReportDocument();
    if (!document)
        return false;
    const KXGebDaten* building = ReportBuilding(*document);
    return building && building->IsActiveFor(kCoolingLoadModuleId);
}

bool PrintProjectReport(int mode, CPrintEngine* engine, CDataTree& tree,
                        const std::function<std::string_view(const KXGebDaten&)>& layout,
                        const std::function<void(CPrintEngine&, CQnDocument&, KXGebDaten&)>& fill)
{
    if (mode == kAvailabilityMode)
        return ProjectTest();
    CQnDocument* document = ReportDocument();
    KXGebDaten* building = document ? ReportBuilding(*document) : nullptr;
    // Nothing is touched without an engine or a building, yet the result is true, so true does not
    // prove that a report was built.
    if (!engine || !building)
        return true;
    SetReportLayout(*engine, layout(*building));
    // The caller's tree may still hold the previous build. It is emptied before the fill and
    // handed to the host only after it, when all nodes exist.
    tree.cleanUp();
    fill(*engine, *document, *building);
    ProcessPrintTree(&tree);
    return true;
}

// Null unless the record exists, is active for this module and its element is marked for print.
KXZoneDaten* PrintableLevel(const CProElement& element, std::string_view key)
{
    auto* record = dynamic_cast<KXZoneDaten*>(element.GetRecord(key));
    if (!record || !record->IsActiveFor(kCoolingLoadModuleId) || !element.IsMarkedForPrint())
        return nullptr;
    return record;
}

std::filesystem::path ReportLayoutPath(std::string_view layoutFile)
{
    return GetUserStandardsFolder() / kLayoutFolder / layoutFile;
}

void SetReportLayout(CPrintEngine& engine, std::string_view layoutFile)
{
    engine.SetMaskFilePath(CLocalizer::instance().GetLocalizedFile(ReportLayoutPath(layoutFile)));
}

// Both sides of the conversion count from 0, the shown hour from 1: display hour 14 is shown as
// 15. CalcHourOfShown() takes the 1 off first.
int ShownHour(const KXGebDaten* building, int calcHour)
{
    return CalcHourToDisplayHour(building, calcHour) + 1;
}

int CalcHourOfShown(const KXGebDaten* building, int shownHour)
{
    return DisplayHourToCalcHour(building, shownHour - 1);
}

std::string FormatHourlyRangeText(std::span<const float, 24> values, int decimals)
{
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    const float lowest = RoundToDecimalsFloat(*low, decimals);
    const float highest = RoundToDecimalsFloat(*high, decimals);
    float resolution = 1.0f; // 10^-decimals, formed as the rounding forms its factor
    for (int i = 0; i < decimals; ++i)
        resolution /= 10.0f;
    const std::string format = "%." + std::to_string(decimals) + "f";
    // The rounded values are compared, so no range with two equal ends appears: 20.96 and 21.04 at
    // one decimal both become 21.0 and give "21.0", while 20.96 and 21.26 give "21.0 - 21.3".
    if (highest - lowest >= resolution)
        return ReportNumber(format + " - " + format, {lowest, highest});
    return ReportNumber(format, {highest});
}

// A divisor of zero, below zero or NaN gives 0 instead of a division.
double PerUnit(double value, double divisor)
{
    return divisor > 0.0 ? value / divisor : 0.0;
}

std::string ReportText(std::string_view key)
{
    return TranslateText(key);
}

std::string ReportUnit(std::string_view unit)
{
    return ModuleTranslation().TranslateUnits(unit);
}

// The sign is handled on the finished text, because -0.3 turns into "-0" only when a format such
// as %.0f rounds it.
std::string ReportNumber(std::string_view format, const std::vector<FmtPar>& arguments)
{
    return WithoutNegativeZero(FormatText(format, arguments));
}
