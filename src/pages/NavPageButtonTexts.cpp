// The captions and hints of the navigation buttons, by command id.

#include "CNavPageFramework.h"

#include "CProElement.h"
#include "ModuleTranslation.h"

#include <string_view>

namespace {

// The views point to string literals, so the table owns no text. The German texts are translated
// when the buttons are built, not here.
struct ButtonText
{
    int commandId;
    std::string_view caption;
    std::string_view hint;
};

constexpr ButtonText kButtonTexts[] = {
    {kMachinesCommand, "Maschinen und Geräte", "fügen Sie dieser Zone Maschinen und Geräte hinzu"},
    {kPeopleCommand, "Personen", "fügen Sie dieser Zone Personen hinzu"},
    {kLightingCommand, "Beleuchtung", "fügen Sie dieser Zone zusätzliche Beleuchtung hinzu"},
    {kInfiltrationCommand, "Infiltration",
     "fügen Sie dieser Zone Belastungen durch Luftvolumenströme und Stoffdurchsatz hinzu"},
    {kFacesCommand, "Hüllflächen", "stellen Sie die eingrenzenden Raumoberflächen und -bauteile ein"},
    {kSetpointsCommand, "Solltemperaturen", "stellen Sie die gewünschten Raumtemperaturen ein"},
    {kClimateCommand, "Orts-/Klimadaten",
     "stellen Sie den Tagestemperaturverlauf über die Orts-/Klimadaten ein"},
    {kShadingCommand, "Verschattung", "Verschattungssimulation starten"},
    {kUsageProfileCommand, "Nutzungsprofil", "stellen Sie das allgemeine Nutzungsprofil ein"},
    {kResultsCommand, "Ergebnis", "Ergebnisse anzeigen"},
    {kMethodCommand, "Berechnungsmethode", "Berechnungsmethode"},
    {kAssignmentCommand, "Zuweisung von inneren Lasten",
     "Erstellen Sie Raumgruppen und weisen Sie den gewählten Räumen Innere Lasten zu"},
};

/// ", Projekt" and the like for the results button, by the level of the page's element.
std::string LevelSuffix(const CProElement* element)
{
    // The suffix brings its own comma, so the caller can append it untested: no element, or one of
    // another type, gives an empty string. For a storey, "Ergebnis" becomes "Ergebnis, Geschoss"
    // before translation.
    if (!element)
        return {};
    switch (element->GetType()) {
    case ElementType::Project:
        return ", " + TranslateText("Projekt");
    case ElementType::Section:
        return ", " + TranslateText("Bauabschnitt");
    case ElementType::Storey:
        return ", " + TranslateText("Geschoss");
    case ElementType::Dwelling:
        return ", " + TranslateText("Wohnung");
    case ElementType::Room:
        return ", " + TranslateText("Raum");
    default:
        return {};
    }
}

} // namespace

// Pages call this before their own builders. Since caption and hint are set anew here, suffixes
// that a page appended in an earlier build do not pile up.
void CNavPageFramework::BuildButtonTexts()
{
    for (const auto& button : Buttons()) {
        // A button whose command is not in the table keeps this placeholder and an empty hint.
        button->caption = TranslateText("nicht definiert");
        button->hint.clear();
        // The search goes on after a match, so of two rows with the same id the later one would
        // win.
        for (const ButtonText& text : kButtonTexts) {
            if (text.commandId != button->commandId)
                continue;
            button->caption = TranslateText(text.caption);
            button->hint = TranslateText(text.hint);
            // Must follow the assignment of the caption, which would otherwise overwrite the
            // suffix.
            if (text.commandId == kResultsCommand)
                button->caption += LevelSuffix(GetElement());
        }
    }
}
