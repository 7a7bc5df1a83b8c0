#pragma once
// One wall construction: its layers, inside face first, and its conduction transfer functions, which
// are computed the first time they are asked for.

#include "conduction/CTF.h"
#include "conduction/LayerStack.h"

#include <memory>

class WdWall final : public WdBaseObject
{
public:
    WdWall() : WdBaseObject(KernelType::Wall) {}

    /// Appends a layer behind the present ones.
    WdSlab& AddLayer(double thickness, double conductivity, double specificHeat, double density);

    double GetTotalThickness() const { return layer_stack::GetTotalThickness(*this); }
    double GetTotalResistance() const { return layer_stack::GetTotalResistance(*this); }
    double GetUValue(double hi, double ho) const { return layer_stack::GetUValue(*this, hi, ho); }
    double GetCapacityBetween(double x1, double x2) const
    {
        return layer_stack::SumOverRange<double, true>(*this, x1, x2);
    }
    double GetResistanceBetween(double x1, double x2) const
    {
        return layer_stack::SumOverRange<double, false>(*this, x1, x2);
    }
    ResultCode CheckLayers() const { return layer_stack::CheckLayers(*this); }
    ResultCode CheckCapacities() const { return layer_stack::CheckCapacities(*this); }
    int DiscretiseLayers(double targetSpacing) { return layer_stack::DiscretiseLayers(*this, targetSpacing); }
    bool HasSameLayers(const WdBaseObject& other) const { return layer_stack::HasSameLayers(*this, other); }
    int GetLayerCount() const { return layer_stack::CountLayers(*this); }
    const WdSlab& GetLayer(std::size_t index) const { return static_cast<const WdSlab&>(*GetChild(index)); }

    CTFRows ctf;
    /// The transfer functions could not be found; the answer stands and is not sought again.
    bool ctfFailed = false;
};
