#pragma once
// Configures the process-wide solar radiation calculator for one room's calculation. Kept apart from
// the records: the calculator's header and the building record's both name the solar options.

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

void ConfigureRadiation(const RadiationSetup& setup);
