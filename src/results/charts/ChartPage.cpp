/*
 * Runs a chart page from its table of switched curves: it makes a check box and a colour button
 * for each curve, keeps their values in two vectors that share the table's indices, and rebuilds
 * the chart on request. Initialisation fills the style combo first, then makes and styles the
 * chart; showing the page reloads it and then runs the value change handler. RefreshChart empties
 * the chart and lets the derived page's FillChart add the curves again. Switches, style and
 * colours go to and from the building's view states, filed under the record's level.
 */
#include "ChartPage.h"

#include "ChartViewState.h"
#include "ColourButton.h"
#include "ResultRecords.h"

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

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolTip>

#include <algorithm>

using namespace chart;

namespace {

/// The style combo's entries with their chart types.
constexpr std::pair<const char*, ChartType> kChartStyles[] = {
    {"@Diagrammstilauswahl@Balkendiagramm", ChartType::Bars},
    {"@Diagrammstilauswahl@Liniendiagramm", ChartType::Lines},
    {"@Diagrammstilauswahl@Punkte mit Linien", ChartType::PointsWithLines},
};

// The look of the pages' charts.
constexpr unsigned kAxisLineColour = 0x000000;
// Equal bytes give the same grey in either byte order, unlike the curves' colours, which are
// 0xBBGGRR.
constexpr unsigned kGridLineColour = 0xB4B4B4;
constexpr int kAxisLineWeight = 2;
constexpr int kGridLineWeight = 1;
constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kXAxisStyle = kAxisGridLines | kAxisZeroLine | kAxisTickMarks;
// Built on the x axis's style, so a flag changed there reaches both axes.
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
constexpr int kInitialChartSize = 100; ///< px, until the first layout

// The panel at 96 dpi, in pixels.
constexpr int kMargin = 7;
constexpr int kGap = 4;
constexpr int kHeadingHeight = 13;
constexpr int kRowHeight = 23;
constexpr int kColourButtonWidth = 40;
constexpr int kPanelWidth = 185;
constexpr int kComboHeight = 17;

} // namespace

// Only a view of the curve table is kept, so the table must outlive the page. Both vectors start
// from its defaults, and entry i of each belongs to curve i; the later loops index them by the
// table's size.
ChartPage::ChartPage(int templateId, std::span<const CurveSwitch> curves, FirstStyle firstStyle,
                     LegendLimits legend, QWidget* parent)
    : KXZYTabPage(templateId, parent), m_curves(curves), m_firstStyle(firstStyle), m_legend(legend)
{
    for (const CurveSwitch& curve : curves) {
        m_switches.push_back(curve.defaultSwitch);
        m_colours.push_back(curve.defaultColour);
    }
}

const CTranslationModule& ChartPage::Translations() const
{
    return ModuleTranslation();
}

// Controls

void ChartPage::BuildControls()
{
    for (const CurveSwitch& curve : m_curves) {
        auto* box = new QCheckBox(QString::fromUtf8(curve.text), this);
        SetControlId(*box, curve.checkBox);
        // Qt emits clicked for the user's action but not for setChecked, so setting a box from
        // code starts no value change.
        connect(box, &QCheckBox::clicked, this, [this] { OnValueChanged(*this); });
        auto* button = new ColourButton(this);
        SetControlId(*button, curve.colourButton);
        connect(button, &ColourButton::ColourChosen, this, &ChartPage::OnColourChanged);
    }
    // A page without switched curves gets no reset button, which is why Metrics tests for it.
    if (!m_curves.empty()) {
        auto* reset = new QPushButton(QStringLiteral("Farben zurücksetzen"), this);
        SetControlId(*reset, kResetColours);
        connect(reset, &QPushButton::clicked, this, &ChartPage::OnResetColours);
    }
    m_styleCombo = new QComboBox(this);
    SetControlId(*m_styleCombo, kStyleCombo);
    // activated is emitted only when the user picks an entry. The setCurrentIndex calls in
    // FillStyleCombo and SelectStyle therefore do not run OnChartStyleChanged.
    connect(m_styleCombo, &QComboBox::activated, this, &ChartPage::OnChartStyleChanged);
}

bool ChartPage::OnInitDialog()
{
    m_diagnostic = QN_GLOBAL_DATA::CheckBetaCode();
    if (!KXZYTabPage::OnInitDialog())
        return false;
    // Must come before SetupChartLook, which takes the chart type from the combo's current entry
    // and falls back to points with lines when there is none.
    FillStyleCombo();
    SetupChartLook();
    if (m_chart) {
        m_chart->Widget()->setWindowTitle(QStringLiteral("ChartCtrl"));
        m_chart->Widget()->setGeometry(0, 0, kInitialChartSize, kInitialChartSize);
        m_chart->Widget()->raise();
        m_chart->Widget()->show();
    }
    ApplyColoursToButtons();
    return true;
}

