#pragma once
// What the chart holds between paints: the look, the texts, the legend, the series and the last
// scales set. The control fills it; layout and painting read it.

#include "ChartControl.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <array>
#include <string>
#include <vector>

namespace chart {

struct AxisState
{
    unsigned style = 0; ///< style bits, without the axis code
    QString title;
    std::string format = "%g";
    AxisScale scale;
    bool scaleSet = false; ///< without a scale set, both ends follow the data
};

struct SeriesState
{
    QString name;
    unsigned colour = 0;
    SeriesLine line = SeriesLine::Bold;
    unsigned band = kNoBand;
    std::vector<DataPoint> points;
};

struct LegendItem
{
    QString name;
    unsigned colour = 0;
};

struct TextFont
{
    int pointSize = 8;
    QString face = QStringLiteral("Segoe UI");
    TextStyle style = TextStyle::Regular;
};

inline constexpr int kTextKinds = 6;

struct ChartState
{
    ChartType type = ChartType::Lines;
    unsigned axisColour = 0x000000;
    unsigned gridColour = 0xB4B4B4;
    int axisWeight = 1;
    int gridWeight = 1;
    unsigned windowColour = 0xFFFFFF;
    unsigned infoColour = 0xE1FFFF; ///< a pale yellow, as tool tips have
    std::array<TextFont, kTextKinds> fonts{{{11, "Segoe UI", TextStyle::Bold},
                                            {10, "Segoe UI", TextStyle::Regular},
                                            {8, "Segoe UI", TextStyle::Light},
                                            {8, "Segoe UI", TextStyle::Light},
                                            {8, "Segoe UI", TextStyle::Regular},
                                            {8, "Segoe UI", TextStyle::Light}}};
    AxisState x;
    AxisState y;
    QString header;
    std::vector<LegendItem> legend;
    bool legendVisible = true;
    int legendMaxWidthPercent = 0;
    int legendMaxHeightPercent = 0;
    std::vector<SeriesState> series;
    int outerMargin = 0; ///< px at 96 dpi
    bool frame = false;
    bool decimalPoint = false; ///< numbers with a point instead of a comma

    const TextFont& Font(TextKind kind) const { return fonts[static_cast<int>(kind) - 1]; }
};

/// A colour 0x00BBGGRR as Qt's.
inline QColor ToQColor(unsigned colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

/// Qt's font for a text kind; a face that the system lacks falls back to its sans-serif font.
QFont ChartFont(const TextFont& font);

/// The colour of a text in a style: dark, or a softer grey for light texts.
QColor TextColour(TextStyle style);

} // namespace chart
