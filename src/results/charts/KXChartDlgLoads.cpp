#include "KXChartDlgLoads.h"

#include "ColourButton.h"
#include "LoadCurves.h"
#include "ResultRecords.h"

#include "Checks.h"
#include "ControlIds.h"
#include "DataChanges.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "LateControls.h"
#include "ModuleTranslation.h"
#include "QnHost.h"
#include "ScaleHelper.h"
#include "TranslateWindow.h"
#include "charts/ChartSetup.h"
#include "records/KXGebDaten.h"
#include "records/ProjectLookups.h"
#include "reference/ReferenceCurves.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>

using namespace chart;

namespace {

struct CurveControls
{
    int checkBox;
    int colourButton;
    const char* text;
    int defaultSwitch;
    unsigned defaultColour; ///< 0xBBGGRR
};
/// By LoadCurve.
constexpr CurveControls kCurveControls[kLoadCurveCount] = {
    {1069, 1280, "Kühllast trocken", 1, 0xFF0000},      {1075, 1270, "Heizlast trocken", 1, 0x0000FF},
    {1077, 1271, "Kühllast Entfeuchtung", 0, 0xFFB4B4}, {1079, 1272, "Kühllast Befeuchtung", 0, 0xB4B4FF},
    {1080, 1273, "Kühllast gesamt", 0, 0xFF7F7F},       {1081, 1274, "Heizlast gesamt", 0, 0x7F7FFF},
    {1070, 1275, "Maschinen und Geräte", 0, 0x00FF00},  {1071, 1276, "Personen", 0, 0xFFFF00},
    {1072, 1277, "Beleuchtung", 0, 0xFF7F00},           {1073, 1278, "Infiltration", 0, 0x7F7F00},
    {1074, 1279, "Stoffdurchsatz", 0, 0x7FC400},
};

enum Heading
{
    kDryHeading = 1256,
    kHumidHeading = 1257,
    kTotalHeading = 1258,
    kGainsHeading = 1220,
};
constexpr std::pair<int, const char*> kHeadings[] = {{kDryHeading, "Kühllast trocken"},
                                                     {kHumidHeading, "Kühllast feucht"},
                                                     {kTotalHeading, "gesamt"},
                                                     {kGainsHeading, "Innere Lasten"}};

/// The style combo's entries with their chart types.
constexpr std::pair<const char*, ChartType> kChartStyles[] = {
    {"@Diagrammstilauswahl@Balkendiagramm", ChartType::Bars},
    {"@Diagrammstilauswahl@Liniendiagramm", ChartType::Lines},
    {"@Diagrammstilauswahl@Punkte mit Linien", ChartType::PointsWithLines},
};

// The look of the page's chart.
constexpr unsigned kAxisLineColour = 0x000000;
constexpr unsigned kGridLineColour = 0xB4B4B4;
constexpr int kAxisLineWeight = 2;
constexpr int kGridLineWeight = 1;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kXAxisStyle = kAxisGridLines | kAxisZeroLine | kAxisTickMarks;
constexpr unsigned kYAxisStyle = kXAxisStyle | kAxisAutoMinimum;
constexpr const char* kChartFace = "Segoe UI";
struct ChartFont
{
    int pointSize;
    TextStyle style;
    TextKind kind;
};
constexpr ChartFont kTitleFonts[] = {{11, TextStyle::Bold, TextKind::Header},
                                     {10, TextStyle::Regular, TextKind::AxisTitles},
                                     {8, TextStyle::Light, TextKind::Legend}};
constexpr ChartFont kNumberFonts[] = {{8, TextStyle::Light, TextKind::XNumbers},
                                      {8, TextStyle::Light, TextKind::YNumbers},
                                      {8, TextStyle::Regular, TextKind::ValueTip}};
constexpr int kLegendMaxWidthPercent = 50;
constexpr int kLegendMaxHeightPercent = 80;
constexpr int kInitialChartSize = 100; ///< px, until the first layout

// The layout at 96 dpi, in pixels.
constexpr int kMargin = 7;
constexpr int kHeadingHeight = 13;
constexpr int kRowHeight = 23;
constexpr int kColourButtonWidth = 40;
constexpr int kPanelWidth = 185;
constexpr int kGap = 4;
constexpr int kComboHeight = 17;
// Below both, a size changes nothing; above either, the layout takes at least these.
constexpr int kSmallestWidth = 400;
constexpr int kSmallestHeight = 200;

} // namespace

int KXChartDlgLoads::CheckBoxOf(LoadCurve curve)
{
    return kCurveControls[int(curve)].checkBox;
}

int KXChartDlgLoads::ColourButtonOf(LoadCurve curve)
{
    return kCurveControls[int(curve)].colourButton;
}

