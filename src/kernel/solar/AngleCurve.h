#pragma once
// A table of points (x, y) in the order added, read by linear interpolation. It stands in for the
// common library's CLinearInterpolation, whose operations and names it has, until that lands.

#include <cstddef>
#include <vector>

class AngleCurve
{
public:
    void reset() { m_points.clear(); }
    void Add(double x, double y) { m_points.push_back({x, y}); }

    std::size_t getSize() const { return m_points.size(); }
    bool isEmpty() const { return m_points.empty(); }
    double GetAtXArray(std::size_t i) const { return m_points[i].x; }
    double GetAtYArray(std::size_t i) const { return m_points[i].y; }
    void SetAtYArray(std::size_t i, double y) { m_points[i].y = y; }
    double firstY() const { return m_points.front().y; }
    double lastY() const { return m_points.back().y; }

    /// The value at x, linear between the points (their x ascending). Outside the points: with
    /// `toEnds` the nearest end's value, else the largest double; the largest double also for an
    /// empty table or an x that is not a number.
    double GetY(double x, bool toEnds) const;

    bool operator==(const AngleCurve&) const = default;

private:
    struct Point
    {
        double x;
        double y;
        bool operator==(const Point&) const = default;
    };
    std::vector<Point> m_points;
};
