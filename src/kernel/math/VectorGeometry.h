#pragma once
// Lines, planar polygons and sun directions for the shading geometry. Angles in radians unless a name
// says degrees; azimuths from south, positive towards west; altitudes up from the horizon.

#include "math/Vector3d.h"

#include <vector>

/// Unit vector pointing towards the direction of that azimuth and altitude:
/// (-sin a cos h, -cos a cos h, sin h).
WdGeVector3d DirectionFromAngles(double azimuth, double altitude);

/// The direction in which rays coming from that azimuth and altitude travel.
WdGeVector3d IncidentDirectionFromAngles(double azimuth, double altitude);

/// The point one unit away from that direction: point - DirectionFromAngles.
WdGeVector3d PointAwayFromAngles(const WdGeVector3d& point, double azimuth, double altitude);

/// A line through two points, running from the start through the second point.
class WdGeRay3d
{
public:
    WdGeRay3d() = default;
    WdGeRay3d(const WdGeVector3d& start, const WdGeVector3d& second) : m_start(start), m_second(second) {}

    /// The line that leaves the point away from the direction of those angles.
    static WdGeRay3d FromPointAndAngles(const WdGeVector3d& point, double azimuth, double altitude);

    /// start + t (second - start).
    WdGeVector3d PointAt(double t) const;

    const WdGeVector3d& GetStart() const { return m_start; }
    const WdGeVector3d& GetSecond() const { return m_second; }

private:
    WdGeVector3d m_start;
    WdGeVector3d m_second;
};

/// Where the line p0 + t direction meets the plane through q with normal n. False, and the result
/// untouched, when |n . direction| is below the tolerance (the line runs parallel to the plane).
bool IntersectLinePlane(const WdGeVector3d& p0, const WdGeVector3d& direction, const WdGeVector3d& q,
                        const WdGeVector3d& n, WdGeVector3d& result, double tolerance);

/// A planar polygon by its corners in order.
class WdPolyPlane
{
public:
    virtual ~WdPolyPlane() = default;

    void RemoveAllPoints() { m_points.clear(); }
    void AddPoint(const WdGeVector3d& point) { m_points.push_back(point); }
    const std::vector<WdGeVector3d>& GetPoints() const { return m_points; }

    /// A vertical rectangle of that width and height (m) whose lower left corner is the origin, facing
    /// the azimuth in degrees: the corners (0, 0, 0), (0, w, 0), (0, w, h), (0, 0, h), turned about the
    /// vertical by AzimuthToPlaneAngle(azimuth) and shifted by the origin.
    void SetRectangle(const WdGeVector3d& origin, double width, double height, double azimuthDegrees);

private:
    std::vector<WdGeVector3d> m_points;
};
