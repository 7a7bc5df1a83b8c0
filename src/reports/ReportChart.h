#pragma once
// The charts of the reports: drawn off-screen by the chart control and handed to the layout as
// temporary bitmaps. One chart control serves a whole build. A chart that cannot be drawn leaves
// its two failure texts in the report and one message in the host's list.

#include "records/HourlyLoadResults.h"

#include "ChartStyle.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDataTree;
class KXGebDaten;
class QWidget;

namespace chart {
class ChartControl;
}

/// The chart's width in pixels of the screen; its bitmap holds kReportChartScale times as many, so
/// that it prints sharp at the width of a page (2229 pixels over 17 cm: 330 dpi).
inline constexpr int kReportChartWidth = 743;
inline constexpr int kReportChartScale = 3;

/// A curve over the design day: the values by calculation hour, drawn at the shown hours 1 … 24.
struct ReportChartSeries
{
    std::string name;    ///< translated
    unsigned colour = 0; ///< 0xBBGGRR
    HourlyLoadResults::Series values{};
    bool yAxisStyle = false; ///< the curve sets the style of the y axis
};

/// The axis titles, the header and the number formats of the axes, translated.
struct ReportChartTexts
{
    std::string xTitle;
    std::string yTitle;
    std::string header;
    std::string xFormat = "%.0f";
    std::string yFormat = "%.0f";
};

/// What a chart node holds when the chart cannot be drawn: its heading "Chart konnte nicht erzeugt
/// werden." and a child with the remedy, or the heading alone.
enum class ChartFailure
{
    WithRemedy,
    HeadingOnly,
};

struct ReportChartPlan
{
    ReportChartTexts texts;
    std::vector<ReportChartSeries> series;
    int height = 500;                   ///< px at the chart's width of kReportChartWidth
    std::string title;                  ///< under titleKey
    std::vector<std::string> infoLines; ///< each a CHART_INFO below the chart
    chart::ChartType type = chart::ChartType::PointsWithLines;
    bool legend = true;
    std::string titleKey = "CHART_TITLE";
    ChartFailure failure = ChartFailure::WithRemedy;
    int scale = kReportChartScale; ///< device pixels of the bitmap per pixel of the window
};

/// The bitmap files are named "KXKL" + eight hexadecimal digits + ".bmp" in the private temporary
/// folder of the process.
inline constexpr const char* kChartFilePrefix = "KXKL";
inline constexpr const char* kChartFileSuffix = ".bmp";

class ReportChart
{
public:
    /// Makes a chart as a child of the parent; null when the chart library is missing.
    using Factory = std::function<chart::ChartControl*(QWidget& parent)>;

    /// The chart control of one build (through the late-loaded chart library by default).
    explicit ReportChart(Factory factory = {});
    ~ReportChart();
    ReportChart(const ReportChart&) = delete;
    ReportChart& operator=(const ReportChart&) = delete;

    /// A new chart node below the parent: the title (CHART_TITLE), VAR_GRAFIK (the bitmap's path)
    /// and a child with CHART_INFO per information line; or the failure texts.
    void Export(CDataTree& parent, const ReportChartPlan& plan, const KXGebDaten* building);
    /// The same into a node that the caller made.
    void ExportInto(CDataTree& node, const ReportChartPlan& plan, const KXGebDaten* building);

private:
    /// Draws the chart into the file; false when it could not be drawn or written.
    bool Draw(const ReportChartPlan& plan, const KXGebDaten* building, const std::string& path);
    static void WriteFailure(CDataTree& node, const ReportChartPlan& plan);

    std::unique_ptr<QWidget> m_window;
    chart::ChartControl* m_chart = nullptr;
};

/// An information line "max. Kühllast %.0f %s (%dUhr)": the translated pattern filled with the
/// value, the unit and the shown hour.
std::string ChartInfoLine(std::string_view pattern, double value, std::string_view unit, int shownHour);