KXChartDlgLoads::KXChartDlgLoads(QWidget* parent) : KXZYTabPage(kTemplateId, parent)
{
    for (int curve = 0; curve < kLoadCurveCount; ++curve) {
        m_state.switches[curve] = kCurveControls[curve].defaultSwitch;
        m_state.colours[curve] = kCurveControls[curve].defaultColour;
    }
}

const CTranslationModule& KXChartDlgLoads::Translations() const
{
    return ModuleTranslation();
}

// Controls

void KXChartDlgLoads::BuildControls()
{
    for (const auto& [id, text] : kHeadings) {
        auto* heading = new QLabel(QString::fromUtf8(text), this);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        SetControlId(*heading, id);
    }
    for (int curve = 0; curve < kLoadCurveCount; ++curve) {
        auto* box = new QCheckBox(QString::fromUtf8(kCurveControls[curve].text), this);
        SetControlId(*box, kCurveControls[curve].checkBox);
        connect(box, &QCheckBox::clicked, this, [this] { OnValueChanged(*this); });
        auto* button = new ColourButton(this);
        SetControlId(*button, kCurveControls[curve].colourButton);
        connect(button, &ColourButton::ColourChosen, this, &KXChartDlgLoads::OnColourChanged);
    }
    auto* reset = new QPushButton(QStringLiteral("Farben zurücksetzen"), this);
    SetControlId(*reset, kResetColours);
    connect(reset, &QPushButton::clicked, this, &KXChartDlgLoads::OnResetColours);
    m_styleCombo = new QComboBox(this);
    SetControlId(*m_styleCombo, kStyleCombo);
    connect(m_styleCombo, &QComboBox::activated, this, &KXChartDlgLoads::OnChartStyleChanged);
}

bool KXChartDlgLoads::OnInitDialog()
{
    m_diagnostic = QN_GLOBAL_DATA::CheckBetaCode();
    if (!KXZYTabPage::OnInitDialog())
        return false;
    SetupChartLook();
    if (m_chart) {
        m_chart->Widget()->setWindowTitle(QStringLiteral("ChartCtrl"));
        m_chart->Widget()->setGeometry(0, 0, kInitialChartSize, kInitialChartSize);
        m_chart->Widget()->raise();
        m_chart->Widget()->show();
    }
    FillStyleCombo();
    ApplyColoursToButtons();
    return true;
}

void KXChartDlgLoads::FillStyleCombo()
{
    m_styleCombo->clear();
    for (const auto& [text, type] : kChartStyles)
        m_styleCombo->addItem(Tr(text, Translations()), int(type));
    m_styleCombo->setCurrentIndex(0);
}

chart::ChartControl* KXChartDlgLoads::MakeChart()
{
    return CreateChart(*this);
}

void KXChartDlgLoads::SetupChartLook()
{
    if (!m_chart)
        m_chart = MakeChart();
    if (!m_chart)
        return;
    m_chart->SetChartType(ChartType::PointsWithLines);
    m_chart->SetLineColor1(kAxisLineColour);
    m_chart->SetLineColor2(kGridLineColour);
    m_chart->SetLineWeight1(kAxisLineWeight);
    m_chart->SetLineWeight2(kGridLineWeight);
    m_chart->SetInfoColor(ToColorRef(QToolTip::palette().color(QPalette::ToolTipBase)));
    m_chart->SetWindowColor(kWhite);
    SetChartAxisStyle(m_chart, kAxisX, kXAxisStyle, 0);
    SetChartAxisStyle(m_chart, kAxisY, kYAxisStyle, 0);
    const QString face = QString::fromLatin1(kChartFace);
    for (const ChartFont& font : kTitleFonts)
        m_chart->SetFont(font.pointSize, face, font.style, font.kind);
    m_chart->SetLegendAutoHide(kLegendMaxWidthPercent, kLegendMaxHeightPercent);
    for (const ChartFont& font : kNumberFonts)
        m_chart->SetFont(font.pointSize, face, font.style, font.kind);
    m_chart->RecalculateLayout();
}

ColourButton* KXChartDlgLoads::Button(int curve) const
{
    return FindControlAs<ColourButton>(*this, kCurveControls[curve].colourButton);
}

bool KXChartDlgLoads::IsRoom() const
{
    return LevelOf(m_node) == ResultLevel::Room;
}

// The record

void KXChartDlgLoads::SetNode(CProElex* node)
{
    KXZYTabPage::SetNode(node);
    LayoutControls(std::max(width(), kSmallestWidth), std::max(height(), kSmallestHeight));
}

