#pragma once
// The layers of a component's surface from the host's construction: a build-up of layers, layers
// without capacities, or a U-value alone, with the messages that tell the user what is wrong.

#include "Construction.h"

#include <vector>

class CQnBauteil;
class KXBauteilDaten;
class WdSurface;

/// How far a component's construction can be used.
enum class LayerStatus : int
{
    Invalid = 0,  ///< a layer without usable thickness or conductivity
    Massless = 1, ///< capacities or densities missing: steady conduction only
    Valid = 2,
    NumberOnly = 3, ///< no construction of that name: its text is the U-value
    UValueOnly = 4, ///< a construction with a U-value and no layers
};

LayerStatus GetComponentLayers(const CQnBauteil& component, std::vector<Layer>& layers);

/// Gives the surface its layers; false only when, outside quiet mode, the build-up is unusable.
/// Quiet mode (the component's U-value display) posts and merges nothing.
bool BuildSurfaceSlabs(KXBauteilDaten& component, WdSurface& surface, bool quiet);
