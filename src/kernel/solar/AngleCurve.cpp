/*
 * Reads the table by binary search and linear interpolation, which needs the points in ascending
 * x.
 */
#include "solar/AngleCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

double AngleCurve::GetY(double x, bool toEnds) const
{
    constexpr double kCannot = std::numeric_limits<double>::max();
    if (m_points.empty() || std::isnan(x))
        return kCannot;
    if (x < m_points.front().x || x > m_points.back().x) {
        if (!toEnds)
            return kCannot;
        return x < m_points.front().x ? m_points.front().y : m_points.back().y;
    }
    const auto upper = std::lower_bound(m_points.begin(), m_points.end(), x,
                                        [](const Point& p, double v) { return p.x < v; });
    // Returning on an exact hit leaves lower.x < x < upper->x, so the divisor below is positive.
    // Between (0, 100) and (40, 80), x = 10 gives 95.
    if (upper == m_points.begin() || upper->x == x)
        return upper->y;
    const Point& lower = *(upper - 1);
    return lower.y + (upper->y - lower.y) * (x - lower.x) / (upper->x - lower.x);
}
