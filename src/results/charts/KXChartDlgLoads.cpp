/*
 * Draws the hourly load curves of the page's node and lets check boxes and colour buttons choose
 * among them. A loading exchange first settles which curves the level and the humidity balance
 * allow, then refreshes the chart, saves the view state and exchanges the switches. Because of
 * that save, stored choices have to be loaded before a push. The LoadCurve value is the common
 * index of the control table, the switches, the colours and the stored fields.
 */
#include "KXChartDlgLoads.h"

#include "ChartViewState.h"
#include "LoadCurves.h"
#include "ResultRecords.h"

#include "Checks.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "TranslateWindow.h"
#include "charts/ChartSetup.h"
#include "records/KXGebDaten.h"
#include "records/ProjectLookups.h"
#include "reference/ReferenceCurves.h"

#include <QLabel>

using namespace chart;

namespace {

/// By LoadCurve.
constexpr CurveSwitch kCurves[kLoadCurveCount] = {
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

// The stored view state, as stored projects hold it.
constexpr std::string_view kStateKey = "VS_CHARTLOADS";
constexpr std::string_view kColoursKey = "VS_CHARTLOADS_CLR";
// Fixes the string's positions: a dummy, curves 0, 1 and 6 to 10, the style, another dummy, then
// curves 2 to 5. A changed order would give the values in existing projects to the wrong curves; a
// field added at the end is merely missing there and keeps its value.
constexpr int kStateFields[] = {kDummyField, 0, 1, 6, 7, 8, 9, 10, kStyleField, kDummyField, 2, 3, 4, 5};
constexpr int kColourFields[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
const SwitchStateLayout kStateLayout{kStateKey, kStateFields, kColoursKey, kColourFields};

// The legend hides while it would take more than half of the width or 80 % of the height.
constexpr int kLegendMaxWidthPercent = 50;
constexpr int kLegendMaxHeightPercent = 80;

} // namespace

int KXChartDlgLoads::CheckBoxOf(LoadCurve curve)
{
    // The enum value is the table row, without a range check, so kCurves must stay in the order of
    // LoadCurve.
    return kCurves[int(curve)].checkBox;
}

int KXChartDlgLoads::ColourButtonOf(LoadCurve curve)
{
    return kCurves[int(curve)].colourButton;
}

KXChartDlgLoads::KXChartDlgLoads(QWidget* parent)
    : ChartPage(kTemplateId, kCurves, FirstStyle::Bars, {kLegendMaxWidthPercent, kLegendMaxHeightPercent},
                parent)
{}

void KXChartDlgLoads::BuildControls()
{
    for (const auto& [id, text] : kHeadings) {
        auto* heading = new QLabel(QString::fromUtf8(text), this);
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        SetControlId(*heading, id);
    }
    ChartPage::BuildControls();
}

// The record

void KXChartDlgLoads::SetNode(CProElex* node)
{
    ChartPage::SetNode(node);
    // Comes after the base call because LayoutControls asks IsRoom(), which depends on the node
    // just set.
    LayoutForCurrentSize();
}

void KXChartDlgLoads::InitPage()
{
    ReportUnintendedRoutine(m_node != nullptr);
    if (!m_node)
        return;
    // The defaults are set before ReloadPage, so that stored values replace them and a missing
    // field keeps its default.
    m_switches[int(LoadCurve::DryCooling)] = 1;
    m_switches[int(LoadCurve::DryHeating)] = IsRoom() ? 0 : 1;
    SetDlgItemCheck(this, CheckBoxOf(LoadCurve::DryCooling), 1);
    SetDlgItemCheck(this, CheckBoxOf(LoadCurve::DryHeating), IsRoom() ? 0 : 1);
    ReloadPage();
}

void KXChartDlgLoads::ReloadPage()
{
    // Must come before the push, which saves the view state and would otherwise overwrite the
    // stored one with the page's present values.
    LoadViewState();
    UpdateData(false);
    OnChartStyleChanged();
}

void KXChartDlgLoads::DoDataExchange(DataExchange& exchange)
{
    if (exchange.IsLoading()) {
        if (m_node) {
            // The order matters: ShowControlsByLevel reads the humidity flag updated here and
            // clears the switches of hidden curves, which the refresh, the save and the exchange
            // below then see as 0.
            UpdateHumidityState();
            ShowControlsByLevel();
            RefreshChart(true);
        }
        SaveViewState();
    }
    ExchangeSwitches(exchange);
}

// View state

void KXChartDlgLoads::SaveViewState()
{
    SaveSwitchState(kStateLayout);
}

void KXChartDlgLoads::LoadViewState()
{
    LoadSwitchState(kStateLayout);
}

// The chart

void KXChartDlgLoads::FillChart()
{
    const HourlyLoadResults* results = ResultsOf(m_node);
    if (!results)
        return;
    if (m_diagnostic && IsRoom())
        AddReferenceCurves(m_chart, ReferenceLoadCurves(RoomNameOf(m_node)));
    // The rules depend on the level; each pairs a curve with its legend name and a function for
    // the hour's value. A curve without a rule for this level is not drawn, even if its switch is
    // on.
    for (const LoadCurveRule& rule : LoadCurveRules(IsRoom())) {
        const std::size_t curve = std::size_t(rule.curve);
        if (m_switches[curve])
            AddDayCurve(Tr(rule.name, Translations()), m_colours[curve], SeriesLine::Bold, kNoBand,
                        [&](int hour) { return rule.value(*results, hour); });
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
    // The :: selects the free function that takes a node; the plain name would find the member,
    // which takes no argument.
    const bool on = ::IsHumidityOn(m_node);
    if (on == m_humidityOn)
        return;
    // Set before the layout, which reads the flag to decide on the humidity rows.
    m_humidityOn = on;
    LayoutForCurrentSize();
}

void KXChartDlgLoads::ShowControlsByLevel()
{
    const bool room = IsRoom();
    // Hiding a curve also clears its switch. As the exchange saves afterwards, the stored switch
    // becomes 0 too, and the curve is still off when its controls return.
    const auto show = [this](LoadCurve curve, bool shown) {
        ShowDlgItem(this, CheckBoxOf(curve), shown);
        ShowDlgItem(this, ColourButtonOf(curve), shown);
        if (!shown)
            m_switches[std::size_t(curve)] = 0;
    };
    // For a room with the humidity balance on, dry cooling, dehumidification and total cooling
    // remain of these six; with it off, dry cooling alone.
    show(LoadCurve::DryCooling, true);
    show(LoadCurve::DryHeating, !room);
    show(LoadCurve::Dehumidification, m_humidityOn);
    show(LoadCurve::Humidification, !room && m_humidityOn);
    show(LoadCurve::TotalCooling, m_humidityOn);
    show(LoadCurve::TotalHeating, !room && m_humidityOn);
    ShowDlgItem(this, kHumidHeading, m_humidityOn);
    ShowDlgItem(this, kTotalHeading, m_humidityOn);
}

void KXChartDlgLoads::LayoutControls(int width, int height)
{
    const PanelMetrics metrics = Metrics(true);
    const int m = metrics.margin;
    const int p = metrics.width;
    const int r = metrics.row;
    const int w = metrics.buttonWidth;
    if (m_chart)
        m_chart->Widget()->setGeometry(0, 0, std::max(0, width - 2 * m - p), height);
    // The panel spans left to right, for example 590 to 790 for width 800, margin 10 and panel
    // width 200.
    const int left = width - m - p;
    const int right = width - m;
    int y = m;
    const auto heading = [&](int id) {
        MoveDlgItem(this, id, left, y, right - left, metrics.heading);
        y += metrics.heading + m;
    };
    const auto row = [&](LoadCurve curve) {
        // The check box is indented by a margin and ends a gap before the colour button. With left
        // 590, right 790, margin 10, gap 5 and button width 30 it runs from 600 to 755, and the
        // button starts at 760.
        MoveDlgItem(this, CheckBoxOf(curve), left + m, y, right - metrics.gap - w - left - m, r);
        MoveDlgItem(this, ColourButtonOf(curve), right - w, y, w, r);
        y += r + m;
    };
    // The rows skipped below are those that ShowControlsByLevel hides. Both must follow the same
    // conditions, or the panel shows holes or leaves visible controls unplaced.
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
    MoveDlgItem(this, kStyleCombo, left, y, right - left, metrics.combo);
}
