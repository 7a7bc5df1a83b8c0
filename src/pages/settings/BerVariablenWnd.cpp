/*
 * Edits the project-wide calculation options: daylight saving, the switches that turn off loads
 * and thermal capacity, and the surface resistances used for the U-value correction. A load copies
 * the project's fields into members, the exchange moves them to and from the controls, and a save
 * ends in Store, which writes only after finding a difference. The table kSwitches ties a box to
 * its field, and its index is also that of m_switches. The resistances bypass this exchange and go
 * through their own dialog. Without a project record nothing is exchanged.
 */
#include "settings/BerVariablenWnd.h"

#include "settings/KXResolveUValueDlg.h"

#include "ControlIds.h"
#include "DataChanges.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "records/KXGebDaten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

/// A switch of the tab and the project's field it edits, in the order of the exchange.
struct Switch
{
    // The member pointer lets loading, comparing and storing run as loops over the table. A new
    // switch needs an entry here, room in m_switches and a place in the layout.
    int box;
    int KXGebDaten::*field;
    const char* text;
};

constexpr Switch kSwitches[] = {
    {BerVariablenWnd::kPeopleOffBox, &KXGebDaten::m_peopleOff, "Personenlasten deaktivieren"},
    {BerVariablenWnd::kLightingOffBox, &KXGebDaten::m_lightingOff, "Beleuchtung deaktivieren"},
    {BerVariablenWnd::kMachinesOffBox, &KXGebDaten::m_machinesOff, "Maschinen und Geräte deaktivieren"},
    {BerVariablenWnd::kInfiltrationOffBox, &KXGebDaten::m_infiltrationOff, "Infiltration deaktivieren"},
    {BerVariablenWnd::kMassFlowOffBox, &KXGebDaten::m_massFlowsOff, "Stoffdurchsatz deaktivieren"},
    {BerVariablenWnd::kCapacityOffBox, &KXGebDaten::m_thermalCapacityOff, "Kapazität deaktivieren"},
};

/// The load switches of the right column, top to bottom.
constexpr int kRightColumn[] = {BerVariablenWnd::kLightingOffBox, BerVariablenWnd::kMachinesOffBox,
                                BerVariablenWnd::kInfiltrationOffBox, BerVariablenWnd::kMassFlowOffBox,
                                BerVariablenWnd::kPeopleOffBox};

constexpr int kOffsetLimit = 12; // hours

constexpr HelpEntry kHelp[] = {
    {{1068}, "Projektweite Abschaltung der inneren Last durch Personen."},
    {{1069}, "Projektweite Abschaltung der inneren Last durch Beleuchtung."},
    {{1070}, "Projektweite Abschaltung der inneren Last durch Geräte und Maschinen."},
    {{1071}, "Projektweite Abschaltung der inneren Last durch Infiltration."},
    {{1072}, "Projektweite Abschaltung der inneren Last durch Stoffdurchsatz."},
    {{1220}, "Mit diesen Optionen können innere Lasten projektweit abgeschaltet werden."},
    {{1221, 1225},
     "Sommerzeitverschiebung: Die Zeitdifferenz zur Anzeige der gegenüber der Normalzeit verschobenen "
     "Sommerzeit."},
    {{1224}, "Wärmekapazitäten aller Raumbauteile abschalten."},
    {{1226}, "Bereinigung des U-Wertes von Wärmeübergangswiderständen"},
};

} // namespace

BerVariablenWnd::BerVariablenWnd(QWidget* parent) : KXZYTabPage(kTemplateId, parent)
{
    // Start values until OnInitDialog measures the rows.
    m_preferredWidth = 800;
    m_preferredHeight = 233;
}

const CTranslationModule& BerVariablenWnd::Translations() const
{
    return ModuleTranslation();
}

