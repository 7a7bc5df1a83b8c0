/*
 * Lets the user build one design day and keeps the edits, the day's hours and m_ownSetting in
 * step. DoDataExchange carries the data both ways: on loading it first settles which side leads,
 * either building the hours from the maxima and minima or taking these from the hours, and then
 * fills the edits; on saving it reads the edits and defers the writes to the day and the time
 * zone. The radio buttons name the leading side, so they must be set before a loading exchange.
 * SwitchProfile therefore saves, sets the radio buttons and loads, in that order, and OnInitDialog
 * ends up in it too.
 */
#include "CCustomDDDataDlg.h"

#include "ClimateHours.h"

#include "Checks.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "FormatText.h"
#include "LateControls.h"
#include "ModuleTranslation.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"
#include "climate/DesignDayCheck.h"
#include "climate/DesignDays.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>

namespace {

/// One row of edits: the edit, its label and the label's text (empty: set by the dialog).
struct EditRow
{
    int edit;
    int label;
    const char* text;
};

// Row i becomes m_edits[i] and m_labels[i]. The edits are created in this order, which is Qt's
// default tab order, so moving a row also moves its stop on the way through the dialog.
constexpr EditRow kRows[CCustomDDDataDlg::kEditRows] = {
    {CCustomDDDataDlg::kMaxAirEdit, 1232, "maximale Lufttemperatur [°C]"},
    {CCustomDDDataDlg::kMinAirEdit, 1233, "minimale Lufttemperatur [°C]"},
    {CCustomDDDataDlg::kMaxDewEdit, 1236, "maximale Taupunkttemperatur [°C]"},
    {CCustomDDDataDlg::kMinDewEdit, 1237, "minimale Taupunkttemperatur [°C]"},
    {CCustomDDDataDlg::kMonthEdit, 1234, "Monat"},
    {CCustomDDDataDlg::kDayEdit, 1235, "Tag des Monats"},
    {CCustomDDDataDlg::kElevationEdit, 1231, "Höhe über NN [m]"},
    {CCustomDDDataDlg::kLongitudeEdit, 1229, "geographische Länge [°E]"},
    {CCustomDDDataDlg::kLatitudeEdit, 1228, "geographische Breite [°N]"},
    {CCustomDDDataDlg::kTimeZoneEdit, 1230, "Zeitzone (Standard-Differenz von UTC)"},
    {CCustomDDDataDlg::kTauBeamEdit, CCustomDDDataDlg::kTauBeamLabel, ""},
    {CCustomDDDataDlg::kTauDiffuseEdit, CCustomDDDataDlg::kTauDiffuseLabel, ""},
};

constexpr const char* kTau = "τ"; // U+03C4
// 1!%s takes the first argument and the index letter follows it directly: with kTau the label
// reads "τb Trübungsfaktor ...".
constexpr const char* kTauBeamLabelText =
    "@tau_b Clear Sky Optical Depth for Beam Irradiance@1!%sb Trübungsfaktor für direkte Strahlung";
constexpr const char* kTauDiffuseLabelText =
    "@tau_d Clear Sky Optical Depth for Diffuse Irradiance@1!%sd Trübungsfaktor für diffuse Strahlung";
constexpr const char* kTauBeamHelp =
    "@tau_b Clear Sky Optical Depth for Beam Irradiance@Faktor der optischen "
    "Trübung der Atmosphäre für direkte Strahlung";
constexpr const char* kTauDiffuseHelp = "@tau_d Clear Sky Optical Depth for Diffuse Irradiance@Faktor der "
                                        "optischen Trübung der Atmosphäre für diffuse Strahlung";

/// Help texts of the edits and their labels.
struct HelpEntry
{
    // The list does not own its numbers. They live as long as the static table that spells them
    // out; an entry built inside a function and returned would refer to an array that is gone.
    std::initializer_list<int> ids;
    const char* text;
};

// HelpText takes the first entry that lists a number, so a number belongs in one entry only. An
// edit and its label share an entry, such as 1153 with 1232.
const HelpEntry kHelpTexts[] = {
    {{1153, 1154, 1232, 1233}, "Temperaturgrenzen der Außenluft"},
    {{1163, 1164, 1236, 1237}, "Temperaturgrenzen der Taupunkte"},
    {{1159, 1200}, kTauBeamHelp},
    {{1160, 1201}, kTauDiffuseHelp},
    {{1156, 1229}, "Longitude (östliche Länge, °O)"},
    {{1158, 1228}, "Latitude (nördliche Breite, °N)"},
    {{1157, 1230}, "Zeitzone ohne Sommerzeit"},
};

/// The grid's help texts by column.
constexpr const char* kColumnHelp[] = {
    "Die zu betrachtende Uhrzeit",
    "@siehe Mollier-Diagramm@Außentemperatur in °C (Trockenkugeltemperatur)",
    "Taupunkttemperatur in °C",
    "relative Luftfeuchtigkeit",
};

/// The controls whose tool tips the dialog sets, in this order.
constexpr int kToolTipControls[] = {1233, 1154, 1232, 1153, 1237, 1164, 1236, 1163, 1159,
                                    1200, 1160, 1201, 1156, 1229, 1158, 1228, 1157, 1230};

constexpr double kTemperatureLimit = DesignDayLimits::kHourlyTemperature;
constexpr double kLowestElevation = DesignDayLimits::kLowestElevation;
constexpr double kHighestElevation = DesignDayLimits::kHighestElevation;
constexpr double kCoordinateLimit = 180.0; // degrees
// The message for the time zone in DoDataExchange spells this limit out as the texts "-12" and
// "12"; change them together.
constexpr double kTimeZoneLimit = 12.0;    // hours
constexpr double kTauLimit = 10.0;
constexpr int kDefaultDayOfMonth = 21;
constexpr int kDefaultMonth = 7;
constexpr const char* kRangeMessage = "Geben Sie eine Zahl zwischen 1!%s und 2!%s ein.";

constexpr const char* kMinAboveMaxMessage =
    "Achtung: Die eingegebene minimale Lufttemperatur darf die maximale Lufttemperatur nicht überschreiten.";

} // namespace

