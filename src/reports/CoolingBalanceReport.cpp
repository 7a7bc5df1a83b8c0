/*
 * Answers whether the balance can be printed and, on a build call, fills one static tree with
 * storeys and their rooms for the print engine. Control runs from the print callback through
 * sections and storeys down to the rooms, whose stored values pass through BalanceOf and become
 * row texts. The tree is emptied before the engine gets it, and the search for loads comes before
 * the first row because its answer decides which rooms are dropped. A negative load or share
 * stands for "none" and prints as an empty text.
 */
#include "CoolingBalanceReport.h"

#include "ReportFrame.h"

#include "records/KXRaumDaten.h"
#include "settings/RecordKeys.h"

#include "CDataTree.h"
#include "CQnDocument.h"
#include "FormatText.h"
#include "PrintEngine.h"

#include <cmath>
#include <string>

namespace {

constexpr double kDeadBand = 0.5; // W and %

CDataTree& root()
{
    static CDataTree tree; // kept until the module unloads; each build empties it
    return tree;
}

/// The whole number, or the empty text when the condition fails.
std::string WholeIf(bool shown, double value)
{
    return shown ? ReportNumber("%.0f", {value}) : std::string();
}

std::string Quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

/// The room's values: L, C, F, K and the floor area A.
struct RoomValues
{
    double load;     // L, W
    double adjusted; // C, W
    double surface;  // F, W
    double ceiling;  // K, W
};

RoomValues ReadRoom(const Raum& room)
{
    // The defaults differ on purpose of the later tests: -1 keeps a missing load apart from a real
    // load of 0 W, while a missing capacity can simply be summed as 0.
    return {room.QueryValue(kPeakCoolingLoadValueId, -1.0),
            room.QueryValue(int(RoomValueId::AdjustedCoolingLoad), -1.0),
            room.QueryValue(kSurfaceCoolingValueId, 0.0), room.QueryValue(kCoolingCeilingValueId, 0.0)};
}

/// The host's own cooling load of a room and its load per floor area: this host keeps neither, so a
/// room without results of the module is balanced against a load of 0 W.
constexpr double kHostCoolingLoad = 0.0;
constexpr double kHostLoadPerArea = 0.0; // W/m²

void AddRoomRow(CDataTree& table, const Raum& room, const KXRaumDaten& record, bool loadsOnly)
{
    RoomValues v = ReadRoom(room);
    // Once some marked element has a load, a room with neither a load nor a capacity gets no row.
    // A room with a capacity alone stays.
    if (loadsOnly && v.load < 0.0 && v.ceiling + v.surface <= 0.0)
        return;
    // This replaces the adjusted load too, so a ceiling of 500 W without results gives a load of
    // 0, a remainder of -500 and a share of -1. Both loads then print as 0, the remainder and
    // share as empty texts.
    if (v.load < 0.0)
        v.load = v.adjusted =
            kHostCoolingLoad > 0.0 ? kHostCoolingLoad : kHostLoadPerArea * room.GetFloorArea();
    const CoolingBalance balance = BalanceOf(v.adjusted, v.ceiling, v.surface);
    CDataTree& row = table.AddChild();
    row.AddValue("RAUMBEZ", Quoted(room.GetNumber()) + " / " + Quoted(room.GetName()));
    row.AddValue("INNENTEMP", FormatHourlyRangeText(record.m_results[ResultArray::AirTemperature], 0));
    row.AddValue("NORMKL", WholeIf(v.load >= 0.0, v.load));
    row.AddValue("BER_NORMKL", WholeIf(v.adjusted >= 0.0, v.adjusted));
    row.AddValue("LEISTUNG_KK", WholeIf(v.ceiling != 0.0, v.ceiling));
    row.AddValue("LEISTUNG_FLK", WholeIf(v.surface > 0.0, v.surface));
    // Capacity beyond the load leaves this field empty, but the share still prints: 1200 W against
    // 1000 W gives -200 W remaining and 120 % covered.
    row.AddValue("RESTLEISTUNG", WholeIf(v.adjusted >= 0.0 && balance.remaining >= 0.0, balance.remaining));
    row.AddValue("GEDECKT",
                 WholeIf(v.adjusted >= 0.0 && balance.coveredPercent >= 0.0, balance.coveredPercent));
}

void AddStorey(CDataTree& list, const CProElement& storey, bool loadsOnly)
{
    CDataTree& node = list.AddChild();
    node.AddValue("GESCHOSSBEZ", storey.GetName() + " " + storey.GetNumber());
    node.AddValue("GESCHOSSBEZ_OHNE_NR", storey.GetName());
    CDataTree& table = node.AddChild();
    for (const CProElement* dwelling : storey.GetChildrenOfType(ElementType::All))
        for (const CProElement* room : dwelling->GetChildrenOfType(ElementType::All))
            if (const auto* record = dynamic_cast<const KXRaumDaten*>(room->GetRecord(KX_RAUM));
                record && room->GetType() == ElementType::Room)
                AddRoomRow(table, static_cast<const Raum&>(*room), *record, loadsOnly);
}

bool IsPresent(const CQnDocument& document, int moduleId)
{
    return document.IsModulePresent(moduleId);
}

/// Whether one element gives the balance something to show.
bool HasData(const CProElement& element, bool loadsOnly)
{
    // A load of 0 W counts as data, whereas a capacity has to be above 0.
    if (element.QueryValue(kPeakCoolingLoadValueId, -1.0) >= 0.0)
        return true;
    return !loadsOnly && (element.QueryValue(kSurfaceCoolingValueId, 0.0) > 0.0 ||
                          element.QueryValue(kCoolingCeilingValueId, 0.0) > 0.0);
}

bool HasDataBelow(const CProElement& element, bool loadsOnly)
{
    // The mark is tested per element and does not stop the descent, so a marked room below an
    // unmarked storey is still found. Components are skipped with everything below them.
    if (element.IsMarkedForPrint() && HasData(element, loadsOnly))
        return true;
    for (const auto& child : element.GetChildren())
        if (child->GetType() != ElementType::Component && HasDataBelow(*child, loadsOnly))
            return true;
    return false;
}

bool IsAvailable()
{
    const CQnDocument* document = ReportDocument();
    if (!document)
        return false;
    // With the heating load module but no cooling load module the balance is withheld, even if a
    // cooling ceiling or surface cooling module is present.
    if (IsPresent(*document, kHeatingLoadModuleId) && !IsPresent(*document, kCoolingLoadModuleId))
        return false;
    if (!IsPresent(*document, kCoolingLoadModuleId) && !IsPresent(*document, kCoolingCeilingModuleId) &&
        !IsPresent(*document, kSurfaceCoolingModuleId))
        return false;
    return HasCoolingBalanceData(false);
}

} // namespace

