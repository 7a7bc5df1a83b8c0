#include "Rounding.h"

#include <cmath>
#include <cstdint>

namespace {

/// 2^63: from here on a double has no fraction, and int64_t no room.
constexpr double kTruncationLimit = 9223372036854775808.0;

/// trunc(scaled + copysign(0.5, scaled)) through a 64-bit integer, the sum in the precision of T;
/// false when the result would not fit (or is NaN).
template <class T> bool TruncateHalfAway(T scaled, std::int64_t& truncated)
{
    const T shifted = scaled + std::copysign(T(0.5), scaled);
    if (!(std::fabs(shifted) < T(kTruncationLimit)))
        return false;
    truncated = std::int64_t(shifted);
    return true;
}

/// 10^|n| by repeated squaring with every product rounded to float, inverted for negative n.
float FloatPowerOfTen(int decimals)
{
    float result = 1.0f;
    float square = 10.0f;
    for (unsigned n = decimals < 0 ? 0u - unsigned(decimals) : unsigned(decimals); n != 0; n >>= 1) {
        if (n & 1u)
            result *= square;
        square *= square;
    }
    return decimals < 0 ? 1.0f / result : result;
}

} // namespace

double RoundToDecimals(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    std::int64_t truncated = 0;
    if (!TruncateHalfAway(value * factor, truncated))
        return value;
    return double(truncated) / factor;
}

float RoundToDecimalsFloat(float value, int decimals)
{
    const float factor = FloatPowerOfTen(decimals);
    std::int64_t truncated = 0;
    if (!TruncateHalfAway(static_cast<long double>(value) * static_cast<long double>(factor), truncated))
        return value;
    return float(static_cast<long double>(truncated) / factor);
}

bool IsLessOrNearlyEqual(double a, double b, double tolerance)
{
    const double difference = a - b;
    return a < b || (std::isfinite(difference) && std::fabs(difference) < tolerance);
}
