/*
 * Edits the project-wide settings of solar radiation and stores them in the building record. Each
 * exchange first reads the record into m_values; loading shows these values, while saving collects
 * the controls into them and writes back if something differs. The catalogue buttons take another
 * path: they save the controls, let a picker change the record directly and load again. InitPage
 * prepares the combo boxes and the diagnostic controls before it loads, because selecting a stored
 * number needs the entries to be there.
 */
#include "settings/SolConfigTab.h"

#include "ControlIds.h"
#include "DataChanges.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "TranslateWindow.h"
#include "catalogues/CatalogueFiles.h"
#include "catalogues/CataloguePickers.h"
#include "catalogues/ExtData.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <cfloat>

namespace {

// For the ground reflectance, which is stored as a fraction; the two global shares are whole
// percentages from 0 to 100.
const NumberRange kFractionRange{0.0, 1.0};
// No upper limit but the largest float.
const NumberRange kIrradianceRange{0.0, FLT_MAX}; // W/m²
constexpr int kMinimumSteps = 1;
// Per hour, so 60 means one step a minute.
constexpr int kMaximumSteps = 60;
constexpr int kMaximumPercent = 100;

/// The instants whose steps are averaged, so that their number matters.
bool IsAveraging(int instant)
{
    // The other two modes calculate a single instant, for example 12:00 or 11:30 for the result of
    // 12:00, and have no use for a number of steps.
    return instant == int(SolarTimeMode::MeanOfHourBefore) ||
           instant == int(SolarTimeMode::MeanAroundHourEnd);
}

constexpr const char* kInstantHelp = "Auswahl des Berechnungszeitpunktes für die solare Strahlung.";
constexpr const char* kInstantHelpLines[] = {
    "Mögliche Optionen:",
    "Berechnung zur vollen Stunde (Ergebnis für 12Uhr wird um 12Uhr berechnet)",
    "Berechnung Mitte der vergangenen Stunde (Ergebnis für 12Uhr wird um 11:30Uhr berechnet)",
    "Durchschnitt der vergangenen Stunde (Ergebnis für 12Uhr ist der Durchschnitt der berechneten Schritte "
    "von 11 bis 12Uhr)",
    "Durchschnitt um die aktuelle Stunde herum (Ergebnis für 12Uhr ist der Durchschnitt der berechneten "
    "Schritte von 11:30Uhr bis 12:30Uhr)",
};

// The control numbers are written out and must match those of the tab. The label and combo box of
// the instant are absent, as GetHelpText answers for them before it looks here.
constexpr HelpEntry kHelp[] = {
    {{1067}, "Projektweite Abschaltung der solaren Strahlung."},
    {{1101, 1217, 1527}, "Reflexionsfaktor der Gebäudeumgebung für kurzwellige Strahlung."},
    {{1102, 1220}, "Anzahl der Berechnungsschritte für die solare Strahlung."},
    {{1218, 1219, 1528}, "Projektweite Verwendung einer inneren Verschattung."},
    {{1222, 1223, 1529},
     "Projektweite Verwendung eines Konvektivfaktors für in Räume eintretende solare Strahlung."},
    {{1229, 1238}, "Auswahl des Berechnungsmodells für solare Strahlung."},
    {{1233, 1234, 1237}, "Innere Verschattung wird erst ab dieser bestimmten solaren Leistung angewendet."},
};

/// The instant's help: its first line and the options, each part translated, one per line.
std::string InstantHelpText(const CTranslationModule& translations)
{
    std::string text = Tr(kInstantHelp, translations).toStdString();
    // The line break goes in front, so the text ends without one: six lines in all, the first
    // sentence and five from the table.
    for (const char* line : kInstantHelpLines)
        text += "\n" + Tr(line, translations).toStdString();
    return text;
}

} // namespace

SolConfigTab::SolConfigTab(QWidget* parent) : KXZYTabPage(kTemplateId, parent)
{
    m_preferredWidth = 700;
    m_preferredHeight = 233;
}

const CTranslationModule& SolConfigTab::Translations() const
{
    return ModuleTranslation();
}

