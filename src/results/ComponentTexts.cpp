#include "ComponentTexts.h"

#include <cmath>

std::string CompassPoint(double degrees)
{
    static const char* const kPoints[] = {"N", "NO", "O", "SO", "S", "SW", "W", "NW"};
    const int index = int(std::lround(std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0) / 45.0)) % 8;
    return kPoints[index];
}
