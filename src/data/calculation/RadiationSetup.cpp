/*
 * Hands a room's radiation settings to its calculator, with a log file path only while diagnostic
 * output is on.
 */
#include "calculation/RadiationSetup.h"

#include "solar/WdRadiation.h"

void ConfigureRadiation(const RadiationSetup& setup, WdRadiation& radiation)
{
    radiation.SetDebugOutput(setup.diagnostic, setup.diagnostic, setup.channel,
                             setup.diagnostic ? setup.file : std::filesystem::path());
    radiation.SetConfig(setup.timeMode, setup.solarModel, setup.stepsPerHour);
}
