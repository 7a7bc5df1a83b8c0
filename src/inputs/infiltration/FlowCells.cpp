/*
 * Moves values between one grid row and one air-flow or mass-flow load. The two show functions
 * fill the request for the cell being drawn and set that cell's style, marking or editability in
 * the grid; the two store functions write a committed request back into the load. Each first turns
 * the grid column into a table column through the context, then picks out the columns that share a
 * rule (the three flow inputs, or the two temperatures), and leaves the rest to a switch. A store
 * function returns false only after a message about a refused temperature or humidity; other
 * unusable input is reported as taken.
 */
#include "infiltration/FlowCells.h"

#include "infiltration/FlowColumns.h"
#include "infiltration/FlowValues.h"
#include "loads/HeatLoadCells.h"
#include "loads/LoadErrorImages.h"
#include "setpoints/SetpointControls.h"

#include "loads/CInternalInfLoad.h"
#include "loads/CInternalInfMassLoad.h"

#include "CProElement.h"
#include "ModuleTranslation.h"
#include "Translation.h"
#include "UserDialogs.h"

#include <optional>

namespace {

// A count at or below this is marked as missing, so 0 is marked while 0.1 is not. It affects the
// display only: a count of 0 can still be stored.
constexpr double kNoCount = 1e-6;
constexpr int kMaxPercent = 100;

// Both ends count as valid: 0 and 100 pass, -1 and 101 do not. The callers skip a value that fails
// without any message.
bool IsPercent(int value)
{
    return value >= 0 && value <= kMaxPercent;
}

/// A message box with the context's caption; a refused range is a plain message, a refused
/// source name an information.
void Tell(const FlowCellContext& context, const std::string& text, MessageIcon icon = MessageIcon::Warning)
{
    CurrentUserDialogs().ShowMessage(ModuleTranslation().TranslateText(context.caption), text, icon);
}

// Sets the style on each draw, on or off, so that a cell which was derived loses the look once its
// own value is entered. The request already holds the grid's column number, so no offset is added
// here.
void ShowEntered(const FlowCellContext& context, const grid::GridNotification& request, bool entered)
{
    context.grid.SetCellStyle(request.column, request.row, grid::kDerivedFromPartner, !entered);
}

// None is written as deliberately as Invalid: without it a cell would keep its mark after the
// missing value was filled in.
void ShowMarking(const FlowCellContext& context, const grid::GridNotification& request, bool missing)
{
    context.grid.SetCellMarking(request.column, request.row,
                                int(missing ? grid::Marking::Invalid : grid::Marking::None));
}

/// The outside air brings its own humidity: the humidity cell then only shows "extern".
void ShowHumidityEditable(const FlowCellContext& context, int row, const CInternalInfLoad& load)
{
    // The cell changed here need not be the one being drawn, so its grid column is worked out from
    // the table: with firstColumn 1, table column 11 is grid column 12.
    context.grid.SetCellEditable(context.GridColumn(int(AirFlowColumn::Humidity)), row,
                                 !TakesOutsideAir(load));
}

// Gives no result back: a refused name brings the message, but the callers still report the commit
// as taken.
void StoreUsageSource(const FlowCellContext& context, CInternalLoad& load, const std::string& text)
{
    if (!load.SetUsageSourceFromText(text))
        Tell(context, ModuleTranslation().TranslateText("Ungültige Eingabe!"), MessageIcon::Information);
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
    // No value sends the caller on to its own switch, which handles the columns that are not flow
    // inputs.
    default:
        return std::nullopt;
    }
}

// The load itself parses the text and decides on the range; this only turns its refusal into a
// message and a false result.
bool StoreSupplyAir(const FlowCellContext& context, CInternalInfLoad& load, const std::string& text)
{
    if (load.SetTemperatureFromText(text))
        return true;
    Tell(context, SupplyTemperatureRangeMessage());
    return false;
}

