/*
 * Appends a layer, its depth offset read from the total thickness before it joins.
 */
#include "conduction/WdWall.h"

WdSlab& WdWall::AddLayer(double thickness, double conductivity, double specificHeat, double density)
{
    auto layer = std::make_unique<WdSlab>(thickness, conductivity, specificHeat, density);
    layer->depthOffset = GetTotalThickness();
    return *AddChild(std::move(layer));
}