void ChartPage::FillStyleCombo()
{
    m_styleCombo->clear();
    // The chart type travels as the entry's data, while the view state stores the entry's index.
    // Reordering kChartStyles would therefore keep the chart types right but change what a stored
    // index selects.
    for (const auto& [text, type] : kChartStyles)
        m_styleCombo->addItem(Tr(text, Translations()), int(type));
    // With the three styles above, the last index is 2, points with lines.
    m_styleCombo->setCurrentIndex(m_firstStyle == FirstStyle::Bars ? 0 : m_styleCombo->count() - 1);
}

ChartControl* ChartPage::MakeChart()
{
    return CreateChart(*this);
}

void ChartPage::SetupChartLook()
{
    // The chart is made once; a further call only applies the look again to the same chart.
    if (!m_chart)
        m_chart = MakeChart();
    if (!m_chart)
        return;
    // An empty or unselected combo has index -1 and no usable data, so its data is read only after
    // this test.
    const bool chosen = m_styleCombo && m_styleCombo->currentIndex() >= 0;
    m_chart->SetChartType(chosen ? ChartType(m_styleCombo->currentData().toInt())
                                 : ChartType::PointsWithLines);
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
    m_chart->SetLegendAutoHide(m_legend.width, m_legend.height);
    for (const ChartFont& font : kNumberFonts)
        m_chart->SetFont(font.pointSize, face, font.style, font.kind);
    // Comes last so that the layout takes in the fonts, axis styles and legend limits set above.
    m_chart->RecalculateLayout();
}

// Switches and colours

ColourButton* ChartPage::Button(std::size_t curve) const
{
    return FindControlAs<ColourButton>(*this, m_curves[curve].colourButton);
}

void ChartPage::ExchangeSwitches(DataExchange& exchange)
{
    for (std::size_t curve = 0; curve < m_curves.size(); ++curve)
        exchange.Check(m_curves[curve].checkBox, m_switches[curve]);
}

void ChartPage::ApplyColoursToButtons()
{
    for (std::size_t curve = 0; curve < m_curves.size(); ++curve)
        if (ColourButton* button = Button(curve))
            button->SetColour(m_colours[curve]);
}

// Reads back the colours of all buttons, not just the changed one. A curve whose button is not
// found keeps its colour.
void ChartPage::OnColourChanged()
{
    for (std::size_t curve = 0; curve < m_curves.size(); ++curve)
        if (const ColourButton* button = Button(curve))
            m_colours[curve] = button->GetColour();
    UpdateData(false);
}

void ChartPage::OnResetColours()
{
    for (std::size_t curve = 0; curve < m_curves.size(); ++curve)
        m_colours[curve] = m_curves[curve].defaultColour;
    // The buttons must take the defaults as well: OnColourChanged copies every button's colour
    // back, so stale buttons would bring the old colours back at the next choice.
    ApplyColoursToButtons();
    UpdateData(false);
}

void ChartPage::OnChartStyleChanged()
{
    // The pull comes first so that the push at the end does not overwrite values still only in the
    // controls; if it fails, the chart keeps its type.
    if (!m_styleCombo || !UpdateData(true))
        return;
    if (m_chart && m_styleCombo->currentIndex() >= 0)
        m_chart->SetChartType(ChartType(m_styleCombo->currentData().toInt()));
    UpdateData(false);
}

// The chart

void ChartPage::RefreshChart(bool redraw)
{
    if (!m_node || !m_chart)
        return;
    // Series and legend are emptied separately before refilling; otherwise each refresh would add
    // the curves on top of the previous ones.
    m_chart->PurgeSeries();
    m_chart->PurgeLegend();
    FillChart();
    UpdateChartTexts();
    if (redraw)
        m_chart->Widget()->update();
}

void ChartPage::AddDayCurve(const QString& name, unsigned colour, SeriesLine line, unsigned band,
                            const std::function<double(int hour)>& value)
{
    const KXGebDaten* building = Building();
    const int series = AddChartSeries(m_chart, name, colour, line, band);
    // Only the lookup of the value is shifted to the calculation hour, the x position is not:
    // point 0 stands at x = 1 and point 23 at x = 24, whichever hours they are read from.
    for (int point = 0; point < 24; ++point)
        m_chart->AddDataPoint({point + 1.0, value(DisplayHourToCalcHour(building, point)), colour}, series);
}

// The record

bool ChartPage::IsRoom() const
{
    return LevelOf(m_node) == ResultLevel::Room;
}

