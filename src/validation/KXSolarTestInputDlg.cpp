/*
 * Builds and lays out a form of seven labelled edits and a close button from one table of rows.
 * BuildControls creates the widgets and stores them by row index, OnInitDialog translates and
 * sizes them, and DoDataExchange ties the edits to the public members by control number. The row
 * index also links kRows, kRowTops, m_edits and m_labels, so a further row needs a place in each
 * of them. Measures are held in dialog units and become pixels at every layout.
 */
#include "KXSolarTestInputDlg.h"

#include "DialogUnits.h"

#include "ControlIds.h"
#include "DataExchange.h"
#include "FormatText.h"
#include "ModuleTranslation.h"
#include "TranslateWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

/// One row of the dialog: the edit, its label and the label's tool tip (empty: none).
struct InputRow
{
    int edit;
    int label; ///< 0 for a label without number
    const char* text;
    const char* toolTip;
};

constexpr const char* kTauBeamToolTip =
    "@tau_b Clear Sky Optical Depth for Beam Irradiance@Faktor der optischen "
    "Trübung der Atmosphäre für direkte Strahlung";
constexpr const char* kTauDiffuseToolTip = "@tau_d Clear Sky Optical Depth for Diffuse Irradiance@Faktor der "
                                           "optischen Trübung der Atmosphäre für diffuse Strahlung";

// BuildControls creates the edits in this order, which is also Qt's default tab order. A row with
// a tool tip needs a label number, because SetTexts finds the label through it and uses the result
// unchecked.
constexpr InputRow kRows[] = {
    {KXSolarTestInputDlg::kMonthEdit, 0, "Monat", ""},
    {KXSolarTestInputDlg::kDayEdit, 0, "Tag des Monats", ""},
    {KXSolarTestInputDlg::kLongitudeEdit, KXSolarTestInputDlg::kLongitudeLabel, "geographische Länge [°E]",
     "Longitude (östliche Länge, °O)"},
    {KXSolarTestInputDlg::kLatitudeEdit, KXSolarTestInputDlg::kLatitudeLabel, "geographische Breite [°N]",
     "Latitude (nördliche Breite, °N)"},
    {KXSolarTestInputDlg::kTimeZoneEdit, KXSolarTestInputDlg::kTimeZoneLabel, "Zeitzone (UTC)",
     "UTC-Zeitzone ohne Sommerzeit"},
    {KXSolarTestInputDlg::kTauBeamEdit, KXSolarTestInputDlg::kTauBeamLabel, "taub (beam)", kTauBeamToolTip},
    {KXSolarTestInputDlg::kTauDiffuseEdit, KXSolarTestInputDlg::kTauDiffuseLabel, "taud (diffuse)",
     kTauDiffuseToolTip},
};

/// The rows' tops in dialog units, in the order of kRows.
constexpr int kRowTops[] = {7, 25, 42, 61, 79, 97, 114};

/// The measures of the template, in dialog units.
constexpr double kMargin = 7;
constexpr double kEditWidth = 35;
constexpr double kLabelLeft = 46;
constexpr double kRowHeight = 14;
constexpr double kButtonWidth = 50;
constexpr double kWidth = 201;
constexpr double kHeight = 159;

/// Labels whose text the dialog forms with the Greek letter tau in front.
constexpr const char* kTauBeamLabelText =
    "@tau_b Clear Sky Optical Depth for Beam Irradiance@1!%sb Trübungsfaktor für direkte Strahlung";
constexpr const char* kTauDiffuseLabelText =
    "@tau_d Clear Sky Optical Depth for Diffuse Irradiance@1!%sd Trübungsfaktor für diffuse Strahlung";
constexpr const char* kTau = "τ"; // U+03C4

constexpr double kCoordinateLimit = 180; // degrees, both coordinates
constexpr double kTimeZoneLimit = 12;    // hours
constexpr double kTauLow = -1;
constexpr double kTauHigh = 10;

} // namespace

KXSolarTestInputDlg::KXSolarTestInputDlg(QWidget* parent) : CDialog(kTemplateId, parent)
{
    setWindowTitle("Dialog");
    setSizeGripEnabled(true);
}

const CTranslationModule& KXSolarTestInputDlg::Translations() const
{
    return ModuleTranslation();
}

void KXSolarTestInputDlg::BuildControls()
{
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        auto* edit = new QLineEdit(this);
        SetControlId(*edit, kRows[i].edit);
        m_editEnding.Watch(edit);
        m_edits[i] = edit;
        auto* label = new QLabel(kRows[i].text, this);
        if (kRows[i].label)
            SetControlId(*label, kRows[i].label);
        label->setBuddy(edit);
        m_labels[i] = label;
    }
    auto* close = new QPushButton("Schließen", this);
    SetControlId(*close, kCloseButton);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
}

