#include "MachineConstants.h"

#include <cfloat>
#include <cmath>

namespace {

/// Halves a value from 1 until adding it to 1 no longer changes 1, then doubles it back. The sum is
/// rounded to T at every step (the platform evaluates float and double in their own precision).
template <class T> T HalvedEpsilon()
{
    static_assert(FLT_EVAL_METHOD == 0);
    T epsilon = 1;
    while (T(T(1) + epsilon) != T(1))
        epsilon /= T(2);
    return epsilon * T(2);
}

} // namespace

double DoubleMachineEpsilon()
{
    static const double epsilon = HalvedEpsilon<double>();
    return epsilon;
}

float FloatMachineEpsilon()
{
    static const float epsilon = HalvedEpsilon<float>();
    return epsilon;
}

double Pi()
{
    static const double pi = 4.0 * std::atan(1.0);
    return pi;
}
