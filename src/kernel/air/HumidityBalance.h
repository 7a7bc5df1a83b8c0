#pragma once
// The three hourly steps of a room's moisture balance: the permitted humidity band at the room
// temperature, the humidity of the air that flows in, and the moisture flow and latent loads that
// hold the room inside the band. The room's humid cooling load runs them in this order for every
// hour of the design day. Humidity ratios in kg/kg, relative humidities as fractions, flows in kg/h.

#include "air/MoistAir.h"

#include <span>

/// The band a room may take: relative limits as fractions, absolute limits in kg/kg.
struct HumidityLimits
{
    double minRelative = 0.0;
    double maxRelative = 1.0;
    double minAbsolute = 0.0;
    double maxAbsolute = 1.0;
};

/// One air flow into the room in one hour, as the room's air-flow list resolves it.
struct HumidityInflow
{
    double supplyTemperature = 0.0; ///< °C, the flow's effective supply-air temperature this hour
    bool fromOutsideAir = false;    ///< its temperature source resolves to the outside air
    /// Its own relative humidity in %; used only when not from outside air and within 0..100
    /// (-1, the default of an air flow, takes the outside moisture at room temperature).
    double relativeHumidityPercent = -1.0;
    double massFlow = 0.0; ///< kg/h of moist air: volume flow x density
};

/// The mixed inflow of one hour.
struct InflowHumidity
{
    double dryAirFlow = 0.0;         ///< kg/h
    double moistAirFlow = 0.0;       ///< kg/h
    double mixedHumidityRatio = 0.0; ///< kg/kg; meaningless while the dry-air flow is 0
};

/// The per-hour record that the three steps share.
struct HumidityBalanceState
{
    double xLow = 0.0;    ///< lower humidity ratio of the band
    double xHigh = 0.0;   ///< upper humidity ratio of the band
    double phiLow = 0.0;  ///< relative humidity of xLow at room temperature
    double phiHigh = 0.0; ///< relative humidity of xHigh at room temperature
    double xRoom = 0.0;   ///< the room's humidity ratio without humidifying or drying
    /// First the relative humidity of the outside moisture at room temperature, then that of the
    /// room state.
    double phi = 0.0;
    double moistureFlow = 0.0;         ///< W, kg/h: removed when > 0, added when < 0, 0 inside the band
    double dehumidificationLoad = 0.0; ///< Q_dehum, W, >= 0
    double humidificationLoad = 0.0;   ///< Q_hum, W, <= 0
};

class CHumidityBalance : public CMoistAir
{
public:
    /// A moist-air model at the site's total pressure in Pa.
    explicit CHumidityBalance(double totalPressure = kStandardPressure) : CMoistAir(totalPressure) {}

    /// The band at room temperature tRoom (°C) and the outside moisture's relative humidity at tRoom
    /// from the outside dew point (°C).
    void CalcHumidityBand(const HumidityLimits& limits, double tRoom, double outsideDewPoint,
                          HumidityBalanceState& state) const;

    /// Mixes the hour's inflows and sets state.xRoom from the moisture release in kg/h. Without dry
    /// air flowing in, xRoom is the band's upper limit.
    InflowHumidity CalcInflowHumidity(std::span<const HumidityInflow> inflows, double moistureRelease,
                                      double outsideDewPoint, HumidityBalanceState& state) const;

    /// The moisture flow and the latent loads that hold the room inside the band, and the room
    /// state's relative humidity.
    void CalcHumidityResult(double tRoom, double moistureRelease, const InflowHumidity& inflow,
                            HumidityBalanceState& state) const;
};
