#include "LimitOrder.h"

#include "settings/temperature.h"

#include <algorithm>

namespace {

double HourValue(const temperature& setpoint, int hour)
{
    return setpoint.GetHourValue(hour).GetCelsius();
}

double ConstantValue(const temperature& setpoint)
{
    CTemperatur value;
    return setpoint.GetConstantUnit(value) ? value.GetCelsius() : HourValue(setpoint, 0);
}

/// Hours of `follower` on the wrong side of `leader` take the leader's value; `above` says that the
/// follower must not lie above the leader (the lower limit following the upper one).
void FollowHours(temperature& follower, const temperature& leader, bool above)
{
    for (int hour = 0; hour < temperature::kHours; ++hour) {
        const double own = HourValue(follower, hour), lead = HourValue(leader, hour);
        if (above ? own > lead : own < lead)
            follower.SetHour(hour, float(lead));
    }
}

/// Hours of `follower` on the wrong side of the constant take it.
void FollowConstant(temperature& follower, double constant, bool above)
{
    for (int hour = 0; hour < temperature::kHours; ++hour) {
        const double own = HourValue(follower, hour);
        if (above ? own > constant : own < constant)
            follower.SetHour(hour, float(constant));
    }
}

/// The extreme hour of `leader` beyond the constant of `follower` becomes that constant.
bool FollowExtremeHour(temperature& follower, const temperature& leader, bool above)
{
    double extreme = HourValue(leader, 0);
    for (int hour = 1; hour < temperature::kHours; ++hour)
        extreme =
            above ? std::min(extreme, HourValue(leader, hour)) : std::max(extreme, HourValue(leader, hour));
    const double own = ConstantValue(follower);
    if (!(above ? own > extreme : own < extreme))
        return false;
    follower.SetConstantFromUnit(CTemperatur(extreme));
    return true;
}

bool FollowConstantOf(temperature& follower, const temperature& leader, bool above)
{
    const double own = ConstantValue(follower), lead = ConstantValue(leader);
    if (!(above ? own > lead : own < lead))
        return false;
    CTemperatur value;
    if (!leader.GetConstantUnit(value))
        value = CTemperatur(lead);
    follower.SetConstantFromUnit(value);
    return true;
}

} // namespace

MovedConstant KeepLimitsOrdered(OrderedLimit upper, OrderedLimit lower, bool upperChanged)
{
    OrderedLimit& leader = upperChanged ? upper : lower;
    OrderedLimit& follower = upperChanged ? lower : upper;
    const bool above = upperChanged; // the lower limit must not lie above; the upper not below
    const MovedConstant moved = upperChanged ? MovedConstant::Lower : MovedConstant::Upper;
    if (follower.hourly) {
        if (leader.hourly)
            FollowHours(follower.setpoint, leader.setpoint, above);
        else
            FollowConstant(follower.setpoint, ConstantValue(leader.setpoint), above);
        return MovedConstant::None;
    }
    const bool changed = leader.hourly ? FollowExtremeHour(follower.setpoint, leader.setpoint, above)
                                       : FollowConstantOf(follower.setpoint, leader.setpoint, above);
    return changed ? moved : MovedConstant::None;
}
