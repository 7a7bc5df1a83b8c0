#pragma once
// What one calculation of a project shares between its rooms: the wall constructions with their
// transfer functions, and the sun's positions of the design day. The building record makes a new one
// when a calculation begins; each room hands it to its zone in its preparation, so that the zones can
// run side by side. Nothing of it outlives the calculation but the transfer functions, which the
// building record keeps by their layers for the next calculation.

#include "conduction/WdWallContainer.h"
#include "solar/WdRadiation.h"

#include <memory>

struct CalculationContext
{
    explicit CalculationContext(std::shared_ptr<KnownTransferFunctions> known = nullptr)
        : walls(std::make_shared<WdWallContainer>(std::move(known)))
    {}

    /// Registered in the rooms' preparation, in the order of the tree, so that the walls are the
    /// same whichever room runs first; a wall's transfer functions are computed on first use.
    std::shared_ptr<WdWallContainer> walls;
    /// Each room's solar calculator takes the day's positions from here.
    std::shared_ptr<SolarDayPositions> sunPositions = std::make_shared<SolarDayPositions>();
};
