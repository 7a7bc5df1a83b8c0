// The row operations of both grids of the infiltration list: insert, delete, copy and paste, each on
// the grid's own load list.

#include "infiltration/CInfiltrationDlg.h"
#include "loads/LoadListFlags.h"
#include "loads/LoadListRows.h"

#include "loads/CInternalLoads.h"

void CInfiltrationDlg::OnEditStarted(grid::GridNotification& request, CInternalLoads&)
{
    request.handled = 1;
}

/// A new load of the grid's kind at the end of its list, whatever row the request names.
void CInfiltrationDlg::OnRowInsert(grid::GridNotification& request, CInternalLoads& loads)
{
    if (request.controlId == kFirstGrid)
        loads.AddInfiltrationLoad(0);
    else
        loads.AddMassFlowLoad(0);
    if (loads.GetCount() > 0)
        MarkLoadListsFilled();
    request.handled = 1;
    NotifyModified();
}

void CInfiltrationDlg::OnRowDelete(grid::GridNotification& request, CInternalLoads& loads)
{
    if (!RemoveLoadRows(loads, request.row, request.column))
        return;
    request.handled = 1;
    NotifyModified();
    Redraw(request.grid);
}

void CInfiltrationDlg::OnCopy(grid::GridNotification& request, CInternalLoads& loads)
{
    const CInternalLoad* load = loads.GetAt(request.row);
    if (!load)
        return;
    request.text = LoadRowText(*load, loads.GetTypeKey());
    request.handled = 1;
}

/// A row of the grid's own kind replaces the load, its id and temperatures included; any other text
/// changes nothing.
void CInfiltrationDlg::OnPaste(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalLoad* load = loads.GetAt(request.row);
    if (!load || !PasteLoadRow(*load, loads.GetTypeKey(), request.text))
        return;
    request.handled = 1;
    NotifyModified();
    Redraw(request.grid);
}
