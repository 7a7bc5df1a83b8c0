/*
 * Turns the chart's text settings into Qt fonts and colours.
 */
#include "ChartState.h"

#include <algorithm>

namespace chart {

QFont ChartFont(const TextFont& font)
{
    QFont qfont(font.face);
    qfont.setStyleHint(QFont::SansSerif);
    // Qt refuses point sizes of 0 or less, hence the floor.
    qfont.setPointSize(std::max(1, font.pointSize));
    qfont.setBold(font.style == TextStyle::Bold);
    return qfont;
}

QColor TextColour(TextStyle style)
{
    return style == TextStyle::Light ? QColor(0x5A, 0x5A, 0x5A) : QColor(0x20, 0x20, 0x20);
}

} // namespace chart
