// The row operations of the internal-loads grid (insert, delete, copy, paste) and its cell actions:
// the usage-profile editor and the catalogue of predefined loads, which make the load the room's own.

#include "loads/CInnerLoadsDlg.h"
#include "loads/HeatLoadCells.h"
#include "loads/InnerLoadColumns.h"
#include "loads/LoadListFlags.h"
#include "loads/LoadListRows.h"
#include "profiles/TimeProfilWnd.h"

#include "loads/CInternalLoads.h"
#include "records/KXRaumDaten.h"

void CInnerLoadsDlg::OnEditStarted(grid::GridNotification& request, CInternalLoads&)
{
    request.handled = 1;
}

void CInnerLoadsDlg::OnRowInsert(grid::GridNotification& request, CInternalLoads& loads)
{
    loads.AddHeatLoad(0);
    if (loads.GetCount() > 0)
        MarkLoadListsFilled();
    request.handled = 1;
}

void CInnerLoadsDlg::OnRowDelete(grid::GridNotification& request, CInternalLoads& loads)
{
    if (!RemoveLoadRows(loads, request.row, request.column))
        return;
    request.handled = 1;
    NotifyModified();
    RedrawAll();
}

void CInnerLoadsDlg::OnCopy(grid::GridNotification& request, CInternalLoads& loads)
{
    const CInternalLoad* load = loads.GetAt(request.row);
    if (!load)
        return;
    request.text = LoadRowText(*load, loads.GetTypeKey());
    request.handled = 1;
}

/// A row of this kind of list replaces the load, its id included. A text that is no row of this
/// kind (another list's, or none at all) changes nothing.
void CInnerLoadsDlg::OnPaste(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalLoad* load = loads.GetAt(request.row);
    if (!load || !PasteLoadRow(*load, loads.GetTypeKey(), request.text))
        return;
    request.handled = 1;
    NotifyModified();
    RedrawAll();
}

void CInnerLoadsDlg::OnCellAction(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalHeatLoad* load = HeatLoadAt(loads, request.row);
    if (!load)
        return;
    switch (LoadColumn(request.column)) {
    case LoadColumn::UsageSource:
    case LoadColumn::ProfileButton:
        EditUsageProfile(*load);
        break;
    case LoadColumn::Name:
        PickFromCatalogue(*load);
        break;
    default:
        break;
    }
    RedrawAll();
    request.handled = 1;
}

void CInnerLoadsDlg::EditUsageProfile(CInternalHeatLoad& load)
{
    if (!EditLoadUsageProfile(this, load, m_room, ProfileKind::RoomLoad))
        return;
    load.m_id = 0;
    NotifyModified();
}

void CInnerLoadsDlg::PickFromCatalogue(CInternalHeatLoad& load)
{
    if (!PickHeatLoadFromCatalogue(this, load, m_loadType))
        return;
    load.m_id = 0;
    NotifyModified();
}
