#pragma once
// The chart control: curves, bars and points over x, with axes, a header and a legend, painted with
// QPainter on screen and into a bitmap alike. The control lives in its own shared library,
// "cl_chart", which the module loads at first use; this header is all that the module sees of it.
// Every operation is virtual, so that only the factory function is looked up.
//
// A page sets the look once, then per rebuild purges the series and the legend, adds a legend item
// and a series per curve with its points in ascending x, sets the texts and the scales, and lets the
// widget repaint (Widget()->update()).

#include "ChartStyle.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <string>

namespace chart {

inline constexpr const char* kLibraryName = "cl_chart";
inline constexpr const char* kCreateFunctionName = "CreateChartControl";

struct DataPoint
{
    double x = 0.0;
    double y = 0.0;
    unsigned colour = 0; ///< 0xBBGGRR; the colour of the point's marker or bar
};

/// The smallest and largest x and y of all points that are numbers; the largest double (negative
/// for the minimum) while the chart holds none.
struct DataExtents
{
    double minX = 1.7976931348623157e308;
    double maxX = -1.7976931348623157e308;
    double minY = 1.7976931348623157e308;
    double maxY = -1.7976931348623157e308;
};

/// The last scale set on an axis. A step of 0 lets the chart choose round steps itself.
struct AxisScale
{
    double minimum = 0.0;
    double maximum = 1.0;
    double firstStep = 0.0;  ///< between tick marks
    double secondStep = 0.0; ///< between numbers and grid lines
};

class ChartControl
{
public:
    virtual ~ChartControl() = default;

    virtual QWidget* Widget() = 0;

    // Look.
    virtual void SetChartType(ChartType type) = 0;
    virtual void SetLineColor1(unsigned colour) = 0; ///< axis lines and the zero line
    virtual void SetLineColor2(unsigned colour) = 0; ///< grid lines and tick marks
    virtual void SetLineWeight1(int pixels) = 0;
    virtual void SetLineWeight2(int pixels) = 0;
    virtual void SetWindowColor(unsigned colour) = 0; ///< the background
    virtual void SetInfoColor(unsigned colour) = 0;   ///< the background of the value tip
    virtual void SetFont(int pointSize, const QString& face, TextStyle style, TextKind kind) = 0;
    /// The axis' style bits together with its axis code.
    virtual unsigned GetAxisStyle(unsigned axis) const = 0;
    /// The style of the axis whose code the word holds; a word without an axis code changes nothing.
    virtual void SetAxisStyle(unsigned styleWithAxisCode) = 0;
    virtual void SetDisplaySetting(DisplaySetting setting, int value) = 0;
    /// Lays out header, legend, axes and plot again for the current size and texts.
    virtual void RecalculateLayout() = 0;

    // Texts.
    virtual void SetAxisText(unsigned axis, const QString& text) = 0;
    /// A printf format for one number, such as "%.0f" or "%g"; shown with a decimal comma.
    virtual void SetAxisFormatString(unsigned axis, const std::string& printfFormat) = 0;
    virtual void SetHeaderText(TextPosition position, const QString& text) = 0;

    // Legend: its own list of names and colours, in the order added.
    virtual void AddLegendItem(const QString& name, unsigned colour) = 0;
    virtual void SetLegendVisible(bool visible) = 0;
    /// The legend hides while it would take more than these shares of the chart's width or height
    /// (%, 0 for no limit).
    virtual void SetLegendAutoHide(int maxWidthPercent, int maxHeightPercent) = 0;
    virtual void PurgeLegend() = 0;

    // Curves.
    /// A new series; returns its index (0 for the first, then consecutive). A band colour other than
    /// kNoBand fills the area between this series and the next one (lines and points only).
    virtual int AddDataSeries(const QString& name, unsigned colour, SeriesLine line, unsigned bandColour) = 0;
    /// Appends a copy of the point to the series; a point that is no number leaves a gap.
    virtual void AddDataPoint(const DataPoint& point, int series) = 0;
    virtual void PurgeSeries() = 0;
    virtual DataExtents GetExtents() const = 0;

    // Scales. The axes follow the last scale set, unless their style lets an end follow the data.
    virtual void SetAxisScale(unsigned axis, double minimum, double maximum) = 0;
    virtual void SetScaleStep(unsigned axis, double firstStep, double secondStep) = 0;
    virtual AxisScale GetAxisScale(unsigned axis) const = 0;

    /// Draws the chart into an image of the size (the same drawing as on screen).
    virtual QImage RenderToImage(const QSize& size) const = 0;
};

} // namespace chart

/// The factory that the library exports: a chart as a child of the parent widget, owned by it.
extern "C" chart::ChartControl* CreateChartControl(QWidget* parent);
using CreateChartControlFunction = chart::ChartControl* (*)(QWidget*);
