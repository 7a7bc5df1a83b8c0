#pragma once
// A component's size and placement as the calculation takes them, with defaults where the host's
// values are missing. A component inserted into another (a window in a wall) lies in the plane of
// the one that holds it.

class CQnBauteil;

/// The smallest width and height that the callers accept, in m.
inline constexpr double kComponentSizeMinimum = 0.01;

/// The host's width in m; below 1 mm the width of a portrait of the area, √max(A, 0.75 m²). Never
/// below the minimum, which a null component gives.
double GetComponentWidth(const CQnBauteil* component, double minimum);

/// The host's height in m; below 1 mm √(0.75·max(A, 1 m²)). Never below the minimum, which a null
/// component gives.
double GetComponentHeight(const CQnBauteil* component, double minimum);

/// The orientation in whole degrees from north over east, of the holding component for an inserted
/// one; 180 (south) when there is none.
double GetComponentAzimuth(const CQnBauteil* component);

/// The tilt in degrees, 0 facing up, 90 vertical, 180 facing down: 180 for a floor, 0 for a ceiling
/// or a horizontal component, else the host's tilt within 0 to 180. A missing component is reported
/// and gives 90.
double GetComponentTilt(const CQnBauteil* component);
