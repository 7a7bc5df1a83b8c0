#pragma once
// Short texts of a room's components on the result pages.

#include <string>

class CQnBauteil;

/// The compass point of an orientation in degrees from north over east: "N", "NO", "O" … "NW".
std::string CompassPoint(double degrees);

/// The component's short code as the user gave it, else the code of its type's designation ("AW").
std::string ShortCode(const CQnBauteil& component);

/// Whether the component lies flat (a floor, a ceiling, a flat roof), where a compass point says
/// nothing.
bool LiesFlat(const CQnBauteil& component);