void SolConfigTab::BuildControls()
{
    // The controls get no position here; LayOut is called for that once the page is set up and
    // whenever its size changes. The tab owns them as their parent.
    const auto label = [this](int id, const char* text) {
        SetControlId(*new QLabel(QString::fromUtf8(text), this), id);
    };
    const auto check = [this](int id, const char* text) {
        auto* box = new QCheckBox(QString::fromUtf8(text), this);
        SetControlId(*box, id);
        // `clicked` comes from the user and not from setChecked, so loading the page does not
        // store it again. The combo boxes use `activated` for the same reason.
        connect(box, &QCheckBox::clicked, this, [this] { ::OnValueChanged(*this); });
    };
    const auto combo = [this](int id) {
        auto* box = new QComboBox(this);
        SetControlId(*box, id);
        connect(box, &QComboBox::activated, this, [this] { ::OnValueChanged(*this); });
        return box;
    };
    const auto edit = [this](int id) {
        auto* field = new QLineEdit(this);
        SetControlId(*field, id);
        m_edits.Watch(field);
    };
    label(kInstantLabel, "Berechnungskonfiguration der solaren Strahlung");
    // Kept as a member because the exchange and FillCombos work on the box itself and not by
    // number.
    m_comboInstant = combo(kInstantCombo);
    label(kStepsLabel, "Berechnungsschritte der Strahlung");
    edit(kStepsEdit);
    label(kModelLabel, "Solares Berechnungsmodell nach");
    m_comboModel = combo(kModelCombo);
    label(kReflectanceLabel, "Reflexionskoeffizient ρg (Umgebung, außen)");
    edit(kReflectanceEdit);
    connect(MakeCatalogueButton(*this, kReflectanceButton), &QToolButton::clicked, this,
            [this] { OnPickGroundReflectance(); });
    check(kConvectiveBox, "globalen a(konv) verwenden (%)");
    edit(kConvectiveEdit);
    connect(MakeCatalogueButton(*this, kConvectiveButton), &QToolButton::clicked, this,
            [this] { OnPickConvectiveFraction(); });
    check(kIacBox, "globalen IAC verwenden (%)");
    edit(kIacEdit);
    connect(MakeCatalogueButton(*this, kIacButton), &QToolButton::clicked, this,
            [this] { OnPickInteriorAttenuation(); });
    check(kIacThresholdBox, "Interne Verschattung (IAC) anwenden ab");
    edit(kIacThresholdEdit);
    label(kIacThresholdUnit, "W/m²");
    check(kEacThresholdBox, "Externe Verschattung (EAC) anwenden ab");
    edit(kEacThresholdEdit);
    label(kEacThresholdUnit, "W/m²");
    check(kSolarOffBox, "Solare Strahlung deaktivieren");
}

bool SolConfigTab::OnInitDialog()
{
    const bool result = KXZYTabPage::OnInitDialog();
    // These three are hidden but still exist, and DoDataExchange goes on exchanging the box and
    // the edit.
    for (const int id : {kEacThresholdBox, kEacThresholdEdit, kEacThresholdUnit})
        ShowDlgItem(this, id, false);
    ShowHelpTexts(*this, kHelp, Translations());
    const QString instant = QString::fromStdString(InstantHelpText(Translations()));
    // Both get the long text that InstantHelpText puts together, which does not fit the table's
    // one text per entry.
    for (const int id : {kInstantLabel, kInstantCombo})
        GetDlgItem(id)->setToolTip(instant);
    FillCombos();
    return result;
}

void SolConfigTab::InitPage()
{
    KXZYTabPage::InitPage();
    const auto* building = dynamic_cast<const KXGebDaten*>(m_node);
    const auto* room = dynamic_cast<const KXRaumDaten*>(m_node);
    // The page can stand on a building or a room, and the flag comes from whichever it is; with
    // any other node both casts are null and the flag is false.
    m_diagnostic = (building && building->m_diagnostic) || (room && room->m_diagnostic);
    for (const int id : {kInstantLabel, kInstantCombo, kStepsLabel, kStepsEdit})
        ShowDlgItem(this, id, m_diagnostic);
    // Has to come before UpdateData, which selects entries by their stored number and would find
    // none in an empty box. The layout follows last, when it is settled which controls are
    // visible.
    FillCombos();
    UpdateData(false);
    LayOut(width());
}

