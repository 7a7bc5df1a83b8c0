#pragma once
// Configures a room's solar radiation calculator for its calculation. Kept apart from the records:
// the calculator's header and the building record's both name the solar options.

#include <filesystem>
#include <string>

struct RadiationSetup
{
    bool diagnostic = false;    ///< log the radiation calculation
    std::string channel;        ///< its log channel
    std::filesystem::path file; ///< its log file (diagnostic mode only)
    int timeMode = 0;           ///< when in an hour the sun is taken
    int solarModel = 0;         ///< 0 ASHRAE 2013 (tau model), 1 ASHRAE 2005
    int stepsPerHour = 6;
};

class WdRadiation;

void ConfigureRadiation(const RadiationSetup& setup, WdRadiation& radiation);