bool StoreHumidity(const FlowCellContext& context, CInternalInfLoad& load, const std::string& text)
{
    // Must come before the text is read: the cell shows "extern" here, which ReadHumidity would
    // turn into -1 and so overwrite the stored percentage.
    if (TakesOutsideAir(load))
        return true; // outside air brings its own humidity
    // An empty optional is a refusal, whereas -1 is a proper value that stands for the room's
    // humidity and is stored like a percentage.
    const std::optional<int> humidity = ReadHumidity(text);
    if (!humidity) {
        Tell(context, HumidityRangeMessage());
        return false;
    }
    load.m_relativeHumidity = *humidity;
    return true;
}

/// The inlet or outlet temperature of a mass flow's column; null for the other columns.
template <typename Load> auto* TemperatureOf(Load& load, MassFlowColumn column)
{
    // As a template this serves both directions: a const load gives a pointer for reading, a
    // mutable one a pointer that can be written through.
    if (column == MassFlowColumn::EntryTemperature)
        return &load.m_entryTemperature;
    // The null comes out of the conditional because a plain "return nullptr" would not fit the
    // deduced pointer type.
    return column == MassFlowColumn::ExitTemperature ? &load.m_exitTemperature : nullptr;
}

bool StoreMaterialTemperature(const FlowCellContext& context, CTemperatur& temperature,
                              const std::string& text)
{
    // False means out of range only. Text that is neither a number nor a variable's name also
    // gives true, leaves the temperature alone and brings no message.
    if (StoreMassFlowTemperature(temperature, text, CurrentDocument()))
        return true;
    Tell(context, MassFlowTemperatureRangeMessage());
    return false;
}

} // namespace

// The field filled must fit the column's kind in FlowColumns: number for Number, text for Text,
// integer for Integer and for Image.
void ShowAirFlowCell(const FlowCellContext& context, grid::GridNotification& request, CInternalInfLoad& load)
{
    const auto column = AirFlowColumn(context.ColumnOf(request.column));
    // These three come first because any of them may be derived from another, which also decides
    // the cell's style.
    if (const std::optional<FlowInput> input = FlowInputOf(column)) {
        const FlowCell cell = ShownFlow(load, *input, context.floorArea, context.volume);
        request.number = cell.value;
        return ShowEntered(context, request, cell.entered);
    }
    switch (column) {
    case AirFlowColumn::Count:
        request.number = load.m_count;
        return ShowMarking(context, request, load.m_count <= kNoCount);
    case AirFlowColumn::UsageSource:
        request.text = UsageSourceChoices(load, context.room);
        return;
    case AirFlowColumn::Name:
        request.text = load.GetName();
        return;
    case AirFlowColumn::Density:
        request.number = load.m_density;
        return;
    case AirFlowColumn::HeatCapacity:
        request.number = load.m_heatCapacity;
        return;
    case AirFlowColumn::SupplyTemperature:
        request.text = load.BuildTemperatureSourceList(context.room);
        // The source shown here decides whether humidity can be typed, so drawing either of the
        // two cells brings the humidity cell up to date.
        return ShowHumidityEditable(context, request.row, load);
    case AirFlowColumn::Humidity:
        request.text = HumidityText(load);
        return ShowHumidityEditable(context, request.row, load);
    case AirFlowColumn::UsageFactor:
        request.integer = load.m_usageFactor;
        // 0 % is accepted when stored but marked here, since a load that is never in use counts as
        // an incomplete input.
        return ShowMarking(context, request, load.m_usageFactor <= 0);
    case AirFlowColumn::Check:
        // Checked without posting: the messages are the calculation's, however often this is drawn.
        request.integer = load.Check().empty() ? kSoundLoadImage : kLoadErrorImage;
        return;
    case AirFlowColumn::Id:
        request.integer = int(load.m_id);
        return;
    default:
        return; // the button cells show no text
    }
}

