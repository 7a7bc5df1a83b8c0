#pragma once
// The stored view state of the cooling-load chart page: which curves it shows, its chart style and
// its colours, as two strings of sub-strings in the building's view-state store. The order of the
// fields and the two dummy zeros are those that stored projects hold.

#include <array>
#include <string>
#include <string_view>

inline constexpr int kLoadCurveCount = 11;
inline constexpr std::string_view kLoadsStateKey = "VS_CHARTLOADS";
inline constexpr std::string_view kLoadsColoursKey = "VS_CHARTLOADS_CLR";

struct LoadsViewState
{
    std::array<int, kLoadCurveCount> switches{}; ///< by curve (LoadCurve)
    int styleIndex = 0;                          ///< the entry of the style combo
    std::array<unsigned, kLoadCurveCount> colours{};
};

/// "0, switches 0, 1, 6 … 10, style index, 0, switches 2 … 5".
std::string WriteLoadsSwitches(const LoadsViewState& state);
/// Colours 0 … 10.
std::string WriteLoadsColours(const LoadsViewState& state);
/// Reads what the text holds; a field that is missing or damaged leaves its value. The dummy
/// fields are read and ignored.
void ReadLoadsSwitches(std::string_view text, LoadsViewState& state);
void ReadLoadsColours(std::string_view text, LoadsViewState& state);
