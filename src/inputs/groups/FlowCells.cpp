/*
 * Moves values between the cells of the air-flow and mass-flow grids and the loads behind their
 * rows. The context maps the grid column of a request to a column of the flow tables, and a switch
 * on it either fills the request from the load or writes the request's value into the load.
 * Showing a cell can also set its style, its marking or, for the supply temperature, whether the
 * humidity cell of the same row is editable. A store that returns false has refused a temperature
 * or humidity with a message; numbers outside the limits of other columns are passed over silently
 * and return true.
 */
#include "groups/FlowCells.h"

#include "infiltration/FlowColumns.h"
#include "loads/HeatLoadCells.h"
#include "loads/LoadErrorImages.h"

#include "catalogues/LeadingNumbers.h"
#include "faces/FaceValues.h"
#include "loads/CInternalInfLoad.h"
#include "loads/CInternalInfMassLoad.h"

#include "CProElement.h"

#include "FormatText.h"
#include "ModuleTranslation.h"
#include "NumberText.h"
#include "Translation.h"
#include "UserDialogs.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr double kEntered = 1e-6; ///< a stored value above this is an input
constexpr int kMaxPercent = 100;
constexpr double kAbsoluteZero = -273.15;   ///< °C
constexpr double kHighestSupply = 273.15;   ///< °C, of an air flow
constexpr double kHighestMaterial = 10000.; ///< °C, of a mass flow

std::string Text(std::string_view key)
{
    return ModuleTranslation().TranslateText(key);
}

// The caption is a key and gets translated here; the text must arrive translated, since its
// callers may already have filled numbers into it.
void Tell(std::string_view caption, const std::string& text)
{
    CurrentUserDialogs().ShowMessage(Text(caption), text, MessageIcon::Information);
}

// The format's numbered places 1!, 2! and 3! follow the order of the arguments: lowest value,
// highest value, unit. A new format text has to keep these numbers, even if it names them in
// another order.
void TellTemperatureRange(std::string_view caption, std::string_view format, double highest)
{
    Tell(caption,
         FormatText(Text(format), {kAbsoluteZero, highest, ModuleTranslation().TranslateUnits("°C")}));
}

/// The number at the start of a typed text, with a decimal comma or point; none without one.
std::optional<double> TypedNumberAtStart(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return NumberAtStart(text);
}