CCustomDDDataDlg::CCustomDDDataDlg(QWidget* parent)
    : CDialog(kTemplateId, parent), m_hourShift(OpenProjectHourShift())
{
    setWindowTitle("Benutzerdefinierte Daten für einen Auslegungstag");
    setSizeGripEnabled(true);
    const QPalette palette = QApplication::palette();
    // Puts red in the lowest byte and blue in the third, the reverse of QRgb: red 10, green 20,
    // blue 30 gives 0x1E140A.
    const auto colour = [](const QColor& c) { return unsigned(c.red() | c.green() << 8 | c.blue() << 16); };
    m_gridColours = {colour(palette.color(QPalette::Base)), 0x607FFF, 0xFF9696, 0xFF7FFF,
                     colour(palette.color(QPalette::Text)), 0,        0,        0};
}

const CTranslationModule& CCustomDDDataDlg::Translations() const
{
    return ModuleTranslation();
}

void CCustomDDDataDlg::BuildControls()
{
    for (size_t i = 0; i < std::size(kRows); ++i) {
        m_edits[i] = new QLineEdit(this);
        SetControlId(*m_edits[i], kRows[i].edit);
        m_editEnding.Watch(m_edits[i]);
        m_labels[i] = new QLabel(kRows[i].text, this);
        SetControlId(*m_labels[i], kRows[i].label);
        m_labels[i]->setBuddy(m_edits[i]);
    }
    const std::pair<int, const char*> radios[] = {{kAshraeProfile, "Temperaturverlauf nach ASHRAE"},
                                                  {kOwnProfile, "eigener Temperaturverlauf"}};
    for (const auto& [id, text] : radios) {
        auto* radio = new QRadioButton(text, this);
        SetControlId(*radio, id);
        // Without Qt's exclusivity a click on the checked button unchecks it. SwitchProfile sets
        // both buttons after each click, which checks it again.
        radio->setAutoExclusive(false); // the dialog checks one and unchecks the other
    }
    connect(static_cast<QRadioButton*>(GetDlgItem(kAshraeProfile)), &QRadioButton::clicked, this,
            &CCustomDDDataDlg::OnAshraeProfile);
    connect(static_cast<QRadioButton*>(GetDlgItem(kOwnProfile)), &QRadioButton::clicked, this,
            &CCustomDDDataDlg::OnOwnProfile);
    m_grid = CreateGrid(*this);
    // The dialog also works without a grid, so later uses of m_grid need the same test.
    if (m_grid) {
        SetControlId(*m_grid->Widget(), kGrid);
        m_grid->SetListener(this, kGrid);
    }
    const std::pair<int, const char*> buttons[] = {{kOkButton, "OK"}, {kCancelButton, "Abbrechen"}};
    for (const auto& [id, text] : buttons) {
        auto* button = new QPushButton(text, this);
        SetControlId(*button, id);
        // In a QDialog push buttons are auto-default, and Enter in an edit would press one. Here
        // Enter has to end the edit and move on.
        button->setAutoDefault(false);
    }
    connect(static_cast<QPushButton*>(GetDlgItem(kOkButton)), &QPushButton::clicked, this,
            &CCustomDDDataDlg::OnOK);
    connect(static_cast<QPushButton*>(GetDlgItem(kCancelButton)), &QPushButton::clicked, this,
            &CCustomDDDataDlg::OnCancel);
    // Enter goes on to the next control, Escape to the cancel button.
    m_editEnding.MoveFocusWith([this](bool restored) {
        if (restored)
            GetDlgItem(kCancelButton)->setFocus(Qt::OtherFocusReason);
        else
            focusNextChild();
    });
}

