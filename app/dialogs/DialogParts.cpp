/*
 * Builds the controls that the host's dialogs have in common and formats or compares their values.
 * Each control gets its number through SetControlId, by which a dialog's data exchange and its
 * enabling code find it again.
 */
#include "DialogParts.h"

#include "ControlIds.h"
#include "DataExchange.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

void AddOkCancel(QDialog& dialog, QBoxLayout& layout)
{
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* ok = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton("Abbrechen", QDialogButtonBox::RejectRole);
    SetControlId(*ok, kOkButton);
    SetControlId(*cancel, kCancelButton);
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
}

QLineEdit* NumberEdit(QWidget& parent, int id, int characters)
{
    auto* edit = new QLineEdit(&parent);
    SetControlId(*edit, id);
    edit->setAlignment(Qt::AlignRight);
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * characters);
    return edit;
}

QLineEdit* AddNumberRow(QFormLayout& form, int id, const QString& label, const QString& unit)
{
    auto* row = new QWidget(form.parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QLineEdit* edit = NumberEdit(*row, id);
    layout->addWidget(edit, 1);
    auto* unitLabel = new QLabel(unit, row);
    // Units line up when every unit label is as wide as the widest that the host uses.
    unitLabel->setMinimumWidth(unitLabel->fontMetrics().horizontalAdvance("W/(m²K)"));
    layout->addWidget(unitLabel);
    form.addRow(label, row);
    return edit;
}

QLineEdit* AddTextRow(QFormLayout& form, int id, const QString& label)
{
    // The form may not belong to a widget yet. The edit then has no parent until the form is added
    // to the dialog's layout, which takes its widgets along.
    auto* edit = new QLineEdit(form.parentWidget());
    SetControlId(*edit, id);
    form.addRow(label, edit);
    return edit;
}

QPushButton* NumberedButton(QWidget& parent, int id, const QString& text)
{
    auto* button = new QPushButton(text, &parent);
    SetControlId(*button, id);
    // In a dialog, push buttons are auto-default unless told otherwise, and a focused one would
    // take the Enter key from OK.
    button->setAutoDefault(false);
    return button;
}

// The row has no parent; the caller has to add it to a layout, which then owns it.
QHBoxLayout* ButtonRow(QWidget& parent, const std::vector<RowButton>& buttons)
{
    auto* row = new QHBoxLayout;
    for (const RowButton& button : buttons) {
        QPushButton* pushButton = NumberedButton(parent, button.id, button.text);
        // The connection keeps its own copy of the click function, so `buttons` may be a temporary
        // list. With `parent` as context it ends when that widget is destroyed.
        QObject::connect(pushButton, &QPushButton::clicked, &parent, button.click);
        row->addWidget(pushButton);
    }
    row->addStretch(1);
    return row;
}

// Exact, without tolerance: 20 °C entered as a number and 20 °C taken from a variable are
// different.
bool SameTemperature(const CTemperatur& a, const CTemperatur& b)
{
    return a.GetCelsius() == b.GetCelsius() && a.GetVariable() == b.GetVariable();
}

QString ShownValue(std::optional<double> value, int decimals)
{
    if (!value)
        return QStringLiteral("–");
    // Three decimals give "%.3f". The string must outlive the call below, which gets only a
    // pointer to its text.
    const std::string format = "%." + std::to_string(decimals) + "f";
    return DisplayNumber(*value, {format.c_str()});
}
