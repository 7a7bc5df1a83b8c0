/*
 * Shows a day's moisture results as curves in one of three display modes, with the day's extremes
 * in two read-only fields. A loading exchange settles the mode for the node's level, refreshes the
 * chart and stores the style; a saving exchange takes the mode from the radio buttons and sets up
 * the chart's look again if it changed. FillChart picks the curves by level and mode, then updates
 * the two fields and the axes. All curves are scaled from the record's units to those of the axis
 * titles at the moment they are added.
 */
#include "KXChartDlgFeuchte.h"

#include "ResultRecords.h"

#include "Checks.h"
#include "ControlIds.h"
#include "DataChanges.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "FormatText.h"
#include "Physics.h"
#include "SubString.h"
#include "TranslateWindow.h"
#include "air/MoistAir.h"
#include "charts/ChartSetup.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

using namespace chart;

namespace {

constexpr const char* kModeTexts[] = {"abs. Feuchtigkeit", "rel. Feuchtigkeit", "abzuführende Feuchtigkeit"};
constexpr const char* kModeAxisTitles[] = {"absolute Feuchtigkeit g/kg", "relative Feuchtigkeit %",
                                           "abzuführende Feuchtigkeit g/h"};
enum Label : int
{
    kMostToRemoveLabel = 1251,
    kMostToAddLabel = 1252,
};

constexpr std::string_view kStateKey = "VS_CHARTFEUCHTE";
constexpr int kLegendLimit = 100; ///< %: the legend never hides

constexpr double kGramsPerKilogram = 1000.0;
constexpr double kPercentPerFraction = 100.0;

// Curve colours, 0xBBGGRR.
constexpr unsigned kSaturationColour = 0x8080FF;
constexpr unsigned kUpperLimitColour = 0x0000FF;
constexpr unsigned kLowerLimitColour = 0xFF0000;
constexpr unsigned kRoomAirColour = 0xC4C400;
constexpr unsigned kRemoveColour = 0xFF7F00;
constexpr unsigned kAddColour = 0x007FFF;

constexpr const char* kRemoveName = "@Chart Legende abzuführende Feuchtigkeit@abzuführen";
constexpr const char* kAddName = "@Chart Legende zuzuführende Feuchtigkeit@zuzuführen";

} // namespace

// The empty curve table means that the page has no curve switches: the mode and the level decide
// what is drawn.
KXChartDlgFeuchte::KXChartDlgFeuchte(QWidget* parent)
    : ChartPage(kTemplateId, {}, FirstStyle::PointsWithLines, {kLegendLimit, kLegendLimit}, parent)
{}

void KXChartDlgFeuchte::BuildControls()
{
    // The ids run on from kFirstModeButton (1253, 1254, 1255) in the order of Mode. The enabling
    // and the layout code compute them in the same way, so a new mode must keep them consecutive.
    for (int mode = 0; mode < int(std::size(kModeTexts)); ++mode) {
        auto* button = new QRadioButton(QString::fromUtf8(kModeTexts[mode]), this);
        SetControlId(*button, kFirstModeButton + mode);
        connect(button, &QRadioButton::clicked, this, [this] { OnValueChanged(*this); });
    }
    for (const auto& [label, edit, text] :
         {std::tuple{kMostToRemoveLabel, kMostToRemove, "max. abzuführen (g/h)"},
          std::tuple{kMostToAddLabel, kMostToAdd, "max. zuzuführen (g/h)"}}) {
        SetControlId(*new QLabel(QString::fromUtf8(text), this), label);
        auto* field = new QLineEdit(this);
        field->setReadOnly(true);
        SetControlId(*field, edit);
    }
    // Qt's default tab order follows creation, so the controls made above come before any that the
    // base call creates.
    ChartPage::BuildControls();
}

// The record

void KXChartDlgFeuchte::SetNode(CProElex* node)
{
    ChartPage::SetNode(node);
    LayoutForCurrentSize();
}

void KXChartDlgFeuchte::InitPage()
{
    ReportUnintendedRoutine(m_node != nullptr);
    if (m_node)
        ReloadPage();
}

void KXChartDlgFeuchte::ReloadPage()
{
    // With nothing stored, the page returns before the push and keeps its current style.
    const std::string state = StoredState(kStateKey);
    if (state.empty())
        return;
    // Starts at -1, so that text without a readable number does not pass for the first style.
    int style = -1;
    SubStringReader(state).Get(style);
    SelectStyle(style);
    // The style must be selected before this push: DoDataExchange stores StyleIndex() while
    // loading and would otherwise replace the stored style with the previous one.
    UpdateData(false);
    OnChartStyleChanged();
}

