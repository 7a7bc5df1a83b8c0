#pragma once
// What the shading scene needs of a project: its site and design day, the count of sun positions per
// hour, and its shading configurations by number. The project data answer it; the scene knows no
// records.

#include <vector>

/// One plate-like shading element, read from a shading configuration. Lengths in m, tilt in degrees,
/// relative values as fractions of the window's height (side elements) or width (top elements).
struct ShadingElement
{
    enum Position : int
    {
        kLeft = 0,
        kRight = 1,
        kTop = 2,
    };
    int position = kTop;
    double lateralDistance = 0.15; ///< beside the window's edge, above it for a top element
    double absoluteLength = 0.0;
    double relativeLength = 0.0;
    double absoluteShift = 0.0;
    double relativeShift = 0.0;
    double depth1 = 0.2; ///< upper end of a side element, left end of a top element
    double depth2 = 0.2; ///< lower end, right end
    double wallDistance = 0.0;
    double tilt = 0.0;
    double thickness = 0.02;
    bool operator==(const ShadingElement&) const = default;
};

struct ShadingConfiguration
{
    int number = 0;
    double revealDepth = 0.0; ///< outer reveal depth of the window, m
    std::vector<ShadingElement> elements;
    bool operator==(const ShadingConfiguration&) const = default;
};

/// The site and design day (degrees, east and north positive; time zone in hours east of UTC).
struct ShadingSite
{
    double latitude = 50.5;
    double longitude = 6.0;
    double timeZone = 1.0;
    int month = 7;
    int day = 21; ///< a day not above 0 is taken as 21
    bool operator==(const ShadingSite&) const = default;
};

/// How shown times differ from calculation times: with daylight saving on, by the offset.
struct ShadingHourShift
{
    bool daylightSaving = false;
    int offset = 0; ///< h
};

class ShadingProject
{
public:
    virtual ~ShadingProject() = default;
    virtual ShadingSite GetSite() const = 0;
    /// The project's daylight saving, for the times that the view shows.
    virtual ShadingHourShift GetHourShift() const { return {}; }
    /// Sun positions per hour (6 by default).
    virtual int GetSubSteps() const = 0;
    /// The configuration of that number, or null. The scene and the cache read it and keep copies.
    virtual const ShadingConfiguration* FindConfiguration(int number) const = 0;
};
