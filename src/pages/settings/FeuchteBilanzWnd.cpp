/*
 * Edits one humidity band, shown in percent and in grams per kilogram, for a room or for the whole
 * project. A load finds the settings that apply, keeps a pointer to them and copies their values
 * into members; a save fills the members from the controls and defers the storing. The settings
 * are written and the change reported when a value differs by more than a small tolerance. The box
 * for a room's own settings takes a longer route, because switching it can change which settings
 * apply.
 */
#include "settings/FeuchteBilanzWnd.h"

#include "CQnDocument.h"
#include "Checks.h"
#include "ControlIds.h"
#include "DataChanges.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "QnHost.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

// Shown value = stored value * scale: a stored 0.65 appears as 65 %, a stored 0.012 as 12 g/kg.
constexpr double kPercentPerFraction = 100.0; // % per fraction
constexpr double kGramsPerKg = 1000.0;        // g/kg per kg/kg
/// A limit counts as changed above this difference, in the record's units.
constexpr double kChangeTolerance = 0.0001;

// Entries are checked in the units shown, before they are converted, so the record's limits are
// scaled up here.
const NumberRange kRelativeRange{0.0, HumidityKonfigData::kHighestRelative* kPercentPerFraction}; // %
const NumberRange kAbsoluteRange{0.0, HumidityKonfigData::kHighestAbsolute* kGramsPerKg};         // g/kg

/// A row of the band: label, edit and the label's text, top to bottom.
struct BandRow
{
    int label;
    int edit;
    const char* text;
};

// Building, enabling and laying out walk this table, so its order is the order on screen. A
// further row also needs the row count in ComputePreferredSize raised.
constexpr BandRow kRows[] = {
    {1241, FeuchteBilanzWnd::kMaxRelativeEdit, "max. rel. Feuchtigkeit (%)"},
    {1242, FeuchteBilanzWnd::kMinRelativeEdit, "min. rel. Feuchtigkeit (%)"},
    {1245, FeuchteBilanzWnd::kMaxAbsoluteEdit, "max. abs. Feuchtigkeit (g/kg)"},
    {1247, FeuchteBilanzWnd::kMinAbsoluteEdit, "min. abs. Feuchtigkeit (g/kg)"},
};

constexpr HelpEntry kHelp[] = {
    {{1067}, "In diesem Raum projektunabhängige Einstellungen vornehmen."},
    {{1073}, "Die Ermittlung der Feuchtebilanz aktivieren."},
    {{1243, 1244}, "Die Grenze der zulässigen relativen Feuchtigkeit."},
    {{1246, 1248}, "Die Grenze der zulässigen absoluten Feuchtigkeit pro kg trockener Luft."},
};

bool Differs(double shown, double scale, double stored)
{
    return std::fabs(shown / scale - stored) > kChangeTolerance;
}

} // namespace

FeuchteBilanzWnd::FeuchteBilanzWnd(QWidget* parent) : KXZYTabPage(kTemplateId, parent)
{
    m_preferredWidth = 800;
    m_preferredHeight = 182;
}

const CTranslationModule& FeuchteBilanzWnd::Translations() const
{
    return ModuleTranslation();
}

void FeuchteBilanzWnd::BuildControls()
{
    auto* own = new QCheckBox(QStringLiteral("Raumspezifische Einstellungen"), this);
    SetControlId(*own, kOwnHumidityBox);
    // Qt emits clicked for the user's clicks but not for setChecked, so setting a box from code
    // starts no save.
    connect(own, &QCheckBox::clicked, this, [this] { OnOwnHumidity(); });
    auto* enabled = new QCheckBox(QStringLiteral("Feuchtebilanz aktivieren"), this);
    SetControlId(*enabled, kEnabledBox);
    connect(enabled, &QCheckBox::clicked, this, [this] { ::OnValueChanged(*this); });
    for (const BandRow& row : kRows) {
        SetControlId(*new QLabel(QString::fromUtf8(row.text), this), row.label);
        auto* edit = new QLineEdit(this);
        SetControlId(*edit, row.edit);
        m_edits.Watch(edit);
    }
}

bool FeuchteBilanzWnd::OnInitDialog()
{
    const bool result = KXZYTabPage::OnInitDialog();
    ShowHelpTexts(*this, kHelp, Translations());
    ComputePreferredSize();
    return result;
}

bool FeuchteBilanzWnd::GetHelpText(int controlId, std::string& text) const
{
    return FindHelpText(kHelp, controlId, text, Translations());
}

