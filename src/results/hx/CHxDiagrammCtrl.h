#pragma once
// The h,x (Mollier) chart of moist air: humidity ratio x on the abscissa, specific enthalpy on the
// ordinate, skewed (ordinate h - r0 x, so that isotherms run nearly level) or orthogonal, with the
// families of constant humidity ratio, density, relative humidity, temperature and enthalpy, a room's
// operating field and the state points that its page passes. All thermodynamics are CMoistAir's.

#include "air/MoistAir.h"

#include <QColor>
#include <QWidget>

#include <array>
#include <cfloat>
#include <string>
#include <utility>
#include <vector>

/// One state point; any two usable quantities define it.
struct zustandsPunkt
{
    int kind = 1;                   ///< 0: not drawn
    double relativeHumidity = -1.0; ///< fraction; usable when 0 or more
    double humidityRatio = -1.0;    ///< kg/kg; usable when 0 or more
    double enthalpy = -1.0;         ///< kJ/kg; usable when 0 or more
    double temperature = -DBL_MAX;  ///< °C; usable when above -50
    double dewPoint = -DBL_MAX;     ///< °C; usable when above -50
    std::string name = "Zustandspunkt";
    QColor colour = QColor::fromRgba(0); ///< marker fill
    float size = 5.0f;                   ///< marker radius in pixels
};

/// The colours by role.
enum class HxColour
{
    Frame,
    HumidityRatio,
    Density,
    Isotherm,
    RelativeHumidity,
    Isenthalp,
    Text,
    FieldOutline,
    FieldFill,
};

class CHxDiagrammCtrl : public QWidget
{
    Q_OBJECT

public:
    explicit CHxDiagrammCtrl(QWidget* parent = nullptr);

    void SetSkewed(int skewed);
    int IsSkewed() const { return m_skewed; }
    void SetShowLimits(int show);
    int IsShowingLimits() const { return m_showLimits; }
    void SetUseSetpointLimits(int use);
    /// The total pressure in Pa; a change below 1e-6 is ignored.
    void SetPressure(double pressure);
    /// Fractions and kg/kg; the maxima are raised to at least minimum + 0.001 and + 1e-6.
    void SetHumidityLimits(double phiMin, double phiMax, double xMin, double xMax);
    void SetSetpointRange(double lower, double upper);
    /// A default point appended for the caller to fill.
    zustandsPunkt& AddStatePoint();
    std::vector<zustandsPunkt>& StatePoints() { return m_points; }

    /// "h,x-Diagramm (… mbar)" with the total pressure.
    QString Title() const;
    QColor Colour(HxColour role) const { return m_colours[std::size_t(role)]; }

    // Fixed axis ranges: ordinate in kJ/kg, humidity ratio in kg/kg.
    static constexpr double kOrdinateMin = -20.0;
    static constexpr double kOrdinateMax = 40.0;
    static constexpr double kXMax = 0.025;

    /// The bands of the window.
    struct Layout
    {
        QRectF client, title, xLabels, yLabels, plot;
    };
    Layout ComputeLayout(const QRectF& client) const;

    /// A state on screen, and the y of a relative-humidity curve at x.
    QPointF ToScreen(const QRectF& plot, double t, double x) const;
    double YOnPhiCurve(const QRectF& plot, double x, double phi) const;
    /// Moves a segment's ends onto the plot's top, right and bottom edges.
    static void ClipSegment(const QRectF& plot, QPointF& start, QPointF& end);

    bool IsStatePointDefined(const zustandsPunkt& point) const;
    /// No quantity of the point is infinite or not a number: it can be placed and listed.
    static bool HasFiniteValues(const zustandsPunkt& point);
    /// Fills the point's missing quantities; false (reported) when no case fits. `ordinate` is the
    /// point's chart ordinate.
    bool CompleteStatePoint(zustandsPunkt& point, double& ordinate) const;

    /// The whole chart, as the window paints it.
    void Render(QPainter& painter, const QRectF& client);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    double Ordinate(double h, double x) const { return m_skewed ? CMoistAir::GetChartOrdinate(h, x) : h; }
    QPointF FromOrdinate(const QRectF& plot, double x, double ordinate) const;

    void DrawTitle(QPainter& painter, const Layout& layout) const;
    void DrawXAxisLabels(QPainter& painter, const Layout& layout) const;
    void DrawYAxisLabels(QPainter& painter, const Layout& layout) const;
    void DrawPlot(QPainter& painter, const QRectF& plot);
    void DrawXGridLines(QPainter& painter, const QRectF& plot) const;
    /// The lines of equal density; their labels, which go on top of every family, into `labels`.
    void DrawDensityLines(QPainter& painter, const QRectF& plot,
                          std::vector<std::pair<QPointF, QString>>& labels) const;
    /// Labels on a light ground of their own, so that the lines beneath leave their digits readable.
    static void DrawLabels(QPainter& painter, const std::vector<std::pair<QPointF, QString>>& labels);
    void DrawRelativeHumidityCurves(QPainter& painter, const QRectF& plot) const;
    void DrawIsotherms(QPainter& painter, const QRectF& plot) const;
    void DrawIsenthalps(QPainter& painter, const QRectF& plot) const;
    void DrawStatePoints(QPainter& painter, const QRectF& plot);
    void DrawOperatingField(QPainter& painter, const QRectF& plot) const;
    void DrawLegend(QPainter& painter, const QRectF& plot) const;

    std::array<QColor, 9> m_colours;
    int m_skewed = 1;
    CMoistAir m_air{CMoistAir::kStandardPressure};
    int m_showLimits = 1;
    // Placeholders until the page passes its settings (in the settings' units: fractions, kg/kg).
    double m_phiMin = 30.0, m_phiMax = 60.0, m_xMin = 10.0, m_xMax = 5.0;
    int m_useSetpointLimits = 1;
    double m_setpointUpper = 27.0;
    double m_setpointLower = 20.0;
    std::vector<zustandsPunkt> m_points;
};

/// A cardinal spline through the points, with the tension that a standard curve drawing uses (0.5).
class QPainterPath;
QPainterPath CardinalSpline(const std::vector<QPointF>& points, double tension = 0.5);
