/*
 * Works out what flow, humidity and temperature cells show and what typed input stores, without
 * touching a grid. An air flow has three inputs: StoreFlow leaves at most the committed one set,
 * and ShownFlow derives the other two from it. Humidity is a percentage or -1 for the room's own,
 * and a mass-flow temperature is either a number or bound to a document variable.
 */
#include "infiltration/FlowValues.h"

#include "loads/CInternalInfLoad.h"

#include "CQnDocument.h"
#include "CTemperatur.h"
#include "Construction.h"
#include "DataExchange.h"
#include "FormatText.h"
#include "ModuleTranslation.h"
#include "NumberText.h"
#include "Translation.h"
#include "climate/TextFields.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr double kEntered = 1e-6;                ///< an input above this is set
constexpr double kLowestTemperature = -273.15;   ///< °C
constexpr double kHighestSupplyAir = 273.15;     ///< °C
constexpr double kHighestMassFlowTemp = 10000.0; ///< °C
constexpr int kMaxPercent = 100;

std::string Translated(std::string_view key)
{
    return ModuleTranslation().TranslateText(key);
}

std::string RangeMessage(const char* format, double highest)
{
    return FormatText(Translated(format),
                      {kLowestTemperature, highest, ModuleTranslation().TranslateUnits("°C")});
}

/// The number a typed text begins with, a decimal comma read as a point; none without one.
std::optional<double> LeadingCelsius(std::string_view text)
{
    // Works on a copy because the view cannot be changed: "21,5 °C" becomes "21.5 °C" and gives
    // 21.5.
    std::string typed(text);
    std::replace(typed.begin(), typed.end(), ',', '.');
    return ReadLeadingNumber(typed);
}

/// The three inputs' stored values, in the order of FlowInput.
struct FlowInputs
{
    double volumeFlow, perArea, airChanges;
};

FlowInputs Inputs(const CInternalInfLoad& load)
{
    return {load.m_volumeFlow, load.m_volumeFlowPerArea, load.m_airChanges};
}

} // namespace

// With 50 m², 125 m³ and only a volume flow of 200 m³/h entered, the other cells show 200 / 50 = 4
// and 200 / 125 = 1.6, both as derived.
FlowCell ShownFlow(const CInternalInfLoad& load, FlowInput input, double area, double volume)
{
    const auto [flow, perArea, airChanges] = Inputs(load);
    // Guards the divisions below: without a floor area and a volume the derived values are 0.
    const bool room = volume > 0.0 && area > 0.0;
    switch (input) {
    case FlowInput::VolumeFlow:
        if (flow > 0.0)
            return {flow, true};
        // Needs no such guard, as it only multiplies: a missing size simply gives 0.
        return {perArea > 0.0 ? area * perArea : volume * airChanges, false};
    case FlowInput::VolumeFlowPerArea:
        if (perArea > kEntered)
            return {perArea, true};
        return {!room ? 0.0 : flow > 0.0 ? flow / area : airChanges * volume / area, false};
    case FlowInput::AirChanges:
        if (airChanges > kEntered)
            return {airChanges, true};
        return {!room ? 0.0 : flow > 0.0 ? flow / volume : area * perArea / volume, false};
    }
    return {};
}

void StoreFlow(CInternalInfLoad& load, FlowInput input, double value)
{
    // Indexed by the input's enum value, so the order must follow FlowInput.
    float* const fields[] = {&load.m_volumeFlow, &load.m_volumeFlowPerArea, &load.m_airChanges};
    const double least = input == FlowInput::VolumeFlow ? 0.0 : kEntered;
    float& target = *fields[int(input)];
    // Written as a negation so that NaN also lands here. Only this input is cleared: a 0 typed
    // into a derived cell leaves the entered volume flow in place.
    if (!(value > least)) {
        target = 0.0f;
        return;
    }
    // The target is cleared along with the others, so it has to be set after the loop.
    for (float* field : fields)
        *field = 0.0f;
    target = float(value);
}

bool TakesOutsideAir(const CInternalInfLoad& load)
{
    return load.ResolvesTemperatureSourceTo(int(SettingSource::OutsideAir));
}

std::string HumidityText(const CInternalInfLoad& load)
{
    if (TakesOutsideAir(load))
        return Translated("extern");
    // Any stored value outside 0 to 100 shows as the room's humidity; committing that word
    // unchanged stores -1.
    const int percent = load.m_relativeHumidity;
    return percent >= 0 && percent <= kMaxPercent ? FormatText("%d", {percent}) : Translated("Raumfeuchte");
}

std::optional<int> ReadHumidity(std::string_view text)
{
    text = Trimmed(text);
    // For a text of digits alone the search finds nothing and returns npos, which the minimum
    // turns into the text's length.
    const std::size_t digits = std::min(text.find_first_not_of("0123456789"), text.size());
    // An empty text, a word and "-5" all begin without a digit and mean the room's humidity.
    if (digits == 0)
        return -1;
    int percent = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + digits, percent);
    // The error is tested first because a number too large for int leaves percent at 0, which
    // would pass as 0 %. "55 %" gives 55.
    if (error == std::errc() && percent <= kMaxPercent)
        return percent;
    // Above 100: digits alone are refused, a text with more ("150 %") is the room's humidity.
    return digits == text.size() ? std::nullopt : std::optional<int>(-1);
}

std::string HumidityRangeMessage()
{
    return Translated("Geben Sie eine relative Luftfeuchtigkeit zwischen 0% und 100% ein.");
}

std::string SupplyTemperatureRangeMessage()
{
    // Only words the limits; the check itself is made by the load when it reads the text.
    return RangeMessage("Geben Sie eine Temperatur zwischen 1!%.2f und 2!%.2f3!%s ein.", kHighestSupplyAir);
}

std::string MassFlowTemperatureText(const CTemperatur& temperature)
{
    return temperature.IsBound() ? temperature.GetVariable()
                                 : DisplayNumber(temperature.GetCelsius()).toStdString();
}

bool StoreMassFlowTemperature(CTemperatur& temperature, std::string_view text, const CQnDocument& document)
{
    // A text without a leading number counts as 0 and passes the range test, which lets a
    // variable's name reach the binding below. "-300" is refused before anything changes.
    const double celsius = LeadingCelsius(text).value_or(0.0);
    if (celsius < kLowestTemperature || celsius > kHighestMassFlowTemp)
        return false;
    // Binding is tried before the number, so a variable whose name begins with a digit is still
    // found.
    if (temperature.BindToVariable(document, text))
        return true;
    if (const std::optional<CTemperatur> typed = CTemperatur::Parse(text))
        temperature.SetCelsius(typed->GetCelsius());
    return true;
}

std::string MassFlowTemperatureRangeMessage()
{
    return RangeMessage("Geben Sie eine Temperatur zwischen 1!%.2f und 2!%.1f3!%s ein.",
                        kHighestMassFlowTemp);
}
