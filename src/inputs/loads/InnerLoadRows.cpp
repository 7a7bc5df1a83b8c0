// The row operations of the internal-loads grid (insert, delete, copy, paste) and its cell actions:
// the usage-profile editor and the catalogue of predefined loads.

#include "loads/CInnerLoadsDlg.h"
#include "loads/InnerLoadColumns.h"
#include "loads/LoadListFlags.h"
#include "profiles/COperatingTimeDlg.h"

#include "catalogues/CataloguePickers.h"
#include "catalogues/ExtData.h"
#include "loads/CInternalLoads.h"
#include "records/KXRaumDaten.h"

#include "Checks.h"
#include "DataTree.h"
#include "TranslateWindow.h"

#include <QDialog>

namespace {

/// The node of a row on the clipboard.
constexpr const char* kClipboardNode = "CLIPBOARD";

/// A picked count or load at or below these is none.
constexpr float kPickedCount = 0.001f;
constexpr float kPickedLoad = 1e-6f;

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

/// The editor writes the profile into the load; a load whose profile or source then differs has
/// been edited.
void CInnerLoadsDlg::EditUsageProfile(CInternalHeatLoad& load)
{
    const operatingTime before = load.GetUsageProfile();
    const int sourceBefore = load.m_usageSource;
    COperatingTimeDlg editor(this);
    editor.SetData(m_room);
    editor.SetLoad(&load);
    editor.Editor().SetProfileKind(ProfileKind::RoomLoad);
    editor.RunModal();
    if (load.GetUsageProfile() == before && load.m_usageSource == sourceBefore)
        return;
    load.m_id = 0;
    NotifyModified();
}

void CInnerLoadsDlg::PickFromCatalogue(CInternalHeatLoad& load)
{
    DATA_CONTAINER catalogue;
    if (!catalogue.LoadFromFile(CInternalLoads::GetCatalogueFile(m_loadType))) {
        ReportUnintendedRoutine(false);
        return;
    }
    InternalLoadValues values;
    values.name = load.GetName() == Tr("<Unbenannt>", Translations()).toStdString() ? "" : load.GetName();
    values.count = load.m_count;
    values.countPerArea = load.m_personsPerArea;
    values.loadPerUnit = load.m_loadPerUnit;
    values.loadPerArea = load.m_loadPerArea;
    if (!PickInternalLoad(catalogue, this, Tr("Innere Lasten", Translations()).toStdString(), values))
        return;
    load.m_convectiveShare = values.convectiveShare;
    load.m_usageFactor = values.usageFactor;
    if (m_loadType == int(LoadType::People)) {
        const bool counted = values.count > kPickedCount;
        load.m_count = counted ? values.count : 0.0f;
        load.m_personsPerArea = counted ? 0.0f : values.countPerArea;
        load.m_loadPerUnit = values.loadPerUnit;
        load.m_loadPerArea = 0.0f;
    } else {
        const bool perUnit = values.loadPerUnit > kPickedLoad;
        load.m_count = values.count;
        load.m_personsPerArea = 0.0f;
        load.m_loadPerUnit = perUnit ? values.loadPerUnit : 0.0f;
        load.m_loadPerArea = perUnit ? 0.0f : values.loadPerArea;
    }
    load.SetVapourRelease(values.vapourRelease);
    load.SetName(values.name);
    load.m_id = 0;
    NotifyModified();
}
