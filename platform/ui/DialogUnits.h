#pragma once
// Dialog units: a quarter of the mean width and an eighth of the height of the
// dialog's font, so that the templates' measures grow with the font and the screen.

#include <QFontMetricsF>
#include <QRect>
#include <QWidget>

#include <cmath>

class DialogUnits
{
public:
    explicit DialogUnits(const QWidget& dialog)
    {
        const QFontMetricsF metrics(dialog.font());
        constexpr const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
        m_x = metrics.horizontalAdvance(kAlphabet) / 52.0 / 4.0;
        m_y = metrics.height() / 8.0;
    }

    int X(double units) const { return int(std::lround(units * m_x)); }
    int Y(double units) const { return int(std::lround(units * m_y)); }
    QRect Rect(double x, double y, double width, double height) const
    {
        return QRect(X(x), Y(y), X(width), Y(height));
    }

private:
    double m_x;
    double m_y;
};
