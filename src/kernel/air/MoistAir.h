#pragma once
// Psychrometrics of moist air at one total pressure.
//
// Units: temperature t in °C, pressures in Pa, humidity ratio x in kg water per kg dry air, relative
// humidity phi as a fraction (1 = saturated), specific enthalpy h in kJ per kg dry air, heat
// capacities in kJ/(kg K), density in kg/m³.

class CMoistAir
{
public:
    static constexpr double kStandardPressure = 101325.0; ///< Pa
    static constexpr double kGasConstantDryAir = 0.2871;  ///< R_L, kJ/(kg K)
    static constexpr double kGasConstantVapour = 0.4614;  ///< R_D, kJ/(kg K)
    /// R_L / R_D = 0.6222366710013004, not the rounded 0.622.
    static constexpr double kMolarMassRatio = kGasConstantDryAir / kGasConstantVapour;
    static constexpr double kEvaporationHeat = 2500.9;  ///< r0: heat of evaporation at 0 °C, kJ/kg
    static constexpr double kZeroCelsius = 273.15;      ///< K
    static constexpr double kVapourHeatCapacity = 1.86; ///< c_pD, kJ/(kg K)

    /// A model at the total pressure in Pa: the standard pressure, a site's
    /// StandardAtmospherePressure (Physics.h) or a weather record's station pressure. The saturation table is
    /// built once for all models, so a model costs no more than its pressure.
    explicit CMoistAir(double totalPressure = kStandardPressure);

    double GetPressure() const { return m_pressure; }

    /// Saturation pressure over ice below 0 °C and over water above, linear between whole degrees of
    /// -60..60 °C and the end value outside. NaN stays NaN.
    double GetSatPressure(double t) const;
    /// The inverse: with a partial vapour pressure this is the dew point.
    double GetTempFromSatPressure(double saturationPressure) const;

    double GetXFromPhiSatPressure(double phi, double saturationPressure) const;
    double GetXFromPhiTemp(double phi, double t) const;
    double GetPhiFromXSatPressure(double x, double saturationPressure) const;
    /// The saturation pressure at which x has relative humidity phi; the largest double for phi = 0.
    double GetSatPressureFromXPhi(double x, double phi) const;
    double GetDewPointFromTempPhi(double t, double phi) const;
    double GetPhiFromTempDewPoint(double t, double dewPoint) const;

    static double GetDryAirHeatCapacity(double t);
    static double GetVapourHeatCapacity() { return kVapourHeatCapacity; }

    static double GetEnthalpy(double t, double x);
    static double GetXFromEnthalpyTemp(double h, double t);
    /// Fixed-point iteration to 1e-5 K, at most 100 passes (NaN and extreme inputs end there).
    static double GetTempFromEnthalpyX(double h, double x);
    double GetPhiFromEnthalpyX(double h, double x) const;
    /// The temperature on the curve of relative humidity phi that has enthalpy h, searched by step
    /// halving over -30..70 °C.
    double GetTempFromEnthalpyPhi(double h, double phi) const;
    double GetEnthalpyFromXPhi(double x, double phi) const;
    /// Dew point of air of dry bulb t and (psychrometric) wet bulb tWetBulb, along the line of
    /// constant enthalpy.
    double GetDewPointFromDryWetBulb(double t, double tWetBulb) const;
    /// The temperature at which moist air of humidity ratio x has the density rho.
    double GetTempFromXDensity(double rho, double x) const;
    /// Ordinate of the skewed h,x chart.
    static double GetChartOrdinate(double h, double x) { return h - kEvaporationHeat * x; }

private:
    double m_pressure;
};
