/*
 * Binds a test run's log file, decimal separator and calculator to the lifetime of one object.
 */
#include "SolarTestLog.h"

#include "elements/ModuleFolders.h"
#include "records/KXGebDaten.h"

#include "LogRegistry.h"
#include "solar/WdRadiation.h"

SolarTestLog::SolarTestLog(const char* fileName)
    : m_separator(UserDecimalSeparator()), m_path(GetUserStandardsFolder() / fileName)
{
    std::error_code ignored; // a folder that cannot be made leaves the log without effect
    std::filesystem::create_directories(m_path.parent_path(), ignored);
}

// The body runs before the members are destroyed, so the log closes while the calculator and
// separator still exist.
SolarTestLog::~SolarTestLog()
{
    LogRegistry().CloseLog(kSolarLogChannel);
}

WdRadiation& SolarTestLog::StartCalculator(const KXGebDaten& building, bool detailed)
{
    // A second call destroys the previous calculator and invalidates references to it.
    m_calculator = std::make_unique<WdRadiation>();
    WdRadiation& calculator = *m_calculator;
    calculator.SetDebugOutput(true, detailed, kSolarLogChannel, m_path);
    calculator.SetConfig(building.m_solarTimeMode, building.m_solarModel, building.m_solarStepsPerHour);
    calculator.ClearDayCache();
    return calculator;
}
