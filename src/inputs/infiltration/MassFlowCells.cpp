// The mass flows of the lower grid: what each cell shows, what a committed value stores, and the
// editors that the cell actions open.

#include "infiltration/CInfiltrationDlg.h"
#include "infiltration/FlowCells.h"
#include "infiltration/FlowColumns.h"
#include "loads/HeatLoadCells.h"
#include "loads/LoadErrorImages.h"
#include "loads/LoadListRows.h"
#include "profiles/TimeProfilWnd.h"
#include "setpoints/SetpointControls.h"

#include "loads/CInternalLoads.h"
#include "records/KXRaumDaten.h"

#include "Construction.h"
#include "TranslateWindow.h"
#include "elements/TemperatureVariables.h"

namespace {

CInternalInfMassLoad* MassFlowAt(CInternalLoads& loads, int row)
{
    return dynamic_cast<CInternalInfMassLoad*>(loads.GetAt(row));
}

/// The inlet (column 6) or outlet (column 7) temperature.
CTemperatur* TemperatureOf(CInternalInfMassLoad& load, MassFlowColumn column)
{
    if (column == MassFlowColumn::EntryTemperature)
        return &load.m_entryTemperature;
    if (column == MassFlowColumn::ExitTemperature)
        return &load.m_exitTemperature;
    return nullptr;
}

} // namespace

void CInfiltrationDlg::OnMassFlowText(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalInfMassLoad* load = MassFlowAt(loads, request.row);
    if (!load || !request.grid)
        return;
    request.handled = 1;
    ShowMassFlowCell(CellContext(*request.grid), request, *load);
}

void CInfiltrationDlg::OnMassFlowCommit(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalInfMassLoad* load = MassFlowAt(loads, request.row);
    if (!load || !request.grid || !StoreMassFlowCell(CellContext(*request.grid), request, *load))
        return;
    request.handled = 1;
    load->m_id = 0;
    NotifyModified();
    Redraw(request.grid);
}

void CInfiltrationDlg::OnMassFlowAction(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalInfMassLoad* load = MassFlowAt(loads, request.row);
    if (!load)
        return;
    const auto column = MassFlowColumn(request.column);
    if (column == MassFlowColumn::UsageSource || column == MassFlowColumn::ProfileButton) {
        if (EditLoadUsageProfile(this, *load, m_room, ProfileKind::RoomLoad)) {
            load->m_id = 0;
            NotifyModified();
        }
        // Reported also when the profile stayed as it was.
        Redraw(request.grid);
        request.handled = 1;
        NotifyModified();
        return;
    }
    if (!TemperatureOf(*load, column) || !PickTemperatureVariable(*load, request.column))
        return;
    load->m_id = 0;
    Redraw(request.grid);
    request.handled = 1;
    NotifyModified();
}

/// The host's choice of a temperature variable, which the temperature is then bound to; false when
/// none was chosen.
bool CInfiltrationDlg::PickTemperatureVariable(CInternalInfMassLoad& load, int column)
{
    return !::PickTemperatureVariable(*TemperatureOf(load, MassFlowColumn(column)), CurrentDocument())
                .empty();
}
