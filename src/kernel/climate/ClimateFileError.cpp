#include "climate/ClimateFileError.h"

#include <array>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 20> kTexts = {
    "kein Fehler",
    "Ungültiger Dateipfad.",
    "\"epw\"-Datei konnte nicht gefunden werden.",
    "\"stat\"-Datei konnte nicht gefunden werden.",
    "Datei konnte nicht geladen werden.",
    "Datei hat keinen Inhalt.",
    "Fehlende Datenfelder.",
    "Leere Datenfelder.",
    "Fehlende Datenfelder im Abschnitt \"DESIGN CONDITIONS\".",
    "Leere Datenfelder im Abschnitt \"DESIGN CONDITIONS\".",
    "Fehler beim Laden der Jahrestage.",
    "Das Datenfeld für den Ort ist leer.",
    "Das Datenfeld für die Region ist leer.",
    "Das Datenfeld für das Land ist leer.",
    "Das Datenfeld für die geographische Breite ist leer.",
    "Das Datenfeld für die geographische Länge ist leer.",
    "Das Datenfeld für die Zeitzone ist leer.",
    "Das Datenfeld für die Höhe über Meeresspiegel ist leer.",
    "Das Datenfeld für den Monat ist leer.",
    "Fehler beim Einlesen der atmosphärischen Trübungswerte.",
};

} // namespace

std::string ClimateFileErrorText(int code)
{
    if (code < 0 || code >= int(kTexts.size()))
        return {};
    return std::string(kTexts[code]);
}
