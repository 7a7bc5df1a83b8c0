// Whether a component can be calculated: each finding goes to the host's message list and leads to
// the component's cell of the room's faces list.

#include "records/KXBauteilDaten.h"
#include "settings/KXAusPageInfo.h"

#include "CProElement.h"
#include "Checks.h"
#include "ModuleTranslation.h"

namespace {

/// Columns of the faces list that the findings point at.
enum FacesColumn : int
{
    // The enumerators keep the plain int type, so they go straight into the column argument of
    // Post and PostText.
    kDesignationColumn = 0,
    kOrientationColumn = 1,
    kCountColumn = 3,
    kTiltColumn = 4,
    kWidthColumn = 9,
    kHeightColumn = 10,
    kAreaColumn = 11,
};

constexpr double kNoArea = 1e-10;   // m², and pieces
constexpr double kNoLength = 0.001; // m

// Gathers the verdict of one validation run while each finding is posted at once. It holds a
// reference to the component, so it must not outlive the call that created it.
class Findings
{
public:
    explicit Findings(CQnBauteil& component) : m_component(component)
    {
        const Raum* room = component.GetRoom();
        // Looked up once, since every finding of a run leads to the same row; -1 stands for a
        // component without a room.
        m_row = room ? room->GetComponentPosition(component) : -1;
    }

    /// Posts a finding; a fault keeps the component from the calculation.
    void Post(std::string_view text, int column, bool fault, const CProElement* on = nullptr)
    {
        // With another element given in `on`, the message is attached to that one, but row and
        // column still lead to the component's own cell.
        PostElementMessage({MessageKind::Error, on ? *on : m_component, m_component, TranslateText(text),
                            KXAusPageInfo::Topic::EnvelopeFaces, kFirstGridControl, column, m_row});
        // Can only go from true to false: a hint posted after a fault does not make the component
        // usable again.
        m_usable = m_usable && !fault;
    }
    // Takes a text already translated and put together by the caller, where Post translates its
    // own. It leaves the verdict alone, so it suits hints only.
    void PostText(std::string text, int column)
    {
        PostElementMessage({MessageKind::Error, m_component, m_component, std::move(text),
                            KXAusPageInfo::Topic::EnvelopeFaces, kFirstGridControl, column, m_row});
    }
    bool Usable() const { return m_usable; }

private:
    CQnBauteil& m_component;
    int m_row = -1;
    bool m_usable = true;
};

void CheckSize(const CQnBauteil& component, Findings& findings)
{
    // The net area is looked at only when the gross area is there, so one cause gives one finding:
    // area 0 posts the first text, area 4 with a net area of 0 the second.
    if (component.GetArea() <= kNoArea)
        findings.Post("Ein Raumbauteil hat keine Flaeche.", kAreaColumn, true);
    else if (component.GetNetArea() <= kNoArea)
        findings.Post("Die Nettoflaeche eines Raumbauteils ist kleiner oder gleich 0.", kAreaColumn, true);
    // Stands apart from the area chain, so a component can get an area and a count finding in the
    // same run.
    if (component.GetCount() <= kNoArea)
        findings.Post("Ein Raumbauteil hat eine ungültige Anzahl.", kCountColumn, true);
}

void CheckPlacement(const CQnBauteil& component, Findings& findings)
{
    if (component.GetKind() != ComponentKind::Horizontal) {
        // Written as a negated range so that NaN, which fails every comparison, is reported too.
        // Both ends are allowed: 0 and 360 pass, 360.5 does not.
        if (!(component.GetOrientation() >= 0.0 && component.GetOrientation() <= 360.0))
            findings.Post("Ein Raumbauteil hat eine ungültige Ausrichtung.", kOrientationColumn, true);
        if (!(component.GetTilt() >= 0.0 && component.GetTilt() <= 180.0))
            findings.Post("Ein Raumbauteil hat eine ungültige Neigung.", kTiltColumn, true);
    }
    if (component.GetKind() != ComponentKind::Inserted)
        return;
    // The parent can be any element, the holder is a component. An inserted component directly
    // below a room gets a hint attached to the room; otherwise its inside or outside setting must
    // equal the holder's. Neither case is a fault.
    const CProElement* parent = component.GetParent();
    const CQnBauteil* holder = component.GetParentComponent();
    if (parent && parent->GetType() == ElementType::Room)
        findings.Post("Raumbauteil hat keine gültige Himmelsrichtung. Bitte prüfen.", kOrientationColumn,
                      false, parent);
    else if (holder && holder->IsOutside() != component.IsOutside())
        findings.PostText(TranslateText("Abzugsflächen/Bruttoflächen dürfen alle vom Typ ") + "\"" +
                              TranslateText("Innen") + "\"" + TranslateText(" oder ") + "\"" +
                              TranslateText("Außen") + "\"" + TranslateText(" sein, aber nicht gemischt."),
                          kDesignationColumn);
}

void CheckShadingDimensions(const CQnBauteil& component, int shadingConfig, Findings& findings)
{
    const ComponentType type = component.GetComponentType();
    const bool window = type == ComponentType::OuterWindow || type == ComponentType::OuterDoor ||
                        type == ComponentType::RoofWindow;
    // Configuration 0 counts as shading; only a negative number means none.
    if (!window || shadingConfig < 0)
        return;
    const std::string why =
        "\n" + TranslateText("Um die externe Verschattung korrekt berechnen zu können, müssen "
                             "Höhe und Breite des Bauteils angegeben werden.");
    // The height is checked only once the width is present, so a component lacking both gets the
    // width hint first. The negated comparison catches NaN as well.
    if (!(component.GetWidth() >= kNoLength))
        findings.PostText(
            TranslateText("Bauteil mit externer Verschattung ohne Definition der Bauteilbreite gefunden.") +
                why,
            kWidthColumn);
    else if (!(component.GetHeight() >= kNoLength))
        findings.PostText(
            TranslateText("Bauteil mit externer Verschattung ohne Definition der Bauteilhöhe gefunden.") +
                why,
            kHeightColumn);
}

} // namespace

// Runs the checks from general to special and returns the verdict that they share through one
// Findings object. Faults do not end the run, so the user sees several findings at once.
bool KXBauteilDaten::ValidateForCalculation()
{
    CQnBauteil* component = GetElement();
    ReportUnintendedRoutine(component != nullptr);
    // Two answers in one: a missing element yields false, a component of type Other yields true
    // without being checked.
    if (!component || component->GetComponentType() == ComponentType::Other)
        return component != nullptr;
    Findings findings(*component);
    if (component->GetComponentType() == ComponentType::None)
        findings.Post("Ein Raumbauteil hat keine Typdefinition.", kDesignationColumn, true);
    CheckSize(*component, findings);
    // A deduction needs only its size and a component to be deducted from; placement and shading
    // are not checked for it.
    if (component->GetComponentType() == ComponentType::Deduction) {
        if (!component->GetParentComponent())
            findings.Post("Eine Abzugsfläche hat keine gültige Bezugsfläche. Bitte prüfen.",
                          kDesignationColumn, true);
        return findings.Usable();
    }
    CheckPlacement(*component, findings);
    // Posts hints only, so the verdict is already settled by the checks above.
    CheckShadingDimensions(*component, m_glazing.m_shadingConfigNumber, findings);
    return findings.Usable();
}