// An empty text does not count as digits; without that test all_of would be true for it. The
// lambda takes unsigned char because isdigit is undefined for negative values, which the bytes of
// "°" can be where char is signed.
bool IsDigits(std::string_view text)
{
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Both ends belong to the range, so 0 can be stored as a usage factor, although its cell is then
// marked.
bool IsPercent(int value)
{
    return value >= 0 && value <= kMaxPercent;
}

// Sets the style in both directions each time a cell is shown, because an edit of one flow input
// turns the two others from inputs into derived values or back.
void ShowEntered(const FlowCellContext& context, const grid::GridNotification& request, bool entered)
{
    context.grid.SetCellStyle(request.column, request.row, grid::kDerivedFromPartner, !entered);
}

// Writes None as well as Invalid, so that the marking disappears once the value has been
// corrected.
void ShowMarking(const FlowCellContext& context, const grid::GridNotification& request, bool missing)
{
    context.grid.SetCellMarking(request.column, request.row,
                                int(missing ? grid::Marking::Invalid : grid::Marking::None));
}

/// The three inputs of an air flow: each cell shows its own input, or the flow from the first of
/// the others that is given, in the room's floor area A and volume V.
void ShowFlow(const FlowCellContext& context, grid::GridNotification& request, const CInternalInfLoad& load,
              AirFlowColumn column)
{
    const double area = context.floorArea;
    const double volume = context.volume;
    // The flow in m³/h is the common base from which the derived cells are computed. With A = 20
    // m², V = 50 m³ and 2 air changes per hour stored alone, it is 50 * 2 = 100 m³/h; the cell per
    // area then shows 100 / 20 = 5 and the cell of the air changes its own 2.
    const double flow = load.m_volumeFlow > 0.0f          ? double(load.m_volumeFlow)
                        : load.m_volumeFlowPerArea > 0.0f ? area * load.m_volumeFlowPerArea
                                                          : volume * load.m_airChanges; // m³/h
    // Guards the divisions below. Both sizes must be positive, although each column divides by
    // just one of them; otherwise the derived cells show 0.
    const bool sized = area > 0.0 && volume > 0.0;
    switch (column) {
    case AirFlowColumn::VolumeFlow:
        ShowEntered(context, request, load.m_volumeFlow > 0.0f);
        request.number = flow;
        return;
    case AirFlowColumn::VolumeFlowPerArea: {
        // An input is shown as stored and not recomputed from the flow, so it stays visible even
        // in a room without a floor area.
        const bool entered = load.m_volumeFlowPerArea > kEntered;
        ShowEntered(context, request, entered);
        request.number = entered ? double(load.m_volumeFlowPerArea) : sized ? flow / area : 0.0;
        return;
    }
    default: {
        const bool entered = load.m_airChanges > kEntered;
        ShowEntered(context, request, entered);
        request.number = entered ? double(load.m_airChanges) : sized ? flow / volume : 0.0;
        return;
    }
    }
}

std::string HumidityText(const CInternalInfLoad& load)
{
    // Outside air is tested first, so a stored percentage is hidden while that source is chosen.
    // It is not lost by typing into the cell, as StoreHumidity returns early in the same case.
    if (load.ResolvesTemperatureSourceTo(int(SettingSource::OutsideAir)))
        return Text("extern");
    if (IsPercent(load.m_relativeHumidity))
        return FormatText("%d", {load.m_relativeHumidity});
    return Text("Raumfeuchte");
}

/// The three air-flow inputs exclude each other: a committed one clears the two others.
void StoreFlow(CInternalInfLoad& load, float CInternalInfLoad::*input, double value, double entered)
{
    // An emptied or zero cell clears its own input and leaves the others. With 2 air changes
    // stored, a 0 typed into the derived volume flow therefore changes nothing, while 100 replaces
    // the air changes.
    if (value <= entered) {
        load.*input = 0.0f;
        return;
    }
    // Clearing comes before the assignment, since the input being stored is one of the three
    // fields.
    load.m_volumeFlow = load.m_volumeFlowPerArea = load.m_airChanges = 0.0f;
    load.*input = float(value);
}

// Names of sources are tried before numbers, so a text that the load recognises as a source never
// reaches the range check.
bool StoreSupplyTemperature(CInternalInfLoad& load, const std::string& text)
{
    if (load.SetTemperatureSourceFromText(text))
        return true;
    // A typo must not pass for 0 °C: a text that names no source begins with the temperature.
    const std::optional<double> celsius = TypedNumberAtStart(text);
    // A text without a leading number gets the same message as one out of range. Both limits are
    // themselves allowed.
    if (!celsius || *celsius < kAbsoluteZero || *celsius > kHighestSupply) {
        TellTemperatureRange("Infiltration", "Geben Sie eine Temperatur zwischen 1!%.2f und 2!%.2f3!%s ein.",
                             kHighestSupply);
        return false;
    }
    // Just the number read goes on to the load: "18,5 °C" arrives as the text of 18.5, without the
    // typed unit.
    load.SetTemperatureFromText(FormatNumber(*celsius));
    return true;
}

bool StoreHumidity(CInternalInfLoad& load, const std::string& text)
{
    if (load.ResolvesTemperatureSourceTo(int(SettingSource::OutsideAir)))
        return true; // outside air brings its own humidity
    const int percent = LeadingInteger(text);
    // Pure digits are clearly meant as a percentage, so "120" is refused with a message instead of
    // being taken as a wish for the room's humidity.
    if (IsDigits(text) && !IsPercent(percent)) {
        Tell("Infiltration", Text("Geben Sie eine relative Luftfeuchtigkeit zwischen 0% und 100% ein."));
        return false;
    }
    const bool given = !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()));
    // -1 lies outside the percentages and so stands for the room's humidity, which HumidityText
    // then shows as "Raumfeuchte". An empty text or a word leads here; "45" stores 45.
    load.m_relativeHumidity = given && IsPercent(percent) ? percent : -1;
    return true;
}

// Both callers return true whether or not the load takes the text; the message is the sole sign of
// a refusal.
void StoreUsageSource(CInternalLoad& load, const std::string& text)
{
    if (!load.SetUsageSourceFromText(text))
        Tell("Innere Lasten", Text("Ungültige Eingabe!"));
}