bool FeuchteBilanzWnd::IsRoom() const
{
    return dynamic_cast<const KXRaumDaten*>(m_node) != nullptr;
}

// Tries the node as a room, then as the project; any other node, or none, falls back to the
// project record of the open document. The result points into a record and is no copy, so whoever
// writes through it changes that record.
HumidityKonfigData* FeuchteBilanzWnd::GetHumidityKonfig() const
{
    // A room without its own settings shows the project's, which it cannot change.
    if (const auto* room = dynamic_cast<const KXRaumDaten*>(m_node))
        return const_cast<HumidityKonfigData*>(&room->GetHumidityKonfig());
    if (auto* building = dynamic_cast<KXGebDaten*>(m_node))
        return &building->m_humidityKonfig;
    const CQnDocument* document = QnHost::Instance().GetDocument();
    auto* building =
        document ? dynamic_cast<KXGebDaten*>(document->GetProjectElement().GetRecord(KX_BUILDING)) : nullptr;
    ReportUnintendedRoutine(building != nullptr);
    return building ? &building->m_humidityKonfig : nullptr;
}

void FeuchteBilanzWnd::DoDataExchange(DataExchange& exchange)
{
    if (exchange.IsLoading() && m_node) {
        // Resolved anew at each load, because a room's effective settings depend on its flag.
        // Store later writes through this same pointer, which therefore belongs to the values last
        // shown.
        m_pHumidity = GetHumidityKonfig();
        if (m_pHumidity) {
            m_bEnabled = m_pHumidity->enabled;
            m_dMaxRelPercent = m_pHumidity->maxRelativeHumidity * kPercentPerFraction;
            m_dMinRelPercent = m_pHumidity->minRelativeHumidity * kPercentPerFraction;
            m_dMaxAbsGPerKg = m_pHumidity->maxAbsoluteHumidity * kGramsPerKg;
            m_dMinAbsGPerKg = m_pHumidity->minAbsoluteHumidity * kGramsPerKg;
        }
        const auto* room = dynamic_cast<const KXRaumDaten*>(m_node);
        // Anything but a room has no such flag and loads 0; EnableControls treats it as owning its
        // settings regardless.
        m_bOwnHumidity = room ? room->m_ownHumidity : 0;
    }
    exchange.Check(kOwnHumidityBox, m_bOwnHumidity);
    exchange.Check(kEnabledBox, m_bEnabled);
    exchange.Number(kMaxRelativeEdit, m_dMaxRelPercent, kRelativeRange, kDoubleShown);
    exchange.Number(kMinRelativeEdit, m_dMinRelPercent, kRelativeRange, kDoubleShown);
    exchange.Number(kMaxAbsoluteEdit, m_dMaxAbsGPerKg, kAbsoluteRange, kDoubleShown);
    exchange.Number(kMinAbsoluteEdit, m_dMinAbsGPerKg, kAbsoluteRange, kDoubleShown);
    if (exchange.IsLoading())
        EnableControls();
    else
        exchange.Defer([this] {
            Store();
            EnableControls();
        });
}

void FeuchteBilanzWnd::Store()
{
    // Without settings found by a load there is nowhere to write, and the members hold nothing
    // worth keeping.
    if (!m_node || !m_pHumidity)
        return;
    // A minimum above its maximum raises the maximum.
    m_dMaxRelPercent = std::max(m_dMaxRelPercent, m_dMinRelPercent);
    // A minimum of 12 g/kg over a maximum of 10 stores 12 for both. This precedes the comparison
    // below, so the raised maximum counts as a change too.
    m_dMaxAbsGPerKg = std::max(m_dMaxAbsGPerKg, m_dMinAbsGPerKg);
    HumidityKonfigData& stored = *m_pHumidity;
    const bool changed = m_bEnabled != stored.enabled ||
                         Differs(m_dMinRelPercent, kPercentPerFraction, stored.minRelativeHumidity) ||
                         Differs(m_dMaxRelPercent, kPercentPerFraction, stored.maxRelativeHumidity) ||
                         Differs(m_dMinAbsGPerKg, kGramsPerKg, stored.minAbsoluteHumidity) ||
                         Differs(m_dMaxAbsGPerKg, kGramsPerKg, stored.maxAbsoluteHumidity);
    // The room's flag goes first: the report reloads the pages from the record.
    if (auto* room = dynamic_cast<KXRaumDaten*>(m_node); room && room->m_ownHumidity != m_bOwnHumidity)
        room->m_ownHumidity = m_bOwnHumidity;
    // A change of the room's flag alone ends here without a report; OnOwnHumidity sends that one.
    if (!changed)
        return;
    stored.enabled = m_bEnabled;
    stored.minRelativeHumidity = m_dMinRelPercent / kPercentPerFraction;
    stored.maxRelativeHumidity = m_dMaxRelPercent / kPercentPerFraction;
    stored.minAbsoluteHumidity = m_dMinAbsGPerKg / kGramsPerKg;
    stored.maxAbsoluteHumidity = m_dMaxAbsGPerKg / kGramsPerKg;
    // Sent after all five values are in place, so that a reload finds the complete band.
    NotifyDataModified(m_node, this, true);
}

