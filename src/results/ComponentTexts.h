#pragma once
// Short texts of a room's components on the result pages.

#include <string>

/// The compass point of an orientation in degrees from north over east: "N", "NO", "O" … "NW".
std::string CompassPoint(double degrees);
