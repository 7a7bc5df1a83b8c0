/*
 * Edits project-wide extras of the open document, three numbers and two switches, and opens the
 * dialog for the convection coefficients. A load copies the project record into members; a save
 * reads the controls within fixed ranges and defers a comparison that writes where something
 * differs. Written changes mark the document and the page as modified. The coefficients bypass
 * this exchange: they are edited on a copy and, once accepted and different, request a
 * recalculation at once.
 */
#include "settings/KXKonfigPage.h"

#include "settings/KXWaermeUebergang.h"
#include "settings/SettingsFields.h"

#include "CQnDocument.h"
#include "ControlIds.h"
#include "DataChanges.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "QnHost.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"
#include "records/KXGebDaten.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kMaximumTransparency = 50; // %
constexpr int kMinimumSteps = 1;
// At the upper end one step lasts a minute, at the lower end a whole hour.
constexpr int kMaximumSteps = 60;
// The label of the precision edit spells out this limit, so the two have to change together.
constexpr int kMaximumDecimals = 4;

/// The edits of the page with their labels, top to bottom.
struct EditRow
{
    int id;
    const char* label;
};

constexpr EditRow kEditRows[] = {
    {KXKonfigPage::kTransparencyEdit, "Dialog Transparenz (%)"},
    {KXKonfigPage::kShadingStepsEdit, "Verschattungsermittlung: Anzahl Berechnungsschritte pro Stunde"},
    {KXKonfigPage::kPrecisionEdit, "Rechengenauigkeit (Nks 0...4)"},
};

void MarkProjectModified()
{
    if (CQnDocument* document = QnHost::Instance().GetDocument())
        document->SetModified();
}

} // namespace

KXKonfigPage::KXKonfigPage() : CTevformView(kTemplateId)
{
    setWindowTitle(QStringLiteral("Kühllast dynamisch"));
    // Runs in the constructor body, when m_edits already exists to watch the edits. A virtual call
    // from a constructor reaches this class's version, not that of a derived class.
    BuildControls();
}

KXKonfigPage::~KXKonfigPage() = default;

const CTranslationModule& KXKonfigPage::Translations() const
{
    return ModuleTranslation();
}

void KXKonfigPage::BuildControls()
{
    auto* group = new QGroupBox(QStringLiteral("Zusatzdaten"), this);
    auto* form = new QFormLayout;
    for (const EditRow& row : kEditRows) {
        auto* edit = new QLineEdit(group);
        SetControlId(*edit, row.id);
        edit->setMaximumWidth(ScaledRound(60));
        m_edits.Watch(edit);
        form->addRow(new QLabel(QString::fromUtf8(row.label), group), edit);
    }
    for (const auto& [id, text] : {std::pair{kTooltipsBox, "Tooltips"},
                                   std::pair{kStandardFacesBox, "Standardflächen automatisch erzeugen"}}) {
        auto* box = new QCheckBox(QString::fromUtf8(text), group);
        SetControlId(*box, id);
        // Reacts to clicked, which Qt does not emit for setChecked, so filling the box from the
        // record cannot start a save.
        connect(box, &QCheckBox::clicked, this, [this] { ::OnValueChanged(*this); });
        form->addRow(box);
    }
    auto* coefficients = new QPushButton(QStringLiteral("Konvektionskoeffizienten"), group);
    SetControlId(*coefficients, kCoefficientsButton);
    connect(coefficients, &QPushButton::clicked, this, [this] { OnConvectionCoefficients(); });
    form->addRow(coefficients);
    group->setLayout(form);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addStretch(1);
}

void KXKonfigPage::OnInitialUpdate()
{
    CTevformView::OnInitialUpdate();
    // The template number sits in the upper 16 bits; the lower ones stay 0 because the help
    // belongs to the page and not to one control.
    SetHelpId(*this, kTemplateId * 65536);
    if (QWidget* title = GetDlgItem(kTitle)) {
        QFont bold(QStringLiteral("Arial"));
        bold.setPixelSize(21);
        bold.setWeight(QFont::Bold);
        title->setFont(bold);
        SetDlgItemTextChecked(this, kTitle, Tr("ASHRAE Kühllast", Translations()));
    }
}

void KXKonfigPage::DoDataExchange(DataExchange& exchange)
{
    KXGebDaten* building = ProjectRecord();
    // Without a project record nothing moves in either direction, and the members keep their
    // values.
    if (!building)
        return;
    if (exchange.IsLoading()) {
        m_transparency = building->m_dialogTransparency;
        m_shadingSteps = building->m_shadingStepsPerHour;
        m_precision = building->m_precision;
        m_tooltips = building->m_tooltips;
        m_standardFaces = building->m_createStandardFaces;
    }
    // The same five calls serve both directions: on a load they show the members just filled, on a
    // save they read the controls back into them.
    exchange.Integer(kTransparencyEdit, m_transparency, 0, kMaximumTransparency);
    exchange.Integer(kShadingStepsEdit, m_shadingSteps, kMinimumSteps, kMaximumSteps);
    exchange.Integer(kPrecisionEdit, m_precision, 0, kMaximumDecimals);
    exchange.Check(kTooltipsBox, m_tooltips);
    exchange.Check(kStandardFacesBox, m_standardFaces);
    // The lambda keeps a pointer to the record found at the start of this exchange, so that record
    // has to outlive the deferred call.
    if (exchange.IsSaving())
        exchange.Defer([this, building] { Store(*building); });
}

// Compares before it writes, so that leaving an edit without changing it does not mark the project
// as modified. Going from 4 to 6 steps takes the first branch alone, ticking the tooltips the
// second alone.
void KXKonfigPage::Store(KXGebDaten& building)
{
    // New steps give new shading series; the precision, like the rest, needs no recalculation.
    if (m_shadingSteps != building.m_shadingStepsPerHour) {
        building.m_shadingStepsPerHour = m_shadingSteps;
        MarkProjectModified();
        m_modified = true;
    }
    // One difference is enough to write all four; the equal ones just receive the value they
    // already have.
    if (m_transparency != building.m_dialogTransparency || m_tooltips != building.m_tooltips ||
        m_standardFaces != building.m_createStandardFaces || m_precision != building.m_precision) {
        building.m_dialogTransparency = m_transparency;
        building.m_tooltips = m_tooltips;
        building.m_createStandardFaces = m_standardFaces;
        building.m_precision = m_precision;
        MarkProjectModified();
        m_modified = true;
    }
}

bool KXKonfigPage::OnApply()
{
    // Applying is a plain save, so a failed check comes back to the caller as false.
    return UpdateData(true);
}

void KXKonfigPage::OnConvectionCoefficients()
{
    KXGebDaten* building = ProjectRecord();
    if (!building)
        return;
    KXWaermeUebergang dialog(this);
    // The dialog works on a copy, so cancelling needs no undo in the record.
    dialog.m_coefficients = building->m_convectionCoefficients;
    // Accepting without a change ends here too, which spares the project a needless recalculation.
    if (dialog.DoModal() != QDialog::Accepted || dialog.m_coefficients == building->m_convectionCoefficients)
        return;
    // The new coefficients go into the record before the recalculation is requested, since it
    // would otherwise be asked for while the record still holds the old ones.
    building->m_convectionCoefficients = dialog.m_coefficients;
    // Named, so that it lives to the end of the method and spans the update below; an unnamed
    // temporary would be gone at once.
    const WaitCursor wait;
    if (CQnDocument* document = QnHost::Instance().GetDocument()) {
        document->SetModified();
        document->RequestRecalculation();
        document->Update();
    }
    m_modified = true;
}