void KXChartDlgLoads::InitPage()
{
    ReportUnintendedRoutine(m_node != nullptr);
    if (!m_node)
        return;
    m_state.switches[int(LoadCurve::DryCooling)] = 1;
    m_state.switches[int(LoadCurve::DryHeating)] = IsRoom() ? 0 : 1;
    SetDlgItemCheck(this, CheckBoxOf(LoadCurve::DryCooling), 1);
    SetDlgItemCheck(this, CheckBoxOf(LoadCurve::DryHeating), IsRoom() ? 0 : 1);
    ReloadPage();
}

void KXChartDlgLoads::ReloadPage()
{
    LoadViewState();
    UpdateData(false);
    OnChartStyleChanged();
}

void KXChartDlgLoads::DoDataExchange(DataExchange& exchange)
{
    if (exchange.IsLoading()) {
        if (m_node) {
            UpdateHumidityState();
            ShowControlsByLevel();
            RefreshChart(true);
        }
        SaveViewState();
    }
    for (int curve = 0; curve < kLoadCurveCount; ++curve)
        exchange.Check(kCurveControls[curve].checkBox, m_state.switches[curve]);
}

void KXChartDlgLoads::showEvent(QShowEvent* event)
{
    KXZYTabPage::showEvent(event);
    if (!HasWindow())
        return;
    ReloadPage();
    OnValueChanged(*this);
}

// View state

void KXChartDlgLoads::SaveViewState()
{
    KXGebDaten* building = BuildingOf(m_node);
    if (!m_node || !building)
        return;
    LoadsViewState state = m_state;
    state.styleIndex = m_styleCombo ? m_styleCombo->currentIndex() : 0;
    const int level = ViewStateLevelOf(m_node);
    building->m_viewStates.SetViewState(level, kLoadsStateKey, WriteLoadsSwitches(state));
    building->m_viewStates.SetViewState(level, kLoadsColoursKey, WriteLoadsColours(state));
}

void KXChartDlgLoads::LoadViewState()
{
    const KXGebDaten* building = BuildingOf(m_node);
    if (!m_node || !building)
        return;
    const int level = ViewStateLevelOf(m_node);
    const std::string switches = building->m_viewStates.GetViewState(level, kLoadsStateKey);
    if (!switches.empty()) {
        LoadsViewState stored = m_state;
        stored.styleIndex = -1;
        ReadLoadsSwitches(switches, stored);
        m_state.switches = stored.switches;
        if (m_styleCombo && stored.styleIndex >= 0 && stored.styleIndex < m_styleCombo->count())
            m_styleCombo->setCurrentIndex(stored.styleIndex);
    }
    const std::string colours = building->m_viewStates.GetViewState(level, kLoadsColoursKey);
    if (!colours.empty()) {
        ReadLoadsColours(colours, m_state);
        ApplyColoursToButtons();
    }
}

// Colours and style

void KXChartDlgLoads::ApplyColoursToButtons()
{
    for (int curve = 0; curve < kLoadCurveCount; ++curve)
        if (ColourButton* button = Button(curve))
            button->SetColour(m_state.colours[curve]);
}

void KXChartDlgLoads::SetDefaultColours()
{
    for (int curve = 0; curve < kLoadCurveCount; ++curve)
        m_state.colours[curve] = kCurveControls[curve].defaultColour;
}

void KXChartDlgLoads::OnColourChanged()
{
    for (int curve = 0; curve < kLoadCurveCount; ++curve)
        if (const ColourButton* button = Button(curve))
            m_state.colours[curve] = button->GetColour();
    UpdateData(false);
}

void KXChartDlgLoads::OnResetColours()
{
    SetDefaultColours();
    ApplyColoursToButtons();
    UpdateData(false);
}

void KXChartDlgLoads::OnChartStyleChanged()
{
    if (!m_styleCombo || !UpdateData(true))
        return;
    if (m_chart && m_styleCombo->currentIndex() >= 0)
        m_chart->SetChartType(ChartType(m_styleCombo->currentData().toInt()));
    UpdateData(false);
}

// The chart

void KXChartDlgLoads::RefreshChart(bool redraw)
{
    if (!m_node || !m_chart)
        return;
    m_chart->PurgeSeries();
    m_chart->PurgeLegend();
    FillChart();
    UpdateChartTexts();
    if (redraw)
        m_chart->Widget()->update();
}

void KXChartDlgLoads::FillChart()
{
    const HourlyLoadResults* results = ResultsOf(m_node);
    if (!results)
        return;
    if (m_diagnostic && IsRoom())
        AddReferenceCurves(m_chart, ReferenceLoadCurves(RoomNameOf(m_node)));
    const KXGebDaten* building = BuildingOf(m_node);
    for (const LoadCurveRule& rule : LoadCurveRules(IsRoom())) {
        const int curve = int(rule.curve);
        if (!m_state.switches[curve])
            continue;
        const unsigned colour = m_state.colours[curve];
        const int series = AddChartSeries(m_chart, Tr(rule.name, Translations()), colour, SeriesLine::Bold);
        for (int point = 0; point < kLoadCurvePoints; ++point) {
            const int hour = DisplayHourToCalcHour(building, point);
            m_chart->AddDataPoint({point + 1.0, rule.value(*results, hour), colour}, series);
        }
    }
    AutoScaleChartAxes(m_chart);
}