bool CCustomDDDataDlg::OnInitDialog()
{
    ClimateDay& day = m_ownSetting.m_designDay;
    // Read before any exchange, because BuildAshraeProfiles changes the kind of the day.
    const bool own = day.GetKind() == DesignDayKind::OwnProfile;
    SetDlgItemCheck(this, kAshraeProfile, own ? 0 : 1);
    SetDlgItemCheck(this, kOwnProfile, own ? 1 : 0);
    // A day without a date becomes 21 July. This comes before the first exchange, since the
    // profile is built from the date and the edits accept only months from 1 and days from 1.
    if (day.GetDay() < 1)
        day.SetDay(kDefaultDayOfMonth);
    if (day.GetMonth() < 1)
        day.SetMonth(kDefaultMonth);
    // Must precede the loading exchange: that one rebuilds the hours from the extremes, and
    // without this step a stored day would be replaced by one formed from the initial 35 and 25
    // °C.
    TakeExtremesFromHours();
    CDialog::OnInitDialog();
    SetupGrid();
    // Calls the click handlers so that the enabled state of the edits, the grid and the hours are
    // set up in the same way as after a click.
    if (own)
        OnOwnProfile();
    else
        OnAshraeProfile();
    // The name is stored in the language of the moment and stays as it is when the language
    // changes later.
    if (m_ownSetting.m_site.m_ownName.empty())
        m_ownSetting.m_site.m_ownName = TranslateText("Benutzerdefinierter Ort");
    SetDialogIcons(this);
    setWindowTitle(Tr("Benutzerdefinierte Daten für einen Auslegungstag", Translations()));
    SetTexts();
    AddToolTips();
    // resize sends no event when the size stays the same, and for a hidden dialog the event waits
    // until it is shown; hence the explicit layout that follows.
    resize(sizeHint());
    LayoutControls(width(), height());
    return true;
}

// The reverse of BuildAshraeProfiles: hours from 14.2 to 29.6 °C give a minimum of 14.2 and a
// maximum of 29.6. Air and dew point are handled separately, and a pair without hours keeps its
// present values.
void CCustomDDDataDlg::TakeExtremesFromHours()
{
    const ClimateDay& day = m_ownSetting.m_designDay;
    if (day.HasDryBulbs()) {
        m_dMinAir = day.GetDryBulb(day.GetColdestHour());
        m_dMaxAir = day.GetDryBulb(day.GetWarmestHour());
    }
    if (day.HasDewPoints()) {
        m_dMinDew = day.GetDewPoint(day.GetLowestDewPointHour());
        m_dMaxDew = day.GetDewPoint(day.GetHighestDewPointHour());
    }
}

