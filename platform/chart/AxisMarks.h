#pragma once
// Which values along an axis are written and which get a grid line. A number is written only where
// the format shows it as it is ("%.0f" writes 15 and 20 of a step of 2.5, not 17.5 as "18"), and
// only as many as fit side by side, at whole multiples so that the numbers stay round.

#include "AxisNumbers.h"

#include <string>
#include <vector>

namespace chart {

/// Whether the first number of the text that the format makes of the value is the value itself.
bool ShowsExactly(const std::string& printfFormat, double value, double tolerance);

/// The values at the second step to write: those shown exactly (all, when none is), thinned to
/// round multiples so that each number has `room` pixels.
std::vector<double> NumberedValues(const AxisRange& range, const std::string& printfFormat,
                                   double pixelsPerStep, double room);

/// The values of the grid lines: every second step while the lines stand apart, else the numbers.
std::vector<double> GridValues(const AxisRange& range, const std::vector<double>& numbered,
                               double pixelsPerStep);

} // namespace chart
