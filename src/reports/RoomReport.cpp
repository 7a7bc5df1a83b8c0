/*
 * Builds a separate data tree for each printable room and has it printed with one common layout.
 * The two callbacks differ only in the chart flag and meet in PrintRoomReport, which either
 * answers the availability query or sets the layout and calls FillRoomReport. That function frees
 * the old trees, then packs document, building, room, record and optional chart into a RoomContext
 * for AddRoom. AddRoom gives the tree to the print data keeper, lets each section function append
 * to it and processes it at the end.
 */
#include "RoomReport.h"

#include "PrintDataTrees.h"
#include "PrintTree.h"
#include "ReportChart.h"
#include "ReportFrame.h"
#include "ResultSections.h"
#include "RoomReportParts.h"

#include "elements/Storeys.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "settings/RecordKeys.h"

#include "CDataTree.h"
#include "CQnDocument.h"
#include "FormatText.h"
#include "PrintEngine.h"

#include <algorithm>
#include <limits>

namespace {

using R = ResultArray;

/// The number text of an ancestor, or the text that stands for none.
std::string AncestorNumber(const CProElement* element, int generations, const std::string& none)
{
    // Stops early when the chain of parents ends, so an element with too few ancestors yields the
    // substitute text, just like an ancestor without a number.
    for (int i = 0; i < generations && element; ++i)
        element = element->GetParent();
    if (!element || element->GetNumber().empty())
        return none;
    return element->GetNumber();
}

std::string Metres(double value)
{
    return ReportNumber("%.2f", {value});
}

void AddExtremes(CDataTree& node, const HourlyLoadResults::Series& values, const char* minKey,
                 const char* maxKey)
{
    double low = std::numeric_limits<double>::max();
    // Starts at the lowest double, not at 0, so that a day between -5 and -2 degrees gives a
    // maximum of -2.
    double high = -low;
    for (const float v : values) {
        low = std::min(low, double(v));
        high = std::max(high, double(v));
    }
    node.AddValue(minKey, low, "%.1f");
    node.AddValue(maxKey, high, "%.1f");
}

void AddRoomValues(CDataTree& node, const RoomContext& c)
{
    const Raum& room = c.room;
    // If no heights are found, a default StoreyHeights stands in, so the three height keys are
    // still written.
    const StoreyHeights heights = GetStoreyHeights(&room).value_or(StoreyHeights{});
    node.AddValue("RAUMLAENGE", Metres(room.GetLength()));
    node.AddValue("RAUMBREITE", Metres(room.GetWidth()));
    node.AddValue("RAUMFLAECHE", Metres(room.GetFloorArea()));
    // From slab to slab: a clear height of 2.50 m and a slab of 0.20 m give 2.70 m.
    node.AddValue("GESCHOSSHOEHE", Metres(heights.clearHeight + heights.slabThickness));
    node.AddValue("DECKENDICKE", Metres(heights.slabThickness));
    node.AddValue("RAUMHOEHE", Metres(heights.clearHeight));
    node.AddValue("RAUMVOL", Metres(room.GetVolume()));
    AddExtremes(node, c.record.m_results[R::AirTemperature], "ITEMP_MIN", "ITEMP_MAX");
    AddExtremes(node, c.record.m_results[R::OperativeTemperature], "OPTEMP_MIN", "OPTEMP_MAX");
    node.AddValue("EINST_VONWO",
                  ReportText(c.record.m_ownMethod ? "Raumspezifische Einstellungen werden verwendet."
                                                  : "Projekteinstellungen werden verwendet."));
    AddMethodKeys(node, c.record.GetCalculationKonfigConst());
    AddTargetKeys(node, c.record.GetCalculationKonfigConst());
}

void AddRoomSection(CDataTree& root, const RoomContext& c)
{
    CDataTree& node = root.AddChild().AddChild();
    AddRoomHeader(node, c);
    AddRoomValues(node, c);
    // This node gets a child in either case: the limit notes, or a single dash when the room has
    // no humidity balance.
    CDataTree& notes = node.AddChild();
    if (c.record.IsHumidityBalanceEnabled())
        AddHumidityLimitNotes(notes, c.record.GetHumidityKonfig());
    else
        notes.AddChild().AddValue("ZUS_INFO", "-");
}

void AddRoom(CPrintEngine& engine, const RoomContext& c)
{
    auto tree = std::make_unique<CDataTree>();
    CDataTree& root = *tree;
    engine.SetDataPtr(&root);
    // The keeper takes ownership, so the tree outlives this function. Moving the pointer does not
    // move the tree, so root and the address given to the engine stay valid.
    GetPrintDataKeeper().AddPrintDataTree(std::move(tree));
    // The order of these calls is the order of the sections under the root.
    AddRoomSection(root, c);
    AddComponentSection(root, c);
    AddPeakSection(root, c);
    AddLoadSections(root, c);
    if (c.chart)
        AddChartPage(root, c);
    // Must come last, when all sections are in the tree.
    ProcessPrintTree(&root);
}

/// The rooms to print, in the order of the document.
std::vector<Raum*> PrintableRooms(const CQnDocument& document)
{
    std::vector<Raum*> rooms;
    // The cast gives null for a missing record or one of another type, and such a room is left
    // out. FillRoomReport relies on this test.
    for (CProElement* element : document.GetElementsOfType(ElementType::Room))
        if (const auto* record = dynamic_cast<KXRaumDaten*>(element->GetRecord(KX_RAUM));
            record && record->IsActiveFor(kCoolingLoadModuleId) && element->IsMarkedForPrint())
            rooms.push_back(static_cast<Raum*>(element));
    return rooms;
}

bool PrintRoomReport(int mode, CPrintEngine* engine, bool withCharts)
{
    // Answered before the engine is looked at, so the query works without one.
    if (mode == kAvailabilityMode)
        return HasPrintableRooms();
    if (!engine)
        return true;
    SetReportLayout(*engine, kRoomReportLayout);
    return FillRoomReport(*engine, withCharts);
}

} // namespace

