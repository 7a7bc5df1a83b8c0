#pragma once
// The machine epsilons and pi that the geometry and the kernel read. Each is computed once, at its
// first use, in the arithmetic of its own type.

/// 2^-52: the smallest power of two that still changes 1.0 when added to it in double.
double DoubleMachineEpsilon();

/// 2^-23, the same in float.
float FloatMachineEpsilon();

/// 4 · atan(1).
double Pi();
