/*
 * Keeps a table of points sorted by x, without duplicate x, and interpolates in it. Add places
 * each point by binary search and GetY relies on that order; SetAtYArray can change a y in place
 * because the order depends on x alone.
 */
#include "CLinearInterpolation.h"

#include <algorithm>
#include <cmath>

void CLinearInterpolation::Add(double x, double y)
{
    // NaN compares false with every number and would break the sort order.
    if (std::isnan(x))
        return;
    const auto at = std::lower_bound(m_points.begin(), m_points.end(), x,
                                     [](const Point& point, double value) { return point.x < value; });
    if (at != m_points.end() && at->x == x)
        at->y = y;
    else
        m_points.insert(at, {x, y});
}

double CLinearInterpolation::GetY(double x, bool clampToEnds) const
{
    if (m_points.empty() || std::isnan(x))
        return kNoValue;
    if (x < m_points.front().x || x > m_points.back().x)
        return clampToEnds ? (x < m_points.front().x ? m_points.front().y : m_points.back().y) : kNoValue;
    const auto upper = std::lower_bound(m_points.begin(), m_points.end(), x,
                                        [](const Point& point, double value) { return point.x < value; });
    if (upper->x == x)
        return upper->y;
    // The range check and the exact match above ensure that a point before upper exists. Between
    // (10, 100) and (20, 200), x = 15 gives 100 + 100 * 5 / 10 = 150.
    const Point& lower = *(upper - 1);
    return lower.y + (upper->y - lower.y) * (x - lower.x) / (upper->x - lower.x);
}

double CLinearInterpolation::GetAtXArray(std::size_t index) const
{
    return index < m_points.size() ? m_points[index].x : kNoValue;
}

double CLinearInterpolation::GetAtYArray(std::size_t index) const
{
    return index < m_points.size() ? m_points[index].y : kNoValue;
}

bool CLinearInterpolation::SetAtYArray(std::size_t index, double y)
{
    if (index >= m_points.size())
        return false;
    m_points[index].y = y;
    return true;
}

double CLinearInterpolation::firstY() const
{
    return m_points.empty() ? kNoValue : m_points.front().y;
}

double CLinearInterpolation::lastY() const
{
    return m_points.empty() ? kNoValue : m_points.back().y;
}

void CLinearInterpolation::changeXandY()
{
    std::vector<Point> old;
    old.swap(m_points);
    // Add would let the later point win, so a y already used as an x is skipped: (1, 5), (2, 5),
    // (3, 7) becomes (5, 1), (7, 3).
    for (const Point& point : old)
        if (std::none_of(m_points.begin(), m_points.end(), [&](const Point& p) { return p.x == point.y; }))
            Add(point.y, point.x);
}