void KXChartDlgLoads::UpdateChartTexts()
{
    SetChartTexts(m_chart, Tr("Zeit/h", Translations()), Tr("Kühllast/W", Translations()),
                  Tr("Lastverlauf", Translations()), "%.0f", "%.0f");
}

// Controls by level

void KXChartDlgLoads::UpdateHumidityState()
{
    const bool on = ::IsHumidityOn(m_node);
    if (on == m_humidityOn)
        return;
    m_humidityOn = on;
    LayoutControls(std::max(width(), kSmallestWidth), std::max(height(), kSmallestHeight));
}

void KXChartDlgLoads::ShowControlsByLevel()
{
    const bool room = IsRoom();
    const auto show = [this](LoadCurve curve, bool shown) {
        ShowDlgItem(this, CheckBoxOf(curve), shown);
        ShowDlgItem(this, ColourButtonOf(curve), shown);
        if (!shown)
            m_state.switches[int(curve)] = 0;
    };
    show(LoadCurve::DryCooling, true);
    show(LoadCurve::DryHeating, !room);
    show(LoadCurve::Dehumidification, m_humidityOn);
    show(LoadCurve::Humidification, !room && m_humidityOn);
    show(LoadCurve::TotalCooling, m_humidityOn);
    show(LoadCurve::TotalHeating, !room && m_humidityOn);
    ShowDlgItem(this, kHumidHeading, m_humidityOn);
    ShowDlgItem(this, kTotalHeading, m_humidityOn);
}

void KXChartDlgLoads::resizeEvent(QResizeEvent* event)
{
    KXZYTabPage::resizeEvent(event);
    if (width() < kSmallestWidth && height() < kSmallestHeight)
        return;
    LayoutControls(std::max(width(), kSmallestWidth), std::max(height(), kSmallestHeight));
}

void KXChartDlgLoads::LayoutControls(int width, int height)
{
    if (!HasWindow())
        return;
    const CScaleHelper& scale = ScaleHelper();
    const int m = scale.Scale(kMargin);
    const int g = scale.Scale(kGap);
    const int w = scale.Scale(kColourButtonWidth);
    // Heights and the panel's width grow with the font, so that no text is clipped.
    const int t = std::max(scale.Scale(kHeadingHeight), fontMetrics().height());
    const int r =
        std::max(scale.Scale(kRowHeight), GetDlgItem(CheckBoxOf(LoadCurve::DryCooling))->sizeHint().height());
    const int c = std::max(scale.Scale(kComboHeight), m_styleCombo->sizeHint().height());
    int p = scale.Scale(kPanelWidth);
    for (int curve = 0; curve < kLoadCurveCount; ++curve)
        p = std::max(p, GetDlgItem(kCurveControls[curve].checkBox)->sizeHint().width() + m + g + w);
    p = std::max({p, GetDlgItem(kResetColours)->sizeHint().width(), m_styleCombo->sizeHint().width()});

    if (m_chart)
        m_chart->Widget()->setGeometry(0, 0, std::max(0, width - 2 * m - p), height);
    const int left = width - m - p;
    const int right = width - m;
    int y = m;
    const auto heading = [&](int id) {
        MoveDlgItem(this, id, left, y, right - left, t);
        y += t + m;
    };
    const auto row = [&](LoadCurve curve) {
        MoveDlgItem(this, CheckBoxOf(curve), left + m, y, right - g - w - left - m, r);
        MoveDlgItem(this, ColourButtonOf(curve), right - w, y, w, r);
        y += r + m;
    };
    const bool room = IsRoom();
    heading(kDryHeading);
    row(LoadCurve::DryCooling);
    if (!room)
        row(LoadCurve::DryHeating);
    if (m_humidityOn) {
        heading(kHumidHeading);
        row(LoadCurve::Dehumidification);
        if (!room)
            row(LoadCurve::Humidification);
        heading(kTotalHeading);
        row(LoadCurve::TotalCooling);
        if (!room)
            row(LoadCurve::TotalHeating);
    }
    heading(kGainsHeading);
    for (const LoadCurve curve : {LoadCurve::Machines, LoadCurve::People, LoadCurve::Lighting,
                                  LoadCurve::Infiltration, LoadCurve::MassFlow})
        row(curve);
    MoveDlgItem(this, kResetColours, left, y, right - left, r);
    y += r + m;
    MoveDlgItem(this, kStyleCombo, left, y, right - left, c);
}
