#pragma once
// Rounding half away from zero, and a tolerant comparison.

/// The value rounded half away from zero to `decimals` places; negative places round to tens,
/// hundreds …: RoundToDecimals(1234.5, -2) is 1200. A value too large to carry a fraction at that
/// place, and NaN, come back unchanged.
double RoundToDecimals(double value, int decimals);

/// The single-precision form, with the factor 10^decimals formed in float and the sum in extended
/// precision, so that 2.36f to one place gives 2.4f.
float RoundToDecimalsFloat(float value, int decimals);

/// a < b, or a − b finite and |a − b| < tolerance.
bool IsLessOrNearlyEqual(double a, double b, double tolerance);
