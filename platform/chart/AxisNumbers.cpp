/*
 * Works out the range and steps that an axis draws and turns its values into text. DrawnRange
 * decides which ends follow the data, FollowData widens those ends to multiples of a step, and
 * both of its paths end in Sanitised, which replaces unusable ends and steps. StepValues then
 * lists the multiples within such a range; it divides by the step unchecked, so the step must be
 * above zero.
 */
#include "AxisNumbers.h"

#include "FormatText.h"

#include <array>
#include <cmath>

namespace chart {

namespace {

constexpr int kRoundParts = 6;          ///< intervals of a range that follows the data
constexpr double kMaxSecondSteps = 100; ///< numbers along an axis, at most
constexpr double kMaxFirstSteps = 500;  ///< tick marks along an axis, at most
// In doubles 0.3 / 0.1 comes out just below 3, and a plain floor would lose that last multiple.
constexpr double kStepTolerance = 1e-9; ///< of a step, for values that land on it

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

/// A decimal point between digits becomes a comma; a point in the format's own text stays.
void UseDecimalComma(QString& text)
{
    for (qsizetype i = 1; i + 1 < text.size(); ++i)
        if (text[i] == QLatin1Char('.') && IsDigit(text[i - 1]) && IsDigit(text[i + 1]))
            text[i] = QLatin1Char(',');
}

/// "-0", "-0,00" and the like without their sign.
void DropSignOfZero(QString& text)
{
    const qsizetype minus = text.indexOf(QLatin1Char('-'));
    if (minus < 0)
        return;
    qsizetype end = minus + 1;
    while (end < text.size() &&
           (text[end] == QLatin1Char('0') || text[end] == QLatin1Char(',') || text[end] == QLatin1Char('.')))
        ++end;
    // "-0,00" loses its sign, while "-0,04" keeps it because the scan stops at the digit 4. A
    // minus with no zero after it stays too.
    if (end > minus + 1 && (end == text.size() || !IsDigit(text[end])))
        text.remove(minus, 1);
}

bool IsUsableStep(double step, double span, double maxSteps)
{
    return std::isfinite(step) && step > 0.0 && span / step <= maxSteps;
}

/// Ends that follow the data, widened to multiples of a round step.
AxisRange FollowData(const AxisState& axis, const AxisData& data, bool autoMin, bool autoMax)
{
    AxisRange range{axis.scale.minimum, axis.scale.maximum, axis.scale.firstStep, axis.scale.secondStep};
    double low = autoMin ? data.minimum : range.minimum;
    double high = autoMax ? data.maximum : range.maximum;
    // Only an end that follows the data is drawn to zero; a fixed end stays where it was set.
    if (data.fromZero) {
        low = autoMin ? std::min(low, 0.0) : low;
        high = autoMax ? std::max(high, 0.0) : high;
    }
    // A single data value, or a fixed end beyond the data, leaves no span. The end that moves is
    // one that follows the data: a minimum fixed at 10 over data up to 4 gives 10 to 11.
    if (!(high > low)) {
        if (autoMax)
            high = low + 1.0;
        else
            low = high - 1.0;
    }
    const bool bothFollow = autoMin && autoMax;
    // Data from 3 to 47 has a span of 44, which gives a step of 10 and the range 0 to 50. With one
    // end fixed, a stored step above zero is kept.
    const double step =
        bothFollow || range.secondStep <= 0.0 ? RoundStep(high - low, kRoundParts) : range.secondStep;
    range.minimum = autoMin ? std::floor(low / step + kStepTolerance) * step : low;
    range.maximum = autoMax ? std::ceil(high / step - kStepTolerance) * step : high;
    if (bothFollow)
        range.firstStep = range.secondStep = step;
    return range;
}

/// A span above zero and steps that fit it.
AxisRange Sanitised(AxisRange range)
{
    if (!std::isfinite(range.minimum) || !std::isfinite(range.maximum))
        range = AxisRange{};
    // The span has to be settled before the steps, which are judged by how many of them fit into
    // it.
    if (!(range.maximum > range.minimum))
        range.maximum = range.minimum + 1.0;
    if (!IsUsableStep(range.secondStep, range.Span(), kMaxSecondSteps))
        range.secondStep = RoundStep(range.Span(), kRoundParts);
    if (!IsUsableStep(range.firstStep, range.Span(), kMaxFirstSteps) || range.firstStep > range.secondStep)
        range.firstStep = range.secondStep;
    return range;
}

} // namespace

QString FormatAxisNumber(const std::string& printfFormat, double value, bool decimalPoint)
{
    QString text = QString::fromStdString(FormatText(printfFormat.empty() ? "%g" : printfFormat, {value}));
    if (!decimalPoint)
        UseDecimalComma(text);
    // This must follow the formatting, since only rounding turns -0.004 under "%.2f" into a zero
    // with a sign.
    DropSignOfZero(text);
    return text;
}

double RoundStep(double span, int parts)
{
    if (!std::isfinite(span) || span <= 0.0 || parts < 1)
        return 1.0;
    const double raw = span / parts;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    // Rounding up keeps the number of intervals within the parts asked for: a span of 10 in 6
    // parts is 1.67 raw, becomes 2 and gives 5 intervals.
    for (const double factor : std::array{1.0, 2.0, 2.5, 5.0})
        if (raw <= factor * power * (1.0 + kStepTolerance))
            return factor * power;
    return 10.0 * power;
}

AxisRange DrawnRange(const AxisState& axis, const AxisData& data)
{
    const bool autoMin = !axis.scaleSet || (axis.style & kAxisAutoMinimum) != 0;
    const bool autoMax = !axis.scaleSet || (axis.style & kAxisAutoMaximum) != 0;
    // Without data there is nothing to follow, so the stored scale is used even for ends set to
    // automatic.
    if (data.Empty() || !(autoMin || autoMax))
        return Sanitised(
            {axis.scale.minimum, axis.scale.maximum, axis.scale.firstStep, axis.scale.secondStep});
    return Sanitised(FollowData(axis, data, autoMin, autoMax));
}

std::vector<double> StepValues(const AxisRange& range, double step)
{
    std::vector<double> values;
    const double first = std::ceil(range.minimum / step - kStepTolerance);
    const double last = std::floor(range.maximum / step + kStepTolerance);
    // Counting whole multiples and multiplying each keeps rounding errors from adding up along the
    // axis.
    for (double k = first; k <= last; k += 1.0)
        values.push_back(k * step);
    return values;
}

} // namespace chart