/// A material temperature takes a typed number; a text without one reads 0 °C, which is in range
/// and stores nothing, as the host's value refuses it.
bool StoreMaterialTemperature(CTemperatur& temperature, const std::string& text)
{
    const double celsius = TypedNumberAtStart(text).value_or(0.0);
    if (celsius < kAbsoluteZero || celsius > kHighestMaterial) {
        TellTemperatureRange("Stoffdurchsatz",
                             "Geben Sie eine Temperatur zwischen 1!%.2f und 2!%.1f3!%s ein.",
                             kHighestMaterial);
        return false;
    }
    // Parse gets the whole typed text; the number read above serves the range check alone. If
    // Parse yields nothing or the text is empty, the old temperature stays.
    if (const std::optional<CTemperatur> typed = CTemperatur::Parse(text); typed && !text.empty())
        temperature = *typed;
    return true;
}

// A bound temperature shows the name of its variable; its value in °C appears in the tooltip.
std::string TemperatureText(const CTemperatur& temperature)
{
    return temperature.IsBound() ? temperature.GetVariable() : temperature.ToText();
}

} // namespace

void ShowAirFlowCell(const FlowCellContext& context, grid::GridNotification& request, CInternalInfLoad& load)
{
    // The enumeration has int as its fixed base, so a column without an enumerator is a valid
    // value here and ends in the default case.
    const auto column = AirFlowColumn(context.ColumnOf(request.column));
    switch (column) {
    case AirFlowColumn::Count:
        request.number = load.m_count;
        return ShowMarking(context, request, load.m_count <= kEntered);
    case AirFlowColumn::UsageSource:
        request.text = UsageSourceChoices(load, context.room);
        return;
    case AirFlowColumn::Name:
        request.text = load.GetName();
        return;
    case AirFlowColumn::VolumeFlow:
    case AirFlowColumn::VolumeFlowPerArea:
    case AirFlowColumn::AirChanges:
        return ShowFlow(context, request, load, column);
    case AirFlowColumn::Density:
        request.number = load.m_density;
        return;
    case AirFlowColumn::HeatCapacity:
        request.number = load.m_heatCapacity;
        return;
    case AirFlowColumn::SupplyTemperature:
        request.text = load.BuildTemperatureSourceList(context.room);
        // The humidity case does not set this itself. After a change of the source, the
        // temperature cell has to be shown again before the humidity cell becomes editable or
        // locked.
        context.grid.SetCellEditable(context.GridColumn(int(AirFlowColumn::Humidity)), request.row,
                                     !load.ResolvesTemperatureSourceTo(int(SettingSource::OutsideAir)));
        return;
    case AirFlowColumn::Humidity:
        request.text = HumidityText(load);
        return;
    case AirFlowColumn::UsageFactor:
        request.integer = load.m_usageFactor;
        return ShowMarking(context, request, load.m_usageFactor <= 0);
    case AirFlowColumn::Check:
        // Check returns the text of the errors; an empty one selects the image of a sound load.
        request.integer = load.Check().empty() ? kSoundLoadImage : kLoadErrorImage;
        return;
    case AirFlowColumn::Id:
        request.integer = int(load.m_id);
        return;
    default:
        return; // the button cells
    }
}

bool StoreAirFlowCell(const FlowCellContext& context, const grid::GridNotification& request,
                      CInternalInfLoad& load)
{
    const double value = request.number;
    switch (AirFlowColumn(context.ColumnOf(request.column))) {
    case AirFlowColumn::Count:
        // 0 is stored and then marked by ShowAirFlowCell; a negative count leaves the old one.
        if (value >= 0.0)
            load.m_count = float(value);
        return true;
    case AirFlowColumn::UsageSource:
        StoreUsageSource(load, request.text);
        return true;
    case AirFlowColumn::Name:
        load.SetName(request.text);
        return true;
    case AirFlowColumn::VolumeFlow:
        // The limit matches the test in ShowFlow: any positive volume flow is an input, whereas
        // the two other columns count as inputs above 1e-6.
        StoreFlow(load, &CInternalInfLoad::m_volumeFlow, value, 0.0);
        return true;
    case AirFlowColumn::VolumeFlowPerArea:
        StoreFlow(load, &CInternalInfLoad::m_volumeFlowPerArea, value, kEntered);
        return true;
    case AirFlowColumn::AirChanges:
        StoreFlow(load, &CInternalInfLoad::m_airChanges, value, kEntered);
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
        return StoreSupplyTemperature(load, request.text);
    case AirFlowColumn::Humidity:
        return StoreHumidity(load, request.text);
    case AirFlowColumn::UsageFactor:
        if (IsPercent(request.integer))
            load.m_usageFactor = request.integer;
        return true;
    // Button, check and id cells have nothing to store.
    default:
        return true;
    }
}