// Compares the settings in effect before and after the click. Different values are reported with
// true, a switched flag over equal values with false, and a click that changes neither is not
// reported here.
void FeuchteBilanzWnd::OnOwnHumidity()
{
    const HumidityKonfigData* shown = GetHumidityKonfig();
    // With nothing to compare, the click is treated like that of an ordinary box.
    if (!m_node || !shown) {
        ::OnValueChanged(*this);
        return;
    }
    // A copy, because the save below may write into the very record that shown points to, and the
    // comparison would then find no difference.
    const HumidityKonfigData before = *shown;
    const auto* room = dynamic_cast<const KXRaumDaten*>(m_node);
    const int ownBefore = room ? room->m_ownHumidity : 0;
    // Returning before the reload keeps a rejected entry in its edit for the user to correct.
    if (!UpdateData(true))
        return;
    // The save still went to the settings shown before the click. This load looks them up under
    // the new flag and fills the controls with those that now apply.
    UpdateData(false);
    if (const HumidityKonfigData* now = GetHumidityKonfig(); now && *now != before)
        NotifyDataModified(m_node, this, true);
    else if (room && room->m_ownHumidity != ownBefore)
        NotifyDataModified(m_node, this, false); // the same results, but the switch is stored
}

void FeuchteBilanzWnd::EnableControls()
{
    if (!HasWindow() || !m_node)
        return;
    const bool room = IsRoom();
    // The project counts as owning its settings. A room without its own gets even the activation
    // box disabled, since it would otherwise edit the project's; the band further needs the
    // balance switched on.
    const bool own = !room || m_bOwnHumidity != 0;
    ShowDlgItem(this, kOwnHumidityBox, room);
    EnableDlgItem(this, kEnabledBox, own);
    for (const BandRow& row : kRows) {
        EnableDlgItem(this, row.edit, own && m_bEnabled != 0);
        EnableDlgItem(this, row.label, own && m_bEnabled != 0);
    }
}

// Has to add up the same rows and gaps as LayOut. The 18 is margin 7, gap 4 and margin 7; the 14
// is the top and bottom margin. With a check row of 20 and an edit row of 22, a room needs 14 + 27
// + 27 + 116 = 184, the project 157.
void FeuchteBilanzWnd::ComputePreferredSize()
{
    const RowMeasures m = MeasureRows(*this);
    const int label = 2 * ScaledDown(150);
    m_preferredWidth = label + m.edit + 18;
    m_preferredHeight = 14 + (IsRoom() ? m.checkRow + 7 : 0) + (m.checkRow + 7) + 4 * (m.row + 7);
}

void FeuchteBilanzWnd::LayOut(int cx)
{
    const RowMeasures m = MeasureRows(*this);
    const int label = 2 * ScaledDown(150);
    int y = 7;
    // For the project the row is left out altogether and the rows below move up.
    if (IsRoom()) {
        MoveDlgItem(this, kOwnHumidityBox, 7, y, cx - 14, m.checkRow);
        y += m.checkRow + 7;
    }
    MoveDlgItem(this, kEnabledBox, 7, y, cx - 14, m.checkRow);
    y += m.checkRow + 7;
    for (const BandRow& row : kRows) {
        MoveDlgItem(this, row.label, 7, y, label, m.row);
        MoveDlgItem(this, row.edit, 7 + label + 4, y, m.edit, m.row);
        y += m.row + 7;
    }
    // Measured again with the current node, because a room has one row more than the project.
    ComputePreferredSize();
}

void FeuchteBilanzWnd::resizeEvent(QResizeEvent* event)
{
    KXZYTabPage::resizeEvent(event);
    if (HasWindow() && m_node)
        LayOut(width());
}

void FeuchteBilanzWnd::showEvent(QShowEvent* event)
{
    KXZYTabPage::showEvent(event);
    // Reloads from the record, so that a tab brought back to the front shows what was changed
    // elsewhere in the meantime.
    if (HasWindow())
        UpdateData(false);
}
