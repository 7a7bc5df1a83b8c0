#pragma once
// Operations on a stack of material layers: the children of a wall or a surface that are layers, from
// the inside face (depth 0) to the outside face. Depths in m, resistances in m²K/W, capacities in
// Wh/(m²K).

#include "conduction/WdSlab.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace layer_stack {

/// Calls f(layer) for every layer of the object, in order.
template <class F> void ForEachLayer(const WdBaseObject& stack, F&& f)
{
    for (std::size_t i = 0; i < stack.GetChildCount(); ++i)
        if (const WdBaseObject* child = stack.GetChild(i); child->IsType(KernelType::Slab))
            f(static_cast<const WdSlab&>(*child));
}

template <class F> void ForEachLayer(WdBaseObject& stack, F&& f)
{
    for (std::size_t i = 0; i < stack.GetChildCount(); ++i)
        if (WdBaseObject* child = stack.GetChild(i); child->IsType(KernelType::Slab))
            f(static_cast<WdSlab&>(*child));
}

inline int CountLayers(const WdBaseObject& stack)
{
    int count = 0;
    ForEachLayer(stack, [&](const WdSlab&) { ++count; });
    return count;
}

inline double GetTotalThickness(const WdBaseObject& stack)
{
    double total = 0;
    ForEachLayer(stack, [&](const WdSlab& layer) { total += layer.thickness; });
    return total;
}

inline double GetTotalResistance(const WdBaseObject& stack)
{
    double total = 0;
    ForEachLayer(stack, [&](const WdSlab& layer) { total += layer.GetResistance(); });
    return total;
}

/// 1 / (layers + 1/hi + 1/ho), each film only when its coefficient is positive; (0, 0) gives the
/// U-value of the layers alone, W/(m²K).
inline double GetUValue(const WdBaseObject& stack, double hi, double ho)
{
    double resistance = GetTotalResistance(stack);
    if (hi > 0)
        resistance += 1 / hi;
    if (ho > 0)
        resistance += 1 / ho;
    return 1 / resistance;
}

/// Sums length/λ (or c·length·ρ) of the part of [x1, x2] inside each layer; the range is clipped to
/// the stack. T is the arithmetic of the sum.
template <class T, bool capacity> T SumOverRange(const WdBaseObject& stack, T x1, T x2)
{
    if (!(x1 > 0))
        x1 = 0;
    if (const T total = T(GetTotalThickness(stack)); !(x2 < total))
        x2 = total;
    T sum = 0;
    ForEachLayer(stack, [&](const WdSlab& layer) {
        const T start = T(layer.depthOffset);
        const T overlap = std::max(T(0), std::min(x2, start + T(layer.thickness)) - std::max(x1, start));
        sum +=
            capacity ? T(layer.specificHeat) * overlap * T(layer.density) : overlap / T(layer.conductivity);
    });
    return sum;
}

/// NoLayers without layers, else the first failed geometry check, else Success.
inline ResultCode CheckLayers(const WdBaseObject& stack)
{
    ResultCode code = CountLayers(stack) == 0 ? ResultCode::NoLayers : ResultCode::Success;
    ForEachLayer(stack, [&](const WdSlab& layer) {
        if (code == ResultCode::Success)
            code = layer.CheckGeometry();
    });
    return code;
}

/// NoLayers; Success when every layer has mass; NoCapacity when none has; PartialCapacity otherwise.
inline ResultCode CheckCapacities(const WdBaseObject& stack)
{
    int withMass = 0;
    ForEachLayer(stack,
                 [&](const WdSlab& layer) { withMass += layer.CheckCapacity() == ResultCode::Success; });
    const int count = CountLayers(stack);
    if (count == 0)
        return ResultCode::NoLayers;
    if (withMass == count)
        return ResultCode::Success;
    return withMass == 0 ? ResultCode::NoCapacity : ResultCode::PartialCapacity;
}

/// Discretises every layer in order; the total node count, or 0 as soon as a layer gets none. A total
/// beyond the range of an int (absurd thicknesses) stays at its largest value.
inline int DiscretiseLayers(WdBaseObject& stack, double targetSpacing)
{
    const int count = CountLayers(stack);
    int index = 0;
    long long total = 0;
    bool usable = true;
    ForEachLayer(stack, [&](WdSlab& layer) {
        const int nodes = usable ? layer.Discretise(targetSpacing, index == 0, index == count - 1) : 0;
        usable = usable && nodes > 0;
        total += nodes;
        ++index;
    });
    return usable ? int(std::min<long long>(total, std::numeric_limits<int>::max())) : 0;
}

/// Same number of layers, pairwise equal within the float epsilon; depths and air flags not compared.
inline bool HasSameLayers(const WdBaseObject& a, const WdBaseObject& b)
{
    if (CountLayers(a) != CountLayers(b))
        return false;
    std::size_t j = 0;
    bool same = true;
    ForEachLayer(a, [&](const WdSlab& layer) {
        while (!b.GetChild(j)->IsType(KernelType::Slab))
            ++j;
        same = same && layer.IsEqual(static_cast<const WdSlab&>(*b.GetChild(j++)));
    });
    return same;
}

} // namespace layer_stack
