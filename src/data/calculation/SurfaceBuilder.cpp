/*
 * Checks a room's components and converts them one by one into zone surfaces ready for the heat
 * balance. BuildZoneSurfaces empties the zone, lets CheckRoomComponents refuse the room, and then
 * calls BuildSurface in list order. Within BuildSurface the steps build on each other: back-side
 * temperatures, kind and film coefficients, the adjacent mode, geometry, layers, and last the
 * start values, which read most of what came before. A Reference carried from one component to the
 * next links inserted components to the surface they sit in. One unusable build-up empties the
 * whole zone at the end.
 */
#include "calculation/SurfaceBuilder.h"

#include "calculation/SurfaceLayers.h"
#include "calculation/SurfaceMessages.h"
#include "calculation/WindowSurface.h"
#include "elements/ComponentGeometry.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include "CProElement.h"
#include "Checks.h"
#include "ModuleTranslation.h"
#include "zone/WdZone.h"

#include <cmath>
#include <numeric>

namespace {

// Net or gross areas below this count as zero in BuildZoneSurfaces.
constexpr double kNearZeroArea = 1e-10; // m²

// Null for a null component, and also when its record is absent or of another type.
KXBauteilDaten* RecordOf(const CQnBauteil* component)
{
    return component ? dynamic_cast<KXBauteilDaten*>(component->GetRecord(KX_BT_DATEN)) : nullptr;
}

// Decides which components get the glazing data of SetWindowSurface in addition to the steps
// common to all surfaces.
bool IsWindowOrDoor(ComponentType type)
{
    switch (type) {
    case ComponentType::OuterWindow:
    case ComponentType::OuterDoor:
    case ComponentType::InnerWindow:
    case ComponentType::InnerDoor:
    case ComponentType::RoofWindow:
        return true;
    default:
        return false;
    }
}

/// Whether a component lets heat leave a free-floating room.
bool LetsHeatOut(const CQnBauteil& component)
{
    switch (component.GetComponentType()) {
    case ComponentType::OuterWindow:
    case ComponentType::OuterDoor:
    case ComponentType::OuterWall:
    case ComponentType::Roof:
    case ComponentType::Other:
    case ComponentType::Conservatory:
    case ComponentType::RoofWindow:
    case ComponentType::Deduction:
        return true;
    // Inner components count as a way out unless their back is adiabatic in one of the two modes;
    // any other mode brings a temperature from outside the room.
    case ComponentType::InnerWindow:
    case ComponentType::InnerDoor:
    case ComponentType::InnerWall:
    case ComponentType::Floor:
    case ComponentType::Ceiling: {
        const KXBauteilDaten* record = RecordOf(&component);
        // A component without a record is treated as adiabatic, so it cannot satisfy the check by
        // itself.
        const int mode = record ? record->m_adjacentMode : int(AdjacentTemperatureMode::AdiabaticSymmetric);
        return mode != int(AdjacentTemperatureMode::AdiabaticBack) &&
               mode != int(AdjacentTemperatureMode::AdiabaticSymmetric);
    }
    case ComponentType::None: // a new row of the faces list; the check of the components names it
        return false;
    default:
        ReportUnintendedRoutine(false);
        return false;
    }
}

// Looks at the magnitude, and a value that is not finite does not count as near zero.
bool IsNearZero(double value)
{
    return std::isfinite(value) && std::abs(value) < kNearZeroArea;
}

// First guess only. A medium not listed gives Unresolved, which ApplyAdjacentMode then has to
// replace.
SurfaceKind KindFromMedium(int medium)
{
    switch (Medium(medium)) {
    case Medium::OutsideAir:
        return SurfaceKind::Outside;
    case Medium::Ground:
        return SurfaceKind::Ground;
    case Medium::SameRoom:
        return SurfaceKind::InternalMass;
    default:
        return SurfaceKind::Unresolved;
    }
}

/// The kind from the effective adjacent-temperature mode, over the kind of the medium.
void ApplyAdjacentMode(int mode, WdSurface& surface)
{
    const auto m = AdjacentTemperatureMode(mode);
    // Compares by number, so a mode added to the enumeration between Project and Individual lands
    // in this branch too. It overrides whatever kind the medium gave, Outside included.
    if (mode >= int(AdjacentTemperatureMode::Project) && mode <= int(AdjacentTemperatureMode::Individual))
        surface.kind = SurfaceKind::AdjacentSpace;
    else if (m == AdjacentTemperatureMode::OutsideAir) {
        // A surface already facing outside air stays Outside and so keeps its place in the
        // absorbed solar sum of TakeZoneResults. With ground or another medium behind it, it
        // becomes an adjacent space.
        if (surface.kind != SurfaceKind::Outside)
            surface.kind = SurfaceKind::AdjacentSpace;
    } else if (m == AdjacentTemperatureMode::AdiabaticBack ||
               m == AdjacentTemperatureMode::AdiabaticSymmetric) {
        // Adiabatic modes are expected only where the medium settled no kind; another case is
        // reported, and the mode still wins.
        ReportUnintendedRoutine(surface.kind == SurfaceKind::Unresolved);
        surface.kind = m == AdjacentTemperatureMode::AdiabaticBack ? SurfaceKind::AdiabaticBack
                                                                   : SurfaceKind::AdiabaticSymmetric;
        // An adiabatic back exchanges no heat, hence no outer film. The symmetric case has the
        // room on both sides and copies hi, so hi must be set before this function runs.
        surface.ho = m == AdjacentTemperatureMode::AdiabaticBack ? 0.0f : surface.hi;
    } else
        ReportUnintendedRoutine(false);
    ReportUnintendedRoutine(surface.kind != SurfaceKind::Unresolved);
}

// Fills the 24 back-side temperatures from the component's profile and, in the symmetric mode,
// overwrites them with the room's own temperature.
void TakeAdjacentTemperatures(KXBauteilDaten& component, KXRaumDaten& room, int mode, WdSurface& surface)
{
    // A constant profile answers for every hour.
    const temperature& profile = component.GetAdjacentTemperatureProfile();
    for (int h = 0; h < 24; ++h)
        surface.adjacentTemperature[h] = profile.GetHourValue(h).GetCelsius();
    if (mode != int(AdjacentTemperatureMode::AdiabaticSymmetric))
        return;
    const auto& air = room.m_results[ResultArray::AirTemperature];
    // Without results of an earlier run the cooling set point stands in for the air temperature:
    // at a constant 26 °C all 24 hours become 26.
    for (int h = 0; h < 24; ++h)
        surface.adjacentTemperature[h] =
            room.m_hasResults ? double(air[h]) : room.GetCoolingSetpoint().GetHourValue(h).GetCelsius();
}

void TakeGeometry(const CQnBauteil& element, const KXBauteilDaten& component, int mode, WdSurface& surface)
{
    // Net area for all identical pieces together: 2 pieces of 1.5 m² give 3 m².
    const double area = element.GetNetArea() * element.GetCount();
    surface.Area = float(area);
    // The test for a positive area avoids a division by zero, and the next line keeps the share
    // between 0 and 1. A partial area of 6 m² in 12 m² gives 0.5; one larger than the area gives
    // 1.
    const double share = area > 0.0 ? element.GetPartialArea() / area : 0.0;
    surface.shareOfArea = share > 0.0 ? float(std::min(share, 1.0)) : 0.0f;
    surface.FacingAngle = float(GetComponentAzimuth(&element));
    surface.TiltAngle = float(GetComponentTilt(&element));
    // The radiation factors are read from the glazing data for opaque components too.
    const RadiationFactors& factors = component.m_glazing.m_radiation;
    surface.alphaI = factors.solarInside;
    surface.epsilonI = factors.longWaveInside;
    // Against ground or an adiabatic back the outer face neither absorbs solar nor exchanges
    // long-wave radiation, so both outer factors become 0.
    const bool noOutside =
        element.GetMedium() == int(Medium::Ground) || mode == int(AdjacentTemperatureMode::AdiabaticBack);
    surface.alphaO = noOutside ? 0.0f : factors.solarOutside;
    surface.epsilonO = noOutside ? 0.0f : factors.longWaveOutside;
    // Only a complete set of 24 hourly values is taken; with any other number the shading stays 0
    // all day.
    surface.externalShading.fill(0.0f);
    if (component.m_hourlyShading.size() == 24)
        std::copy(component.m_hourlyShading.begin(), component.m_hourlyShading.end(),
                  surface.externalShading.begin());
}

double DailyMean(const Hourly<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / 24.0;
}

/// The faces start from the stored results of the last run, or else at the daily means of the room's
/// set point and of the back-side temperature, with the steady flux between them: a cold start from
/// unequal faces without flux would overflow in thick insulating walls.
void TakeStartValues(const KXBauteilDaten& component, KXRaumDaten& room, WdSurface& surface)
{
    const SurfaceResultSeries& stored = component.m_surfaceResults;
    // Temperatures and both fluxes are needed together; if one series is missing, none is used and
    // the daily means below apply.
    if (room.m_hasResults && stored.HasSurfaceTemperatures() && stored.insideHeatFlux.size() == 24 &&
        stored.outsideHeatFlux.size() == 24) {
        for (int h = 0; h < 24; ++h) {
            surface.insideSurfaceTemperature[h] = stored.insideTemperature[h];
            surface.outsideSurfaceTemperature[h] = stored.outsideTemperature[h];
            surface.insideConductionFlux[h] = stored.insideHeatFlux[h];
            surface.outsideConductionFlux[h] = stored.outsideHeatFlux[h];
        }
        return;
    }
    Hourly<double> setpoint{};
    for (int h = 0; h < 24; ++h)
        setpoint[h] = room.GetCoolingSetpoint().GetHourValue(h).GetCelsius();
    // Here the room itself lies behind the surface, so both faces start at the same temperature
    // and the flux becomes 0.
    const bool roomBehind =
        surface.kind == SurfaceKind::AdiabaticSymmetric || surface.kind == SurfaceKind::InternalMass;
    const double inside = DailyMean(setpoint);
    // Reads the back-side temperatures and, above, the final kind, so both must be settled before
    // this function is called.
    const double outside = roomBehind ? inside : DailyMean(surface.adjacentTemperature);
    // Needs the slabs in place, so BuildSurfaceSlabs has to run first. A resistance of 0 gives a
    // flux of 0 instead of a division by zero.
    const double resistance = layer_stack::GetTotalResistance(surface);
    // With 26 °C inside, 10 °C outside and 2 m²K/W the flux is 8 W/m².
    const double flux = resistance > 0.0 ? (inside - outside) / resistance : 0.0; // W/m²
    surface.insideSurfaceTemperature.fill(inside);
    surface.outsideSurfaceTemperature.fill(outside);
    surface.insideConductionFlux.fill(flux);
    // The sign flips because what enters at the inner face leaves at the outer one: 8 and -8 W/m²
    // in the example above.
    surface.outsideConductionFlux.fill(-flux);
}

// The component that currently takes inserted ones, together with its surface; empty when there is
// none.
struct Reference
{
    const CQnBauteil* element = nullptr;
    WdSurface* surface = nullptr;
};

/// Builds one component's surface; false when its layers are unusable.
bool BuildSurface(CQnBauteil& element, KXRaumDaten& room, const KXGebDaten* building, Reference& reference,
                  WdZone& zone)
{
    KXBauteilDaten* component = RecordOf(&element);
    ReportNullPointer(component);
    // Without a record or a new surface the component is passed over and still returns true, so it
    // does not make the room unusable.
    WdSurface* surface = component ? zone.CreateSurface(int(element.GetComponentType())) : nullptr;
    if (!surface)
        return true;
    const bool inserted = element.GetKind() == ComponentKind::Inserted;
    // The link relies on list order: an inserted component has to follow the one that holds it.
    // Without a reference the user gets a message and the surface is still built, but without a
    // parent.
    if (inserted && element.GetParent() && element.GetParent()->GetType() == ElementType::Component) {
        if (reference.surface)
            surface->SetParent(reference.surface);
        else {
            ReportUnintendedRoutine(false);
            PostComponentFacesMessage(
                element, kOrientationColumn,
                TranslateText("Raumbauteil hat keine gültige Himmelsrichtung. Bitte prüfen."));
        }
    } else if (element.HasSubComponents())
        reference = {&element, surface};
    if (IsWindowOrDoor(element.GetComponentType()))
        SetWindowSurface(*surface,
                         {float(element.GetGlassShare()),
                          component->m_glazing.GetEffectiveConvectiveShare(building),
                          component->m_glazing.GetEffectiveIAC(building)},
                         component->m_glazing);
    // Read once and handed to the three steps that depend on it, so that they agree on the same
    // mode.
    const int mode = component->GetEffectiveAdjacentTemperatureMode();
    TakeAdjacentTemperatures(*component, room, mode, *surface);
    surface->kind = KindFromMedium(element.GetMedium());
    // Has to stand between the kind and ApplyAdjacentMode, which changes ho and may copy hi.
    // Without a building record the coefficients keep the values the new surface came with.
    if (building)
        building->m_convectionCoefficients.GetForComponent(
            element.GetComponentType(), Medium(element.GetMedium()), surface->hi, surface->ho);
    ApplyAdjacentMode(mode, *surface);
    TakeGeometry(element, *component, mode, *surface);
    // Not quiet, so problems of the build-up reach the user and light neighbouring layers are
    // merged.
    const bool layersUsable = BuildSurfaceSlabs(*component, *surface, false);
    TakeStartValues(*component, room, *surface);
    return layersUsable;
}

} // namespace