void SolConfigTab::FillCombos()
{
    // The boxes are missing until BuildControls has run; there is nothing to fill then.
    if (!m_comboModel || !m_comboInstant)
        return;
    // Each entry carries the number that is stored, so the order shown can change without touching
    // saved projects. The first entry is the one selected when the box was empty before.
    FillComboEntries(
        m_comboModel,
        {{"ASHRAE 2013", int(SolarModel::Ashrae2013Tau)}, {"ASHRAE 2005", int(SolarModel::Ashrae2005)}},
        Translations());
    FillComboEntries(m_comboInstant,
                     {{"Berechnung zur vollen Stunde", int(SolarTimeMode::AtHourEnd)},
                      {"Berechnung Mitte der vergangenen Stunde", int(SolarTimeMode::HalfHourBefore)},
                      {"Durchschnitt der vergangenen Stunde", int(SolarTimeMode::MeanOfHourBefore)},
                      {"Durchschnitt um die aktuelle Stunde herum", int(SolarTimeMode::MeanAroundHourEnd)}},
                     Translations());
}

bool SolConfigTab::GetHelpText(int controlId, std::string& text) const
{
    if (controlId == kInstantLabel || controlId == kInstantCombo) {
        text = InstantHelpText(Translations());
        return true;
    }
    return FindHelpText(kHelp, controlId, text, Translations());
}

// The exchange

SolConfigTab::Values SolConfigTab::ReadValues(const KXGebDaten& b)
{
    // Filled by position: the order must be that of the members of Values. Two members of the same
    // type could be swapped here without an error from the compiler.
    return {b.m_solarModel,
            b.m_solarTimeMode,
            b.m_solarStepsPerHour,
            b.m_groundReflectance,
            b.m_useGlobalIac,
            b.m_globalIac,
            b.m_useGlobalConvectiveShare,
            b.m_globalConvectiveShare,
            b.m_solarRadiationOff,
            b.m_eacThresholdOn,
            b.m_eacThreshold,
            b.m_iacThresholdOn,
            b.m_iacThreshold};
}

// The counterpart of ReadValues. A setting added to one has to be added to the other, or it is
// lost on saving or seen as changed when it is not.
void SolConfigTab::WriteValues(const Values& v, KXGebDaten& b)
{
    b.m_solarModel = v.model;
    b.m_solarTimeMode = v.instant;
    b.m_solarStepsPerHour = v.steps;
    b.m_groundReflectance = v.reflectance;
    b.m_useGlobalIac = v.useIac;
    b.m_globalIac = v.iac;
    b.m_useGlobalConvectiveShare = v.useConvective;
    b.m_globalConvectiveShare = v.convective;
    b.m_solarRadiationOff = v.solarOff;
    b.m_eacThresholdOn = v.eacOn;
    b.m_eacThreshold = v.eacThreshold;
    b.m_iacThresholdOn = v.iacOn;
    b.m_iacThreshold = v.iacThreshold;
}

void SolConfigTab::DoDataExchange(DataExchange& exchange)
{
    KXGebDaten* building = ProjectRecord();
    if (!building)
        return;
    // Read in both directions: on saving, too, the values start from the record, so one whose
    // control is missing does not keep a stale number from an earlier exchange.
    m_values = ReadValues(*building);
    Values& v = m_values;
    if (exchange.IsLoading()) {
        SelectComboData(m_comboModel, v.model);
        SelectComboData(m_comboInstant, v.instant);
        // Relies on m_values having just been read, since it decides by them and not by the state
        // of the controls.
        EnableControls();
    }
    exchange.Integer(kStepsEdit, v.steps, kMinimumSteps, kMaximumSteps);
    exchange.Number(kReflectanceEdit, v.reflectance, kFractionRange, kFloatShown);
    exchange.Check(kConvectiveBox, v.useConvective);
    exchange.Integer(kConvectiveEdit, v.convective, 0, kMaximumPercent);
    exchange.Check(kIacBox, v.useIac);
    exchange.Integer(kIacEdit, v.iac, 0, kMaximumPercent);
    exchange.Check(kIacThresholdBox, v.iacOn);
    exchange.Number(kIacThresholdEdit, v.iacThreshold, kIrradianceRange, kFloatShown);
    exchange.Check(kSolarOffBox, v.solarOff);
    exchange.Check(kEacThresholdBox, v.eacOn);
    exchange.Number(kEacThresholdEdit, v.eacThreshold, kIrradianceRange, kFloatShown);
    if (!exchange.IsSaving())
        return;
    // Handed over after the fields, because it compares and writes m_values as a whole and needs
    // their new contents. It uses the record's pointer again, so the record has to live until
    // then.
    exchange.Defer([this, building] {
        // Without a selection the stored number is kept, so an empty box cannot overwrite it.
        m_values.model = SelectedComboData(m_comboModel, building->m_solarModel);
        m_values.instant = SelectedComboData(m_comboInstant, building->m_solarTimeMode);
        // Leaving an edit without changing it ends here, with no write and no notification.
        if (m_values == ReadValues(*building))
            return;
        WriteValues(m_values, *building);
        // The record is written even without a node; only the notification needs one.
        if (m_node)
            NotifyDataModified(m_node, this, true);
    });
}

