#pragma once
// A table of (x, y) points with linear look-up between them, such as an angle-dependent SHGC curve
// or a quantity over the 24 hours of a day. The points stay ordered by x; adding a point at an x
// that the table holds already replaces its y, and a point whose x is NaN is not added. The largest double is
// the sign of "no value".

#include <cstddef>
#include <limits>
#include <vector>

class CLinearInterpolation
{
public:
    static constexpr double kNoValue = std::numeric_limits<double>::max();

    void reset() { m_points.clear(); }
    void Add(double x, double y);

    /// y at x, linear between the two points around it. Outside the points: with `clampToEnds` the
    /// nearest end's y, without it kNoValue. An empty table, and an x that is NaN, give kNoValue.
    double GetY(double x, bool clampToEnds) const;

    std::size_t getSize() const { return m_points.size(); }
    bool isEmpty() const { return m_points.empty(); }
    /// x or y of point `index`; kNoValue past the last point.
    double GetAtXArray(std::size_t index) const;
    double GetAtYArray(std::size_t index) const;
    /// Changes y of point `index`; false (and nothing changed) past the last point.
    bool SetAtYArray(std::size_t index, double y);
    /// y of the first or last point; kNoValue for an empty table.
    double firstY() const;
    double lastY() const;

    /// Makes every y an x and every x a y: the inverse of a monotonic table. Where several points
    /// get the same x, the one that came first in the old order stays.
    void changeXandY();

    bool operator==(const CLinearInterpolation&) const = default;

private:
    struct Point
    {
        double x;
        double y;
        bool operator==(const Point&) const = default;
    };
    std::vector<Point> m_points;
};
