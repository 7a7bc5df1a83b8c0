// The cells of the internal-loads grid: the shared row cells of HeatLoadCells, shown with the room's
// floor area, and a commit that makes the edited load the room's own.

#include "loads/CInnerLoadsDlg.h"
#include "loads/HeatLoadCells.h"

#include "loads/CInternalLoads.h"
#include "records/KXRaumDaten.h"

HeatLoadCellContext CInnerLoadsDlg::CellContext() const
{
    return {*GetGrid(), m_loadType, 0, FloorArea(), GetData() ? GetData()->GetElement() : nullptr};
}

void CInnerLoadsDlg::OnCellText(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalHeatLoad* load = HeatLoadAt(loads, request.row);
    if (!load || !GetGrid())
        return;
    request.handled = 1;
    ShowHeatLoadCell(CellContext(), request, *load);
}

void CInnerLoadsDlg::OnCommit(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalHeatLoad* load = HeatLoadAt(loads, request.row);
    if (!load || !GetGrid())
        return;
    request.handled = 1;
    StoreHeatLoadCell(CellContext(), request, *load);
    load->m_id = 0;
    NotifyModified();
    RedrawAll();
}
