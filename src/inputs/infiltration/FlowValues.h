#pragma once
// The values of an air flow or a mass flow as a list shows and reads them, apart from any grid: the
// three ways of giving an air flow, the supply air's humidity, and the temperatures that a typed
// text sets. The infiltration list and the room-group tabs of the same loads share them.

#include <optional>
#include <string>
#include <string_view>

class CInternalInfLoad;
class CQnDocument;
class CTemperatur;

/// The three inputs of an air flow, of which the calculation takes the first that is set.
enum class FlowInput
{
    VolumeFlow,        ///< m³/h
    VolumeFlowPerArea, ///< m³/(h m²) of floor
    AirChanges,        ///< 1/h of room volume
};

/// A flow cell: the input where it is set, else the value derived from the input that is.
struct FlowCell
{
    double value = 0.0;
    bool entered = false;
};

/// The cell of one input in a room of that floor area (m²) and volume (m³).
FlowCell ShownFlow(const CInternalInfLoad& load, FlowInput input, double area, double volume);
/// A committed input: a value above 0 becomes the only input, the others 0; else the input is 0.
void StoreFlow(CInternalInfLoad& load, FlowInput input, double value);

/// Whether the supply air is the outside air, whose humidity the design day gives.
bool TakesOutsideAir(const CInternalInfLoad& load);
/// "extern" for the outside air, the percent from 0 to 100, else "Raumfeuchte".
std::string HumidityText(const CInternalInfLoad& load);
/// What a typed humidity stores: the percent when the text begins with one from 0 to 100, else -1
/// (the room's humidity). None, a refusal, for digits alone above 100.
std::optional<int> ReadHumidity(std::string_view text);
std::string HumidityRangeMessage();

/// The message on a supply temperature that CInternalInfLoad::SetTemperatureFromText refused.
std::string SupplyTemperatureRangeMessage();

/// The text of a mass flow's temperature: the name of the variable that it is bound to, else the
/// number with a decimal comma.
std::string MassFlowTemperatureText(const CTemperatur& temperature);
/// A typed mass-flow temperature. The number it begins with (0 without one) must lie from -273.15
/// to 10000 °C, else false and nothing changes. Then a variable's name binds the temperature, a
/// number sets it, and any other text, an empty one too, leaves it.
bool StoreMassFlowTemperature(CTemperatur& temperature, std::string_view text, const CQnDocument& document);
std::string MassFlowTemperatureRangeMessage();
