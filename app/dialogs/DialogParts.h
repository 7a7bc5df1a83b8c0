#pragma once
// Pieces that the host's dialogs share: their template numbers, the OK and cancel buttons, numbered
// edits with a unit, and the rules that compare a dialog's copy of a value with the element's.

#include "CTemperatur.h"
#include "DataExchange.h"
#include "StoredRanges.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QDialog;
class QFormLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

/// Template numbers of the host's dialogs; each is also the dialog's help number.
enum HostTemplate : int
{
    kRoomTemplate = 9101,
    kStoreyTemplate = 9102,
    kLevelTemplate = 9103,
    kComponentTemplate = 9104,
    kConstructionTemplate = 9110,
    kVariableTemplate = 9111,
    kChoiceTemplate = 9120,
    kNumberTemplate = 9121,
};

/// The numbers of the OK and cancel buttons in every host dialog.
inline constexpr int kOkButton = 1;
inline constexpr int kCancelButton = 2;

/// Adds "OK" and "Abbrechen" at the bottom right; OK is the default button.
void AddOkCancel(QDialog& dialog, QBoxLayout& layout);

/// A numbered edit for a number, right-aligned and wide enough for so many average characters.
/// The range that an edit checks for a stored value: the value's own.
inline NumberRange TypedRange(const StoredRange& range, std::string message = {})
{
    return NumberRange(range.low, range.high, std::move(message));
}

QLineEdit* NumberEdit(QWidget& parent, int id, int characters = 10);

/// A numbered edit with its unit after it, as one row of the form.
QLineEdit* AddNumberRow(QFormLayout& form, int id, const QString& label, const QString& unit);
/// A numbered edit without unit, as one row of the form.
QLineEdit* AddTextRow(QFormLayout& form, int id, const QString& label);

/// A numbered push button.
QPushButton* NumberedButton(QWidget& parent, int id, const QString& text);

/// One button of a row: its number, its text and what a click does.
struct RowButton
{
    int id;
    const char* text;
    std::function<void()> click;
};
/// A row of numbered buttons, from the left.
QHBoxLayout* ButtonRow(QWidget& parent, const std::vector<RowButton>& buttons);

/// Whether two temperatures are the same value with the same binding.
bool SameTemperature(const CTemperatur& a, const CTemperatur& b);

/// A number for a label, with a decimal comma and at most `decimals` decimals; "–" for none.
QString ShownValue(std::optional<double> value, int decimals);
