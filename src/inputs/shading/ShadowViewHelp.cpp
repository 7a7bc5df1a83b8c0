// The help texts of the shading dialog's controls and of the grid's columns.

#include "shading/CShadowViewDlg.h"
#include "shading/ShadingColumns.h"

#include <utility>

// Returns true only when a text was found; otherwise the caller's string is left untouched.
bool CShadowViewDlg::GetHelpText(int controlId, std::string& text)
{
    // Holds the untranslated keys; T() is applied on each request. The grid is absent because its
    // help depends on the column.
    static constexpr std::pair<int, std::string_view> kHelp[] = {
        {kShadowAddButton, "@ToolTip@Eine neue Verschattungskonfiguration hinzufügen."},
        {kShadowConfigurationList, "@ToolTip@Auswahl der Verschattungskonfiguration."},
        {kShadowDepthLinkBox, "@ToolTip@Aktiviert: Eine Eingabe in ein Feld der Spalten Tiefe 1 bzw. 2 wird "
                              "automatisch im entsprechend anderen Feld übernommen."},
        {kShadowPauseBox, "@ToolTip@Die angezeigte Tageszeit-Simulation pausieren oder fortsetzen."},
        {kShadowRevealDepthEdit, "@ToolTip@Die äußere Laibungstiefe des Fensters in cm."},
        {kShadowRemoveButton, "@ToolTip@Die aktuell ausgewählte Verschattungskonfiguration entfernen."},
        {kShadowNameEdit, "@ToolTip@Die Bezeichnung der aktuell gewählten Verschattungskonfiguration."},
        {kShadowSampleWidthEdit, "@ToolTip@Die Breite des angezeigten Beispielfensters."},
        {kShadowSampleHeightEdit, "@ToolTip@Die Höhe des angezeigten Beispielfensters."},
        {kShadowFastForwardButton,
         "@ToolTip@Knopf gedrückt halten: Die angezeigte Tageszeit-Simulation vorspulen."},
        {kShadowRewindButton,
         "@ToolTip@Knopf gedrückt halten: Die angezeigte Tageszeit-Simulation zurückspulen."},
    };
    for (const auto& [id, key] : kHelp) {
        if (id == controlId) {
            text = T(key);
            return true;
        }
    }
    // Starting at -1 makes the range test below fail if the grid reports no cell.
    int column = -1;
    int row = -1;
    // Also stops here for any control that has no entry in the table.
    if (controlId != kShadowElementsGrid || !m_grid)
        return false;
    m_grid->GetHelpCell(column, row);
    // The column indexes the table directly, so it must lie between 0 and kShadingColumnCount - 1.
    // The row plays no part: all cells of a column share one text, the same one the grid's own
    // tooltip shows.
    if (column < 0 || column >= kShadingColumnCount)
        return false;
    text = T(ShadingColumns()[column].help);
    return true;
}
