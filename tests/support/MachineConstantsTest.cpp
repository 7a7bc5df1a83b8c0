/*
 * Compares the epsilons exactly with the compiler's limits and with powers of two, and pi within a
 * few last-place units.
 */
#include "MachineConstants.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <numbers>

TEST(MachineConstants, MatchTheTypesOwnLimits)
{
    EXPECT_EQ(DoubleMachineEpsilon(), DBL_EPSILON);
    EXPECT_EQ(DoubleMachineEpsilon(), 0x1.0p-52);
    EXPECT_EQ(FloatMachineEpsilon(), FLT_EPSILON);
    EXPECT_EQ(FloatMachineEpsilon(), 0x1.0p-23f);
    EXPECT_DOUBLE_EQ(Pi(), std::numbers::pi);
}
