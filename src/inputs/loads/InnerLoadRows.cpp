// The row operations of the internal-loads grid (insert, delete, copy, paste) and its cell actions:
// the usage-profile editor and the catalogue of predefined loads.

#include "loads/CInnerLoadsDlg.h"
#include "loads/InnerLoadColumns.h"
#include "loads/LoadListFlags.h"
#include "loads/LoadListRows.h"

#include "catalogues/CataloguePickers.h"
#include "catalogues/ExtData.h"
#include "loads/CInternalLoads.h"
#include "records/KXRaumDaten.h"

#include "Checks.h"
#include "TranslateWindow.h"

#include <QDialog>

namespace {

/// A picked count or load at or below these is none.
constexpr float kPickedCount = 0.001f;
constexpr float kPickedLoad = 1e-6f;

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

/// The editor writes the profile into the load; a load whose profile or source then differs has
/// been edited.
void CInnerLoadsDlg::EditUsageProfile(CInternalHeatLoad& load)
{
    if (!EditLoadUsageProfile(*this, m_room, load))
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
