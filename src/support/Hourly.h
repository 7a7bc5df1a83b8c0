#pragma once
// A series of the design day: one value per hour, index 0..23.

#include <array>

inline constexpr int kHoursPerDay = 24;

template <class T> using Hourly = std::array<T, kHoursPerDay>;
