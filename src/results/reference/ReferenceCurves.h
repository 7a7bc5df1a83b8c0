#pragma once
// The published reference curves of the standards' test examples, which the chart pages draw in
// diagnostic mode beside a room's calculated curves when the room carries such an example's name:
// "Testbeispiel 1" to "Testbeispiel 12" (VDI 6007 and VDI 6020) and names that contain "EN15255"
// followed by the case number.

#include "ChartControl.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct ReferenceCurve
{
    std::string name;              ///< the legend text, as published (not translated)
    unsigned colour;               ///< 0xBBGGRR
    int style;                     ///< the series' style value
    std::array<double, 24> values; ///< clock hours 1 to 24, not shifted by daylight saving
};

/// The cooling-load references of a room name: both models' loads in W for examples 6, 7 and 11, the
/// maximum load as a flat line for an EN 15255 case; none for other names.
std::vector<ReferenceCurve> ReferenceLoadCurves(std::string_view roomName);

/// The temperature references in °C: with `air` the air temperature of both models, with
/// `operative` the operative temperature of both models, or an EN 15255 case's maximum operative
/// temperature. Only the curves that are published stand in the table: of examples 2 to 12 the
/// air temperature of the two-capacity model, of example 1 all four, of example 6 the held air
/// temperatures.
std::vector<ReferenceCurve> ReferenceTemperatureCurves(std::string_view roomName, bool air, bool operative);

/// The number in a name's last two characters, read as a decimal integer (leading blanks skipped,
/// reading stops at the first other character, no digits give 0): "EN15255 7" gives 7.
int TrailingCaseNumber(std::string_view name);

/// Adds the curves to the chart, each a legend item and a series of 24 points at x = 1 ... 24.
void AddReferenceCurves(chart::ChartControl* chart, const std::vector<ReferenceCurve>& curves);
