#include "RandomFill.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

/// u in [0, 1) from the 53 high bits of one draw.
double UnitDouble(std::mt19937_64& generator)
{
    return double(generator() >> 11) * 0x1.0p-53;
}

/// u in [0, 1) from one 32-bit draw.
double UnitDouble(std::mt19937& generator)
{
    return double(generator()) * 0x1.0p-32;
}

template <class Generator> Generator SeededGenerator()
{
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return Generator(seed);
}

} // namespace

void FillUniformRandomDoubles(std::span<double> values, double low, double high)
{
    auto generator = SeededGenerator<std::mt19937_64>();
    for (double& value : values)
        value = low + (high - low) * UnitDouble(generator);
}

void FillRandomDoubleArray(std::vector<double>& values, double low, double high, int n)
{
    values.resize(std::size_t(std::max(n, 0)));
    FillUniformRandomDoubles(values, low, high);
}

// Rounded down, not toward zero: below zero a truncation would never give `low` and give 0 twice
// as often as any other value.
void FillUniformRandomInts(std::span<int> values, int low, int high)
{
    auto generator = SeededGenerator<std::mt19937>();
    const double span = double(high) - double(low) + 1.0;
    for (int& value : values)
        value = int(std::min(std::floor(double(low) + UnitDouble(generator) * span), double(high)));
}

void FillRandomIntArray(std::vector<int>& values, int low, int high, int n)
{
    values.resize(std::size_t(std::max(n, 0)));
    FillUniformRandomInts(values, low, high);
}