void KXChartDlgFeuchte::DoDataExchange(DataExchange& exchange)
{
    // Kept from before the radio exchange, which may change m_mode, for the comparison in the
    // deferred step.
    const int before = m_mode;
    if (exchange.IsLoading()) {
        if (m_node) {
            // Only a room has the two humidity modes. The mode is switched before the refresh, and
            // it stays at the moisture flows when a room is set later.
            if (!IsRoom())
                m_mode = kMoistureFlows;
            RefreshChart(true);
        }
        for (const int mode : {kHumidityRatio, kRelativeHumidity})
            EnableDlgItem(this, kFirstModeButton + mode, IsRoom());
        // A single sub-string, the style index, which ReloadPage reads back; the mode is not part
        // of it.
        SubStringWriter state;
        state.Add(StyleIndex());
        StoreState(kStateKey, state.Text());
    }
    exchange.Radio(kFirstModeButton, m_mode);
    // The lambda takes before by value, since it may run after this function has returned.
    if (exchange.IsSaving())
        exchange.Defer([this, before] {
            if (m_mode != before)
                SetupChartLook();
        });
}

// The chart

void KXChartDlgFeuchte::FillChart()
{
    // This test also covers ShowDayExtremes, which dereferences the same results without one.
    const HourlyLoadResults* results = ResultsOf(m_node);
    if (!results)
        return;
    ReportNullPointer(Building());
    const auto& remove = (*results)[ResultArray::MoistureToRemove];
    const auto& add = (*results)[ResultArray::MoistureToAdd];
    // Outside a room the mode is not consulted and the two flows become separate curves.
    if (!IsRoom()) {
        AddDayCurve(Tr(kRemoveName, Translations()), kRemoveColour, SeriesLine::Bold, remove,
                    kGramsPerKilogram);
        AddDayCurve(Tr(kAddName, Translations()), kAddColour, SeriesLine::Bold, add, kGramsPerKilogram);
    } else if (m_mode == kMoistureFlows) {
        // Adds both flows into one signed curve, as moisture to add is held as a negative number:
        // 0.050 and 0 kg/h give 50 g/h, 0 and -0.020 kg/h give -20 g/h.
        AddDayCurve(Tr(kRemoveName, Translations()), kRemoveColour, SeriesLine::Bold, kNoBand, [&](int hour) {
            return (double(remove[std::size_t(hour)]) + double(add[std::size_t(hour)])) * kGramsPerKilogram;
        });
    } else if (m_mode == kRelativeHumidity) {
        AddRelativeHumidityCurves();
    } else if (m_mode == kHumidityRatio) {
        AddHumidityRatioCurves();
    }
    ShowDayExtremes();
    AutoScaleChartAxes(m_chart);
}

// The node must be a room, because RoomOf's result is used unchecked; FillChart calls this after
// its test of IsRoom().
void KXChartDlgFeuchte::AddHumidityRatioCurves()
{
    const KXRaumDaten* room = RoomOf(m_node);
    const KXGebDaten* building = Building();
    // The elevation sets the air pressure, and at lower pressure saturated air of the same
    // temperature holds more water per kilogram of dry air. Without a building record the height
    // is taken as 0.
    const double elevation = building ? double(building->GetClimateSetting().m_site.m_elevation) : 0.0;
    const CMoistAir air(StandardAtmospherePressure(elevation));
    const auto& temperatures = room->m_results[ResultArray::AirTemperature];
    // kg/kg of saturated air at the hour's air temperature.
    const auto saturation = [&](int hour) {
        return air.GetXFromPhiTemp(1.0, double(temperatures[std::size_t(hour)]));
    };
    AddDayCurve(Tr("100% Feuchtigkeit", Translations()), kSaturationColour, SeriesLine::Thin, kNoBand,
                [&](int hour) { return saturation(hour) * kGramsPerKilogram; });
    // The upper limit is left out unless it has a value for all 24 hours, since the lambda indexes
    // it by hour.
    if (room->m_humidityRatioHigh.size() >= 24)
        AddDayCurve(Tr("max. Feuchtigkeit", Translations()), kUpperLimitColour, SeriesLine::Thin, kNoBand,
                    [&](int hour) {
                        // Caps the limit at saturation, both in kg/kg: a limit of 0.012 in an hour
                        // that saturates at 0.010 is drawn at 10 g/kg.
                        const double high = room->m_humidityRatioHigh[std::size_t(hour)];
                        return std::min(high, saturation(hour)) * kGramsPerKilogram;
                    });
    AddDayCurve(Tr("min. Feuchtigkeit", Translations()), kLowerLimitColour, SeriesLine::Thin,
                room->m_humidityRatioLow, kGramsPerKilogram);
    AddDayCurve(Tr("abs. Luftfeuchtigkeit", Translations()), kRoomAirColour, SeriesLine::Bold,
                room->m_humidityRatio, kGramsPerKilogram);
}

