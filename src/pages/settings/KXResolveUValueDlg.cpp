/*
 * Shows a set of four surface resistances in a small grid and lets a preset button replace the
 * whole set at once. The caller fills m_resistances before the dialog opens; OnInitDialog then
 * loads the controls from it, and a saving exchange carries the edits back through the table
 * kResistances. Both preset handlers change the member first and run a loading exchange
 * afterwards, which refreshes the edits and the buttons' enabled state together.
 */
#include "settings/KXResolveUValueDlg.h"

#include "settings/ModalSettingsDialog.h"
#include "settings/SettingsFields.h"

#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "TranslateWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Set = SurfaceResistanceSet;

/// A resistance's edit and field, in the order of the exchange.
struct Resistance
{
    int edit;
    // A pointer to member, so that one loop in DoDataExchange can serve the four fields; a new
    // resistance needs a row in kResistances as well as an edit in the grid.
    double Set::*field;
};

constexpr Resistance kResistances[] = {
    {KXResolveUValueDlg::kInnerOtherEdit, &Set::innerOther},
    {KXResolveUValueDlg::kInnerInsideEdit, &Set::innerInside},
    {KXResolveUValueDlg::kOuterOutsideEdit, &Set::outerOutside},
    {KXResolveUValueDlg::kOuterInsideEdit, &Set::outerInside},
};

const NumberRange kRange{Set::kLowest, Set::kHighest}; // m²K/W

/// The presets in the order of the set: inner inside, inner other side, exterior inside, outside.
constexpr Set kDinEn6946{0.13, 0.13, 0.13, 0.04};
// Filled by position like the set above: 0.12 for the three inner values and 0.044 outside,
// against 0.13 and 0.04.
constexpr Set kAshrae{0.12, 0.12, 0.12, 0.044};

// The numbered labels of the grid; the column heads "innen" and "außen" are made with 0 and so
// carry no number.
constexpr int kOuterLabel = 1107;
constexpr int kInnerLabel = 1108;
constexpr int kUnitLabel = 1106;

constexpr const char* kNoteText =
    "Hinweis:\nEingegebene U-Werte beinhalten die Wärmeübergangswiderstände für Konvektion und Strahlung und "
    "stellen eine Verbindung zwischen den operativen Lufttemperaturen innen und außen dar. Für die "
    "dynamische "
    "Kühllastberechnung müssen die U-Werte auf Oberflächen-Werte zurückgerechnet werden.";

} // namespace

KXResolveUValueDlg::KXResolveUValueDlg(QWidget* parent) : CDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("Bereinigung des U-Wertes von Wärmeübergangswiderständen"));
}

const CTranslationModule& KXResolveUValueDlg::Translations() const
{
    return ModuleTranslation();
}

void KXResolveUValueDlg::BuildControls()
{
    auto* grid = new QGridLayout;
    AddGridLabel(*this, *grid, 0, QStringLiteral("innen"), 0, 1, Qt::AlignCenter);
    AddGridLabel(*this, *grid, 0, QStringLiteral("außen"), 0, 2, Qt::AlignCenter);
    AddGridLabel(*this, *grid, kOuterLabel, QStringLiteral("Außenfenster, Außentüren:"), 1, 0,
                 Qt::AlignRight | Qt::AlignVCenter);
    // The edits are created row by row, inside before outside, which is also Qt's default tab
    // order.
    AddGridEdit(*this, *grid, m_edits, kOuterInsideEdit, 1, 1);
    AddGridEdit(*this, *grid, m_edits, kOuterOutsideEdit, 1, 2);
    AddGridLabel(*this, *grid, kInnerLabel, QStringLiteral("Innenfenster, Innentüren:"), 2, 0,
                 Qt::AlignRight | Qt::AlignVCenter);
    AddGridEdit(*this, *grid, m_edits, kInnerInsideEdit, 2, 1);
    AddGridEdit(*this, *grid, m_edits, kInnerOtherEdit, 2, 2);
    AddGridLabel(*this, *grid, kUnitLabel, QStringLiteral("Widerstände in m²K/W"), 3, 1, Qt::AlignLeft, 2);
    grid->setColumnStretch(3, 1);
    auto* note = new QLabel(this);
    SetControlId(*note, kNote);
    note->setWordWrap(true);
    note->setMinimumWidth(ScaledRound(440));
    auto* presets = new QHBoxLayout;
    connect(AddButton(*this, *presets, kDinButton, QStringLiteral("DIN EN 6946")), &QPushButton::clicked,
            this, [this] { OnDinEn6946(); });
    presets->addStretch(1);
    auto* buttons = new QHBoxLayout;
    connect(AddButton(*this, *buttons, kAshraeButton, QStringLiteral("ASHRAE")), &QPushButton::clicked, this,
            [this] { OnAshrae(); });
    AddOkCancel(*this, *buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(ScaledRound(7));
    layout->addWidget(note);
    layout->addSpacing(ScaledRound(7));
    layout->addLayout(presets);
    layout->addLayout(buttons);
}

bool KXResolveUValueDlg::OnInitDialog()
{
    const bool result = CDialog::OnInitDialog();
    // The note was created empty and gets its text here, where it can be translated.
    SetDlgItemTextChecked(this, kNote, Tr(kNoteText, Translations()));
    // The result is dropped on purpose: the call is made for the report that ProjectRecord raises
    // without a building record.
    ProjectRecord(); // the dialog belongs to an open project
    UpdateData(false);
    return result;
}

void KXResolveUValueDlg::DoDataExchange(DataExchange& exchange)
{
    // A preset's button is disabled while the set equals that preset. With 0.13, 0.13, 0.13, 0.04
    // "DIN EN 6946" is off and "ASHRAE" on; a set that differs from both leaves both enabled.
    if (exchange.IsLoading() && HasWindow()) {
        EnableDlgItem(this, kDinButton, m_resistances != kDinEn6946);
        EnableDlgItem(this, kAshraeButton, m_resistances != kAshrae);
    }
    for (const Resistance& resistance : kResistances)
        exchange.Number(resistance.edit, m_resistances.*resistance.field, kRange, kDoubleShown);
}

void KXResolveUValueDlg::OnDinEn6946()
{
    // The member has to change before the loading exchange, which fills the edits from it and
    // replaces whatever was typed.
    m_resistances = kDinEn6946;
    UpdateData(false);
}

void KXResolveUValueDlg::OnAshrae()
{
    m_resistances = kAshrae;
    UpdateData(false);
}
