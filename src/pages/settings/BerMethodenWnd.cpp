/*
 * Shows and edits the calculation method of the selected record, a room's or the project's.
 * Loading fetches the record into m_pKonfig and copies its values to the members that the controls
 * exchange; saving goes the other way and ends in StoreMethod. Limits take a separate path through
 * OnLimitLeft, since storing one requires knowing which of its two forms was edited. m_pKonfig
 * points into the record and is fetched anew with a load, because the room's own switch can change
 * which method applies. Handlers therefore save first, reload next and report the change last.
 */
#include "settings/BerMethodenWnd.h"

#include "settings/CGewichtsfaktorLufttempDlg.h"

#include "CProElement.h"
#include "ControlIds.h"
#include "DataChanges.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "TranslateWindow.h"
#include "Translation.h"
#include "profiles/COperatingTimeDlg.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

using Konfig = CalculationKonfigData;

/// What the tab writes into the form of a limit that the user did not give.
constexpr float kNotGiven = -1.0f;

/// A limit edit: its stored form, the other form of the same kind, and its range.
struct LimitField
{
    int edit;
    float Konfig::*given;
    float Konfig::*other;
    double maximum; ///< W or W/m²
};

/// By BerMethodenWnd::Limit, which is also the order of the exchange.
constexpr LimitField kLimitFields[] = {
    {BerMethodenWnd::kHeatingAbsoluteEdit, &Konfig::heatingLimit, &Konfig::heatingLimitSpecific, 5'000'000},
    {BerMethodenWnd::kCoolingAbsoluteEdit, &Konfig::coolingLimit, &Konfig::coolingLimitSpecific, 5'000'000},
    {BerMethodenWnd::kHeatingSpecificEdit, &Konfig::heatingLimitSpecific, &Konfig::heatingLimit, 500'000},
    {BerMethodenWnd::kCoolingSpecificEdit, &Konfig::coolingLimitSpecific, &Konfig::coolingLimit, 500'000},
};

constexpr int kWeightingMinimum = 30; // %
constexpr int kWeightingMaximum = 100;

// The ids repeat the control constants of the class as plain numbers, so a renumbered control has
// to be changed here too. Controls that belong together share a text: 1020, 1194 and 1195 are the
// weighting's button, caption and edit.
constexpr HelpEntry kHelp[] = {
    {{1020, 1194, 1195}, "Gewichtsfaktor der Lufttemperatur für die Berechnung der Operativen Temperatur."},
    {{1021, 1068}, "Zeitliches Betriebsprofil benutzen."},
    {{1067}, "In diesem Raum eine projektunabhängige Berechnungsmethode einstellen."},
    {{1112, 1196}, "Kühlleistungsgrenze absolut (pro Raum)"},
    {{1113, 1193}, "Kühlleistungsgrenze spezifisch (pro Raum)"},
    {{1114, 1198}, "Heizleistungsgrenze absolut (pro Raum)"},
    {{1115, 1197}, "Heizleistungsgrenze spezifisch (pro Raum)"},
    {{1186}, "Uneingeschränkte Lastberechnung."},
    {{1187}, "Freischwingende Temperatur ermitteln."},
    {{1188}, "Lastberechnung mit begrenzter Leistung."},
    {{1189}, "Kühlleistungsgrenze (pro Raum)"},
    {{1190}, "Heizleistungsgrenze (pro Raum)"},
    {{1191}, "Solltemperatur ist die Lufttemperatur als Berechnungsziel."},
    {{1192}, "Solltemperatur ist die operative Temperatur als Berechnungsziel."},
};

/// The shown absolute (W) and specific (W/m²) value of a limit from its stored forms.
std::pair<float, float> ShownLimit(float absolute, float specific, double area)
{
    // The absolute form wins if both are set, and a zero counts as given. 1000 W in a room of 20
    // m² shows as 1000 W and 50 W/m². Without a positive area the derived form shows as 0, which
    // also avoids a division by zero.
    if (absolute >= 0.0f)
        return {absolute, area > 0.0 ? float(absolute / area) : 0.0f};
    // The reverse case: 50 W/m² on 20 m² shows as 1000 W.
    if (specific >= 0.0f)
        return {area > 0.0 ? float(specific * area) : 0.0f, specific};
    // Both forms are negative, so no limit is given; the edits show 0, as kNotGiven lies outside
    // their range.
    return {0.0f, 0.0f};
}

} // namespace

BerMethodenWnd::BerMethodenWnd(QWidget* parent) : KXZYTabPage(kTemplateId, parent)
{
    // Start values that hold until OnInitDialog computes the size from the measured rows.
    m_preferredWidth = 800;
    m_preferredHeight = 139;
}

const CTranslationModule& BerMethodenWnd::Translations() const
{
    return ModuleTranslation();
}

void BerMethodenWnd::BuildControls()
{
    const auto label = [this](int id, const char* text) { SetControlId(*new QLabel(text, this), id); };
    const auto check = [this](int id, const char* text) {
        auto* box = new QCheckBox(text, this);
        SetControlId(*box, id);
        // Qt emits clicked for the user's action but not for setChecked, so filling the box from
        // the record does not come back here as an edit. The own-method box has its own handler
        // because it can switch the tab to another method record.
        connect(box, &QCheckBox::clicked, this,
                [this, id] { id == kOwnMethodBox ? OnOwnMethod() : OnValueChanged(); });
    };
    const auto radio = [this](QButtonGroup* group, int id, const char* text) {
        auto* button = new QRadioButton(text, this);
        SetControlId(*button, id);
        group->addButton(button);
        connect(button, &QRadioButton::clicked, this, [this] { OnValueChanged(); });
    };
    check(kOwnMethodBox, "Raumspezifische Einstellungen");
    // The radio buttons share the tab as their parent, and Qt would treat them as one exclusive
    // set. The two groups let the method and the target be chosen independently.
    m_methodGroup = new QButtonGroup(this);
    radio(m_methodGroup, kLoadRadio, "Lastberechnung");
    radio(m_methodGroup, kLimitedRadio, "Lastberechnung mit begrenzter Leistung");
    radio(m_methodGroup, kFreeFloatingRadio, "Freischwingende Temperatur ermitteln");
    label(kCoolingCaption, "Kühlleistungsgrenze");
    label(kHeatingCaption, "Heizleistungsgrenze");
    for (int limit = HeatingAbsolute; limit <= CoolingSpecific; ++limit) {
        auto* edit = new QLineEdit(this);
        SetControlId(*edit, kLimitFields[limit].edit);
        // The index is captured by value, so that the handler keeps the number of its own edit
        // after the loop has moved on.
        m_edits.Watch(edit, [this, limit] { OnLimitLeft(Limit(limit)); });
    }
    for (const int id : {kCoolingAbsoluteUnit, kHeatingAbsoluteUnit})
        label(id, "W");
    for (const int id : {kCoolingSpecificUnit, kHeatingSpecificUnit})
        label(id, "W/m²");
    m_targetGroup = new QButtonGroup(this);
    radio(m_targetGroup, kAirTargetRadio, "Lufttemperatur als Berechnungsziel");
    radio(m_targetGroup, kOperativeTargetRadio, "Operative Temperatur als Berechnungsziel");
    label(kWeightingCaption, "Gewichtsfaktor Lufttemperatur (%)");
    auto* weighting = new QLineEdit(this);
    SetControlId(*weighting, kWeightingEdit);
    m_edits.Watch(weighting);
    connect(MakeCatalogueButton(*this, kWeightingButton), &QToolButton::clicked, this,
            [this] { OnWeightingDialog(); });
    check(kOperatingProfileBox, "Zeitliches Betriebsprofil benutzen");
    connect(MakeCatalogueButton(*this, kOperatingProfileButton), &QToolButton::clicked, this,
            [this] { OnOperatingProfile(); });
}

bool BerMethodenWnd::OnInitDialog()
{
    const bool result = KXZYTabPage::OnInitDialog();
    SetDlgItemTextChecked(this, kWeightingCaption, Tr("Gewichtsfaktor Lufttemperatur (%)", Translations()));
    ShowHelpTexts(*this, kHelp, Translations());
    ComputePreferredSize();
    return result;
}

bool BerMethodenWnd::GetHelpText(int controlId, std::string& text) const
{
    return FindHelpText(kHelp, controlId, text, Translations());
}

// The records

bool BerMethodenWnd::IsRoom() const
{
    // A null m_node gives a null cast, so without a record the answer is false.
    return dynamic_cast<const KXRaumDaten*>(m_node) != nullptr;
}

CalculationKonfigData* BerMethodenWnd::GetKonfig() const
{
    // A room gives its own method or the project's, the levels between give the project's.
    if (auto* zone = dynamic_cast<KXZoneDaten*>(m_node))
        return &zone->GetCalculationKonfig();
    // With neither a zone nor the project selected, or with no node at all, the result is null;
    // callers test for it before they touch the method.
    if (auto* building = dynamic_cast<KXGebDaten*>(m_node))
        return &building->GetCalculationKonfig();
    return nullptr;
}

double BerMethodenWnd::FloorArea() const
{
    const auto* room = dynamic_cast<const KXRaumDaten*>(m_node);
    // Both the -1 here and the 0 of a room without element fail the test for a positive area in
    // ShownLimit, so the derived form shows as 0.
    if (!room)
        return -1.0;
    const Raum* element = room->GetRoomElement();
    return element ? element->GetFloorArea() : 0.0;
}

int BerMethodenWnd::GetUseOperatingProfile() const
{
    if (const auto* room = dynamic_cast<const KXRaumDaten*>(m_node))
        return room->GetUseOperatingProfile();
    // Records other than a room share the project's switch; without a project it reads as off.
    const KXGebDaten* building = ProjectRecord();
    return building ? building->m_useOperatingProfile : 0;
}

void BerMethodenWnd::SetUseOperatingProfile(int use)
{
    if (auto* room = dynamic_cast<KXRaumDaten*>(m_node))
        room->SetUseOperatingProfile(use);
    else if (KXGebDaten* building = ProjectRecord())
        building->m_useOperatingProfile = use;
}

operatingTime* BerMethodenWnd::GetOperatingProfile() const
{
    // The pointer leads into the record, which keeps ownership. Whoever wants to detect a change
    // has to copy the value beforehand, as a later edit shows through the same pointer.
    if (auto* room = dynamic_cast<KXRaumDaten*>(m_node))
        return &room->GetOperatingProfile();
    KXGebDaten* building = ProjectRecord();
    return building ? &building->m_operatingProfile : nullptr;
}

// The exchange

void BerMethodenWnd::LoadDisplayValues()
{
    const double area = FloorArea();
    const auto [heating, heatingSpecific] =
        ShownLimit(m_pKonfig->heatingLimit, m_pKonfig->heatingLimitSpecific, area);
    const auto [cooling, coolingSpecific] =
        ShownLimit(m_pKonfig->coolingLimit, m_pKonfig->coolingLimitSpecific, area);
    // The order must match the enum Limit: both absolute values first, then both specific ones.
    // kLimitFields, m_fonts and the exchange use the same index.
    m_limits = {heating, cooling, heatingSpecific, coolingSpecific};
    // Bold marks the form that is stored.
    for (int limit = HeatingAbsolute; limit <= CoolingSpecific; ++limit) {
        const LimitField& field = kLimitFields[limit];
        SetDlgItemFontWeight(this, m_fonts[std::size_t(limit)], field.edit,
                             m_pKonfig->*field.given > 0.0f ? QFont::Bold : QFont::Normal);
    }
}

void BerMethodenWnd::DoDataExchange(DataExchange& exchange)
{
    if (exchange.IsLoading() && m_node) {
        // Fetched at this point because a change of the node or of the room's own switch may put
        // another method in force. If there is none, the method's display members keep their
        // previous values.
        m_pKonfig = GetKonfig();
        const auto* room = dynamic_cast<const KXRaumDaten*>(m_node);
        m_bOwnMethod = room ? room->m_ownMethod : 0;
        m_bUseOperatingProfile = GetUseOperatingProfile();
        if (m_pKonfig) {
            m_nMethod = int(m_pKonfig->method);
            m_nTarget = int(m_pKonfig->target);
            m_nWeighting = m_pKonfig->airTemperatureWeight;
            LoadDisplayValues();
        }
        // On the levels above a room the absolute limit applies per room, and the unit says so; in
        // a room plain watts are enough.
        const QString perRoom = m_node && !IsRoom()
                                    ? Tr("@Watt pro Raum@W/Raum", Translations())
                                    : QString::fromStdString(Translations().TranslateUnits("W"));
        for (const int id : {kCoolingAbsoluteUnit, kHeatingAbsoluteUnit})
            SetDlgItemTextChecked(this, id, perRoom);
    }
    exchange.Check(kOwnMethodBox, m_bOwnMethod);
    exchange.Check(kOperatingProfileBox, m_bUseOperatingProfile);
    // The position in the list is the value of m_nMethod, not the control number: kLimitedRadio
    // stands second and gives 1, although its id 1188 is higher than that of kFreeFloatingRadio,
    // which gives 2.
    ExchangeRadios(exchange, {kLoadRadio, kLimitedRadio, kFreeFloatingRadio}, m_nMethod);
    ExchangeRadios(exchange, {kAirTargetRadio, kOperativeTargetRadio}, m_nTarget);
    for (int limit = HeatingAbsolute; limit <= CoolingSpecific; ++limit)
        exchange.Number(kLimitFields[limit].edit, m_limits[std::size_t(limit)],
                        {0.0, kLimitFields[limit].maximum}, kFloatShown);
    exchange.Integer(kWeightingEdit, m_nWeighting, kWeightingMinimum, kWeightingMaximum);
    // Loading can set the enabling at once. Saving defers its work to the end of the exchange, so
    // that StoreMethod compares a complete set of new values with the record.
    if (exchange.IsLoading())
        EnableControls();
    else
        exchange.Defer([this] {
            StoreMethod();
            EnableControls();
        });
}

void BerMethodenWnd::StoreMethod()
{
    // The pointer from an earlier load may still be set when the node is gone, so both are tested.
    if (!m_node || !m_pKonfig)
        return;
    // A negative index means that no radio button is selected; the stored choice then stays.
    const int method = m_nMethod >= 0 ? m_nMethod : int(m_pKonfig->method);
    const int target = m_nTarget >= 0 ? m_nTarget : int(m_pKonfig->target);
    // Compared before anything is written. m_pKonfig is still the method of the last load, so a
    // click on the own-method box first saves into the method that was shown, and the following
    // reload fetches the one now in force. The limits are left out here because OnLimitLeft stores
    // them.
    const bool changed = method != int(m_pKonfig->method) || target != int(m_pKonfig->target) ||
                         m_nWeighting != m_pKonfig->airTemperatureWeight ||
                         m_bUseOperatingProfile != GetUseOperatingProfile();
    if (changed) {
        m_pKonfig->method = Konfig::Method(method);
        m_pKonfig->target = Konfig::Target(target);
        m_pKonfig->airTemperatureWeight = m_nWeighting;
        SetUseOperatingProfile(m_bUseOperatingProfile);
    }
    // The room's own flag is reported by its box's handler.
    if (auto* room = dynamic_cast<KXRaumDaten*>(m_node); room && room->m_ownMethod != m_bOwnMethod)
        room->m_ownMethod = m_bOwnMethod;
    if (changed)
        NotifyDataModified(m_node, this, true);
}

// The leading colons select the free function. Without them the lookup would stop at this member,
// which takes no argument.
void BerMethodenWnd::OnValueChanged()
{
    ::OnValueChanged(*this);
}

void BerMethodenWnd::OnLimitLeft(Limit limit)
{
    // Read before UpdateData(true), which overwrites m_limits with the entered numbers.
    const float before = m_limits[std::size_t(limit)];
    if (!UpdateData(true) || !m_node || !m_pKonfig)
        return;
    const float entered = m_limits[std::size_t(limit)];
    // Leaving an edit untouched must not turn a derived value into the given one. With 50 W/m²
    // stored and 20 m² of floor, the absolute edit shows 1000; passing through it keeps the
    // specific form stored.
    if (entered == before)
        return;
    const LimitField& field = kLimitFields[limit];
    // If 1200 is entered there instead, the absolute form becomes 1200 and the specific one -1.
    // The reload below then shows 60 W/m² and moves the bold font to the absolute edit.
    m_pKonfig->*field.given = entered;
    m_pKonfig->*field.other = kNotGiven;
    UpdateData(false);
    NotifyDataModified(m_node, this, true);
}

void BerMethodenWnd::OnOwnMethod()
{
    // Without a record there is nothing to compare, so the click is handled like that of the other
    // boxes.
    if (!m_node || !m_pKonfig) {
        OnValueChanged();
        return;
    }
    // Copies, not pointers: the save and reload below can change the records and redirect
    // m_pKonfig, and the comparison needs the state before the click.
    const CalculationKonfigData method = *m_pKonfig;
    const int use = GetUseOperatingProfile();
    const operatingTime* profile = GetOperatingProfile();
    const operatingTime before = profile ? *profile : operatingTime();
    const auto* room = dynamic_cast<const KXRaumDaten*>(m_node);
    const int ownBefore = room ? room->m_ownMethod : 0;
    if (!UpdateData(true))
        return;
    // The save has stored the room's switch, so this reload shows the method that now applies and
    // sets m_pKonfig to it.
    UpdateData(false);
    const int useNow = GetUseOperatingProfile();
    const operatingTime* now = GetOperatingProfile();
    // Ticking the box while the room's method equals the project's changes no result and falls
    // through to the second case. Profiles are compared only while the switch for them is on,
    // since an unused one has no effect.
    if (!m_pKonfig || *m_pKonfig != method || useNow != use || (useNow && now && *now != before))
        NotifyDataModified(m_node, this, true);
    else if (room && room->m_ownMethod != ownBefore)
        NotifyDataModified(m_node, this, false); // the same results, but the switch is stored
}

void BerMethodenWnd::OnWeightingDialog()
{
    CGewichtsfaktorLufttempDlg dialog(this);
    dialog.m_factor = m_nWeighting;
    if (dialog.DoModal() != QDialog::Accepted || dialog.m_factor == m_nWeighting)
        return;
    // Fetched again after the modal dialog, so that the factor goes to the method now in force. It
    // is written straight to the record, and the reload brings it into the edit.
    m_pKonfig = GetKonfig();
    if (!m_pKonfig)
        return;
    m_pKonfig->airTemperatureWeight = dialog.m_factor;
    UpdateData(false);
    NotifyDataModified(m_node, this, true);
}

void BerMethodenWnd::OnOperatingProfile()
{
    const operatingTime* profile = GetOperatingProfile();
    if (!profile)
        return;
    // The editor works on the node itself and its result is not evaluated. Comparing this copy
    // with the profile afterwards tells whether anything changed; the profile is looked up again
    // instead of reusing the pointer from before the dialog.
    const operatingTime before = *profile;
    COperatingTimeDlg editor(this);
    editor.SetData(m_node);
    editor.Editor().SetProfileKind(ProfileKind::PlantOperation);
    editor.RunModal();
    if (const operatingTime* now = GetOperatingProfile(); now && *now != before)
        NotifyDataModified(m_node, this, true);
}

void BerMethodenWnd::resizeEvent(QResizeEvent* event)
{
    KXZYTabPage::resizeEvent(event);
    // The layout depends on the node, as a room has an additional row at the top; without one
    // there is nothing to place.
    if (HasWindow() && m_node)
        LayOut(width());
}

void BerMethodenWnd::showEvent(QShowEvent* event)
{
    KXZYTabPage::showEvent(event);
    // Another tab or the room's own switch may have changed the record meanwhile.
    if (HasWindow())
        UpdateData(false);
}
