#pragma once
// The numbers that the callers pass to the chart, named once: chart types, axis codes and axis style
// bits, series line styles, text kinds and styles, text positions and display settings. Colours are
// 0x00BBGGRR throughout, the form the stored view states keep.

namespace chart {

enum class ChartType
{
    Lines = 1,
    Bars = 2, ///< grouped: the bars of one x stand side by side, in the order of their series
    PointsWithLines = 5,
};

/// Axis codes. They share one word with the axis style bits, so that a style names its axis.
inline constexpr unsigned kAxisX = 0x10000000;
inline constexpr unsigned kAxisY = 0x20000000;
inline constexpr unsigned kAxisCodes = kAxisX | kAxisY;

/// Axis style bits. Every axis draws its line, its numbers and its title whatever the bits say. The
/// result pages give both axes grid lines, zero line and tick marks (0x52), a printed chart adds an
/// automatic minimum (0x152), and a percentage hands both ends of its y axis to the data (0x300).
inline constexpr unsigned kAxisGridLines = 0x002;   ///< lines across the plot at every numbered value
inline constexpr unsigned kAxisZeroLine = 0x010;    ///< a line across the plot where the axis is 0
inline constexpr unsigned kAxisTickMarks = 0x040;   ///< short marks at every first step, outside
inline constexpr unsigned kAxisAutoMinimum = 0x100; ///< the lower end follows the data, not the scale
inline constexpr unsigned kAxisAutoMaximum = 0x200; ///< the upper end follows the data, not the scale
/// Both ends follow the data; the steps then do too (about 5 to 10 round intervals).
inline constexpr unsigned kAxisAutoScale = kAxisAutoMinimum | kAxisAutoMaximum;

/// The weight of a series' line, in pixels at 96 dpi.
enum class SeriesLine
{
    Thin = 1, ///< limits and reference curves
    Bold = 2, ///< the curves of the element itself
};

/// The band colour of a series that fills nothing.
inline constexpr unsigned kNoBand = 0;

/// The chart's texts, each with its own font.
enum class TextKind
{
    Header = 1,
    AxisTitles = 2,
    XNumbers = 3,
    YNumbers = 4,
    ValueTip = 5, ///< the box that names the point under the mouse, on the info colour
    Legend = 6,
};

enum class TextStyle
{
    Regular = 0,
    Bold = 1,
    Light = 2, ///< regular weight in a softer grey, for numbers and the legend
};

/// Where a text stands.
enum class TextPosition
{
    Top = 3, ///< the header, centred above the plot
};

/// Switches of the chart's frame.
enum class DisplaySetting
{
    OuterMargin = 1,  ///< extra space around the whole chart, in pixels at 96 dpi (0 by default)
    Frame = 2,        ///< 1: a thin frame in the grid colour around the whole chart (0 by default)
    DecimalPoint = 3, ///< 1: numbers with a decimal point, as a printed report writes them (0 by
                      ///< default: a decimal comma)
};

} // namespace chart