void BerVariablenWnd::BuildControls()
{
    auto* label = new QLabel(QStringLiteral("Verfahrensauswahl der Kühllastberechnung"), this);
    SetControlId(*label, kProcedureLabel);
    m_comboProcedure = new QComboBox(this);
    SetControlId(*m_comboProcedure, kProcedureCombo);
    // Qt emits activated when the user picks an entry, not when code selects one, so
    // SelectComboData during a load does not count as an edit. The same holds for clicked on the
    // boxes below.
    connect(m_comboProcedure, &QComboBox::activated, this, [this] { ::OnValueChanged(*this); });
    auto* loads = new QLabel(QStringLiteral("Globale Deaktivierung innerer Lasten"), this);
    SetControlId(*loads, kLoadsOffLabel);
    const auto check = [this](int id, const char* text) {
        auto* box = new QCheckBox(QString::fromUtf8(text), this);
        SetControlId(*box, id);
        connect(box, &QCheckBox::clicked, this, [this] { ::OnValueChanged(*this); });
    };
    check(kDaylightSavingBox, "Sommerzeit verwenden");
    auto* offset = new QLineEdit(this);
    SetControlId(*offset, kOffsetEdit);
    m_edits.Watch(offset);
    auto* uValues = new QPushButton(QStringLiteral("U-Wert Bereinigung"), this);
    SetControlId(*uValues, kUValueButton);
    connect(uValues, &QPushButton::clicked, this, [this] { OnUValueCorrection(); });
    for (const Switch& entry : kSwitches)
        check(entry.box, entry.text);
}

bool BerVariablenWnd::OnInitDialog()
{
    const bool result = KXZYTabPage::OnInitDialog();
    // The number beside a text is the stored value by which the entry is selected, so the entries
    // have to be in place before the UpdateData(false) below.
    FillComboEntries(
        m_comboProcedure,
        {{"ASHRAE 2013 - gewerbliche Kühllastberechnung", int(CalculationProcedure::HeatBalance)},
         {"VDI 2078 - Juni 2015", int(CalculationProcedure::Vdi2078)}},
        Translations());
    // Only the display is suppressed: the combo box still takes part in loading and saving. It is
    // hidden before the size is computed, because the height depends on its visibility.
    for (const int id : {kProcedureLabel, kProcedureCombo})
        ShowDlgItem(this, id, false);
    ShowHelpTexts(*this, kHelp, Translations());
    ComputePreferredSize();
    UpdateData(false);
    return result;
}

bool BerVariablenWnd::GetHelpText(int controlId, std::string& text) const
{
    return FindHelpText(kHelp, controlId, text, Translations());
}

void BerVariablenWnd::DoDataExchange(DataExchange& exchange)
{
    // Whichever node is selected, the tab works on the project's record.
    KXGebDaten* building = ProjectRecord();
    if (!building)
        return;
    if (exchange.IsLoading()) {
        m_daylightSaving = building->m_daylightSaving;
        m_offset = building->m_daylightSavingHours;
        for (std::size_t i = 0; i < std::size(kSwitches); ++i)
            m_switches[i] = building->*kSwitches[i].field;
        m_procedure = building->m_procedure;
        SelectComboData(m_comboProcedure, m_procedure);
        // The offset has a meaning only with daylight saving switched on, so its edit is enabled
        // from the value just loaded.
        if (HasWindow())
            EnableDlgItem(this, kOffsetEdit, m_daylightSaving != 0);
    }
    exchange.Check(kDaylightSavingBox, m_daylightSaving);
    // Accepts whole hours from -12 to 12.
    exchange.Integer(kOffsetEdit, m_offset, -kOffsetLimit, kOffsetLimit);
    for (std::size_t i = 0; i < std::size(kSwitches); ++i)
        exchange.Check(kSwitches[i].box, m_switches[i]);
    // Storing waits for the end of the exchange, when the members hold the new input; comparing
    // earlier would mix new and old values.
    if (exchange.IsSaving())
        exchange.Defer([this, building] { Store(*building); });
}

void BerVariablenWnd::Store(KXGebDaten& building)
{
    // The offset only shifts the hours shown: no recalculation.
    if (m_daylightSaving != building.m_daylightSaving || m_offset != building.m_daylightSavingHours) {
        // The daylight pair is handled apart from the rest because it is reported with false.
        // Changing the offset from 1 to 2 alone stores and reports it here, and the function then
        // leaves at the test of `changed`.
        building.m_daylightSaving = m_daylightSaving;
        building.m_daylightSavingHours = m_offset;
        // The record is written even without a node; only the report needs one.
        if (m_node)
            NotifyDataModified(m_node, this, false);
    }
    // A stored procedure that the selector does not offer stays as it is.
    const int procedure = SelectedComboData(m_comboProcedure, building.m_procedure);
    // Collects differences over the procedure and the switches, so that several changes lead to
    // one report and one recalculation.
    bool changed = procedure != building.m_procedure;
    for (std::size_t i = 0; i < std::size(kSwitches); ++i)
        changed = changed || m_switches[i] != building.*kSwitches[i].field;
    if (!changed)
        return;
    // Writes the whole set; switches that did not change receive the value they already have.
    for (std::size_t i = 0; i < std::size(kSwitches); ++i)
        building.*kSwitches[i].field = m_switches[i];
    building.m_procedure = procedure;
    if (m_node)
        NotifyDataModified(m_node, this, true);
}

