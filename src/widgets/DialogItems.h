#pragma once
// Small helpers over a dialog's numbered controls. Every helper takes the dialog and a control
// number, where 0 stands for the dialog itself, and does nothing for a null dialog. Those that say
// "reported" raise the support report for a missing control (a fault of the caller) and skip it.

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <string>

class QWidget;

/// Shows or hides the control; a missing control is ignored.
void ShowDlgItem(QWidget* dialog, int id, bool show);
/// Enables or disables the control (reported).
void EnableDlgItem(QWidget* dialog, int id, bool enable);
/// Sets the text of a label, button, edit or combo box, or the dialog's title for id 0 (reported).
void SetDlgItemTextChecked(QWidget* dialog, int id, const QString& text);
/// Whether the check box or checkable button is checked (reported; a missing one reads false).
bool IsDlgItemChecked(QWidget* dialog, int id);
/// Checks (state 1) or unchecks (any other state) a check box or checkable button (reported).
void SetDlgItemCheck(QWidget* dialog, int id, int state);
/// Moves the control, in the dialog's client coordinates, and repaints it; a missing one is ignored.
void MoveDlgItem(QWidget* dialog, int id, int x, int y, int width, int height);
void MoveDlgItemToRect(QWidget* dialog, int id, const QRect& rect);
/// Gives the control its font with that weight, and keeps the font in the caller's object
/// (reported).
void SetDlgItemFontWeight(QWidget* dialog, QFont& font, int id, QFont::Weight weight);
/// The tool tip of the control; nothing when the control is missing.
void AddDlgItemTool(QWidget* dialog, int id, const QString& text);
/// The same, broken at blanks into lines at most `maxWidth` pixels wide in the tool tips' font.
void AddDlgItemTool(QWidget* dialog, int id, const QString& text, int maxWidth);
/// The text broken at blanks into lines at most `maxWidth` pixels wide in the font; a word wider than
/// that stands on a line of its own, and line breaks of the text stay.
QString WrapText(const QString& text, const QFont& font, int maxWidth);

/// The size of a text in a font: its extent, widened by the font's average character width.
QSize MeasureText(const QFont& font, const QString& text);
/// The size of a window's own text in its own font: the longest line (by characters, the first of
/// equal lines) gives the width, every line its height. 0 x 0 for a null window.
QSize MeasureWindowText(const QWidget* window);

/// Sets the window's icon from the host's icon folder: the edition's name + ".ico". Nothing for a
/// null window or a missing file.
void SetDialogIcons(QWidget* window);
/// A filter of the form "text|patterns;…|…||" as a file dialog's name filters.
QStringList FileDialogNameFilters(const std::string& filter);
/// Makes the font the system's message-box font.
void CreateMessageFont(QFont& font);
