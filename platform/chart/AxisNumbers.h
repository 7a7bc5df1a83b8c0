#pragma once
// The numbers along an axis: the range that is drawn, its round steps and the numbers' texts.

#include "ChartState.h"

#include <QString>

#include <string>
#include <vector>

namespace chart {

/// The value in a printf format for one number, with a decimal comma: "%.2f" of 1.5 gives "1,50"
/// (with a decimal point when asked for, "1.50"). A zero that rounds to "-0" loses its sign; an empty
/// format counts as "%g".
QString FormatAxisNumber(const std::string& printfFormat, double value, bool decimalPoint = false);

/// A round step (1, 2, 2.5 or 5 times a power of ten) that cuts the span into about that many parts;
/// 1 for a span that is no positive number.
double RoundStep(double span, int parts);

/// What an axis draws.
struct AxisRange
{
    double minimum = 0.0;
    double maximum = 1.0;
    double firstStep = 0.2;
    double secondStep = 0.2;

    double Span() const { return maximum - minimum; }
};

/// The data of an axis: the smallest and largest value that is a number; minimum above maximum
/// without any.
struct AxisData
{
    double minimum = 1.0;
    double maximum = 0.0;
    bool fromZero = false; ///< bars grow from zero, so a range that follows the data holds it

    bool Empty() const { return minimum > maximum; }
};

/// The drawn range: the last scale set, with the ends that the style (or a missing scale) lets
/// follow the data widened to round steps; always a span above zero and steps that give at most a
/// few hundred marks.
AxisRange DrawnRange(const AxisState& axis, const AxisData& data);

/// The multiples of the step from the range's minimum to its maximum, both included.
std::vector<double> StepValues(const AxisRange& range, double step);

} // namespace chart