void CCustomDDDataDlg::SetTexts()
{
    const std::pair<int, const char*> tauLabels[] = {{kTauBeamLabel, kTauBeamLabelText},
                                                     {kTauDiffuseLabel, kTauDiffuseLabelText}};
    for (const auto& [id, key] : tauLabels)
        SetDlgItemTextChecked(this, id, QString::fromStdString(FormatText(TranslateText(key), {kTau})));
}

QString CCustomDDDataDlg::HelpText(int id, int gridColumn) const
{
    // The grid has one number for all its columns, so the column picks the text. The default of -1
    // gives none.
    if (id == kGrid)
        return gridColumn >= 0 && gridColumn < int(std::size(kColumnHelp))
                   ? Tr(kColumnHelp[gridColumn], Translations())
                   : QString();
    for (const HelpEntry& entry : kHelpTexts)
        if (std::find(entry.ids.begin(), entry.ids.end(), id) != entry.ids.end())
            return Tr(entry.text, Translations());
    return {};
}

void CCustomDDDataDlg::AddToolTips()
{
    // A new help text shows up as a tool tip only when its control is also listed in
    // kToolTipControls.
    for (const int id : kToolTipControls)
        if (const QString text = HelpText(id); !text.isEmpty())
            AddDlgItemTool(this, id, text);
}

void CCustomDDDataDlg::DoDataExchange(DataExchange& exchange)
{
    ClimateDay& day = m_ownSetting.m_designDay;
    ClimateLocation& site = m_ownSetting.m_site;
    if (exchange.IsLoading()) {
        // With the ASHRAE button checked, the extremes lead and every loading exchange forms the
        // hours anew. A day without hours gets them in this way even for the user's own profile,
        // so that the grid has something to start from.
        if (IsDlgItemChecked(this, kAshraeProfile) || !day.HasDryBulbs())
            BuildAshraeProfiles();
        if (IsDlgItemChecked(this, kOwnProfile)) {
            ReportUnintendedRoutine(day.HasDryBulbs());
            // Here the hours lead: after a change of one hour the disabled edits follow it. The
            // kind is set last because the build above may just have set it to AshraeProfile.
            TakeExtremesFromHours();
            day.SetKind(DesignDayKind::OwnProfile);
        }
        if (m_grid)
            m_grid->RefreshCell(-1, -1);
        // In the order of the members of DayFields. The day keeps its own values until the
        // deferred step of a saving exchange writes these back.
        m_fields = {day.GetMonth(), day.GetDay(), day.GetStoredTauBeam(), day.GetStoredTauDiffuse(),
                    site.FormatTimeZone()};
    }
    const NumberRange temperatures(-kTemperatureLimit, kTemperatureLimit);
    // %g drops trailing zeros, so 25.0 is shown as 25.
    const NumberFormat shown{"%g"};
    exchange.Number(kMaxAirEdit, m_dMaxAir, temperatures, shown);
    exchange.Number(kMinAirEdit, m_dMinAir, temperatures, shown);
    exchange.Number(kMaxDewEdit, m_dMaxDew, temperatures, shown);
    exchange.Number(kMinDewEdit, m_dMinDew, temperatures, shown);
    exchange.Integer(kMonthEdit, m_fields.month, 1, 12);
    exchange.Integer(kDayEdit, m_fields.day, 1, 31);
    exchange.Number(kElevationEdit, site.m_elevation, {kLowestElevation, kHighestElevation}, shown);
    exchange.Number(kLongitudeEdit, site.m_longitude, {-kCoordinateLimit, kCoordinateLimit}, shown);
    exchange.Number(kLatitudeEdit, site.m_latitude, {-kCoordinateLimit, kCoordinateLimit}, shown);
    exchange.Text(kTimeZoneEdit, m_fields.timeZone);
    if (exchange.IsSaving()) {
        const auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(kTimeZoneEdit));
        // The zone is edited as text, hence it is parsed here and not read by a number exchange.
        // Without the edit the stored zone is checked and kept.
        const double zone =
            edit ? ClimateLocation::ParseTimeZone(edit->text().toStdString()) : site.m_timeZone;
        // Both ends are allowed: 12 passes and 12.5 is refused. A NaN fails the comparison too.
        exchange.Require(std::abs(zone) <= kTimeZoneLimit, kTimeZoneEdit,
                         FormatText(TranslateText(kRangeMessage), {"-12", "12"}));
        // The zone and the comparison with the stored text are captured by value, as they are now;
        // the site is a member of the dialog's setting and may be captured by reference.
        exchange.Defer(
            [&site, zone, unchanged = edit && edit->text().toStdString() == site.FormatTimeZone()] {
                if (!unchanged) // only tabbed through: keep the minutes as stored
                    site.m_timeZone = float(zone);
            });
    }
    exchange.Number(kTauBeamEdit, m_fields.tauBeam, {0.0, kTauLimit}, shown);
    exchange.Number(kTauDiffuseEdit, m_fields.tauDiffuse, {0.0, kTauLimit}, shown);
    // Captures the dialog and not the values, so m_fields is read when the step runs, after the
    // exchanges above have filled it.
    if (exchange.IsSaving())
        exchange.Defer([this, &day] {
            day.SetMonth(m_fields.month);
            day.SetDay(m_fields.day);
            day.SetTauBeam(float(m_fields.tauBeam));
            day.SetTauDiffuse(float(m_fields.tauDiffuse));
        });
}

