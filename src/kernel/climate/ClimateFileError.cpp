/*
 * Turns a result code into its German text by using the code as index into one table, whose order
 * therefore has to follow the values of ClimateFileError.
 */
#include "climate/ClimateFileError.h"

#include <array>
#include <string_view>

namespace {

// Entry i belongs to the enumerator with value i, from 0 for None to 28 for RepeatedHour. A new
// code goes at the end of both, with the size raised: too many entries do not compile, but missing
// ones become empty texts. Entry 25 is one text in two literals; a comma between them would shift
// the rest. ClimateData::GetErrorText uses the texts as translation keys.
constexpr std::array<std::string_view, 29> kTexts = {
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
    "Die Stunde eines Stundenwerts liegt nicht zwischen 1 und 24.",
    "Das Datum eines Stundenwerts gibt es nicht, oder der Tag kommt zweimal vor.",
    "Die Stundenwerte umfassen kein ganzes Jahr.",
    "Die geographische Breite liegt nicht zwischen -90° und 90°.",
    "Die geographische Länge liegt nicht zwischen -180° und 180°.",
    "Der Ort liegt laut Datei bei 0° Breite und 0° Länge, die Zeitzone ist aber nicht 0: die Lage des Orts "
    "fehlt in der Datei.",
    "Die atmosphärischen Trübungswerte müssen größer als 0 sein.",
    "Ungültiger Wert im Abschnitt \"DESIGN CONDITIONS\".",
    "Die Stunde eines Stundenwerts kommt an ihrem Tag zweimal vor.",
};

} // namespace

std::string ClimateFileErrorText(int code)
{
    // Codes -1 and 29 both give an empty text, while None has a text of its own.
    if (code < 0 || code >= int(kTexts.size()))
        return {};
    return std::string(kTexts[code]);
}
