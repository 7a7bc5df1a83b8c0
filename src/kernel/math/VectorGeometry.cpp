/*
 * Turns azimuth and altitude into vectors, builds lines from them, cuts lines with planes and lays
 * out vertical rectangles. The other direction functions all derive from DirectionFromAngles, so
 * its signs fix the convention for rays as well.
 */
#include "math/VectorGeometry.h"

#include "solar/SolarGeometry.h"

#include <cmath>

WdGeVector3d DirectionFromAngles(double azimuth, double altitude)
{
    const double horizontal = std::cos(altitude);
    // Azimuth 0 at the horizon gives (0, -1, 0), south; azimuth pi/2 gives (-1, 0, 0), west.
    return {-std::sin(azimuth) * horizontal, -std::cos(azimuth) * horizontal, std::sin(altitude)};
}

WdGeVector3d IncidentDirectionFromAngles(double azimuth, double altitude)
{
    return -1.0 * DirectionFromAngles(azimuth, altitude);
}

WdGeVector3d PointAwayFromAngles(const WdGeVector3d& point, double azimuth, double altitude)
{
    return point - DirectionFromAngles(azimuth, altitude);
}

WdGeRay3d WdGeRay3d::FromPointAndAngles(const WdGeVector3d& point, double azimuth, double altitude)
{
    return {point, PointAwayFromAngles(point, azimuth, altitude)};
}

WdGeVector3d WdGeRay3d::PointAt(double t) const
{
    return m_start + t * (m_second - m_start);
}

bool IntersectLinePlane(const WdGeVector3d& p0, const WdGeVector3d& direction, const WdGeVector3d& q,
                        const WdGeVector3d& n, WdGeVector3d& result, double tolerance)
{
    const double along = n.Dot(direction);
    if (std::abs(along) < tolerance)
        return false;
    // The parameter may be negative, so a hit behind p0 counts too. From (0, 0, 2) along (0, 0,
    // -1) to the plane z = 0 it is -2 / -1 = 2.
    result = p0 + (n.Dot(q - p0) / along) * direction;
    return true;
}

void WdPolyPlane::SetRectangle(const WdGeVector3d& origin, double width, double height, double azimuthDegrees)
{
    const WdGeVector3d vertical(0, 0, 1);
    const double angle = AzimuthToPlaneAngle(DegreesToRadians(azimuthDegrees));
    RemoveAllPoints();
    // Each corner is turned before the shift, which keeps the lower left corner exactly at the
    // origin argument.
    for (const WdGeVector3d& corner : {WdGeVector3d(0, 0, 0), WdGeVector3d(0, width, 0),
                                       WdGeVector3d(0, width, height), WdGeVector3d(0, 0, height)})
        AddPoint(corner.RotatedCopy(angle, vertical) + origin);
}
