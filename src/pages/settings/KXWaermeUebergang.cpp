/*
 * Edits six convection coefficients, one for each pairing of inside or outside with upward,
 * horizontal or downward heat flow. OnInitDialog translates the labels that BuildControls created
 * and loads the edits from m_coefficients, which the caller has filled by then. The preset
 * handlers replace the whole set and load again, so that edits and preset buttons follow the
 * member. Values travel in both directions through the table kCoefficients.
 */
#include "settings/KXWaermeUebergang.h"

#include "settings/ModalSettingsDialog.h"
#include "settings/SettingsFields.h"

#include "DataExchange.h"
#include "DialogItems.h"
#include "FormatText.h"
#include "ModuleTranslation.h"
#include "TranslateWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Set = ConvectionCoefficientSet;

/// A coefficient's edit and field, in the order of the exchange.
struct Coefficient
{
    int edit;
    // The fields are floats, hence kFloatShown in the exchange: seven digits show 0.1 as 0.1,
    // while ten would show 0.1000000015.
    float Set::*field;
};

constexpr Coefficient kCoefficients[] = {
    {KXWaermeUebergang::kOutsideDownwardEdit, &Set::outsideDownward},
    {KXWaermeUebergang::kInsideDownwardEdit, &Set::insideDownward},
    {KXWaermeUebergang::kOutsideUpwardEdit, &Set::outsideUpward},
    {KXWaermeUebergang::kInsideUpwardEdit, &Set::insideUpward},
    {KXWaermeUebergang::kOutsideHorizontalEdit, &Set::outsideHorizontal},
    {KXWaermeUebergang::kInsideHorizontalEdit, &Set::insideHorizontal},
};

// One range holds for the six coefficients, whichever direction or side they belong to.
const NumberRange kRange{Set::kLowest, Set::kHighest}; // W/(m²K)

// The labels of the grid.
constexpr int kDirectionLabel = 1014;
constexpr int kUpwardLabel = 1003;
constexpr int kHorizontalLabel = 1010;
constexpr int kDownwardLabel = 1009;
constexpr int kInsideLabel = 1011;
constexpr int kOutsideLabel = 1012;
constexpr int kUnitLabel = 1106;

} // namespace

KXWaermeUebergang::KXWaermeUebergang(QWidget* parent) : CDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("Konvektionskoeffizienten"));
    // Set here, before the dialog is shown, because setWindowFlags hides a window that is already
    // visible.
    setWindowFlags(windowFlags() | Qt::Tool);
}

const CTranslationModule& KXWaermeUebergang::Translations() const
{
    return ModuleTranslation();
}

void KXWaermeUebergang::BuildControls()
{
    auto* grid = new QGridLayout;
    AddGridLabel(*this, *grid, kDirectionLabel, {}, 0, 1, Qt::AlignCenter, 3);
    // The column order is upward, horizontal, downward. The two arrays of edits below must keep
    // it, since only the column index ties an edit to its heading.
    const int directions[] = {kUpwardLabel, kHorizontalLabel, kDownwardLabel};
    for (int column = 0; column < 3; ++column)
        AddGridLabel(*this, *grid, directions[column], {}, 1, column + 1, Qt::AlignCenter);
    AddGridLabel(*this, *grid, kInsideLabel, {}, 2, 0);
    AddGridLabel(*this, *grid, kOutsideLabel, {}, 3, 0);
    const int inside[] = {kInsideUpwardEdit, kInsideHorizontalEdit, kInsideDownwardEdit};
    const int outside[] = {kOutsideUpwardEdit, kOutsideHorizontalEdit, kOutsideDownwardEdit};
    // Inside and outside are created in pairs, so Qt's default tab order runs down each column
    // before it moves to the next: 1004, 1005, then 1006, 1008, then 1007, 1002.
    for (int column = 0; column < 3; ++column) {
        AddGridEdit(*this, *grid, m_edits, inside[column], 2, column + 1);
        AddGridEdit(*this, *grid, m_edits, outside[column], 3, column + 1);
    }
    AddGridLabel(*this, *grid, kUnitLabel, QStringLiteral("Alle Werte in m²K/W"), 4, 1, Qt::AlignLeft, 3);
    auto* buttons = new QHBoxLayout;
    connect(AddButton(*this, *buttons, kVdi6007Button, QStringLiteral("VDI 6007")), &QPushButton::clicked,
            this, [this] { OnVdi6007(); });
    connect(AddButton(*this, *buttons, kAshraeButton, QStringLiteral("ASHRAE")), &QPushButton::clicked, this,
            [this] { OnAshrae(); });
    AddOkCancel(*this, *buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(ScaledRound(11));
    layout->addLayout(buttons);
}

bool KXWaermeUebergang::OnInitDialog()
{
    const bool result = CDialog::OnInitDialog();
    const CTranslationModule& texts = Translations();
    const QString alpha = QString::fromUtf8("α");
    // The placeholder "%c" stays in the text that is looked up and is replaced by the letter
    // afterwards; replacing it first would look up a different text.
    const std::pair<int, QString> labels[] = {
        {kDirectionLabel, Tr("Richtung des Wärmestroms", texts)},
        {kUpwardLabel, Tr("Aufwärts", texts)},
        {kHorizontalLabel, Tr("Horizontal", texts)},
        {kDownwardLabel, Tr("Abwärts", texts)},
        {kInsideLabel, Tr("%c(innen)", texts).replace(QStringLiteral("%c"), alpha)},
        {kOutsideLabel, Tr("%c(außen)", texts).replace(QStringLiteral("%c"), alpha)},
        {kUnitLabel, Tr("Alle Werte in W/m²K", texts)},
    };
    for (const auto& [id, text] : labels)
        SetDlgItemTextChecked(this, id, text);
    UpdateData(false);
    return result;
}

void KXWaermeUebergang::DoDataExchange(DataExchange& exchange)
{
    // Enabled only on loading, when the member already holds what the edits are about to show. The
    // button of the preset in force is off, because pressing it would change nothing.
    if (exchange.IsLoading() && HasWindow()) {
        EnableDlgItem(this, kAshraeButton, !m_coefficients.IsAshraePreset());
        EnableDlgItem(this, kVdi6007Button, !m_coefficients.IsVdi6007Preset());
    }
    for (const Coefficient& coefficient : kCoefficients)
        exchange.Number(coefficient.edit, m_coefficients.*coefficient.field, kRange, kFloatShown);
}

void KXWaermeUebergang::OnVdi6007()
{
    // The flag chooses the preset: true sets "VDI 6007", false in OnAshrae sets "ASHRAE".
    m_coefficients.SetPreset(true);
    UpdateData(false);
}

void KXWaermeUebergang::OnAshrae()
{
    m_coefficients.SetPreset(false);
    UpdateData(false);
}