// The procedure takes the maximum and the daily range, not the minimum: 35 and 25 °C go in as 35
// and 10. Equal extremes give a range of 0. Date, longitude and time zone must therefore be in
// place before the call, and any hours typed by the user are overwritten.
void CCustomDDDataDlg::BuildAshraeProfiles()
{
    ClimateDay& day = m_ownSetting.m_designDay;
    const ClimateLocation& site = m_ownSetting.m_site;
    DayProfile profile{};
    BuildDesignDayProfile(profile, m_dMaxAir, m_dMaxAir - m_dMinAir, day.GetMonth(), day.GetDay(),
                          site.m_longitude, site.m_timeZone);
    day.SetDryBulbProfile(profile);
    // One buffer serves both curves, so the air temperatures are handed to the day before the dew
    // points overwrite it.
    BuildDesignDayProfile(profile, m_dMaxDew, m_dMaxDew - m_dMinDew, day.GetMonth(), day.GetDay(),
                          site.m_longitude, site.m_timeZone);
    day.SetDewPointProfile(profile);
    day.SetKind(DesignDayKind::AshraeProfile);
}

void CCustomDDDataDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    // Checked after the exchange because the range test of each edit knows nothing of the other:
    // 18 as maximum and 20 as minimum are each in range. Equal values pass, and the dialog stays
    // open after the message.
    if (m_dMaxAir < m_dMinAir) {
        CurrentUserDialogs().ShowMessage(windowTitle().toStdString(), TranslateText(kMinAboveMaxMessage),
                                         MessageIcon::Information);
        return;
    }
    EndDialog(QDialog::Accepted);
}

void CCustomDDDataDlg::OnAshraeProfile()
{
    SwitchProfile(kAshraeProfile, kOwnProfile, true);
}

void CCustomDDDataDlg::OnOwnProfile()
{
    SwitchProfile(kOwnProfile, kAshraeProfile, false);
}

// Saving comes first so that typed values survive the switch. The loading exchange at the end then
// follows the new button: towards the own profile it keeps the hours and derives the extremes,
// towards ASHRAE it keeps the extremes and replaces the hours. Switching there and back therefore
// loses hours typed in the grid, except for what their extremes retain.
void CCustomDDDataDlg::SwitchProfile(int checked, int unchecked, bool temperaturesEditable)
{
    UpdateData(true);
    SetDlgItemCheck(this, checked, 1);
    SetDlgItemCheck(this, unchecked, 0);
    // With the own profile the extremes are results of the hours, and typing in them would have no
    // lasting effect.
    for (const int id : {kMaxAirEdit, kMinAirEdit, kMaxDewEdit, kMinDewEdit})
        EnableDlgItem(this, id, temperaturesEditable);
    SetupGrid();
    UpdateData(false);
}

void CCustomDDDataDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    LayoutControls(width(), height());
}
