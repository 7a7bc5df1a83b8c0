#pragma once
// The host's exchange of a temperature with an edit: the edit shows the value in °C, or the name of
// the temperature variable that the value is bound to, and takes either back. A number outside the
// range fails the exchange with the temperature message and stores nothing; a text that was only
// tabbed through keeps the value as it was, binding and digits included.
//
//     ExchangeTemperature(exchange, kCoolingEdit, room.CoolingDesignTemperature(), document);

#include <string>

class CQnDocument;
class CTemperatur;
class DataExchange;

inline constexpr double kLowestTemperature = -273.15; ///< °C
inline constexpr double kHighestTemperature = 273.15; ///< °C

/// The allowed temperatures in °C.
struct TemperatureRange
{
    double minimum = kLowestTemperature;
    double maximum = kHighestTemperature;
};

/// The message of a temperature outside the range, as the user reads it.
std::string TemperatureRangeMessage(TemperatureRange range = {});

void ExchangeTemperature(DataExchange& exchange, int id, CTemperatur& value, const CQnDocument& document,
                         TemperatureRange range = {});
