#pragma once
// Random values for tests and for varied starting points, from Mersenne twisters seeded by the
// system's random device.

#include <span>
#include <vector>

/// low + (high − low) · u with u uniform in [0, 1) (64-bit Mersenne twister).
void FillUniformRandomDoubles(std::span<double> values, double low, double high);
/// The array takes n such values (none for n ≤ 0).
void FillRandomDoubleArray(std::vector<double>& values, double low, double high, int n);

/// Integers uniform in low … high, both included (32-bit Mersenne twister).
void FillUniformRandomInts(std::span<int> values, int low, int high);
void FillRandomIntArray(std::vector<int>& values, int low, int high, int n);
