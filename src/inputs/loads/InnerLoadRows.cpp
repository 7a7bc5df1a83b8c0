// The row operations of the internal-loads grid (insert, delete, copy, paste) and its cell actions:
// the usage-profile editor and the catalogue of predefined loads, which make the load the room's own.

#include "loads/CInnerLoadsDlg.h"
#include "loads/HeatLoadCells.h"
#include "loads/InnerLoadColumns.h"
#include "loads/LoadListFlags.h"
#include "profiles/TimeProfilWnd.h"

#include "loads/CInternalLoads.h"
#include "records/KXRaumDaten.h"

#include "DataTree.h"

namespace {

/// The node of a row on the clipboard.
constexpr const char* kClipboardNode = "CLIPBOARD";

/// The load's row as its clipboard node, an attribute named by the list's type key that holds the
/// load's stored text.
std::string RowText(const CInternalLoad& load, const std::string& typeKey)
{
    CProNodeBase node(kClipboardNode);
    CProAttBase& attribute = node.AddAttr(typeKey);
    attribute.setSubStringReset();
    load.WriteToText(attribute);
    attribute.setSubStringFlush();
    return node.WriteToString();
}

} // namespace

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
    bool removed = false;
    for (int left = request.column; left > 0; --left) {
        if (!loads.RemoveAt(request.row))
            break;
        removed = true;
        request.handled = 1;
    }
    if (!removed)
        return;
    NotifyModified();
    RedrawAll();
}

void CInnerLoadsDlg::OnCopy(grid::GridNotification& request, CInternalLoads& loads)
{
    const CInternalLoad* load = loads.GetAt(request.row);
    if (!load)
        return;
    request.text = RowText(*load, loads.GetTypeKey());
    request.handled = 1;
}

/// A row of this kind of list replaces the load, its id included. A text that is no row of this
/// kind (another list's, or none at all) changes nothing.
void CInnerLoadsDlg::OnPaste(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalLoad* load = loads.GetAt(request.row);
    CProNodeBase node;
    if (!load || node.ReadFromString(request.text) || node.GetName() != kClipboardNode ||
        node.GetAttrCount() == 0 || node.GetAttr(0).GetName() != loads.GetTypeKey())
        return;
    CProAttBase& attribute = node.GetAttr(0);
    load->ResetDefaults();
    attribute.getSubStringReset();
    load->ReadFromText(attribute);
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