// Posts what stops the calculation and returns false for a null room, a room without components, a
// failed component, or a free-floating room that heat cannot leave.
bool CheckRoomComponents(Raum* room, KXRaumDaten& record)
{
    if (!room)
        return false;
    const std::vector<CQnBauteil*> components = room->GetComponents();
    if (components.empty()) {
        PostRoomFacesMessage(*room, TranslateText("Raum hat noch keine Raumbauteile."));
        return false;
    }
    bool usable = true;
    for (CQnBauteil* component : components)
        if (KXBauteilDaten* data = component->TakesPart() ? RecordOf(component) : nullptr) {
            data->CheckAdjacency();
            // The call stands before usable, so each component that takes part is validated even
            // after one has failed.
            usable = data->ValidateForCalculation() && usable;
        }
    // Only a free-floating room needs a component through which heat can leave; for other methods
    // the check ends here.
    if (record.GetCalculationKonfigConst().method != CalculationKonfigData::Method::FreeFloating)
        return usable;
    for (const CQnBauteil* component : components)
        if (LetsHeatOut(*component))
            return usable;
    PostRoomFacesMessage(
        *room,
        TranslateText(
            "Bezugstemperatur fehlt. Kein Raumbauteil erlaubt einen Wärmestrom aus dem Raum heraus.") +
            "\n" +
            TranslateText("Abhilfe 1: Stellen Sie an der Rückseite eines Raumbauteils eine raumunabhängige "
                          "Bezugstemperatur ein.") +
            "\n" +
            TranslateText("Abhilfe 2: Fügen Sie ein weiteres Raumbauteil mit einer raumunabhängigen "
                          "Bezugstemperatur hinzu (z.B. ein Außenbauteil)."));
    return false;
}

