// The air flows of the upper grid: what each cell shows, what a committed value stores, and the
// editors that the cell actions open.

#include "infiltration/CInfiltrationDlg.h"
#include "infiltration/FlowColumns.h"
#include "infiltration/FlowValues.h"
#include "loads/HeatLoadCells.h"
#include "loads/LoadErrorImages.h"
#include "loads/LoadListRows.h"
#include "profiles/TimeProfilWnd.h"
#include "setpoints/CTempVerlaufDlg.h"

#include "loads/CInternalLoads.h"
#include "records/KXRaumDaten.h"

#include "TranslateWindow.h"

namespace {

constexpr double kNoCount = 1e-6;
constexpr int kMaxPercent = 100;

CInternalInfLoad* AirFlowAt(CInternalLoads& loads, int row)
{
    return dynamic_cast<CInternalInfLoad*>(loads.GetAt(row));
}

/// The three flow cells by their column.
std::optional<FlowInput> FlowInputOf(AirFlowColumn column)
{
    switch (column) {
    case AirFlowColumn::VolumeFlow:
        return FlowInput::VolumeFlow;
    case AirFlowColumn::VolumeFlowPerArea:
        return FlowInput::VolumeFlowPerArea;
    case AirFlowColumn::AirChanges:
        return FlowInput::AirChanges;
    default:
        return std::nullopt;
    }
}

bool IsPercent(int value)
{
    return value >= 0 && value <= kMaxPercent;
}

} // namespace

void CInfiltrationDlg::OnAirFlowText(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalInfLoad* load = AirFlowAt(loads, request.row);
    if (!load || !request.grid)
        return;
    grid::GridControl& grid = *request.grid;
    request.handled = 1;
    const auto column = AirFlowColumn(request.column);
    if (const std::optional<FlowInput> input = FlowInputOf(column)) {
        const FlowCell cell = ShownFlow(*load, *input, FloorArea(), Volume());
        request.number = cell.value;
        return ShowEntered(grid, request.column, request.row, cell.entered);
    }
    switch (column) {
    case AirFlowColumn::Count:
        request.number = load->m_count;
        return ShowMarking(grid, request.column, request.row, load->m_count <= kNoCount);
    case AirFlowColumn::UsageSource:
        request.text = UsageSourceChoices(*load, GetData() ? GetData()->GetElement() : nullptr);
        return;
    case AirFlowColumn::Name:
        request.text = load->GetName();
        return;
    case AirFlowColumn::Density:
        request.number = load->m_density;
        return;
    case AirFlowColumn::HeatCapacity:
        request.number = load->m_heatCapacity;
        return;
    case AirFlowColumn::SupplyTemperature:
        request.text = load->BuildTemperatureSourceList(GetRoomElement());
        return ShowHumidityEditable(grid, request.row, *load);
    case AirFlowColumn::Humidity:
        request.text = HumidityText(*load);
        return ShowHumidityEditable(grid, request.row, *load);
    case AirFlowColumn::UsageFactor:
        request.integer = load->m_usageFactor;
        return ShowMarking(grid, request.column, request.row, load->m_usageFactor <= 0);
    case AirFlowColumn::Check:
        // Checked without posting: the messages are the calculation's, however often this is drawn.
        request.integer = load->Check().empty() ? kSoundLoadImage : kLoadErrorImage;
        return;
    case AirFlowColumn::Id:
        request.integer = int(load->m_id);
        return;
    default: // the button cells show no text
        return;
    }
}

/// The outside air brings its own humidity: the cell then only shows "extern".
void CInfiltrationDlg::ShowHumidityEditable(grid::GridControl& grid, int row, const CInternalInfLoad& load)
{
    grid.SetCellEditable(int(AirFlowColumn::Humidity), row, !TakesOutsideAir(load));
}

void CInfiltrationDlg::OnAirFlowCommit(grid::GridNotification& request, CInternalLoads& loads)
{
    CInternalInfLoad* load = AirFlowAt(loads, request.row);
    if (!load || !StoreAirFlowValue(request, *load))
        return;
    request.handled = 1;
    load->m_id = 0;
    NotifyModified();
    Redraw(request.grid);
}

/// Stores a committed value; false after a refusal that leaves the load and its id as they were.
bool CInfiltrationDlg::StoreAirFlowValue(const grid::GridNotification& request, CInternalInfLoad& load)
{
    const auto column = AirFlowColumn(request.column);
    if (const std::optional<FlowInput> input = FlowInputOf(column)) {
        StoreFlow(load, *input, request.number);
        return true;
    }
    switch (column) {
    case AirFlowColumn::Count:
        if (request.number >= 0.0)
            load.m_count = float(request.number);
        return true;
    case AirFlowColumn::UsageSource:
        if (!load.SetUsageSourceFromText(request.text))
            ShowBox(Tr("Ungültige Eingabe!", Translations()).toStdString(), true);
        return true;
    case AirFlowColumn::Name:
        load.SetName(request.text);
        return true;
    case AirFlowColumn::Density:
        if (request.number > 0.0)
            load.m_density = float(request.number);
        return true;
    case AirFlowColumn::HeatCapacity:
        if (request.number > 0.0)
            load.m_heatCapacity = float(request.number);
        return true;
    case AirFlowColumn::SupplyTemperature:
        if (StoreSupplyTemperature(load, request.text))
            return true;
        ShowBox(SupplyTemperatureRangeMessage());
        return false;
    case AirFlowColumn::Humidity: {
        if (TakesOutsideAir(load))
            return true;
        const std::optional<int> humidity = ReadHumidity(request.text);
        if (!humidity)
            ShowBox(HumidityRangeMessage());
        else
            load.m_relativeHumidity = *humidity;
        return humidity.has_value();
    }
    case AirFlowColumn::UsageFactor:
        if (IsPercent(request.integer))
            load.m_usageFactor = request.integer;
        return true;
    default:
        return true;
    }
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
