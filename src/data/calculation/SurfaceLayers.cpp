/*
 * Judges how completely a component's construction is described and gives its surface slabs to
 * match. GetComponentLayers finds the construction through the component's U-value text and
 * returns a status, with the layers where there are some. BuildSurfaceSlabs acts on that status: a
 * stack with capacities, the same stack without them, or one slab equivalent to a U-value. The
 * slabs must exist before the surface's total resistance is asked for, as the start values in the
 * surface builder do.
 */
#include "calculation/SurfaceLayers.h"

#include "calculation/SurfaceMessages.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "FormatText.h"
#include "MachineConstants.h"
#include "ModuleTranslation.h"
#include "NumberText.h"
#include "conduction/WdSlab.h"
#include "zone/WdSurface.h"

#include <cmath>

namespace {

constexpr double kNearZero = 1e-10;
constexpr double kLargestLength = 10000.0;    // m, and W/(mK) for the conductivity
constexpr double kLargestSpecificHeat = 1e6;  // Wh/(kgK)
constexpr double kLargestDensity = 10000.0;   // kg/m³
// Limits the conductance of such a layer to 1 / 0.001 = 1000 W/(m²K).
constexpr double kSmallestResistance = 0.001; // m²K/W of a U-value's layer
// At 1 m thickness, conductance and conductivity are the same number, so BuildUValueSlab can pass
// the conductance directly.
constexpr double kUValueLayerThickness = 1.0; // m

bool IsNearZero(double value)
{
    return std::isfinite(value) && std::abs(value) < kNearZero;
}

// Conductivity and thickness are tested first because no slab can do without them. A layer that
// fails only on specific heat or density still conducts and is Massless: 0.2 m with 0.04 W/(mK)
// and density 0, for example.
LayerStatus CheckLayer(const Layer& layer)
{
    if (layer.conductivity < 0.0 || IsNearZero(layer.conductivity) || layer.conductivity > kLargestLength)
        return LayerStatus::Invalid;
    if (IsNearZero(layer.thickness) || layer.thickness > kLargestLength)
        return LayerStatus::Invalid;
    if (IsNearZero(layer.specificHeat) || layer.specificHeat > kLargestSpecificHeat)
        return LayerStatus::Massless;
    if (IsNearZero(layer.density) || layer.density > kLargestDensity)
        return LayerStatus::Massless;
    return LayerStatus::Valid;
}

// The text in the U-value field doubles as the construction's name. Null means that no
// construction has that name, and the text is then read as a number.
const Construction* ConstructionOf(const CQnBauteil& component)
{
    return component.GetDocument().FindConstruction(component.GetUValueText());
}

/// The heading of a message: with the construction's name and short designation when it has one.
std::string Heading(const Construction* construction, std::string_view longForm, std::string_view shortForm)
{
    // The long form has two placeholders, for name and short designation, so it can be used only
    // with a construction.
    if (!construction)
        return TranslateText(shortForm);
    return FormatText(TranslateText(longForm),
                      {FmtPar(construction->name), FmtPar(construction->shortDesignation)});
}

// Returns the untranslated reason why two neighbouring layers must not stay separate, or null when
// they may. Two air layers are tested first, so that pair gets its own text even if air layers
// also count as light.
const char* LightPairReason(const WdSlab& previous, const WdSlab& current)
{
    if (previous.isAirLayer && current.isAirLayer)
        return "Es liegen zwei Luftschichten aneinander.";
    if ((previous.isAirLayer && current.IsLight()) || (previous.IsLight() && current.isAirLayer))
        return "Eine Luftschicht grenzt an eine Bauteilschicht mit geringer Dichte und Kapazität.";
    if (previous.IsLight() && current.IsLight())
        return "Zwei direkt aneinander grenzende Bauteilschichten haben eine geringe Dichte und Kapazität.";
    return nullptr;
}

// Adds the layers in order and, outside quiet mode, melts a light or air layer into a light or air
// neighbour before it, with one message per merge.
void BuildValidSlabs(CQnBauteil& element, const std::vector<Layer>& layers, WdSurface& surface, bool quiet)
{
    surface.DeleteChildren();
    // The last slab that was kept. The pointer is used after the next AddSlab, so adding a slab
    // must not move the existing ones.
    WdSlab* previous = nullptr;
    for (const Layer& layer : layers) {
        WdSlab& slab =
            surface.AddSlab(layer.thickness, layer.conductivity, layer.specificHeat, layer.density);
        slab.isAirLayer = layer.isAirLayer;
        const char* reason = previous && !quiet ? LightPairReason(*previous, slab) : nullptr;
        if (!reason) {
            previous = &slab;
            continue;
        }
        const Construction* construction = ConstructionOf(element);
        PostComponentFacesMessage(
            element, kUValueColumn,
            Heading(construction, "Schichtaufbau ungültig in Bauteil \"%s\", Kurzbezeichnung %s.",
                    "Schichtaufbau ungültig.") +
                "\n" + TranslateText(reason) + "\n" +
                TranslateText("Abhilfe: Fassen sie die beiden leichten Bauteilschichten zusammen."));
        // Merging comes before removal because it reads the slab about to go. previous stays where
        // it is, so the next layer is compared with the merged slab: air, air, brick ends as two
        // slabs.
        previous->MergeWith(slab);
        surface.RemoveLastSlab();
    }
}

// A number typed by the user, the construction's given value or its computed one, depending on the
// status. Text that is no number, a failed computation and a negative value all end as 0.
double UValueOf(const CQnBauteil& element, LayerStatus status)
{
    double u = 0.0;
    const Construction* construction = ConstructionOf(element);
    if (status == LayerStatus::NumberOnly)
        u = ParseEditNumber(element.GetUValueText()).value_or(0.0);
    else if (construction)
        u = construction->UValueGivenDirectly()
                // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a value given directly is set
                ? *construction->uValue
                : construction->ComputeUValue(element.GetComponentType()).value_or(0.0);
    return u > 0.0 ? u : 0.0;
}

// Components for which a U-value without layers raises no message. Inner doors and inner windows
// are named by type in addition to the kernel's own window type.
bool IsWindowLike(const WdSurface& surface, ComponentType type)
{
    return surface.IsType(KernelType::Fenestration) || type == ComponentType::InnerDoor ||
           type == ComponentType::InnerWindow;
}

void BuildUValueSlab(CQnBauteil& element, LayerStatus status, WdSurface& surface, bool quiet)
{
    const Construction* construction = ConstructionOf(element);
    if (!quiet && !IsWindowLike(surface, element.GetComponentType()))
        PostComponentFacesMessage(
            element, kUValueColumn,
            Heading(construction, "Kein Schichtaufbau gefunden in Bauteil \"%s\", Kurzbezeichnung %s.",
                    "Kein Schichtaufbau in einem Bauteil gefunden.") +
                "\n" +
                TranslateText(
                    "Verwenden Sie für den U-Wert vordefinierte Schichtaufbauten aus den Stammtabellen und "
                    "geben Sie dort die spezifischen Wärmekapazitäten und Baustoffdichten vollständig ein."));
    const double u = UValueOf(element, status);
    // A U-value of 0 skips the division below and leaves a slab that conducts no heat.
    double conductance = u;
    if (u > DoubleMachineEpsilon()) {
        double rsi = 0.0, rse = 0.0;
        if (const KXGebDaten* building = KXGebDaten::Of(element.GetDocument()))
            building->m_surfaceResistances.GetForComponent(element.GetComponentType(), rsi, rse);
        // The U-value includes the surface resistances, while the surface has film coefficients of
        // its own, so they are taken out here. U = 2 with 0.13 and 0.04 gives 0.5 - 0.17 = 0.33
        // m²K/W, a conductance of about 3.03.
        double r = 1.0 / u - rsi - rse;
        // U = 10 with the same resistances gives 0.1 - 0.17 = -0.07. The message then names about
        // 5.85 as the U-value used, 1 / 0.171, and about 5.88 as the limit, 1 / 0.17.
        if (!quiet && r < DoubleMachineEpsilon())
            PostComponentFacesMessage(
                element, kUValueColumn,
                TranslateText("U-Wert zu groß. Der eingegebene U-Wert führt nach Bereinigung der "
                              "Wärmeübergangskoeffizienten zu einem Wert kleiner/gleich Null.") +
                    "\n" +
                    FormatText(TranslateText("Es wird für dieses Bauteil mit einem U-Wert von %.2f inkl. "
                                             "Wärmeübergangskoeffizienten gerechnet"),
                               {FmtPar(1.0 / (rsi + kSmallestResistance + rse))}) +
                    "\n" +
                    FormatText(TranslateText("Bitte geben Sie einen U-Wert ein, der unter %.2f liegt."),
                               {FmtPar(1.0 / (rsi + rse))}));
        // The lower limit applies in quiet mode too, where no message tells of it.
        conductance = 1.0 / std::max(r, kSmallestResistance);
    }
    // Zero specific heat and density: a U-value says nothing about storage, so the slab conducts
    // without it.
    surface.SetSingleSlab(kUValueLayerThickness, conductance, 0.0, 0.0);
}

} // namespace