KXGebDaten* ChartPage::Building() const
{
    return BuildingOf(m_node);
}

// The style index shares one stored text with the switches, while the colours have their own key,
// so either text can be absent when loading.
void ChartPage::SaveSwitchState(const SwitchStateLayout& layout)
{
    StoreState(layout.stateKey, WriteSwitchState(layout.stateFields, m_switches, StyleIndex()));
    StoreState(layout.coloursKey, WriteColourState(layout.colourFields, m_colours));
}

void ChartPage::LoadSwitchState(const SwitchStateLayout& layout)
{
    if (const std::string state = StoredState(layout.stateKey); !state.empty()) {
        // Starts at -1, which SelectStyle ignores, so a text that yields no style leaves the combo
        // as it is.
        int style = -1;
        ReadSwitchState(state, layout.stateFields, m_switches, style);
        SelectStyle(style);
    }
    if (const std::string colours = StoredState(layout.coloursKey); !colours.empty()) {
        ReadColourState(colours, layout.colourFields, m_colours);
        ApplyColoursToButtons();
    }
}

std::string ChartPage::StoredState(std::string_view key) const
{
    const KXGebDaten* building = Building();
    if (!m_node || !building)
        return {};
    // Filed by level and key, not by record: two rooms of one building that use the same key share
    // one state.
    return building->m_viewStates.GetViewState(ViewStateLevelOf(m_node), key);
}

void ChartPage::StoreState(std::string_view key, const std::string& text)
{
    if (KXGebDaten* building = Building(); m_node && building)
        building->m_viewStates.SetViewState(ViewStateLevelOf(m_node), key, text);
}

void ChartPage::SelectStyle(int index)
{
    if (m_styleCombo && index >= 0 && index < m_styleCombo->count())
        m_styleCombo->setCurrentIndex(index);
}

int ChartPage::StyleIndex() const
{
    // Gives -1 when the combo has no selection; loading that value again changes nothing.
    return m_styleCombo ? m_styleCombo->currentIndex() : 0;
}

// The window

void ChartPage::showEvent(QShowEvent* event)
{
    KXZYTabPage::showEvent(event);
    if (!HasWindow())
        return;
    // The reload precedes the value change, so that the latter works with the reloaded state and
    // not with what the page held while hidden.
    ReloadPage();
    OnValueChanged(*this);
}

void ChartPage::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    // An accepted key event is not passed on to the parent widget, so these keys stop at the page.
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        KXZYTabPage::keyPressEvent(event);
    }
}

void ChartPage::resizeEvent(QResizeEvent* event)
{
    KXZYTabPage::resizeEvent(event);
    // Both sizes must be too small to skip the layout: 390 x 150 is skipped, while 390 x 600 is
    // laid out as 400 x 600.
    if (width() < kSmallestWidth && height() < kSmallestHeight)
        return;
    LayoutForCurrentSize();
}

void ChartPage::LayoutForCurrentSize()
{
    if (HasWindow())
        LayoutControls(std::max(width(), kSmallestWidth), std::max(height(), kSmallestHeight));
}

// Needs the controls from BuildControls, since it reads the size hints of the combo and of each
// curve's check box. Every measure starts from its scaled constant and only grows.
ChartPage::PanelMetrics ChartPage::Metrics(bool indentedBoxes) const
{
    const CScaleHelper& scale = ScaleHelper();
    PanelMetrics metrics{};
    metrics.margin = scale.Scale(kMargin);
    metrics.gap = scale.Scale(kGap);
    metrics.buttonWidth = scale.Scale(kColourButtonWidth);
    metrics.heading = std::max(scale.Scale(kHeadingHeight), fontMetrics().height());
    metrics.row = scale.Scale(kRowHeight);
    metrics.combo = std::max(scale.Scale(kComboHeight), m_styleCombo->sizeHint().height());
    metrics.width = std::max(scale.Scale(kPanelWidth), m_styleCombo->sizeHint().width());
    const int indent = indentedBoxes ? metrics.margin : 0;
    for (const CurveSwitch& curve : m_curves) {
        const QSize box = GetDlgItem(curve.checkBox)->sizeHint();
        metrics.row = std::max(metrics.row, box.height());
        // At 96 dpi, an indented box 150 wide needs 150 + 7 + 4 + 40 = 201 pixels, which widens
        // the panel from 185; the widest row decides.
        metrics.width = std::max(metrics.width, box.width() + indent + metrics.gap + metrics.buttonWidth);
    }
    if (const QWidget* reset = GetDlgItem(kResetColours))
        metrics.width = std::max(metrics.width, reset->sizeHint().width());
    return metrics;
}
