#include "DataExchange.h"

#include "ControlIds.h"
#include "FormatText.h"
#include "NumberText.h"
#include "UserDialogs.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include <cmath>
#include <cstdio>

namespace {

/// What a loading exchange last wrote into an edit, so that saving can tell an untouched value.
constexpr const char* kShownTextProperty = "coolloadShownText";
constexpr const char* kStandardRangeMessage = "Geben Sie eine Zahl zwischen 1!%s und 2!%s ein.";
constexpr const char* kInvalidNumberMessage = "Geben Sie eine Zahl ein.";
constexpr const char* kInvalidIntegerMessage = "Geben Sie eine ganze Zahl ein.";

QString EditText(const QWidget& control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        return edit->text();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(&control))
        return spin->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->currentText();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&control))
        return plain->toPlainText();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return control.windowTitle();
}

/// Sets the text without change signals; an unchanged text is left alone so that the caret stays.
void SetEditText(QWidget& control, const QString& text)
{
    const QSignalBlocker blocker(control);
    if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        if (edit->text() != text) {
            const int caret = edit->cursorPosition();
            edit->setText(text);
            if (edit->hasFocus())
                edit->setCursorPosition(std::min(caret, int(text.size())));
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(&control)) {
        if (combo->isEditable())
            combo->setEditText(text);
        else
            combo->setCurrentIndex(combo->findText(text));
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&control)) {
        if (plain->toPlainText() != text)
            plain->setPlainText(text);
    } else if (auto* label = qobject_cast<QLabel*>(&control)) {
        label->setText(text);
    } else {
        control.setWindowTitle(text);
    }
}

void SelectAll(QWidget& control)
{
    if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(&control))
        spin->selectAll();
}

QString Shown(const QWidget& control)
{
    return control.property(kShownTextProperty).toString();
}

void Remember(QWidget& control, const QString& text)
{
    control.setProperty(kShownTextProperty, text);
}

} // namespace

QString DisplayNumber(double value, NumberFormat format)
{
    std::string text;
    if (format.printf) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, format.printf, value);
        text = buffer;
    } else {
        text = FormatNumber(value);
    }
    QString shown = QString::fromStdString(text);
    shown.replace(u'.', u',');
    return shown;
}

std::optional<double> ReadDisplayNumber(const QString& text)
{
    return ParseEditNumber(text.toStdString());
}

DataExchange::DataExchange(QWidget& dialog, Direction direction) : m_dialog(dialog), m_direction(direction) {}

QWidget* DataExchange::Control(int id)
{
    return FindControl(m_dialog, id);
}

void DataExchange::Fail(QWidget* control, const std::string& message)
{
    m_failed = true;
    m_pending.clear();
    CurrentUserDialogs().ShowMessage(m_dialog.windowTitle().toStdString(), message, MessageIcon::Warning);
    if (control) {
        control->setFocus(Qt::OtherFocusReason);
        SelectAll(*control);
    }
}

bool DataExchange::Require(bool ok, int id, const std::string& message)
{
    if (!ok && !m_failed)
        Fail(FindControl(m_dialog, id), message);
    return ok;
}

std::optional<double> DataExchange::ReadNumber(int id, double current, const NumberRange& range,
                                               NumberFormat format)
{
    QWidget* control = Control(id);
    if (!control)
        return std::nullopt;
    const QString text = EditText(*control);
    if (text == Shown(*control) && text == DisplayNumber(current, format))
        return current; // only tabbed through: keep every digit
    const std::optional<double> number = ReadDisplayNumber(text);
    if (!number) {
        Fail(control, kInvalidNumberMessage);
        return std::nullopt;
    }
    if (*number < range.minimum || *number > range.maximum) {
        const std::string& message = range.message.empty() ? kStandardRangeMessage : range.message;
        Fail(control, FormatText(message, {DisplayNumber(range.minimum, format).toStdString(),
                                           DisplayNumber(range.maximum, format).toStdString()}));
        return std::nullopt;
    }
    return number;
}