void BerVariablenWnd::OnUValueCorrection()
{
    // Takes over pending input first, since the reload at the end would replace it with the stored
    // values. If the input is refused, the dialog does not open.
    if (!UpdateData(true))
        return;
    KXGebDaten* building = ProjectRecord();
    if (!building)
        return;
    KXResolveUValueDlg dialog(this);
    dialog.m_resistances = building->m_surfaceResistances;
    // The dialog edits its own member, so cancelling leaves the project as it was, and OK without
    // a difference triggers no recalculation.
    if (dialog.DoModal() == QDialog::Accepted && dialog.m_resistances != building->m_surfaceResistances) {
        building->m_surfaceResistances = dialog.m_resistances;
        if (m_node)
            NotifyDataModified(m_node, this, true);
    }
    UpdateData(false);
}

void BerVariablenWnd::ComputePreferredSize()
{
    const RowMeasures m = MeasureRows(*this, 3);
    const int c = ScaledDown(240);
    // isVisibleTo asks whether the selector would show if the tab did. isVisible would be false
    // while the tab itself is hidden, and the height would then come out wrong for a shown
    // selector.
    const bool selector = m_comboProcedure && m_comboProcedure->isVisibleTo(this);
    m_preferredWidth = 2 * (c + 2 * m.edit) + 23;
    // The taller column decides. With check rows of 20 and rows of 24, the right one needs 176 and
    // the left one 103, or 161 with the selector, so the result is 176.
    m_preferredHeight =
        std::max(6 * m.checkRow + 56, m.checkRow + 2 * m.row + 35 + (selector ? m.checkRow + m.row + 14 : 0));
}

void BerVariablenWnd::LayOut(int cx)
{
    const RowMeasures m = MeasureRows(*this, 3);
    const int c = ScaledDown(240);
    const int wide = c + m.edit + 4;
    int y = 7;
    // The hidden selector of the procedure leaves no gap.
    if (m_comboProcedure->isVisibleTo(this)) {
        MoveDlgItem(this, kProcedureLabel, 7, y, wide, m.checkRow);
        // y advances inside the call, so the combo box lands below its label and the next step
        // starts from the combo box.
        MoveDlgItem(this, kProcedureCombo, 7, y += m.checkRow + 4, wide, m.row);
        y += m.row + 7;
    }
    MoveDlgItem(this, kDaylightSavingBox, 7, y, c, m.row);
    MoveDlgItem(this, kOffsetEdit, 7 + c + 4, y, m.edit, m.row);
    MoveDlgItem(this, kUValueButton, 7, y += m.row + 7, wide, m.row);
    // y is not advanced here, as this is the last control of the left column.
    MoveDlgItem(this, kCapacityOffBox, 7, y + m.row + 7, wide, m.checkRow);
    // Only the start of the right column follows the width: with cx = 807 it begins at 407. The
    // controls keep their measured widths.
    const int right = 7 + int(0.5 * (cx - 7));
    y = 7;
    MoveDlgItem(this, kLoadsOffLabel, right, y, wide, m.checkRow);
    // The boxes are indented by 11 under their heading and narrowed by the same amount, so the
    // right edges stay aligned. The sequence comes from kRightColumn and is independent of the
    // exchange order in kSwitches.
    for (const int id : kRightColumn)
        MoveDlgItem(this, id, right + 11, y += m.checkRow + 7, wide - 11, m.checkRow);
    ComputePreferredSize();
}

void BerVariablenWnd::resizeEvent(QResizeEvent* event)
{
    KXZYTabPage::resizeEvent(event);
    if (HasWindow())
        LayOut(width());
}

void BerVariablenWnd::showEvent(QShowEvent* event)
{
    KXZYTabPage::showEvent(event);
    // Reloads from the project whenever the tab appears, so that changes made elsewhere in the
    // meantime are shown and not overwritten by old members at the next save.
    if (HasWindow())
        UpdateData(false);
}
