/*
 * Holds the fixed table that describes the columns of the shading elements grid and hands it out
 * by reference. The texts are kept untranslated, as string views of literals that last for the
 * whole run.
 */
#include "shading/ShadingColumns.h"
#include "shading/CShadowViewDlg.h"

namespace {

using grid::ColumnKind;
// The rows stand in the order of ShadingColumn, because a committed cell's column number is cast
// to that type to choose the field it is stored in. A row moved here alone would show one heading
// and edit another value. Percentages and the angle have one decimal; an empty format leaves the
// number without one of its own.
constexpr ShadingColumnInfo kColumns[kShadingColumnCount] = {
    {"@Spalte: Bezeichnung@Bez.", "", ColumnKind::Text, "", 12, "Bezeichnung"},
    {"@Spalte: Position@Pos.", "", ColumnKind::Text, "", 10, "Position zum Fenster in Ansichtsebene"},
    {"@Spalte: Länge absolut@Länge abs.", "cm", ColumnKind::Number, "", 10,
     "Absolute Höhe bei seitlichen bzw. Breite bei oberen Verschattungen"},
    {"@Spalte: Länge relativ@Länge rel.", "%", ColumnKind::Number, "%.1f", 10,
     "Relative Höhe bei seitlichen bzw. Breite bei oberen Verschattungen in %"},
    {"@Spalte: Dicke@Dicke", "cm", ColumnKind::Number, "", 10, "Dicke des Verschattungs-Elements"},
    {"@Spalte: Elementtiefe oben/links@Tiefe 1", "cm", ColumnKind::Number, "", 10,
     "Tiefe des Verschattungs-Elements oben (bzw. links), exklusive des Wandabstands"},
    {"@Spalte: Elementtiefe unten/rechts@Tiefe 2", "cm", ColumnKind::Number, "", 10,
     "Tiefe des Verschattungs-Elements unten (bzw. rechts), exklusive des Wandabstands"},
    {"@Spalte: Neigungswinkel@Neigung", "°", ColumnKind::Number, "%.1f", 10,
     "Neigungswinkel des Verschattungs-Elements"},
    {"@Spalte: Verschiebung absolut@Versch. abs.", "cm", ColumnKind::Number, "", 10,
     "Absolute Verschiebung relativ zur Mitte der Fenster- bzw. Laibungskante\nEin positiver Wert "
     "verschiebt das Element nach unten (bzw. rechts),\nein negativer Wert verschiebt nach oben (bzw. "
     "links)"},
    {"@Spalte: Verschiebung relativ@Versch. rel.", "%", ColumnKind::Number, "%.1f", 10,
     "Prozentuale Verschiebung relativ zur Mitte der Fenster- bzw. Laibungskante\nEin positiver Wert "
     "verschiebt das Element nach unten (bzw. rechts),\nein negativer Wert verschiebt nach oben (bzw. "
     "links)"},
    {"@Spalte: Abstand zur Fensterkante@Abst. Fenst.", "cm", ColumnKind::Number, "", 10,
     "Seitlicher Abstand zur Fenster- bzw. zur Laibungskante"},
    {"@Spalte: Wandabstand@Abst. Wand", "cm", ColumnKind::Number, "", 10,
     "Abstand des Verschattungs-Elements von der Wand"},
};

} // namespace

// The return type names the size 12, so callers can loop over the table without a separate count.
// The assertion stops the build when kShadingColumnCount changes but this signature does not. No
// copy is made.
const ShadingColumnInfo (&ShadingColumns())[12]
{
    static_assert(kShadingColumnCount == 12);
    return kColumns;
}