bool BuildZoneSurfaces(Raum* room, KXRaumDaten& record, WdZone& zone,
                       std::vector<KXBauteilDaten*>* components)
{
    ReportNullPointer(room);
    // Emptied before the checks, so a refused room leaves neither old surfaces nor old entries in
    // the list.
    zone.DeleteSurfaces();
    if (components)
        components->clear();
    if (!CheckRoomComponents(room, record))
        return false;
    const KXGebDaten* building = KXGebDaten::Of(room->GetDocument());
    bool usable = true;
    Reference reference;
    for (CQnBauteil* element : room->GetComponents()) {
        if (!element || !element->TakesPart() || element->GetComponentType() == ComponentType::Deduction)
            continue;
        // A component that is not inserted ends the previous group, so later inserted ones cannot
        // attach to an earlier wall.
        if (element->GetKind() != ComponentKind::Inserted)
            reference = {};
        const bool zeroArea = IsNearZero(element->GetArea()) || IsNearZero(element->GetNetArea());
        // Components without area are skipped, except those of type Other. A wall whose openings
        // take up its whole area has net area 0 and is skipped as well.
        if (element->GetComponentType() != ComponentType::Other && zeroArea)
            continue;
        const int before = zone.GetSurfaceCount();
        // BuildSurface runs before usable is looked at, so the messages of all remaining
        // components appear in one pass.
        usable = BuildSurface(*element, record, building, reference, zone) && usable;
        // BuildSurface may succeed without creating a surface; comparing the counts keeps entry i
        // of the list matched to surface i.
        if (components && zone.GetSurfaceCount() > before)
            components->push_back(RecordOf(element));
    }
    if (!usable) {
        zone.DeleteSurfaces();
        if (components)
            components->clear();
    }
    return usable;
}
