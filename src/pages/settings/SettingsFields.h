#pragma once
// What the settings tabs and dialogs share: the edits' ending (EditEnding, from the widgets); combo
// boxes whose entries carry a stored number; radio groups whose buttons are not numbered in order;
// help texts by control; the catalogue button; the project's record.
//
//     m_edits.Watch(GetDlgItem(kOffsetEdit)); // leaving it runs OnValueChanged of the page

#include "DataExchange.h"
#include "EditEnding.h"

#include <QObject>
#include <QToolButton>

#include <array>
#include <initializer_list>
#include <source_location>
#include <span>
#include <string>
#include <string_view>

class CTranslationModule;
class KXGebDaten;
class QComboBox;

/// How the settings show numbers: a float with the digits that it holds, a double with ten.
inline constexpr NumberFormat kFloatShown{"%.7g"};
inline constexpr NumberFormat kDoubleShown{"%.10g"};

/// The bitmap of the small buttons that open a catalogue or a dialog of their own.
inline constexpr int kPickBitmap = 1029;

/// One entry of a combo box: its German text and the number that is stored for it.
struct ComboEntry
{
    const char* text;
    int data;
};
/// Empties the combo box and adds the translated entries; the selection keeps its index when the new
/// list has it, else the first entry is selected.
void FillComboEntries(QComboBox* combo, std::initializer_list<ComboEntry> entries,
                      const CTranslationModule& translations);
/// Selects the first entry that stores the number, unless it is selected already.
void SelectComboData(QComboBox* combo, int data);
/// The number of the selected entry; `fallback` without a combo box or a selection.
int SelectedComboData(const QComboBox* combo, int fallback);

/// A group of radio buttons, bound to the index of the checked one in the order given (-1 none).
void ExchangeRadios(DataExchange& exchange, std::initializer_list<int> ids, int& index);

/// A help text of a window, for up to three of its controls (the unused numbers are 0).
struct HelpEntry
{
    std::array<int, 3> ids;
    const char* text;
};
/// The translated help text of the control; false and no text when the table has none.
bool FindHelpText(std::span<const HelpEntry> table, int controlId, std::string& text,
                  const CTranslationModule& translations);
/// Gives each control of the table its help text as tool tip, which the host's help line shows.
void ShowHelpTexts(QWidget& window, std::span<const HelpEntry> table, const CTranslationModule& translations);

/// The small flat button with the catalogue bitmap; its size is the bitmap's, scaled.
QToolButton* MakeCatalogueButton(QWidget& parent, int id);
/// The width and height of the bitmap, at the module's screen scale.
int PickButtonSize();

/// The open project's building record; null (reported from the caller's line) when there is none.
KXGebDaten* ProjectRecord(std::source_location where = std::source_location::current());

/// A measure of the design at the module's screen scale, truncated toward zero.
int ScaledDown(double pixels);
/// The same, rounded to the nearest pixel.
int ScaledRound(double pixels);

/// The row heights and the edit width of a settings window: the design's (23, 17 and 45 pixels, at
/// the screen scale, truncated) or what the window's font needs, whichever is more.
struct RowMeasures
{
    int row;      ///< H: an edit, a button, a combo box
    int checkRow; ///< R: a check box, a radio button, a label
    int edit;     ///< E: an edit that shows `digits` digits
};
RowMeasures MeasureRows(const QWidget& window, int digits = 5);
