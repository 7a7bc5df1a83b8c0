// The air flows of the upper grid: what each cell shows, what a committed value stores, and the
// editors that the cell actions open.

#include "infiltration/CInfiltrationDlg.h"
#include "infiltration/FlowCells.h"
#include "infiltration/FlowColumns.h"
#include "loads/HeatLoadCells.h"
#include "loads/LoadErrorImages.h"
#include "loads/LoadListRows.h"
#include "profiles/TimeProfilWnd.h"
#include "setpoints/CTempVerlaufDlg.h"

#include "loads/CInternalLoads.h"
#include "records/KXRaumDaten.h"

#include "TranslateWindow.h"

namespace {

CInternalInfLoad* AirFlowAt(CInternalLoads& loads, int row)
{
    return dynamic_cast<CInternalInfLoad*>(loads.GetAt(row));
}

} // namespace

void CInfiltrationDlg::OnAirFlowText(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalInfLoad* load = AirFlowAt(loads, request.row);
    if (!load || !request.grid)
        return;
    request.handled = 1;
    ShowAirFlowCell(CellContext(*request.grid), request, *load);
}

void CInfiltrationDlg::OnAirFlowCommit(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalInfLoad* load = AirFlowAt(loads, request.row);
    if (!load || !request.grid || !StoreAirFlowCell(CellContext(*request.grid), request, *load))
        return;
    request.handled = 1;
    load->m_id = 0;
    NotifyModified();
    Redraw(request.grid);
}

void CInfiltrationDlg::OnAirFlowAction(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalInfLoad* load = AirFlowAt(loads, request.row);
    if (!load)
        return;
    switch (AirFlowColumn(request.column)) {
    case AirFlowColumn::UsageSource:
    case AirFlowColumn::ProfileButton:
        if (EditLoadUsageProfile(this, *load, m_room, ProfileKind::RoomLoad)) {
            load->m_id = 0;
            NotifyModified();
        }
        break;
    case AirFlowColumn::SupplyTemperature:
    case AirFlowColumn::TemperatureButton:
        EditSupplyTemperature(*load);
        break;
    default:
        break;
    }
    Redraw(request.grid);
    request.handled = 1;
}

/// The hourly editor of the supply temperature. A new source counts as an edit even where it gives
/// the same temperatures, so that the project knows that it changed.
void CInfiltrationDlg::EditSupplyTemperature(CInternalInfLoad& load)
{
    const temperature before = load.GetSupplyTemperature();
    const int sourceBefore = load.m_temperatureSource;
    CTempVerlaufDlg editor(this);
    editor.SetData(m_room);
    editor.Editor().SetLoad(&load);
    editor.DoModal();
    if (load.GetSupplyTemperature() == before && load.m_temperatureSource == sourceBefore)
        return;
    load.m_id = 0;
    NotifyModified();
}
