#pragma once
// Driving the program as its user does: the module's pages by the buttons on their pictures, its
// tool dialogs found on the screen by their class, and its lists through the grid's own keys.
//
// The module is the library that the program loads, so the test sees its windows only as Qt
// widgets: a class is known by its name, a control by its number, and a page's buttons by the
// page's inline accessors.

#include "TestPictures.h"

#include <QAbstractItemView>
#include <QString>
#include <QWidget>

#include <filesystem>
#include <optional>

class HostWindow;

/// The weather file of the walk-through (hot summer days), from COOLLOAD_WEATHER_DIR; none when
/// the folder is not set or lacks it.
std::optional<std::filesystem::path> WalkWeatherFile();

/// The shown window of that class (a module's class, by its name), waiting for it to come; null
/// when none comes.
QWidget* WaitForShown(const char* className);

/// Clicks the button of that command on the window's page with the mouse; its command has run.
void ClickPageButton(HostWindow& window, int command);
/// Clicks the button of the window's page whose caption starts with that text ("Personen" for
/// "Personen (2.0St, 150W)"); a failure when the page has none.
void ClickPageButton(HostWindow& window, const QString& caption);
/// The caption of that button on the window's page, as the page paints it.
QString PageButtonCaption(HostWindow& window, int command);
/// The captions of all buttons of the window's page, in their order.
QStringList PageButtonCaptions(HostWindow& window);

/// Clicks the shown button of that text (without its mnemonic) in the window with the mouse; a
/// failure when there is none.
void ClickButton(const QWidget& window, const QString& text);
/// Whether the window shows a label, button, group box or tab of that text (without its mnemonic).
bool Shows(const QWidget& window, const QString& text);
/// Chooses the item of that name in a catalogue's tree and takes it with "OK".
void ChooseFromCatalogue(QWidget& catalogue, const QString& name);

/// The grid of a dialog: its first item view.
QAbstractItemView& GridOf(const QWidget& dialog);
QString CellText(const QAbstractItemView& grid, int column, int row);
/// The column whose header's first line is that text; a failure and -1 when there is none.
int ColumnOf(const QAbstractItemView& grid, const QString& header);
/// Clicks the cell with the mouse, which makes it current.
void ClickCell(QAbstractItemView& grid, int column, int row);
/// Clicks the cell and presses a key in the grid (F5, F8 ...).
void PressInCell(QAbstractItemView& grid, int column, int row, Qt::Key key);
/// Clicks the cell, opens its editor with F2, types the text over all and ends it with Return.
void TypeIntoCell(QAbstractItemView& grid, int column, int row, const QString& text);

/// Clicks a menu entry by the path of its texts from the menu bar, through submenus, with the mouse.
void ClickMenuPath(QWidget& window, const QStringList& path);
/// Answers the next file dialog with that file, typed into its name field.
void AnswerFileDialog(const std::filesystem::path& file);
