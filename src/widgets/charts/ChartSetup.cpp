#include "ChartSetup.h"

#include "Hourly.h"
#include "Rounding.h"
#include "records/ProjectLookups.h"

#include <QPalette>
#include <QToolTip>

#include <cmath>
#include <limits>

using namespace chart;

namespace {

constexpr double kUnset = std::numeric_limits<double>::max(); ///< an extent while there are no points
constexpr double kSmallestPositive = std::numeric_limits<double>::min();
constexpr double kWholeTolerance = 0.001; ///< of an x extent beyond its whole number

// The ranges of a chart without points.
constexpr double kEmptyMinY = 2.0;
constexpr double kEmptyMaxY = 8.0;
constexpr double kEmptyMinX = 0.0;
constexpr double kEmptyMaxX = 24.0; ///< h

constexpr double kWideSpan = 10.0;  ///< a y span above this is widened to multiples of its step
constexpr int kXNumbers = 20;       ///< numbers along the x axis, about
constexpr int kFewestIntervals = 8; ///< of the y axis
constexpr int kMostIntervals = 20;

/// Grid, zero line, tick marks, and a lower end that follows the data on both axes.
constexpr unsigned kReportAxisStyle = kAxisGridLines | kAxisZeroLine | kAxisTickMarks | kAxisAutoMinimum;
constexpr const char* kReportFace = "Segoe UI";
constexpr unsigned kAxisLineColour = 0x000000; ///< black
constexpr unsigned kGridLineColour = 0xB4B4B4; ///< light grey
constexpr int kAxisLineWeight = 2;             ///< px
constexpr int kGridLineWeight = 1;
constexpr unsigned kWhite = 0xFFFFFF;

struct ReportFont
{
    int pointSize;
    TextStyle style;
    TextKind kind;
};
constexpr ReportFont kReportTitleFonts[] = {{10, TextStyle::Bold, TextKind::Header},
                                            {9, TextStyle::Regular, TextKind::AxisTitles}};
constexpr ReportFont kReportLegendFont = {8, TextStyle::Light, TextKind::Legend};
constexpr ReportFont kReportNumberFonts[] = {{8, TextStyle::Light, TextKind::XNumbers},
                                             {8, TextStyle::Light, TextKind::YNumbers},
                                             {8, TextStyle::Regular, TextKind::ValueTip}};
// The legend hides while it would take more than half of the width or 80 % of the height.
constexpr int kLegendMaxWidthPercent = 50;
constexpr int kLegendMaxHeightPercent = 80;

unsigned ToColorRef(const QColor& colour)
{
    return unsigned(colour.red()) | unsigned(colour.green()) << 8 | unsigned(colour.blue()) << 16;
}

bool IsUnset(double extent)
{
    return std::fabs(extent) == kUnset;
}

/// The extents as the scaling reads them: those of a chart without points where a maximum is unset
/// or not above zero.
DataExtents ScalingExtents(const DataExtents& data)
{
    DataExtents extents = data;
    extents.minY = IsUnset(data.minY) ? kEmptyMinY : data.minY;
    extents.maxY = IsUnset(data.maxY) || data.maxY <= kSmallestPositive ? kEmptyMaxY : data.maxY;
    extents.minX = IsUnset(data.minX) ? kEmptyMinX : data.minX;
    extents.maxX = IsUnset(data.maxX) || data.maxX <= kSmallestPositive ? kEmptyMaxX : data.maxX;
    return extents;
}

/// The round step of a y span (W, °C, %, g/h alike).
double SpanStep(double span)
{
    if (span < 100.0)
        return 5.0;
    if (span < 500.0)
        return 50.0;
    return span < 1000.0 ? 100.0 : 250.0;
}

bool IsMultiple(double value, double step)
{
    return std::fmod(value, step) == 0.0;
}

struct YScale
{
    double low = 0.0;
    double high = 0.0;
    double step = 0.0;
    bool wide = false; ///< a span above kWideSpan, widened to multiples of the step
};

/// One below the smallest and one above the largest whole value; a wide span moves its ends out to
/// multiples of the step, one unit at a time and at most a step far, keeping a range of values that
/// are not negative above zero.
YScale ScaleY(double minY, double maxY)
{
    YScale scale{std::floor(minY) - 1.0, std::ceil(maxY) + 1.0};
    const double span = std::fabs(scale.high - scale.low);
    scale.step = SpanStep(span);
    scale.wide = span > kWideSpan;
    if (!scale.wide)
        return scale;
    int moves = 0;
    do {
        scale.low -= 1.0;
    } while (++moves < scale.step && !IsMultiple(scale.low, scale.step));
    if (minY >= 0.0 && scale.low < 0.0)
        scale.low = 0.0;
    moves = 0;
    do {
        scale.high += 1.0;
    } while (++moves < scale.step && !IsMultiple(scale.high - scale.low, scale.step));
    return scale;
}

/// The distance between numbers: the span in 8 to 20 intervals, from one per step (or per unit).
double YStep(const YScale& scale)
{
    const double span = scale.high - scale.low;
    double intervals = scale.wide ? span / scale.step : span;
    while (intervals > 0.0 && intervals < kFewestIntervals)
        intervals *= 2.0;
    while (intervals > kMostIntervals)
        intervals /= 2.0;
    return intervals > 0.0 ? span / intervals : 0.0;
}

/// x in whole units, reaching out to a fraction at either end.
void ScaleX(ChartControl& chart, double minX, double maxX)
{
    double low = RoundToDecimals(minX, 0);
    double high = RoundToDecimals(maxX, 0);
    if (minX < low - kWholeTolerance)
        low -= 1.0;
    if (maxX > high + kWholeTolerance)
        high += 1.0;
    chart.SetAxisScale(kAxisX, low, high);
    chart.SetScaleStep(kAxisX, 1.0, std::max(1.0, RoundToDecimals((maxX - minX) / kXNumbers, 0)));
}

template <class Value>
DataPoint HourlyPoint(const KXGebDaten* building, std::span<const Value> y, std::span<const double> x,
                      std::size_t i, unsigned colour)
{
    if (!x.empty())
        return {x[i], double(y[i]), colour};
    // Only a day of hours is shown in the building's clock time; another count has no hour to shift.
    const bool day = y.size() == std::size_t(kHoursPerDay);
    const std::size_t hour = day ? std::size_t(DisplayHourToCalcHour(building, int(i))) : i;
    return {double(i) + 1.0, double(y[hour]), colour};
}

template <class Value>
bool AddSeries(ChartControl* chart, const KXGebDaten* building, std::span<const Value> y,
               std::span<const double> x, const QString& name, unsigned colour, bool yFollowsData)
{
    if (!chart || y.empty() || (!x.empty() && x.size() != y.size()))
        return false;
    const int series = AddChartSeries(chart, name, colour, SeriesLine::Thin);
    for (std::size_t i = 0; i < y.size(); ++i)
        chart->AddDataPoint(HourlyPoint(building, y, x, i, colour), series);
    AutoScaleChartAxes(chart);
    if (yFollowsData)
        SetChartAxisStyle(chart, kAxisY, kAxisAutoScale, 0);
    return true;
}

void SetReportFont(ChartControl& chart, const ReportFont& font)
{
    chart.SetFont(font.pointSize, QString::fromLatin1(kReportFace), font.style, font.kind);
}

void SetReportFonts(ChartControl& chart, bool withLegend)
{
    for (const ReportFont& font : kReportTitleFonts)
        SetReportFont(chart, font);
    if (withLegend) {
        SetReportFont(chart, kReportLegendFont);
        chart.SetLegendAutoHide(kLegendMaxWidthPercent, kLegendMaxHeightPercent);
    }
    chart.SetLegendVisible(withLegend);
    for (const ReportFont& font : kReportNumberFonts)
        SetReportFont(chart, font);
}

} // namespace