void DataExchange::Number(int id, double& value, const NumberRange& range, NumberFormat format)
{
    if (m_failed)
        return;
    if (IsLoading()) {
        if (QWidget* control = Control(id)) {
            const QString text = DisplayNumber(value, format);
            SetEditText(*control, text);
            Remember(*control, text);
        }
        return;
    }
    if (const std::optional<double> number = ReadNumber(id, value, range, format))
        Defer([&value, read = *number] { value = read; });
}

void DataExchange::Number(int id, float& value, const NumberRange& range, NumberFormat format)
{
    double wide = value;
    if (IsLoading())
        return Number(id, wide, range, format);
    if (m_failed)
        return;
    if (const std::optional<double> number = ReadNumber(id, wide, range, format))
        Defer([&value, read = *number, old = value, wide] { value = read == wide ? old : float(read); });
}

void DataExchange::Integer(int id, int& value, int minimum, int maximum)
{
    if (m_failed)
        return;
    QWidget* control = Control(id);
    if (!control)
        return;
    if (auto* spin = qobject_cast<QSpinBox*>(control)) {
        const QSignalBlocker blocker(spin);
        if (IsLoading())
            spin->setValue(value);
        else
            Defer([&value, read = spin->value()] { value = read; });
        return;
    }
    if (IsLoading()) {
        SetEditText(*control, QString::number(value));
        return;
    }
    bool ok = false;
    const long long read = EditText(*control).trimmed().toLongLong(&ok);
    if (!ok) {
        Fail(control, kInvalidIntegerMessage);
        return;
    }
    if (read < minimum || read > maximum) {
        Fail(control, FormatText(kStandardRangeMessage, {minimum, maximum}));
        return;
    }
    Defer([&value, read] { value = int(read); });
}

void DataExchange::Text(int id, std::string& value, int maxLength)
{
    if (m_failed)
        return;
    QWidget* control = Control(id);
    if (!control)
        return;
    if (IsLoading()) {
        if (auto* edit = qobject_cast<QLineEdit*>(control); edit && maxLength > 0)
            edit->setMaxLength(maxLength);
        SetEditText(*control, QString::fromStdString(value));
        return;
    }
    Defer([&value, read = EditText(*control).toStdString()] { value = read; });
}

template <class Flag> void DataExchange::CheckFlag(int id, Flag& value)
{
    if (m_failed)
        return;
    auto* button = qobject_cast<QAbstractButton*>(Control(id));
    if (!button)
        return;
    if (IsLoading()) {
        const QSignalBlocker blocker(button);
        button->setChecked(value != Flag{});
        return;
    }
    Defer([&value, read = button->isChecked()] { value = Flag(read ? 1 : 0); });
}

void DataExchange::Check(int id, bool& value)
{
    CheckFlag(id, value);
}

void DataExchange::Check(int id, int& value)
{
    CheckFlag(id, value);
}

void DataExchange::Choice(int id, int& index)
{
    if (m_failed)
        return;
    QWidget* control = Control(id);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const QSignalBlocker blocker(combo);
        if (IsLoading())
            combo->setCurrentIndex(index);
        else
            Defer([&index, read = combo->currentIndex()] { index = read; });
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        const QSignalBlocker blocker(list);
        if (IsLoading())
            list->setCurrentRow(index);
        else
            Defer([&index, read = list->currentRow()] { index = read; });
    }
}

void DataExchange::Radio(int firstId, int& index)
{
    if (m_failed)
        return;
    int checked = -1;
    for (int i = 0;; ++i) {
        auto* button = qobject_cast<QAbstractButton*>(FindControl(m_dialog, firstId + i));
        if (!button)
            break;
        if (IsLoading()) {
            const QSignalBlocker blocker(button);
            button->setChecked(i == index);
        } else if (button->isChecked()) {
            checked = i;
        }
    }
    if (IsSaving())
        Defer([&index, checked] { index = checked; });
}

bool DataExchange::Finish()
{
    if (m_failed)
        return false;
    for (const auto& store : m_pending)
        store();
    m_pending.clear();
    return true;
}

bool RunDataExchange(QWidget& dialog, bool save, const std::function<void(DataExchange&)>& exchange)
{
    DataExchange data(dialog, save ? DataExchange::Direction::Save : DataExchange::Direction::Load);
    exchange(data);
    return data.Finish();
}
