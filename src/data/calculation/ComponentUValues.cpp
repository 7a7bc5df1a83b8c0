// A component's U-values for the faces list and the reports, from a temporary kernel surface with
// the component's layers.

#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"

#include "calculation/SurfaceLayers.h"

#include "CProElement.h"
#include "conduction/WdWall.h"
#include "conduction/WdWallContainer.h"
#include "zone/WdZone.h"

void KXBauteilDaten::ComputeUValues(double& layersOnly, double& withConvection, double& withResistances)
{
    CQnBauteil* component = GetElement();
    const KXGebDaten* building = Building();
    if (!component || !GetRoomElement() || !building)
        return;
    WdZone scratch; // holds the temporary surface
    WdSurface* surface = scratch.CreateSurface(int(component->GetComponentType()));
    if (!surface)
        return;
    building->m_convectionCoefficients.GetForComponent(
        component->GetComponentType(), Medium(component->GetMedium()), surface->hi, surface->ho);
    BuildSurfaceSlabs(*this, *surface, true);
    double inside = 0.0;
    double outside = 0.0;
    building->m_surfaceResistances.GetForComponent(component->GetComponentType(), inside, outside);
    WdWallContainer& walls = scratch.Walls(); // its own: the U-value needs no transfer functions
    if (!walls.RegisterSurface(surface)) {
        layersOnly = withConvection = withResistances = 0.0;
        return;
    }
    const WdWall& wall = walls.GetWall(surface->wallIndex);
    layersOnly = wall.GetUValue(0.0, 0.0);
    withConvection = wall.GetUValue(surface->hi, surface->ho);
    withResistances = 1.0 / (1.0 / layersOnly + inside + outside);
}
