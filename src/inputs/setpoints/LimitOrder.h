#pragma once
// The lower temperature limit never lies above the upper one. After one limit changed, the other
// gives way: hourly limits hour by hour, a constant as one value.

class temperature;

/// One limit as the ordering sees it: its setting and whether it holds 24 hours (its extended flag).
struct OrderedLimit
{
    temperature& setpoint;
    bool hourly;
};

/// Which constant the ordering moved, so that its field can show the new value.
enum class MovedConstant
{
    None,
    Upper,
    Lower,
};

/// Makes the limit that did not change give way to the one that did (`upperChanged`).
MovedConstant KeepLimitsOrdered(OrderedLimit upper, OrderedLimit lower, bool upperChanged);
