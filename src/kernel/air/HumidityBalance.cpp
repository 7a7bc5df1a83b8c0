/*
 * Works out one hour's moisture balance of a room in three steps that pass their results on
 * through a shared HumidityBalanceState. The band step must run first: the inflow step takes its
 * phi for flows without a humidity of their own, and its xHigh when no air flows in. The result
 * step compares xRoom with the band and then overwrites phi, so the band step has to run again
 * before the next hour's inflow.
 */
#include "air/HumidityBalance.h"

#include <algorithm>

namespace {

/// Latent heat of a moisture flow: r0 in kJ/kg over 3.6 turns kg/h into W (1 kg/h = 694.69 W).
constexpr double kWattsPerKilogramPerHour = CMoistAir::kEvaporationHeat / 3.6;

// The default of -1 fails this test, and so does NaN.
bool IsPercentage(double value)
{
    return value >= 0.0 && value <= 100.0;
}

} // namespace

void CHumidityBalance::CalcHumidityBand(const HumidityLimits& limits, double tRoom, double outsideDewPoint,
                                        HumidityBalanceState& state) const
{
    // The tighter limit wins: 60 % at 20 °C is about 0.0087 kg/kg, which beats an absolute maximum
    // of 0.012.
    state.xHigh = std::min(limits.maxAbsolute, GetXFromPhiTemp(limits.maxRelative, tRoom));
    state.xLow = std::max(limits.minAbsolute, GetXFromPhiTemp(limits.minRelative, tRoom));
    const double saturationPressure = GetSatPressure(tRoom);
    state.phiHigh = GetPhiFromXSatPressure(state.xHigh, saturationPressure);
    state.phiLow = GetPhiFromXSatPressure(state.xLow, saturationPressure);
    state.phi = GetPhiFromTempDewPoint(tRoom, outsideDewPoint);
}

InflowHumidity CHumidityBalance::CalcInflowHumidity(std::span<const HumidityInflow> inflows,
                                                    double moistureRelease, double outsideDewPoint,
                                                    HumidityBalanceState& state) const
{
    InflowHumidity mixed;
    for (const HumidityInflow& inflow : inflows) {
        const double t = inflow.supplyTemperature;
        double phi = state.phi;
        if (inflow.fromOutsideAir)
            phi = GetPhiFromTempDewPoint(t, outsideDewPoint);
        else if (IsPercentage(inflow.relativeHumidityPercent))
            phi = inflow.relativeHumidityPercent * 0.01;
        const double x = std::max(0.0, GetXFromPhiTemp(phi, t));
        // The mass flow includes its vapour: 101 kg/h at x = 0.01 carry 100 kg/h of dry air.
        mixed.dryAirFlow += inflow.massFlow / (1.0 + x);
        mixed.moistAirFlow += inflow.massFlow;
    }
    // Avoids dividing by zero below.
    if (mixed.dryAirFlow == 0.0) {
        state.xRoom = state.xHigh;
        return mixed;
    }
    mixed.mixedHumidityRatio = mixed.moistAirFlow / mixed.dryAirFlow - 1.0;
    // Releasing 0.5 kg/h into 100 kg/h of dry air at 0.010 gives 0.015.
    state.xRoom = moistureRelease / mixed.dryAirFlow + mixed.mixedHumidityRatio;
    return mixed;
}

void CHumidityBalance::CalcHumidityResult(double tRoom, double moistureRelease, const InflowHumidity& inflow,
                                          HumidityBalanceState& state) const
{
    const auto moistureToHold = [&](double limit) {
        // With those figures and a limit of 0.012, -0.2 + 0.5 leaves 0.3 kg/h to remove, about 208
        // W.
        return (inflow.mixedHumidityRatio - limit) * inflow.dryAirFlow + moistureRelease;
    };
    // Without air flowing in, all the moisture released has to be removed.
    if (inflow.dryAirFlow == 0.0)
        state.moistureFlow = moistureRelease;
    else if (state.xRoom > state.xHigh)
        state.moistureFlow = moistureToHold(state.xHigh);
    else if (state.xRoom < state.xLow)
        state.moistureFlow = moistureToHold(state.xLow);
    else
        state.moistureFlow = 0.0;

    state.phi = GetPhiFromEnthalpyX(GetEnthalpy(tRoom, state.xRoom), state.xRoom);
    const double load = kWattsPerKilogramPerHour * state.moistureFlow;
    state.dehumidificationLoad = state.moistureFlow >= 0.0 ? load : 0.0;
    state.humidificationLoad = state.moistureFlow < 0.0 ? load : 0.0;
}
