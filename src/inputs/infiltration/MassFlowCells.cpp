// The mass flows of the lower grid: what each cell shows, what a committed value stores, and the
// editors that the cell actions open.

#include "infiltration/CInfiltrationDlg.h"
#include "infiltration/FlowColumns.h"
#include "infiltration/FlowValues.h"
#include "loads/HeatLoadCells.h"
#include "loads/LoadErrorImages.h"
#include "loads/LoadListRows.h"
#include "profiles/TimeProfilWnd.h"
#include "setpoints/SetpointControls.h"

#include "loads/CInternalLoads.h"
#include "records/KXRaumDaten.h"

#include "Construction.h"
#include "HostDialogs.h"
#include "TranslateWindow.h"

namespace {

constexpr double kNoCount = 1e-6;
constexpr int kMaxPercent = 100;

CInternalInfMassLoad* MassFlowAt(CInternalLoads& loads, int row)
{
    return dynamic_cast<CInternalInfMassLoad*>(loads.GetAt(row));
}

bool IsPercent(int value)
{
    return value >= 0 && value <= kMaxPercent;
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
    const auto column = MassFlowColumn(request.column);
    if (const CTemperatur* t = TemperatureOf(*load, column)) {
        request.text = MassFlowTemperatureText(*t);
        return;
    }
    switch (column) {
    case MassFlowColumn::Count:
        request.number = load->m_count;
        return ShowMarking(*request.grid, request.column, request.row, load->m_count <= kNoCount);
    case MassFlowColumn::UsageSource:
        request.text = UsageSourceChoices(*load, GetData() ? GetData()->GetElement() : nullptr);
        return;
    case MassFlowColumn::Name:
        request.text = load->GetName();
        return;
    case MassFlowColumn::MassFlow:
        request.number = load->m_massFlow > 0.0f ? load->m_massFlow : 0.0f;
        return;
    case MassFlowColumn::HeatCapacity:
        request.number = load->m_heatCapacity;
        return;
    case MassFlowColumn::UsageFactor:
        request.integer = load->m_usageFactor;
        return ShowMarking(*request.grid, request.column, request.row, load->m_usageFactor <= 0);
    case MassFlowColumn::ConvectiveShare:
        request.integer = load->m_convectiveShare;
        return;
    case MassFlowColumn::VapourRelease:
        request.number = load->m_vapourRelease;
        return;
    case MassFlowColumn::Check:
        request.integer = load->Check().empty() ? kSoundLoadImage : kLoadErrorImage;
        return;
    case MassFlowColumn::Id:
        request.integer = int(load->m_id);
        return;
    default: // the profile button shows no text
        return;
    }
}

void CInfiltrationDlg::OnMassFlowCommit(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalInfMassLoad* load = MassFlowAt(loads, request.row);
    if (!load || !StoreMassFlowValue(request, *load))
        return;
    request.handled = 1;
    load->m_id = 0;
    NotifyModified();
    Redraw(request.grid);
}

/// Stores a committed value; false after a refusal that leaves the load and its id as they were.
bool CInfiltrationDlg::StoreMassFlowValue(const grid::GridNotification& request, CInternalInfMassLoad& load)
{
    const auto column = MassFlowColumn(request.column);
    if (CTemperatur* t = TemperatureOf(load, column)) {
        if (StoreMassFlowTemperature(*t, request.text, CurrentDocument()))
            return true;
        ShowBox(MassFlowTemperatureRangeMessage());
        return false;
    }
    const auto value = float(request.number);
    switch (column) {
    case MassFlowColumn::Count:
        if (value >= 0.0f)
            load.m_count = value;
        return true;
    case MassFlowColumn::UsageSource:
        if (!load.SetUsageSourceFromText(request.text))
            ShowBox(Tr("Ungültige Eingabe!", Translations()).toStdString(), true);
        return true;
    case MassFlowColumn::Name:
        load.SetName(request.text);
        return true;
    case MassFlowColumn::MassFlow:
        load.m_massFlow = value > 0.0f ? value : 0.0f;
        return true;
    case MassFlowColumn::HeatCapacity:
        if (value > 0.0f)
            load.m_heatCapacity = value;
        return true;
    case MassFlowColumn::UsageFactor:
        if (IsPercent(request.integer))
            load.m_usageFactor = request.integer;
        return true;
    case MassFlowColumn::ConvectiveShare:
        if (IsPercent(request.integer))
            load.m_convectiveShare = request.integer;
        return true;
    case MassFlowColumn::VapourRelease:
        if (value > 0.0f)
            load.m_vapourRelease = value;
        return true;
    default:
        return true;
    }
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
    CTemperatur& t = *TemperatureOf(load, MassFlowColumn(column));
    const std::optional<std::string> name =
        CurrentHostDialogs().ChooseVariable(kTemperatureVariable, t.GetVariable());
    return name && t.BindToVariable(CurrentDocument(), *name);
}