// The generations count upwards from the room: 1 is the dwelling, 2 the storey, 3 the section. A
// missing section number shows as a dash, a missing storey number as blank; the dwelling shows a
// dash only when the project uses no dwellings.
void AddRoomHeader(CDataTree& node, const RoomContext& c)
{
    node.AddValue("BABSCHNITT", AncestorNumber(&c.room, 3, "-"));
    node.AddValue("GESCHOSSNR", AncestorNumber(&c.room, 2, ""));
    node.AddValue("WOHNEINHEIT", c.document.DwellingsInUse() ? AncestorNumber(&c.room, 1, "") : "-");
    node.AddValue("RAUMNR", c.room.GetNumber());
    node.AddValue("RAUMKB", c.room.GetShortName());
    node.AddValue("RAUMBEZ", c.room.GetName());
    // A key of its own for the layout's {{#if}}, which asks only whether a key is there: RAUMKB stays
    // in every header, as layouts that users have edited expect it.
    if (!c.room.GetShortName().empty())
        node.AddValue("RAUMKB_ANGEGEBEN", c.room.GetShortName());
}

bool HasPrintableRooms()
{
    const CQnDocument* document = ReportDocument();
    return document && !PrintableRooms(*document).empty();
}

bool FillRoomReport(CPrintEngine& engine, bool withCharts)
{
    // One chart object serves all rooms in turn.
    ReportChart chart;
    // Done before the checks below, so the trees of the last build go even when there is no
    // document or building.
    GetPrintDataKeeper().FreePrintDataTrees();
    CQnDocument* document = ReportDocument();
    KXGebDaten* building = document ? ReportBuilding(*document) : nullptr;
    if (!building)
        return true;
    for (Raum* room : PrintableRooms(*document)) {
        // Dereferenced without a check because PrintableRooms lists only rooms for which this same
        // cast succeeded.
        auto& record = *dynamic_cast<KXRaumDaten*>(room->GetRecord(KX_RAUM));
        AddRoom(engine, {*document, *building, *room, record, withCharts ? &chart : nullptr});
    }
    return true;
}

bool PrintRoomReportWithCharts(int mode, void*, CPrintEngine* engine)
{
    return PrintRoomReport(mode, engine, true);
}

bool PrintRoomReportWithoutCharts(int mode, void*, CPrintEngine* engine)
{
    return PrintRoomReport(mode, engine, false);
}
