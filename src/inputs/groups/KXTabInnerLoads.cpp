/*
 * Serves the people, lighting and machines tabs with one class, whose load type selects the help
 * id, caption, columns and help texts. The type starts at -1 and must be set before the page asks
 * for any of these. Cell requests are cast to CInternalHeatLoad and passed to the heat load
 * helpers with a context built for that load.
 */
#include "groups/KXTabInnerLoads.h"

#include "loads/HeatLoadCells.h"
#include "profiles/TimeProfilWnd.h"

#include "loads/CInternalLoads.h"
#include "records/KXRaumDaten.h"

#include "CProElement.h"
#include "Checks.h"
#include "TranslateWindow.h"

namespace {

/// The help id (also the grid number) and caption of each load type.
struct HeatTab
{
    int helpId;
    std::string_view caption;
};
// The load type is the index, so the order matters: type 0 gives 30312 and "Personen", type 1
// gives 30310. The ids do not ascend with the type.
constexpr HeatTab kTabs[] = {
    {30312, "Personen"},
    {30310, "Beleuchtung"},
    {30311, "Maschinen und Geräte"},
};

const HeatTab* TabOf(int type)
{
    // Types -1 and 3 both give null; the lower bound matters because -1 is the type before one is
    // set.
    return type >= 0 && type < int(std::size(kTabs)) ? &kTabs[type] : nullptr;
}

/// The list's columns stand one to the right, behind "genutzt in".
constexpr int kFirstLoadColumn = 1;

} // namespace

int KXTabInnerLoads::PageHelpId() const
{
    const HeatTab* tab = TabOf(GetLoadType());
    // A type without an entry is reported, and the page then falls back to kTemplateId.
    ReportUnintendedRoutine(tab != nullptr);
    return tab ? tab->helpId : kTemplateId;
}

std::string_view KXTabInnerLoads::Caption() const
{
    const HeatTab* tab = TabOf(GetLoadType());
    // Here a type without an entry just gives an empty caption, with no report.
    return tab ? tab->caption : std::string_view();
}

void KXTabInnerLoads::AddColumns(grid::GridControl& grid)
{
    AddLoadColumns(grid, GetLoadType());
}

int KXTabInnerLoads::StateColumn() const
{
    return int(LoadColumn::Check) + kFirstLoadColumn;
}

HeatLoadCellContext KXTabInnerLoads::Context(const CInternalLoad& load) const
{
    const Raum* room = OwnRoomOf(load);
    // The load type travels along because the helpers serve all three tabs; without an own room
    // the area is 0.
    return {*GetGrid(), GetLoadType(), kFirstLoadColumn, room ? room->GetFloorArea() : 0.0, room};
}

void KXTabInnerLoads::ShowCell(grid::GridNotification& request, CInternalLoad& load)
{
    if (auto* heat = dynamic_cast<CInternalHeatLoad*>(&load))
        ShowHeatLoadCell(Context(load), request, *heat);
}

bool KXTabInnerLoads::StoreCell(const grid::GridNotification& request, CInternalLoad& load)
{
    // A refused usage source is only told: the row is still copied into its rooms.
    if (auto* heat = dynamic_cast<CInternalHeatLoad*>(&load))
        StoreHeatLoadCell(Context(load), request, *heat);
    // True regardless of what the helper answered, and also for a load that is no heat load.
    return true;
}

AssignmentTab::Action KXTabInnerLoads::RunCellAction(int column, CInternalLoad& load)
{
    auto* heat = dynamic_cast<CInternalHeatLoad*>(&load);
    if (!heat)
        return Action::Unhandled;
    bool changed = false;
    // The switch works on list columns, so grid column 1 is looked up as 0. Columns without an
    // editor leave changed at false.
    switch (LoadColumn(column - kFirstLoadColumn)) {
    case LoadColumn::UsageSource:
    case LoadColumn::ProfileButton:
        changed = EditUsageProfileOf(load);
        break;
    case LoadColumn::Name:
        // The catalogue choice goes into the load itself, limited by the tab's load type.
        changed = PickHeatLoadFromCatalogue(this, *heat, GetLoadType());
        break;
    default:
        break;
    }
    return changed ? Action::Changed : Action::Unchanged;
}

std::string KXTabInnerLoads::CellTooltip(int column, CInternalLoad&)
{
    // The help depends on column and load type alone, so the load is not used. An empty text is
    // returned before it reaches the translation.
    const std::string_view help = LoadColumnHelp(column - kFirstLoadColumn, GetLoadType());
    return help.empty() ? std::string() : Tr(help, Translations()).toStdString();
}

CInternalLoad* KXTabInnerLoads::AddLoad(CInternalLoads& loads, unsigned id)
{
    return loads.AddHeatLoad(id);
}

void KXTabInnerLoads::CopyLoad(CInternalLoad& target, const CInternalLoad& source)
{
    // Both sides must be heat loads; otherwise the target stays as it is.
    auto* to = dynamic_cast<CInternalHeatLoad*>(&target);
    const auto* from = dynamic_cast<const CInternalHeatLoad*>(&source);
    if (to && from)
        *to = *from;
}
