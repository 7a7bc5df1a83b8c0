/*
 * Reads a set point's text twice, first as a whole and then for the two bounds behind the profile,
 * which replace those the first pass left.
 */
#include "records/StoredSetpoint.h"

#include "settings/temperature.h"

#include "CTemperatur.h"
#include "DataTree.h"

#include <string>

void ReadStoredSetpoint(temperature& setpoint, std::string_view value)
{
    setpoint.ReadFromText(value);
    CProAttBase stored;
    stored.getSubStringReset(value);
    std::string profile;
    stored.getSubString(profile);
    CTemperatur lower = setpoint.GetLowerBound();
    CTemperatur upper = setpoint.GetUpperBound();
    if (lower.ReadSubString(stored))
        setpoint.SetLowerBound(lower);
    if (upper.ReadSubString(stored))
        setpoint.SetUpperBound(upper);
}
