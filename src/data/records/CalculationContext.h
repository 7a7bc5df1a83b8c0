#pragma once
// What one calculation of a project shares between its rooms: the wall constructions with their
// transfer functions. The building record makes a new one when a calculation begins; each room hands
// it to its zone in its preparation, so that the zones can run side by side. Nothing of it outlives
// the calculation that follows, and no other calculation sees it.

#include "conduction/WdWallContainer.h"

#include <memory>

struct CalculationContext
{
    /// Registered in the rooms' preparation, in the order of the tree, so that the walls are the
    /// same whichever room runs first; a wall's transfer functions are computed on first use.
    std::shared_ptr<WdWallContainer> walls = std::make_shared<WdWallContainer>();
};
