/*
 * Helpers that find a dialog's control by number and act on it, plus text measuring, tooltips,
 * icons, fonts and file filters. The control helpers accept a null dialog and do nothing then.
 * They differ on a missing control: those that go through ReportedItem report it, while showing,
 * moving and adding a tooltip pass over it silently. WrapText and the two measuring functions work
 * with the metrics of a font and leave the widgets as they are.
 */
#include "DialogItems.h"

#include "CLocalizer.h"
#include "Checks.h"
#include "ControlIds.h"
#include "QnHost.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolTip>

#include <algorithm>
#include <source_location>

namespace {

/// The control of that number below the dialog; a missing one is reported from the caller's line.
QWidget* ReportedItem(QWidget* dialog, int id, std::source_location where)
{
    // A null dialog ends here without a report; only a control missing from an existing dialog is
    // reported.
    if (!dialog)
        return nullptr;
    QWidget* control = FindControl(*dialog, id);
    ReportNullPointer(control, where);
    return control;
}

/// The text that a control shows: a label's, a button's, an edit's, else the window's title.
QString WindowText(const QWidget& window)
{
    if (const auto* label = qobject_cast<const QLabel*>(&window))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&window))
        return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&window))
        return edit->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&window))
        return text->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(&window))
        return combo->currentText();
    return window.windowTitle();
}

} // namespace

void ShowDlgItem(QWidget* dialog, int id, bool show)
{
    // Silent when the control is missing, unlike EnableDlgItem, so it suits controls that only
    // some dialogs have.
    if (QWidget* control = dialog ? FindControl(*dialog, id) : nullptr)
        control->setVisible(show);
}

void EnableDlgItem(QWidget* dialog, int id, bool enable)
{
    if (QWidget* control = ReportedItem(dialog, id, std::source_location::current()))
        control->setEnabled(enable);
}

void SetDlgItemTextChecked(QWidget* dialog, int id, const QString& text)
{
    QWidget* control = ReportedItem(dialog, id, std::source_location::current());
    if (!control)
        return;
    // The branches mirror WindowText, except that a combo box must be editable to take the text. A
    // fixed list falls through to the window title and keeps its selection.
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->isEditable())
        combo->setEditText(text);
    else
        control->setWindowTitle(text);
}

bool IsDlgItemChecked(QWidget* dialog, int id)
{
    auto* button = qobject_cast<QAbstractButton*>(ReportedItem(dialog, id, std::source_location::current()));
    // A missing control and one that is no button both count as not checked.
    return button && button->isChecked();
}

void SetDlgItemCheck(QWidget* dialog, int id, int state)
{
    if (auto* button =
            qobject_cast<QAbstractButton*>(ReportedItem(dialog, id, std::source_location::current())))
        button->setChecked(state == 1);
}

void MoveDlgItem(QWidget* dialog, int id, int x, int y, int width, int height)
{
    MoveDlgItemToRect(dialog, id, QRect(x, y, width, height));
}

void MoveDlgItemToRect(QWidget* dialog, int id, const QRect& rect)
{
    QWidget* control = dialog ? FindControl(*dialog, id) : nullptr;
    if (!control)
        return;
    control->setGeometry(rect);
    // setGeometry does nothing for an unchanged rectangle, so the repaint is requested separately.
    control->update();
}

void SetDlgItemFontWeight(QWidget* dialog, QFont& font, int id, QFont::Weight weight)
{
    QWidget* control = ReportedItem(dialog, id, std::source_location::current());
    if (!control)
        return;
    // The caller's font is an output: it receives the control's own font with the new weight, and
    // stays as it was when the control is missing.
    font = control->font();
    font.setWeight(weight);
    control->setFont(font);
}

void AddDlgItemTool(QWidget* dialog, int id, const QString& text)
{
    // The number 0 stands for no control and is not looked up.
    if (QWidget* control = dialog && id != 0 ? FindControl(*dialog, id) : nullptr)
        control->setToolTip(text);
}

void AddDlgItemTool(QWidget* dialog, int id, const QString& text, int maxWidth)
{
    // Wrapped with the tooltip font, as that is the one the text will be shown in.
    AddDlgItemTool(dialog, id, WrapText(text, QToolTip::font(), maxWidth));
}

QString WrapText(const QString& text, const QFont& font, int maxWidth)
{
    const QFontMetrics metrics(font);
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        // Runs of spaces collapse to one, and spaces at the ends of a paragraph are dropped.
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // With words 40 wide, spaces 5 and a limit of 100, two words (85) share a line and the
            // third (130) starts a new one. A first word is taken whatever its width, so one that
            // is too long stands alone and unbroken.
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > maxWidth) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        // Added even when empty, so blank lines in the text survive.
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

QSize MeasureText(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QSize extent = metrics.size(Qt::TextSingleLine, text);
    // One average character of spare width is included; the check box's size hint and the tab
    // widths build on it.
    return {extent.width() + metrics.averageCharWidth(), extent.height()};
}

QSize MeasureWindowText(const QWidget* window)
{
    if (!window)
        return {0, 0};
    // Splitting an empty text still yields one empty line, so the longest line exists and the
    // height is that of one line.
    const QStringList lines = WindowText(*window).split(QLatin1Char('\n'));
    const auto longest = std::max_element(
        lines.begin(), lines.end(), [](const QString& a, const QString& b) { return a.size() < b.size(); });
    const QFontMetrics metrics(window->font());
    return {metrics.horizontalAdvance(*longest), metrics.height() * int(lines.size())};
}

void SetDialogIcons(QWidget* window)
{
    if (!window)
        return;
    const auto file =
        QnHost::Instance().Settings().iconFolder / (CLocalizer::instance().GetEditionName() + ".ico");
    const QIcon icon(QString::fromStdString(file.string()));
    // An icon made from a file name can be non-null although the file is missing or unreadable;
    // the size list shows whether there is a picture. Otherwise the window keeps its icon.
    if (!icon.isNull() && !icon.availableSizes().isEmpty())
        window->setWindowIcon(icon);
}

QStringList FileDialogNameFilters(const std::string& filter)
{
    QStringList parts = QString::fromStdString(filter).split('|');
    QStringList filters;
    // Names and patterns alternate: "Text|*.txt;*.log|All|*.*||" gives "Text (*.txt *.log)" and
    // "All (*)". The empty pair at the end is skipped, and a last name without a pattern is
    // ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        if (!parts[i].isEmpty())
            filters << parts[i] + " (" + parts[i + 1].replace(';', ' ').replace("*.*", "*") + ")";
    return filters;
}

void CreateMessageFont(QFont& font)
{
    // Qt returns the application's default font when none is set for message boxes.
    font = QApplication::font("QMessageBox");
}
