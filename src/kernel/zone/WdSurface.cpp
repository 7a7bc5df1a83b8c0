/*
 * Checks a surface's data, gives its share of the convective heat and builds its layers from the
 * inside face outwards.
 */
#include "zone/WdSurface.h"

#include <memory>

ResultCode WdSurface::Validate() const
{
    if (Area <= 0)
        return ResultCode::NoArea;
    // Here ho and epsilonO must be exactly 0. As epsilonO starts at 1, such a surface has to clear
    // it to pass.
    if (kind == SurfaceKind::AdiabaticBack) {
        if (hi <= 0)
            return ResultCode::UndefinedCoefficients;
        if (ho != 0)
            return ResultCode::AdiabaticOutsideCoefficient;
        return epsilonO != 0 ? ResultCode::AdiabaticOutsideEmissivity : ResultCode::Success;
    }
    if (kind == SurfaceKind::Ground) {
        if (hi <= 0 || ho <= 0)
            return ResultCode::UndefinedCoefficients;
        return epsilonO != 0 ? ResultCode::GroundOutsideEmissivity : ResultCode::Success;
    }
    return hi > 0 && ho > 0 ? ResultCode::Success : ResultCode::UndefinedCoefficients;
}

double WdSurface::GetSharedConvectiveRelease(int hour) const
{
    const double flux = insideConvectiveFlux.at(std::size_t(hour));
    // A flux below 0 means a face warmer than the air, and the sign is kept: -5 W/m² on 20 m² with
    // a share of 0.5 gives -50 W.
    return shareOfArea > 0 && flux < 0 ? flux * shareOfArea * Area : 0.0;
}

WdSlab& WdSurface::AddSlab(double thickness, double conductivity, double specificHeat, double density)
{
    auto layer = std::make_unique<WdSlab>(thickness, conductivity, specificHeat, density);
    // Taken before the layer joins the children, or the total would include its own thickness:
    // behind 0.1 and 0.2 the offset is 0.3.
    layer->depthOffset = layer_stack::GetTotalThickness(*this);
    return *AddChild(std::move(layer));
}

void WdSurface::SetSingleSlab(double thickness, double conductivity, double specificHeat, double density)
{
    DeleteChildren();
    AddSlab(thickness, conductivity, specificHeat, density);
}

void WdSurface::RemoveLastSlab()
{
    DeleteLastChild();
}
