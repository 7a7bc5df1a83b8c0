// The state points of the h,x chart: which quantities define a point, how the missing ones follow,
// and the markers.

#include "CHxDiagrammCtrl.h"

#include "Checks.h"

#include <QPainter>

#include <cmath>

namespace {

bool UsableFraction(double value)
{
    return value >= 0.0;
}

/// Above -50 °C, in the acceptance test as in the completion, so that a point of exactly -50 °C is
/// left out rather than accepted and then reported.
bool UsableTemperature(double value)
{
    return value > -50.0;
}

} // namespace

bool CHxDiagrammCtrl::HasFiniteValues(const zustandsPunkt& point)
{
    return std::isfinite(point.relativeHumidity) && std::isfinite(point.humidityRatio) &&
           std::isfinite(point.enthalpy) && std::isfinite(point.temperature) && std::isfinite(point.dewPoint);
}

bool CHxDiagrammCtrl::IsStatePointDefined(const zustandsPunkt& point) const
{
    const bool phi = UsableFraction(point.relativeHumidity);
    const bool x = UsableFraction(point.humidityRatio);
    const bool h = UsableFraction(point.enthalpy);
    const bool t = UsableTemperature(point.temperature);
    const bool dewPoint = UsableTemperature(point.dewPoint);
    if (phi && x)
        return true;
    if (phi != x)
        return h || t;
    return t && dewPoint;
}

bool CHxDiagrammCtrl::CompleteStatePoint(zustandsPunkt& point, double& ordinate) const
{
    const bool phi = UsableFraction(point.relativeHumidity);
    const bool x = UsableFraction(point.humidityRatio);
    const bool h = UsableFraction(point.enthalpy);
    const bool t = UsableTemperature(point.temperature);
    const bool dewPoint = UsableTemperature(point.dewPoint);
    const auto fromPhiAndTemperature = [&] {
        point.humidityRatio = m_air.GetXFromPhiTemp(point.relativeHumidity, point.temperature);
        ordinate = Ordinate(m_air.GetEnthalpyFromXPhi(point.humidityRatio, point.relativeHumidity),
                            point.humidityRatio);
    };
    if (x && t) {
        ordinate =
            Ordinate(CMoistAir::GetEnthalpy(point.temperature, point.humidityRatio), point.humidityRatio);
    } else if (x && phi) {
        point.temperature = m_air.GetTempFromSatPressure(
            m_air.GetSatPressureFromXPhi(point.humidityRatio, point.relativeHumidity));
        ordinate =
            Ordinate(CMoistAir::GetEnthalpy(point.temperature, point.humidityRatio), point.humidityRatio);
    } else if (phi && t) {
        fromPhiAndTemperature();
    } else if (h && t) {
        point.humidityRatio = CMoistAir::GetXFromEnthalpyTemp(point.enthalpy, point.temperature);
        point.relativeHumidity = m_air.GetPhiFromEnthalpyX(point.enthalpy, point.humidityRatio);
        ordinate = Ordinate(point.enthalpy, point.humidityRatio);
    } else if (t && dewPoint) {
        point.relativeHumidity = m_air.GetPhiFromTempDewPoint(point.temperature, point.dewPoint);
        fromPhiAndTemperature();
    } else {
        ReportUnintendedRoutine(false);
        return false;
    }
    return true;
}

void CHxDiagrammCtrl::DrawStatePoints(QPainter& painter, const QRectF& plot)
{
    // A state beyond the chart's range shows no marker over the title or the labels.
    painter.save();
    painter.setClipRect(plot);
    for (zustandsPunkt& point : m_points) {
        double ordinate = 0.0;
        if (point.kind == 0 || !IsStatePointDefined(point) || !CompleteStatePoint(point, ordinate))
            continue;
        // A state that the moist-air formulas cannot place (say, saturation pressure from x = 0)
        // has no marker.
        const QPointF centre = FromOrdinate(plot, point.humidityRatio, ordinate);
        if (!HasFiniteValues(point) || !std::isfinite(centre.x()) || !std::isfinite(centre.y()))
            continue;
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(point.colour);
        painter.drawEllipse(centre, point.size, point.size);
    }
    painter.restore();
}
