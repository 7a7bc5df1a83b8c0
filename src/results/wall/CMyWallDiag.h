#pragma once
// One building component drawn as a wall in cross-section, outside on the left and inside on the
// right, with the temperature profile through it at one time of the design day: the outside
// temperature, a curve to the outside surface, a dashed line across the wall to the inside surface
// and a curve to the room air, each labelled in °C. The vertical scale covers all four series over
// the whole day, so that the picture moves with the time while the scale stays.

#include "CLinearInterpolation.h"
#include "settings/operatingTime.h"

#include <QWidget>

#include <vector>

class CMyWallDiag : public QWidget
{
    Q_OBJECT

public:
    explicit CMyWallDiag(QWidget* parent = nullptr);

    /// Four series of hourly values (normally 24); an empty one leaves its table empty.
    void SetSeries(const std::vector<float>& outsideBoundary, const std::vector<float>& roomAir,
                   const std::vector<float>& outsideSurface, const std::vector<float>& insideSurface);
    /// The shown clock time in hours; 0 outside 0 … 24.
    void SetTime(double hours);
    /// The project's daylight saving, which turns the shown time into calculation time.
    void SetHourShift(HourShift shift) { m_shift = shift; }

    double GetTime() const { return m_time; }
    double GetMinimum() const { return m_minimum; }
    double GetMaximum() const { return m_maximum; }
    /// The four values at the current time: outside boundary, room air, outside and inside surface.
    struct Values
    {
        double outside, roomAir, outsideSurface, insideSurface;
    };
    Values CurrentValues() const;

    /// A value's label, "%4.1f °C"; what rounds to zero reads 0.0, never -0.0.
    static QString ValueText(double celsius);
    /// y = bottom - trunc((v - a) / max(b - a, 0.1) x height).
    static int ValueToY(int bottom, int height, double value, double lower, double upper);

    void Render(QPainter& painter, const QRect& client) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FindRange();

    CLinearInterpolation m_insideSurface;
    CLinearInterpolation m_outsideSurface;
    CLinearInterpolation m_roomAir;
    CLinearInterpolation m_outsideBoundary;
    double m_time = 0.0;
    double m_minimum = 0.0;
    double m_maximum = 0.0;
    HourShift m_shift;
};
