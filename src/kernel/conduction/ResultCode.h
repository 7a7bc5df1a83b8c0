#pragma once
// The kernel's result codes. 1 is success; every failure has its own negative code and a German text,
// which is the key of its translation.

#include <cstdint>
#include <string>

enum class ResultCode : std::int32_t
{
    Success = 1,
    NoSurfaces = -100,
    NoLayers = -99,
    ZeroConductivity = -98,
    ZeroThickness = -97,
    NoCapacity = -96,
    PartialCapacity = -95,
    UndefinedCoefficients = -94,
    AdiabaticOutsideCoefficient = -93,
    GroundOutsideEmissivity = -92,
    AdiabaticOutsideEmissivity = -91,
    NoArea = -90,
    NoResult = -89,
    NoConvergence = -88,
    NoTransferFunctions = -87,
    InversionFailed = -86,
    InvalidOutsideTemperature = -85,
    InvalidTargetTemperature = -84,
    NoRoomArea = -83, ///< reserved: no step raises it
    InvalidSite = -82,
    InvalidTime = -81,
    InvalidTurbidity = -80,
    InvalidGroundReflectance = -79,
};

/// The text of a result code as the user sees it: its German text, translated. An unknown code raises
/// the support report and gives "Unbekannter Fehler...".
std::string ResultCodeText(ResultCode code);

constexpr bool Succeeded(ResultCode code)
{
    return code == ResultCode::Success;
}
