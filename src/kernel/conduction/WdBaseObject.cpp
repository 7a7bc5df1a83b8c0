/*
 * Turns result codes into translated text and maintains the tree of kernel objects. Ownership runs
 * downwards through the unique_ptr children, while a raw parent pointer leads back up.
 * AddChildObject sets both links together, and FindAncestorOfType relies on the upward one.
 */
#include "conduction/WdBaseObject.h"

#include "Checks.h"
#include "ModuleTranslation.h"

#include <array>
#include <utility>

namespace {

// The German strings are also the translation keys, so a reworded text needs its translations
// rekeyed. The size is fixed by hand: an extra entry does not compile without raising it, and a
// size too large would leave entries with code 0 and a null text.
constexpr std::array<std::pair<ResultCode, const char*>, 23> kTexts{{
    {ResultCode::Success, "ASHRAE Kernel: Berechnung erfolgreich."},
    {ResultCode::NoSurfaces, "Keine Hüllflächen definiert. Bitte Wände hinzufügen."},
    {ResultCode::NoLayers, "Eine Hüllfläche hat keine Schichten."},
    {ResultCode::ZeroConductivity, "U-Wert einer Fläche gleich 0. Bitte prüfen."},
    {ResultCode::ZeroThickness, "Fläche hat keine Dicke."},
    {ResultCode::NoCapacity, "Die Dichte oder Kapazität einer Hüllfläche geht gegen Null."},
    {ResultCode::PartialCapacity, "Teilweise fehlende Bauteilkapazitäten."},
    {ResultCode::UndefinedCoefficients, "Wärmeübergangskoeffizienten undefiniert. Siehe Konfiguration."},
    {ResultCode::AdiabaticOutsideCoefficient,
     "Es wurde ein äußerer Wärmeübergangskoeffizient definiert, trotz "
     "der adiabaten Einstellung des Bauteils."},
    {ResultCode::GroundOutsideEmissivity,
     "Es wurde ein äußerer Epsilon-Wert > 0 definiert, trotz der grenzt an "
     "Erdboden-Einstellung des Bauteils."},
    {ResultCode::AdiabaticOutsideEmissivity,
     "Es wurde ein äußerer Epsilon-Wert > 0 definiert, trotz der adiabaten Einstellung des Bauteils."},
    {ResultCode::NoArea, "Eine Hüllfläche hat keine Flächenangabe."},
    {ResultCode::NoResult, "Kein Ergebnis für diesen Raum ermittelbar. Bitte prüfen Sie die Eingaben der "
                           "Hüllflächen und deren Stoffwerte auf Plausibilität."},
    {ResultCode::NoConvergence, "Kalkulation konvergiert nicht ausreichend."},
    {ResultCode::NoTransferFunctions,
     "Keine CTF-Koeffizienten aus den Schichtaufbauten ermittelbar. Bitte die "
     "Stoffwerte der Schichtaufbauten überprüfen."},
    {ResultCode::InversionFailed, "Matrixinversion nicht erfolgreich."},
    {ResultCode::InvalidOutsideTemperature, "Ungültige Außentemperatur."},
    {ResultCode::InvalidTargetTemperature, "Ungültige Solltemperatur."},
    {ResultCode::NoRoomArea, "Keine Raumfläche definiert. Bitte Raumfläche hinzufügen."},
    {ResultCode::InvalidSite, "Ortsdefinition ungültig. Bitte die eingestellten Orts-/Klimadaten prüfen."},
    {ResultCode::InvalidTime, "Zeitdefinition ungültig. Bitte die eingestellten Orts-/Klimadaten prüfen."},
    {ResultCode::InvalidTurbidity,
     "Werte für die Atmosphärentrübung ungültig. Bitte die eingestellten Orts-/Klimadaten prüfen."},
    {ResultCode::InvalidGroundReflectance,
     "Wert für die Boden-/Umgebungsreflexion ungültig. Bitte die eingestellten Solaren Optionen prüfen."},
}};

} // namespace

std::string ResultCodeText(ResultCode code)
{
    for (const auto& [known, text] : kTexts)
        if (known == code)
            return TranslateText(text);
    // Reached only by a value without a table entry, such as an integer cast to the enum; the
    // caller still gets a text to show.
    ReportUnintendedRoutine(false);
    return TranslateText("Unbekannter Fehler...");
}

WdBaseObject::~WdBaseObject()
{
    // The derived part of this object is already destroyed here, so a child's destructor may use
    // its parent only as a WdBaseObject.
    m_children.clear();
}

// Changes the back pointer alone: the object neither joins the new parent's children nor leaves
// those of a former one.
WdBaseObject* WdBaseObject::SetParent(WdBaseObject* parent)
{
    m_parent = parent;
    return parent;
}

WdBaseObject* WdBaseObject::FindAncestorOfType(KernelType type) const
{
    // The walk ends at the root, whose parent is null. Asked of a layer inside a wall, Wall gives
    // the direct parent, while Slab passes over the layer itself.
    for (WdBaseObject* ancestor = m_parent; ancestor; ancestor = ancestor->m_parent)
        if (ancestor->IsType(type))
            return ancestor;
    return nullptr;
}

std::string WdBaseObject::GetResultText(ResultCode code) const
{
    return ResultCodeText(code);
}

// Destroys the child added last with its whole subtree, so pointers that AddChild returned for
// them dangle. The test is needed because pop_back on an empty vector is undefined.
void WdBaseObject::DeleteLastChild()
{
    if (!m_children.empty())
        m_children.pop_back();
}

// The child must not be null. Its parent is set before the move, because the unique_ptr is empty
// afterwards.
void WdBaseObject::AddChildObject(std::unique_ptr<WdBaseObject> child)
{
    child->SetParent(this);
    m_children.push_back(std::move(child));
}