// Needs a room as node, like the humidity ratio curves. The limits are fractions and become
// percent here: 0.6 is drawn at 60.
void KXChartDlgFeuchte::AddRelativeHumidityCurves()
{
    const KXRaumDaten* room = RoomOf(m_node);
    AddDayCurve(Tr("100%", Translations()), kSaturationColour, SeriesLine::Thin, kNoBand,
                [](int) { return kPercentPerFraction; });
    AddDayCurve(Tr("max. Feuchtigkeit", Translations()), kUpperLimitColour, SeriesLine::Thin,
                room->m_relativeHumidityHigh, kPercentPerFraction);
    AddDayCurve(Tr("min. Feuchtigkeit", Translations()), kLowerLimitColour, SeriesLine::Thin,
                room->m_relativeHumidityLow, kPercentPerFraction);
    AddDayCurve(Tr("rel. Luftfeuchtigkeit", Translations()), kRoomAirColour, SeriesLine::Bold,
                room->m_relativeHumidity);
}

/// The day's largest moisture to remove and to add, in every mode and on every level.
void KXChartDlgFeuchte::ShowDayExtremes()
{
    const HourlyLoadResults& results = *ResultsOf(m_node);
    // Both start at zero, so a day without any moisture flow reads 0.0 in each field. With -0.020
    // and -0.035 kg/h to add, mostToAdd ends at -35 and is shown as 35.0.
    double mostToRemove = 0.0;
    double mostToAdd = 0.0; // the most negative
    for (std::size_t hour = 0; hour < kResultHours; ++hour) {
        mostToRemove =
            std::max(mostToRemove, double(results[ResultArray::MoistureToRemove][hour]) * kGramsPerKilogram);
        mostToAdd =
            std::min(mostToAdd, double(results[ResultArray::MoistureToAdd][hour]) * kGramsPerKilogram);
    }
    // 0.0 - x, so that no magnitude of zero reads "-0.0".
    SetDlgItemTextChecked(this, kMostToRemove,
                          QString::fromStdString(FormatText("%.1f", {0.0 + mostToRemove})));
    SetDlgItemTextChecked(this, kMostToAdd, QString::fromStdString(FormatText("%.1f", {0.0 - mostToAdd})));
}

void KXChartDlgFeuchte::UpdateChartTexts()
{
    // The mode indexes the titles directly; a value outside them, such as -1, leaves the axis
    // title as it is.
    if (m_mode >= 0 && m_mode < int(std::size(kModeAxisTitles)))
        m_chart->SetAxisText(kAxisY, Tr(kModeAxisTitles[m_mode], Translations()));
    m_chart->SetHeaderText(TextPosition::Top, Tr("Feuchte", Translations()));
    m_chart->SetAxisText(kAxisX, Tr("Zeit/h", Translations()));
    m_chart->SetAxisFormatString(kAxisX, "%.0f");
    m_chart->SetAxisFormatString(kAxisY, "%.0f");
}

// Layout

void KXChartDlgFeuchte::LayoutControls(int width, int height)
{
    const PanelMetrics metrics = Metrics(false);
    const int m = metrics.margin;
    // The column grows to its widest radio button or label. The size hints come from the controls,
    // so BuildControls must have run.
    int p = metrics.width;
    for (const int id : {kFirstModeButton, kFirstModeButton + 1, kFirstModeButton + 2,
                         int(kMostToRemoveLabel), int(kMostToAddLabel)})
        p = std::max(p, GetDlgItem(id)->sizeHint().width());
    // With width 800, margin 10 and column 200 the chart takes 580 px and the column starts at
    // 590. The clamp keeps a window narrower than the column from giving a negative width.
    if (m_chart)
        m_chart->Widget()->setGeometry(0, 0, std::max(0, width - 2 * m - p), height);
    const int left = width - m - p;
    // The small rows hold a radio button or a label, the others an edit or the combo.
    const int small = std::max(metrics.combo, GetDlgItem(kFirstModeButton)->sizeHint().height());
    const int row = std::max(metrics.row, GetDlgItem(kMostToRemove)->sizeHint().height());
    int y = m;
    // Each call moves y down by the row and a margin, so the order of the calls is the order on
    // the screen.
    const auto place = [&](int id, int rowHeight) {
        MoveDlgItem(this, id, left, y, p, rowHeight);
        y += rowHeight + m;
    };
    for (int mode = 0; mode < int(std::size(kModeTexts)); ++mode)
        place(kFirstModeButton + mode, small);
    place(kMostToRemoveLabel, small);
    place(kMostToRemove, row);
    place(kMostToAddLabel, small);
    place(kMostToAdd, row);
    place(kStyleCombo, row);
}
