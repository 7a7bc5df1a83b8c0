#pragma once
// Two physical formulas that several parts of the calculation share.

/// Air pressure in Pa of the standard atmosphere at an elevation in m above sea level:
/// 101325 · (1 − 0.0065 h / 288.15)^5.255 (barometric formula, 6.5 K/km lapse rate), exactly
/// 101325 at sea level; below sea level the same formula.
double StandardAtmospherePressure(double elevation);

/// Emission of a black body in W/m² at a temperature in °C: σ T⁴ with σ = 5.670373e-8 W/(m²K⁴).
double BlackBodyEmission(double celsius);