// The column is an index into the table, not a grid column, so the caller must already have mapped
// it. The range test has to stand before the access to the table.
std::string AirFlowTooltip(int column, const CInternalInfLoad& load)
{
    if (column < 0 || column >= kAirFlowColumnCount || AirFlowColumns()[column].help.empty())
        return {};
    std::string text = Text(AirFlowColumns()[column].help);
    const auto shown = AirFlowColumn(column);
    // The button column shares the addition, so that the current source can be read from either
    // cell.
    if (shown == AirFlowColumn::SupplyTemperature || shown == AirFlowColumn::TemperatureButton)
        text += "\n" + load.GetTemperatureSourceText(-1);
    return text;
}

void ShowMassFlowCell(const FlowCellContext& context, grid::GridNotification& request,
                      const CInternalInfMassLoad& load)
{
    switch (MassFlowColumn(context.ColumnOf(request.column))) {
    case MassFlowColumn::Count:
        request.number = load.m_count;
        return ShowMarking(context, request, load.m_count <= kEntered);
    case MassFlowColumn::UsageSource:
        request.text = UsageSourceChoices(load, context.room);
        return;
    case MassFlowColumn::Name:
        request.text = load.GetName();
        return;
    case MassFlowColumn::MassFlow:
        request.number = load.m_massFlow > 0.0f ? double(load.m_massFlow) : 0.0;
        return;
    case MassFlowColumn::HeatCapacity:
        request.number = load.m_heatCapacity;
        return;
    case MassFlowColumn::EntryTemperature:
        request.text = TemperatureText(load.m_entryTemperature);
        return;
    case MassFlowColumn::ExitTemperature:
        request.text = TemperatureText(load.m_exitTemperature);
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
        return; // the button cell
    }
}

// Unlike the three air-flow inputs, the fields here are independent; storing one leaves the others
// alone.
bool StoreMassFlowCell(const FlowCellContext& context, const grid::GridNotification& request,
                       CInternalInfMassLoad& load)
{
    const double value = request.number;
    switch (MassFlowColumn(context.ColumnOf(request.column))) {
    case MassFlowColumn::Count:
        if (value >= 0.0)
            load.m_count = float(value);
        return true;
    case MassFlowColumn::UsageSource:
        StoreUsageSource(load, request.text);
        return true;
    case MassFlowColumn::Name:
        load.SetName(request.text);
        return true;
    case MassFlowColumn::MassFlow:
        // Zero or less clears the mass flow, while the heat capacity below keeps its old value in
        // that case.
        load.m_massFlow = value > 0.0 ? float(value) : 0.0f;
        return true;
    case MassFlowColumn::HeatCapacity:
        if (value > 0.0)
            load.m_heatCapacity = float(value);
        return true;
    case MassFlowColumn::EntryTemperature:
        return StoreMaterialTemperature(load.m_entryTemperature, request.text);
    case MassFlowColumn::ExitTemperature:
        return StoreMaterialTemperature(load.m_exitTemperature, request.text);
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
    default:
        return true;
    }
}

std::string MassFlowTooltip(int column, const CInternalInfMassLoad& load)
{
    if (column < 0 || column >= kMassFlowColumnCount || MassFlowColumns()[column].help.empty())
        return {};
    std::string text = Text(MassFlowColumns()[column].help);
    const std::string unit = ModuleTranslation().TranslateUnits("°C");
    // GetCelsius adds the value to the help text, which matters for a bound temperature, whose
    // cell shows a name.
    if (MassFlowColumn(column) == MassFlowColumn::EntryTemperature)
        text += "\n" + FormatText("1!%.1f2!%s", {load.m_entryTemperature.GetCelsius(), unit});
    else if (MassFlowColumn(column) == MassFlowColumn::ExitTemperature)
        text += "\n" + FormatText("1!%.1f2!%s", {load.m_exitTemperature.GetCelsius(), unit});
    return text;
}