void SolConfigTab::EnableControls()
{
    if (!HasWindow())
        return;
    const Values& v = m_values;
    const bool solar = v.solarOff == 0;
    // The boxes themselves are not listed, so a setting that is off can be switched on again. With
    // radiation on and the mode at the full hour, model and instant are enabled and the steps are
    // not; with radiation off all of these are disabled, while the shares and thresholds follow
    // their own boxes.
    const std::pair<int, bool> states[] = {
        {kIacEdit, v.useIac != 0},
        {kIacButton, v.useIac != 0},
        {kConvectiveEdit, v.useConvective != 0},
        {kConvectiveButton, v.useConvective != 0},
        {kIacThresholdEdit, v.iacOn != 0},
        {kEacThresholdEdit, v.eacOn != 0},
        {kModelLabel, solar},
        {kModelCombo, solar},
        {kInstantLabel, solar},
        {kInstantCombo, solar},
        {kStepsLabel, solar && IsAveraging(v.instant)},
        {kStepsEdit, solar && IsAveraging(v.instant)},
    };
    for (const auto& [id, enabled] : states)
        EnableDlgItem(this, id, enabled);
}

template <class Pick>
void SolConfigTab::PickFromCatalogue(std::string_view file, const char* title, Pick pick)
{
    // Stores what is typed in the edits first, since the loading exchange at the end would
    // overwrite it with the record. When a check fails, the catalogue is not opened.
    if (!UpdateData(true))
        return;
    KXGebDaten* building = ProjectRecord();
    if (!building)
        return;
    DATA_CONTAINER catalogue;
    if (!catalogue.LoadFromFile(file))
        return;
    // The picker stands first in the condition so that it runs even without a node. It gets the
    // record itself, so its choice is stored by the time the others are notified.
    if (pick(catalogue, this, Tr(title, Translations()).toStdString(), *building) && m_node)
        NotifyDataModified(m_node, this, true);
    // Shows the picked value; when nothing was picked, it only shows the record again.
    UpdateData(false);
}

void SolConfigTab::OnPickGroundReflectance()
{
    PickFromCatalogue(
        kGroundReflectanceCatalogue, "Reflexionsfaktor Boden",
        [](const DATA_CONTAINER& catalogue, QWidget* parent, const std::string& title, KXGebDaten& b) {
            // Hands over the record's own field, a fraction; the two pickers below get fields that
            // hold percentages.
            return PickGroundReflectance(catalogue, parent, title, b.m_groundReflectance);
        });
}

void SolConfigTab::OnPickInteriorAttenuation()
{
    PickFromCatalogue(
        kInteriorShadingCatalogue, "Verschattungskoeffizient",
        [](const DATA_CONTAINER& catalogue, QWidget* parent, const std::string& title, KXGebDaten& b) {
            return PickInteriorAttenuation(catalogue, parent, title, b.m_globalIac);
        });
}

void SolConfigTab::OnPickConvectiveFraction()
{
    PickFromCatalogue(
        kWindowCatalogue, "Anteil Konvektiv der Sonneneinstrahlung",
        [](const DATA_CONTAINER& catalogue, QWidget* parent, const std::string& title, KXGebDaten& b) {
            return PickConvectiveFraction(catalogue, parent, title, b.m_globalConvectiveShare);
        });
}

void SolConfigTab::resizeEvent(QResizeEvent* event)
{
    KXZYTabPage::resizeEvent(event);
    // A resize can arrive while the tab is still being made, before there is anything to lay out.
    if (HasWindow())
        LayOut(width());
}

void SolConfigTab::showEvent(QShowEvent* event)
{
    KXZYTabPage::showEvent(event);
    // Loads the record anew each time the tab appears, so that changes made elsewhere while it was
    // hidden are shown.
    if (HasWindow())
        UpdateData(false);
}