LayerStatus GetComponentLayers(const CQnBauteil& component, std::vector<Layer>& layers)
{
    // Cleared first, so the returns for a number or a bare U-value leave no layers of an earlier
    // call.
    layers.clear();
    const Construction* construction = ConstructionOf(component);
    if (!construction)
        return LayerStatus::NumberOnly;
    if (construction->UValueGivenDirectly())
        return LayerStatus::UValueOnly;
    if (!construction->FillLayers(component.GetComponentType(), layers))
        return LayerStatus::Invalid;
    for (const Layer& layer : layers)
        if (const LayerStatus status = CheckLayer(layer); status != LayerStatus::Valid)
            return status;
    return LayerStatus::Valid;
}

bool BuildSurfaceSlabs(KXBauteilDaten& component, WdSurface& surface, bool quiet)
{
    CQnBauteil* element = component.GetElement();
    if (!element)
        return false;
    std::vector<Layer> layers;
    const LayerStatus status = GetComponentLayers(*element, layers);
    const Construction* construction = ConstructionOf(*element);
    switch (status) {
    case LayerStatus::Invalid:
        // Quiet mode reports success here and leaves the surface's slabs as they were.
        if (quiet)
            return true;
        PostComponentFacesMessage(
            *element, kUValueColumn,
            Heading(construction,
                    "Schichtaufbau ungültig oder unvollständig in Bauteil \"%s\", Kurzbezeichnung %s.",
                    "Schichtaufbau ungültig oder unvollständig."));
        // Makes BuildZoneSurfaces drop all surfaces of the room.
        return false;
    case LayerStatus::Valid:
        BuildValidSlabs(*element, layers, surface, quiet);
        return true;
    case LayerStatus::Massless:
        if (!quiet)
            PostComponentFacesMessage(
                *element, kUValueColumn,
                Heading(construction, "Schichtaufbau unvollständig in Bauteil \"%s\", Kurzbezeichnung %s.",
                        "Schichtaufbau unvollständig.") +
                    " " +
                    TranslateText("Bitte geben Sie die spezifischen Wärmekapazitäten und Baustoffdichten "
                                  "vollständig ein."));
        surface.DeleteChildren();
        // One incomplete layer takes the capacity from the whole stack, while thickness and
        // conductivity, and with them the resistance, are kept.
        for (const Layer& layer : layers)
            surface.AddSlab(layer.thickness, layer.conductivity, 0.0, 0.0);
        return true;
    // Both cases end in a single slab; the status goes along because it tells UValueOf whether to
    // read the text or the construction.
    case LayerStatus::NumberOnly:
    case LayerStatus::UValueOnly:
        BuildUValueSlab(*element, status, surface, quiet);
        return true;
    }
    return true;
}
