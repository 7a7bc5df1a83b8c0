#pragma once
// The texts of the places a temperature is taken from, in their stored order: a level's set point
// (0 building ... 4 room), the own value (5), the outside air (6), and for a component's back side
// the two adiabatic kinds (7, 8).

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 9> kTemperatureSourceTexts = {
    "Temperaturvorgabe (Projekt)",
    "Temperaturvorgabe (Bauabschnitt)",
    "Temperaturvorgabe (Geschoss)",
    "Temperaturvorgabe (Wohnung)",
    "Temperaturvorgabe (Raum)",
    "Temperaturvorgabe (Individuell)",
    "Außentemperatur",
    "Adiabat (Rückseite)",
    "Adiabat (symmetrisch belastet)",
};

/// An air flow takes its supply temperature from the first seven.
inline constexpr std::size_t kSupplyTemperatureSourceCount = 7;
