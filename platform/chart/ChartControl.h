#pragma once
// The chart control: curves, bars and points over x, with axes, a header and a legend, painted with
// QPainter on screen and into a bitmap alike. The control lives in its own shared library,
// "cl_chart", which the module loads at first use; this header is all that the module sees of it.
// Every operation is virtual, so that only the factory function is looked up.

#include <QImage>
#include <QString>
#include <QWidget>

#include <string>

namespace chart {

inline constexpr const char* kLibraryName = "cl_chart";
inline constexpr const char* kCreateFunctionName = "CreateChartControl";

/// Axis codes.
inline constexpr unsigned kAxisX = 0x10000000;
inline constexpr unsigned kAxisY = 0x20000000;

enum class ChartType
{
    Lines = 1,
    Bars = 2, ///< grouped: the series of one x stand side by side
    PointsWithLines = 5,
};

/// Where a text stands; the header is at the top.
inline constexpr int kHeaderTop = 3;

struct DataPoint
{
    double x = 0.0;
    double y = 0.0;
    unsigned colour = 0; ///< 0xBBGGRR
};

/// The smallest and largest x and y of all points; the largest double (negative for the minimum)
/// while the chart holds none.
struct DataExtents
{
    double minX = 1.7976931348623157e308;
    double maxX = -1.7976931348623157e308;
    double minY = 1.7976931348623157e308;
    double maxY = -1.7976931348623157e308;
};

class ChartControl
{
public:
    virtual ~ChartControl() = default;

    virtual QWidget* Widget() = 0;

    // Look.
    virtual void SetChartType(ChartType type) = 0;
    virtual void SetLineColor1(unsigned colour) = 0; ///< axis lines
    virtual void SetLineColor2(unsigned colour) = 0; ///< grid lines
    virtual void SetLineWeight1(int weight) = 0;
    virtual void SetLineWeight2(int weight) = 0;
    virtual void SetWindowColor(unsigned colour) = 0;
    virtual void SetInfoColor(unsigned colour) = 0;
    /// A font for a kind of text (1 header, 2 axis titles, 3-5 axis numbers, 6 legend).
    virtual void SetFont(int size, const QString& face, int weight, int textKind) = 0;
    virtual unsigned GetAxisStyle(unsigned axis) const = 0;
    /// The style of the axis that the code's axis bit names.
    virtual void SetAxisStyle(unsigned styleWithAxisBit) = 0;
    virtual void SetDisplaySetting(int which, int value) = 0;
    virtual void RecalculateLayout() = 0;

    // Texts.
    virtual void SetAxisText(unsigned axis, const QString& text) = 0;
    virtual void SetAxisFormatString(unsigned axis, const std::string& printfFormat) = 0;
    virtual void SetHeaderText(int position, const QString& text) = 0;

    // Legend.
    virtual void AddLegendItem(const QString& name, unsigned colour) = 0;
    virtual void SetLegendVisible(bool visible) = 0;
    virtual void SetLegendAutoHide(int a, int b) = 0;
    virtual void PurgeLegend() = 0;

    // Curves.
    /// A new series; returns its index (0 for the first, then consecutive).
    virtual int AddDataSeries(const QString& name, unsigned colour, int style, int second) = 0;
    /// Appends a copy of the point to the series.
    virtual void AddDataPoint(const DataPoint& point, int series) = 0;
    virtual void PurgeSeries() = 0;
    virtual DataExtents GetExtents() const = 0;

    // Scales.
    virtual void SetAxisScale(unsigned axis, double minimum, double maximum) = 0;
    virtual void SetScaleStep(unsigned axis, double first, double second) = 0;

    /// Draws the chart into an image of the size (the same drawing as on screen).
    virtual QImage RenderToImage(const QSize& size) const = 0;
};

} // namespace chart

/// The factory that the library exports: a chart as a child of the parent widget, owned by it.
extern "C" chart::ChartControl* CreateChartControl(QWidget* parent);
using CreateChartControlFunction = chart::ChartControl* (*)(QWidget*);