void SetChartTexts(ChartControl* chart, const QString& xTitle, const QString& yTitle, const QString& header,
                   const std::string& xFormat, const std::string& yFormat)
{
    if (!chart)
        return;
    chart->SetAxisText(kAxisX, xTitle);
    chart->SetAxisText(kAxisY, yTitle);
    chart->SetHeaderText(TextPosition::Top, header);
    chart->SetAxisFormatString(kAxisX, xFormat);
    chart->SetAxisFormatString(kAxisY, yFormat);
}

void SetChartAxisStyle(ChartControl* chart, unsigned axis, unsigned bitsToSet, unsigned bitsToClear)
{
    if (!chart)
        return;
    if (axis == kAxisX || axis == kAxisY) {
        const unsigned style = ((chart->GetAxisStyle(axis) | bitsToSet) & ~bitsToClear) & ~kAxisCodes;
        chart->SetAxisStyle(style | axis);
    }
    chart->Widget()->update();
}

void AutoScaleChartAxes(ChartControl* chart)
{
    if (!chart)
        return;
    const DataExtents extents = ScalingExtents(chart->GetExtents());
    const YScale y = ScaleY(extents.minY, extents.maxY);
    ScaleX(*chart, extents.minX, extents.maxX);
    SetChartAxisStyle(chart, kAxisY, 0, kAxisAutoScale);
    chart->SetAxisScale(kAxisY, y.low, y.high);
    const double step = YStep(y);
    chart->SetScaleStep(kAxisY, step, step);
}

int AddChartSeries(ChartControl* chart, const QString& name, unsigned colour, SeriesLine line,
                   unsigned bandColour)
{
    if (!chart)
        return -1;
    chart->AddLegendItem(name, colour);
    return chart->AddDataSeries(name, colour, line, bandColour);
}

bool AddHourlyChartSeries(ChartControl* chart, const KXGebDaten* building, std::span<const double> y,
                          std::span<const double> x, const QString& name, unsigned colour, bool yFollowsData)
{
    return AddSeries(chart, building, y, x, name, colour, yFollowsData);
}

bool AddHourlyChartSeries(ChartControl* chart, const KXGebDaten* building, std::span<const float> y,
                          std::span<const double> x, const QString& name, unsigned colour, bool yFollowsData)
{
    return AddSeries(chart, building, y, x, name, colour, yFollowsData);
}

void SetupReportChart(ChartControl* chart, ChartType type, bool withLegend, int outerMargin, int frame)
{
    if (!chart)
        return;
    chart->SetChartType(type);
    chart->SetLineColor1(kAxisLineColour);
    chart->SetLineColor2(kGridLineColour);
    chart->SetLineWeight1(kAxisLineWeight);
    chart->SetLineWeight2(kGridLineWeight);
    chart->SetInfoColor(ToColorRef(QToolTip::palette().color(QPalette::ToolTipBase)));
    chart->SetWindowColor(kWhite);
    SetChartAxisStyle(chart, kAxisX, kReportAxisStyle, 0);
    SetChartAxisStyle(chart, kAxisY, kReportAxisStyle, 0);
    SetReportFonts(*chart, withLegend);
    // The report's texts and tables write their numbers with a point; its charts do the same.
    chart->SetDisplaySetting(DisplaySetting::DecimalPoint, 1);
    chart->SetDisplaySetting(DisplaySetting::OuterMargin, outerMargin);
    chart->RecalculateLayout();
    chart->SetDisplaySetting(DisplaySetting::Frame, frame);
    chart->RecalculateLayout();
}
