#include "AxisMarks.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace chart {

namespace {

constexpr double kSparsestGrid = 8.0; ///< px between grid lines, at least

/// The first number of a text with a decimal comma, if any.
bool FirstNumber(std::string text, double& number)
{
    const std::size_t start = text.find_first_of("-0123456789");
    if (start == std::string::npos)
        return false;
    std::size_t end = start + 1;
    while (end < text.size() && std::string_view("0123456789,eE+-").find(text[end]) != std::string_view::npos)
        ++end;
    text = text.substr(start, end - start);
    std::replace(text.begin(), text.end(), ',', '.');
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && stop != text.data();
}

/// The multiples k (value = k x step) of the range.
std::vector<long long> Multiples(const AxisRange& range)
{
    std::vector<long long> multiples;
    for (const double value : StepValues(range, range.secondStep))
        multiples.push_back(std::llround(value / range.secondStep));
    return multiples;
}

long long SmallestDistance(const std::vector<long long>& multiples)
{
    long long distance = 0;
    for (std::size_t i = 1; i < multiples.size(); ++i)
        if (const long long d = multiples[i] - multiples[i - 1]; distance == 0 || d < distance)
            distance = d;
    return std::max(1LL, distance);
}

/// Every n-th, at multiples of the period where there are such, else from the first.
std::vector<long long> Thinned(const std::vector<long long>& multiples, long long period, std::size_t every)
{
    std::vector<long long> kept;
    std::copy_if(multiples.begin(), multiples.end(), std::back_inserter(kept),
                 [period](long long k) { return ((k % period) + period) % period == 0; });
    if (!kept.empty())
        return kept;
    for (std::size_t i = 0; i < multiples.size(); i += every)
        kept.push_back(multiples[i]);
    return kept;
}

/// The least n from `needed` on that makes n x the distance a round number (1, 2, 2.5 or 5 times a
/// power of ten), so that crowded numbers run 0, 250, 500 and not 0, 375, 750.
std::size_t RoundEvery(double distance, std::size_t needed)
{
    constexpr std::size_t kLongestSearch = 1000;
    for (std::size_t n = needed; n < needed + kLongestSearch; ++n)
        if (const double spacing = double(n) * distance;
            std::fabs(RoundStep(spacing, 1) - spacing) <= 1e-9 * spacing)
            return n;
    return needed;
}

} // namespace

bool ShowsExactly(const std::string& printfFormat, double value, double tolerance)
{
    double shown = 0.0;
    if (!FirstNumber(FormatAxisNumber(printfFormat, value).toStdString(), shown))
        return true;
    return std::fabs(shown - value) <= tolerance;
}

std::vector<double> NumberedValues(const AxisRange& range, const std::string& printfFormat,
                                   double pixelsPerStep, double room)
{
    const double step = range.secondStep;
    std::vector<long long> exact;
    for (const long long k : Multiples(range))
        if (ShowsExactly(printfFormat, double(k) * step, step * 1e-6))
            exact.push_back(k);
    if (exact.empty())
        exact = Multiples(range);
    const long long distance = SmallestDistance(exact);
    const double pixels = double(distance) * pixelsPerStep;
    const auto needed = std::size_t(pixels > 0.0 ? std::max(1.0, std::ceil(room / pixels - 1e-9)) : 1.0);
    const std::size_t every = needed > 1 ? RoundEvery(double(distance) * step, needed) : 1;
    std::vector<double> values;
    for (const long long k : Thinned(exact, distance * (long long)every, every))
        values.push_back(double(k) * step);
    return values;
}

std::vector<double> GridValues(const AxisRange& range, const std::vector<double>& numbered,
                               double pixelsPerStep)
{
    return pixelsPerStep >= kSparsestGrid ? StepValues(range, range.secondStep) : numbered;
}

} // namespace chart