// Numbers outside a column's range are dropped and the old value stays, yet the result is true. A
// density of -1, for example, leaves the stored density as it was.
bool StoreAirFlowCell(const FlowCellContext& context, const grid::GridNotification& request,
                      CInternalInfLoad& load)
{
    const auto column = AirFlowColumn(context.ColumnOf(request.column));
    if (const std::optional<FlowInput> input = FlowInputOf(column)) {
        // A value that counts as set also clears the other two inputs; one that does not clears
        // only its own.
        StoreFlow(load, *input, request.number);
        return true;
    }
    const double value = request.number;
    switch (column) {
    case AirFlowColumn::Count:
        // 0 is allowed here, unlike for density and heat capacity below, which must be above 0.
        if (value >= 0.0)
            load.m_count = float(value);
        return true;
    case AirFlowColumn::UsageSource:
        StoreUsageSource(context, load, request.text);
        return true;
    case AirFlowColumn::Name:
        load.SetName(request.text);
        return true;
    case AirFlowColumn::Density:
        if (value > 0.0)
            load.m_density = float(value);
        return true;
    case AirFlowColumn::HeatCapacity:
        if (value > 0.0)
            load.m_heatCapacity = float(value);
        return true;
    case AirFlowColumn::SupplyTemperature:
        return StoreSupplyAir(context, load, request.text);
    case AirFlowColumn::Humidity:
        return StoreHumidity(context, load, request.text);
    case AirFlowColumn::UsageFactor:
        if (IsPercent(request.integer))
            load.m_usageFactor = request.integer;
        return true;
    // Buttons, the check image and the id hold nothing to store.
    default:
        return true;
    }
}

void ShowMassFlowCell(const FlowCellContext& context, grid::GridNotification& request,
                      const CInternalInfMassLoad& load)
{
    const auto column = MassFlowColumn(context.ColumnOf(request.column));
    // Asked before the switch, which therefore has no cases for the two temperatures.
    if (const CTemperatur* temperature = TemperatureOf(load, column)) {
        request.text = MassFlowTemperatureText(*temperature);
        return;
    }
    switch (column) {
    case MassFlowColumn::Count:
        request.number = load.m_count;
        return ShowMarking(context, request, load.m_count <= kNoCount);
    case MassFlowColumn::UsageSource:
        request.text = UsageSourceChoices(load, context.room);
        return;
    case MassFlowColumn::Name:
        request.text = load.GetName();
        return;
    case MassFlowColumn::MassFlow:
        // A negative stored flow is shown as 0; the load keeps its value.
        request.number = load.m_massFlow > 0.0f ? double(load.m_massFlow) : 0.0;
        return;
    case MassFlowColumn::HeatCapacity:
        request.number = load.m_heatCapacity;
        return;
    case MassFlowColumn::UsageFactor:
        request.integer = load.m_usageFactor;
        return ShowMarking(context, request, load.m_usageFactor <= 0);
    case MassFlowColumn::ConvectiveShare:
        request.integer = load.m_convectiveShare;
        return;
    case MassFlowColumn::VapourRelease:
        request.number = load.m_vapourRelease;
        return;
    case MassFlowColumn::Check:
        request.integer = load.Check().empty() ? kSoundLoadImage : kLoadErrorImage;
        return;
    case MassFlowColumn::Id:
        request.integer = int(load.m_id);
        return;
    default:
        return; // the profile button shows no text
    }
}

// Follows the same contract as StoreAirFlowCell, with the material temperatures as the only input
// that can be refused.
bool StoreMassFlowCell(const FlowCellContext& context, const grid::GridNotification& request,
                       CInternalInfMassLoad& load)
{
    const auto column = MassFlowColumn(context.ColumnOf(request.column));
    if (CTemperatur* temperature = TemperatureOf(load, column))
        return StoreMaterialTemperature(context, *temperature, request.text);
    const double value = request.number;
    switch (column) {
    case MassFlowColumn::Count:
        if (value >= 0.0)
            load.m_count = float(value);
        return true;
    case MassFlowColumn::UsageSource:
        StoreUsageSource(context, load, request.text);
        return true;
    case MassFlowColumn::Name:
        load.SetName(request.text);
        return true;
    case MassFlowColumn::MassFlow:
        // Unlike the neighbouring columns, a value of 0 or below is not ignored but stored as 0,
        // so typing -5 over 120 clears the mass flow.
        load.m_massFlow = value > 0.0 ? float(value) : 0.0f;
        return true;
    case MassFlowColumn::HeatCapacity:
        if (value > 0.0)
            load.m_heatCapacity = float(value);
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
        if (value > 0.0)
            load.m_vapourRelease = float(value);
        return true;
    // Only columns without an input of their own arrive here, as the temperatures were dealt with
    // above.
    default:
        return true;
    }
}