bool KXSolarTestInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Replaces the window type bits alone, so that hints set earlier survive.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    setWindowTitle(Tr("Testdaten für Solare Testfunktion", Translations()));
    // The texts come before sizeHint, whose width follows the translated labels. LayOut is called
    // directly because resize() sends no event when the size stays the same and delays it while
    // the window is hidden.
    SetTexts();
    resize(sizeHint());
    LayOut();
    return true;
}

void KXSolarTestInputDlg::SetTexts()
{
    // The %s in these keys is filled after the translation, so that "%sb" reads "τb".
    const std::pair<int, const char*> tauLabels[] = {{kTauBeamLabel, kTauBeamLabelText},
                                                     {kTauDiffuseLabel, kTauDiffuseLabelText}};
    for (const auto& [id, key] : tauLabels)
        if (auto* label = FindControlAs<QLabel>(*this, id))
            label->setText(
                QString::fromStdString(FormatText(Tr(key, Translations()).toStdString(), {FmtPar(kTau)})));
    for (const InputRow& row : kRows) {
        // This also keeps the month and day rows, whose label number is 0, away from the lookup by
        // number below.
        if (!*row.toolTip)
            continue;
        const QString tip = Tr(row.toolTip, Translations());
        GetDlgItem(row.edit)->setToolTip(tip);
        GetDlgItem(row.label)->setToolTip(tip);
    }
}

// Controls are named by number here, independently of kRows: a further edit needs its own line to
// reach a member.
void KXSolarTestInputDlg::DoDataExchange(DataExchange& exchange)
{
    exchange.Integer(kMonthEdit, m_month, 1, 12);
    exchange.Integer(kDayEdit, m_day, 1, 31);
    exchange.Number(kLongitudeEdit, m_longitude, {-kCoordinateLimit, kCoordinateLimit});
    exchange.Number(kLatitudeEdit, m_latitude, {-kCoordinateLimit, kCoordinateLimit});
    exchange.Number(kTimeZoneEdit, m_timeZone, {-kTimeZoneLimit, kTimeZoneLimit});
    exchange.Number(kTauBeamEdit, m_tauBeam, {kTauLow, kTauHigh});
    exchange.Number(kTauDiffuseEdit, m_tauDiffuse, {kTauLow, kTauHigh});
}

// The width is the template's 201 units or, if larger, the label column: 46 + 7 = 53 units plus
// the widest label. At 2 pixels a unit that is 402 against 106 + labelWidth, so a label wider than
// 296 pixels widens the dialog. The labels are null until BuildControls has run, hence the check.
QSize KXSolarTestInputDlg::sizeHint() const
{
    const DialogUnits units(*this);
    int labelWidth = 0;
    for (const QLabel* label : m_labels)
        if (label)
            labelWidth = std::max(labelWidth, label->sizeHint().width());
    const int width = std::max(units.X(kWidth), units.X(kLabelLeft + kMargin) + labelWidth);
    return QSize(width, units.Y(kHeight));
}

void KXSolarTestInputDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    LayOut();
}

// Needs the edits and labels of BuildControls. Labels take whatever width the window leaves, while
// the tops stay at the template's places.
void KXSolarTestInputDlg::LayOut()
{
    const DialogUnits units(*this);
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const int top = units.Y(kRowTops[i]);
        // A style may ask for a taller edit than 14 units; the label gets the same height and so
        // stays level with it.
        const int rowHeight = std::max(units.Y(kRowHeight), m_edits[i]->sizeHint().height());
        m_edits[i]->setGeometry(units.X(kMargin), top, units.X(kEditWidth), rowHeight);
        m_labels[i]->setGeometry(units.X(kLabelLeft), top, width() - units.X(kLabelLeft + kMargin),
                                 rowHeight);
    }
    if (QWidget* close = GetDlgItem(kCloseButton)) {
        const int buttonHeight = std::max(units.Y(kRowHeight), close->sizeHint().height());
        const int buttonWidth = std::max(units.X(kButtonWidth), close->sizeHint().width());
        close->setGeometry(width() - units.X(kMargin) - buttonWidth,
                           height() - units.Y(kMargin) - buttonHeight, buttonWidth, buttonHeight);
    }
    // Keeps the widest label readable. If the window is smaller than this, Qt enlarges it and
    // comes back here through resizeEvent; the minimum is then unchanged and the chain ends.
    setMinimumSize(sizeHint());
}
