#pragma once
// What the tests of one room's calculation share: the heavy outer wall of the standard's test room
// S, and a design day of constant temperature without sun, against which a wall's response is plain.

#include "records/KXGebDaten.h"

#include "Construction.h"

#include <string>

/// The heavy outer wall of test room S under a name, inside to outside; specific heats in Wh/(kg K).
inline Construction HeavyOuterWall(std::string name)
{
    Construction wall;
    wall.id = 1;
    wall.name = std::move(name);
    wall.shortDesignation = "AW1";
    wall.layers = {{"Beton", 0.24, 2.035, 2100, 0.92 / 3.6, false},
                   {"Dämmung", 0.062, 0.047, 75, 0.84 / 3.6, false},
                   {"Verkleidung", 0.025, 0.45, 1300, 1.05 / 3.6, false}};
    return wall;
}

/// 21 July at a constant 32 °C with a dew point of 15 °C, and the sun switched off.
inline void SetConstantDesignDay(KXGebDaten& building)
{
    building.m_solarRadiationOff = 1;
    ClimateDay& day = building.GetClimateSetting().m_designDay;
    day.SetMonth(7);
    day.SetDay(21);
    day.SetTauBeam(0.467f);
    day.SetTauDiffuse(1.949f);
    for (int hour = 0; hour < 24; ++hour) {
        day.SetDryBulb(hour, 32.0f);
        day.SetDewPoint(hour, 15.0f);
    }
}
