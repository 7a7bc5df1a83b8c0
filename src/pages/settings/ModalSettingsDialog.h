#pragma once
// What the two modal dialogs of the surface heat transfer share: a grid of labelled edits that take
// their value over when they are left, preset buttons, and OK and Cancel.

#include <QString>

class CDialog;
class EditEnding;
class QGridLayout;
class QHBoxLayout;
class QPushButton;

/// A label of the grid, optionally numbered and centred.
void AddGridLabel(CDialog& dialog, QGridLayout& grid, int id, const QString& text, int row, int column,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, int columnSpan = 1);
/// An edit of the grid whose end is watched.
void AddGridEdit(CDialog& dialog, QGridLayout& grid, EditEnding& edits, int id, int row, int column);
/// A push button with its number, in a row of buttons.
QPushButton* AddButton(CDialog& dialog, QHBoxLayout& row, int id, const QString& text);
/// OK (the default button, 1) and Cancel (2) at the right of the row.
void AddOkCancel(CDialog& dialog, QHBoxLayout& row);