CoolingBalance BalanceOf(double load, double ceilingCapacity, double surfaceCapacity)
{
    CoolingBalance balance;
    balance.remaining = load - ceilingCapacity - surfaceCapacity;
    // The remainder is settled before the share is derived from it: 999.7 W against 1000 W leaves
    // 0.3 W, which becomes 0 and gives exactly 100 %.
    if (std::fabs(balance.remaining) < kDeadBand)
        balance.remaining = 0.0;
    balance.coveredPercent = load > 0.0 ? 100.0 - 100.0 * balance.remaining / load : -1.0;
    // The marker -1 lies outside the dead band and survives this step.
    if (std::fabs(balance.coveredPercent) < kDeadBand)
        balance.coveredPercent = 0.0;
    return balance;
}

bool HasCoolingBalanceData(bool loadsOnly)
{
    const CQnDocument* document = ReportDocument();
    return document && HasDataBelow(document->GetProjectElement(), loadsOnly);
}

bool PrintCoolingBalanceReport(int mode, void*, CPrintEngine* engine)
{
    if (mode == kAvailabilityMode)
        return IsAvailable();
    CQnDocument* document = ReportDocument();
    if (!engine || !document)
        return true;
    SetReportLayout(*engine, kCoolingBalanceLayout);
    root().cleanUp();
    engine->SetDataPtr(&root());
    // If no marked element has a load, this is false and rooms are listed even without load or
    // capacity.
    const bool loadsOnly = HasCoolingBalanceData(true);
    CDataTree& list = root().AddChild();
    for (const CProElement* section : document->GetElementsOfType(ElementType::Section))
        for (const CProElement* storey : section->GetChildrenOfType(ElementType::All))
            AddStorey(list, *storey, loadsOnly);
    return true;
}
