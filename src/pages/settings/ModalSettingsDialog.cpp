/*
 * Builds the controls that the two heat-transfer dialogs have in common. Each control is a child
 * of the dialog, which deletes it, and takes a number by which the exchange and the dialog's item
 * functions find it.
 */
#include "settings/ModalSettingsDialog.h"

#include "settings/SettingsFields.h"

#include "CDialog.h"
#include "ControlIds.h"
#include "DataChanges.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void AddGridLabel(CDialog& dialog, QGridLayout& grid, int id, const QString& text, int row, int column,
                  Qt::Alignment alignment, int columnSpan)
{
    auto* label = new QLabel(text, &dialog);
    // With 0 the label stays unnumbered and cannot be addressed later.
    if (id != 0)
        SetControlId(*label, id);
    label->setAlignment(alignment);
    grid.addWidget(label, row, column, 1, columnSpan);
}

void AddGridEdit(CDialog& dialog, QGridLayout& grid, EditEnding& edits, int id, int row, int column)
{
    auto* edit = new QLineEdit(&dialog);
    SetControlId(*edit, id);
    // Room for seven digits in the edit's own font, plus 12 pixels for frame and margins.
    edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
    edits.Watch(edit);
    grid.addWidget(edit, row, column);
}

QPushButton* AddButton(CDialog& dialog, QHBoxLayout& row, int id, const QString& text)
{
    auto* button = new QPushButton(text, &dialog);
    SetControlId(*button, id);
    // Otherwise Qt would let Enter press whichever button has the focus; this way it stays with
    // OK.
    button->setAutoDefault(false);
    row.addWidget(button);
    return button;
}

void AddOkCancel(CDialog& dialog, QHBoxLayout& row)
{
    row.addStretch(1);
    QPushButton* ok = AddButton(dialog, row, 1, QStringLiteral("OK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&dialog] { dialog.OnOK(); });
    QPushButton* cancel = AddButton(dialog, row, 2, QStringLiteral("Abbrechen"));
    QObject::connect(cancel, &QPushButton::clicked, &dialog, [&dialog] { dialog.OnCancel(); });
}
