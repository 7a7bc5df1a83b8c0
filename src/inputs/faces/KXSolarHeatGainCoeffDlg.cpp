/*
 * Builds the glazing dialog's controls in code and moves values between m_shgc and the edits.
 * BuildControls creates the widgets under fixed control numbers, which the later texts and data
 * exchange rely on to find them. On loading, DoDataExchange derives whole percentages from the
 * curve into m_values and keeps a copy in m_shown; on saving, a deferred step compares the two and
 * rebuilds the curve only if they differ. OnSelectGlazing saves the edits, lets the user pick a
 * catalogue entry and loads the result again, which also renews the copy.
 */
#include "faces/KXSolarHeatGainCoeffDlg.h"

#include "catalogues/CataloguePickers.h"
#include "catalogues/ExtData.h"
#include "records/KXGebDaten.h"

#include "CQnDocument.h"
#include "Checks.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "QnHost.h"
#include "Rounding.h"
#include "TranslateWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMinPercent = 0;
// Also the value shown when the curve gives nothing usable.
constexpr int kMaxPercent = 100;
constexpr const char* kTitle = "@Solar Heat Gain Coefficient@Gesamtenergiedurchlassgrad";
constexpr const char* kCatalogue = "SHGC.cld";

/// The labels of the seven values: the template's text and the one set at start.
struct ValueLabel
{
    int id;
    const char* templateText;
    const char* text;
};
// The first six entries must stay in the order of kAngleEdits and the diffuse one must follow
// them, because BuildControls pairs labels and edits by index. Another order would put a label
// beside the wrong edit.
constexpr ValueLabel kValueLabels[] = {
    {1175, "SHGC(0°)", "@SHGC@g-Wert (0°)"},         {1176, "SHGC(40°)", "@SHGC@g-Wert (40°)"},
    {1177, "SHGC(50°)", "@SHGC@g-Wert (50°)"},       {1170, "SHGC(60°)", "@SHGC@g-Wert (60°)"},
    {1171, "SHGC(70°)", "@SHGC@g-Wert (70°)"},       {1172, "SHGC(80°)", "@SHGC@g-Wert (80°)"},
    {1173, "SHGC(Diffus)", "@SHGC@g-Wert (diffus)"},
};

// The template's measures, in dialog units of 8-point "MS Shell Dlg": a quarter of the mean
// character width across, an eighth of the line height down.
constexpr int kMargin = 7;
constexpr int kRowGap = 2;      ///< 16 between rows of 14
constexpr int kValueWidth = 34; ///< the value edits
constexpr int kNameWidth = 122; ///< the name edit

// Multiplies before dividing to limit the loss of integer division: with a mean width of 6 pixels,
// 34 units give 204 / 4 = 51, whereas 34 / 4 first would give 48.
int Across(const QWidget& dialog, int units)
{
    return dialog.fontMetrics().averageCharWidth() * units / 4;
}

int Down(const QWidget& dialog, int units)
{
    return dialog.fontMetrics().height() * units / 8;
}

QLabel* AddLabel(QWidget& dialog, QGridLayout& layout, int id, const char* text, int row)
{
    auto* label = new QLabel(text, &dialog);
    SetControlId(*label, id);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout.addWidget(label, row, 0);
    return label;
}

// The percent sign is a label of its own in column 2, so the edit's text stays a plain integer for
// the exchange.
QLineEdit* AddValueEdit(QWidget& dialog, QGridLayout& layout, int id, int row)
{
    auto* edit = new QLineEdit(&dialog);
    SetControlId(*edit, id);
    edit->setFixedWidth(Across(dialog, kValueWidth));
    edit->setAlignment(Qt::AlignRight);
    layout.addWidget(edit, row, 1);
    layout.addWidget(new QLabel("%", &dialog), row, 2);
    return edit;
}

} // namespace

KXSolarHeatGainCoeffDlg::KXSolarHeatGainCoeffDlg(QWidget* parent) : CDialog(kTemplateId, parent)
{
    setWindowTitle("Solar Heat Gain Coefficient");
}

const CTranslationModule& KXSolarHeatGainCoeffDlg::Translations() const
{
    return ModuleTranslation();
}

void KXSolarHeatGainCoeffDlg::BuildControls()
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(Across(*this, kMargin / 2));
    grid->setVerticalSpacing(Down(*this, kRowGap));
    AddLabel(*this, *grid, kNameLabel, "Verglasung", 0);
    auto* name = new QLineEdit(this);
    SetControlId(*name, kNameEdit);
    name->setMinimumWidth(Across(*this, kNameWidth));
    // Spans the columns of the value edits and their percent signs, so a long name does not push
    // the signs away from the edits.
    grid->addWidget(name, 0, 1, 1, 2);
    for (std::size_t i = 0; i < kAngleEdits.size(); ++i) {
        AddLabel(*this, *grid, kValueLabels[i].id, kValueLabels[i].templateText, int(i) + 1);
        m_valueEdits[i] = AddValueEdit(*this, *grid, kAngleEdits[i], int(i) + 1);
    }
    // Index 6, the entry right after the six angles.
    const ValueLabel& diffuse = kValueLabels[kAngleEdits.size()];
    AddLabel(*this, *grid, diffuse.id, diffuse.templateText, int(kAngleEdits.size()) + 1);
    m_diffuseEdit = AddValueEdit(*this, *grid, kDiffuseEdit, int(kAngleEdits.size()) + 1);
    // The empty fourth column takes up spare width and keeps the value edits next to their labels.
    grid->setColumnStretch(3, 1);

    auto* select = new QPushButton("Auswahl...", this);
    SetControlId(*select, kSelectButton);
    // Qt makes an auto-default button the default one while it has the focus. Switching this off
    // here and for Cancel leaves OK as the default.
    select->setAutoDefault(false);
    connect(select, &QPushButton::clicked, this, [this] { OnSelectGlazing(); });
    auto* ok = new QPushButton("OK", this);
    SetControlId(*ok, kOkButton);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    auto* cancel = new QPushButton("Abbrechen", this);
    SetControlId(*cancel, kCancelButton);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(select);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    const int margin = Across(*this, kMargin);
    layout->setContentsMargins(margin, Down(*this, kMargin), margin, Down(*this, kMargin));
    layout->addLayout(grid);
    layout->addSpacing(Down(*this, kMargin));
    layout->addLayout(buttons);
    // The window follows the layout's size hint and cannot be resized by hand. The wider name edit
    // set in DoDataExchange enlarges the dialog through this constraint.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    for (QLineEdit* edit : m_valueEdits)
        m_editEnding.Watch(edit);
    m_editEnding.Watch(m_diffuseEdit);
    m_editEnding.MoveFocusWith([](bool) {}); // Enter and Escape leave the focus in the edit
}

bool KXSolarHeatGainCoeffDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    GetDlgItem(kOkButton)->show();
    setWindowTitle(Tr(kTitle, Translations()));
    SetTexts();
    SetHelpIds(*this, kTemplateId);
    ApplyWindowStyle();
    SetDialogIcons(this);
    return true;
}

// Replaces the template texts that BuildControls gave the seven labels, so it needs the controls
// to exist.
void KXSolarHeatGainCoeffDlg::SetTexts()
{
    for (const ValueLabel& label : kValueLabels)
        SetDlgItemTextChecked(this, label.id, Tr(label.text, Translations()));
}

/// A tool window while the project docks its tool dialogs, a plain dialog otherwise.
void KXSolarHeatGainCoeffDlg::ApplyWindowStyle()
{
    const CQnDocument* document = QnHost::Instance().GetDocument();
    const KXGebDaten* building = document ? KXGebDaten::Of(*document) : nullptr;
    ReportNullPointer(building);
    const bool tool = building && building->m_dialogsDocked != 0;
    // Replaces only the window type bits and keeps the other flags. Qt hides a visible window when
    // its flags change, so a call on a dialog already on screen would need a show() afterwards.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | (tool ? Qt::Tool : Qt::Dialog));
}

int KXSolarHeatGainCoeffDlg::ShownValue(const SHGCCurve& curve, int angle)
{
    double value = kMaxPercent;
    // A single point counts for every angle; the curve is evaluated at the angle only from two
    // points up.
    if (curve.getSize() >= 2)
        value = curve.GetY(angle, true);
    else if (curve.getSize() == 1)
        value = curve.GetAtYArray(0);
    // Rounding comes before the range check, so 100.4 still counts as 100. A negative result such
    // as -3 shows 100, not 0.
    value = RoundToDecimals(value, 0);
    return value >= kMinPercent && value <= kMaxPercent ? int(value) : kMaxPercent;
}

void KXSolarHeatGainCoeffDlg::DoDataExchange(DataExchange& exchange)
{
    if (exchange.IsLoading()) {
        for (std::size_t i = 0; i < kAngles.size(); ++i)
            m_values[i] = ShownValue(m_shgc.shgcCurve, kAngles[i]);
        // Remembers the rounded values as they go into the edits; the deferred step below measures
        // changes against them.
        m_shown = m_values;
    }
    // Has to precede the width calculation, which measures the text that this call puts into the
    // edit.
    exchange.Text(kNameEdit, m_shgc.name);
    // The glazing's name in full: the dialog grows with it.
    if (auto* name = FindControlAs<QLineEdit>(*this, kNameEdit); name && exchange.IsLoading())
        name->setMinimumWidth(
            std::max(Across(*this, kNameWidth), name->fontMetrics().horizontalAdvance(name->text()) +
                                                    4 * name->fontMetrics().averageCharWidth()));
    for (std::size_t i = 0; i < kAngles.size(); ++i)
        exchange.Integer(kAngleEdits[i], m_values[i], kMinPercent, kMaxPercent);
    // Bound directly to the stored optics, so a changed diffuse value does not cause the curve to
    // be rebuilt.
    exchange.Integer(kDiffuseEdit, m_shgc.shgcDiffuse, kMinPercent, kMaxPercent);
    if (!exchange.IsSaving())
        return;
    // After the values were stored: the curve becomes the six points only where one was changed.
    exchange.Defer([this] {
        // Protects a finer curve from rounding: a stored 62.4 appears as 62 and stays 62.4 if
        // nothing is edited. One changed value rewrites all six points, and the 62.4 then becomes
        // 62.
        if (m_values == m_shown)
            return;
        m_shgc.shgcCurve.reset();
        for (std::size_t i = 0; i < kAngles.size(); ++i)
            m_shgc.shgcCurve.Add(kAngles[i], m_values[i]);
        m_shown = m_values;
    });
}

void KXSolarHeatGainCoeffDlg::OnSelectGlazing()
{
    // Typed values must reach m_shgc first, because the load at the end refills the edits from it
    // and would discard them. Invalid input stops here.
    if (!UpdateData(true))
        return;
    DATA_CONTAINER catalogue;
    if (catalogue.LoadFromFile(kCatalogue))
        PickWindowSHGC(catalogue, this, Tr(kTitle, Translations()).toStdString(), m_shgc);
    else
        ReportUnintendedRoutine(false);
    // Also sets m_shown from the picked curve. Otherwise the next save would see a difference and
    // replace that curve by six rounded points.
    UpdateData(false);
}
