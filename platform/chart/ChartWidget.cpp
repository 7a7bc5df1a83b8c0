/*
 * Keeps all settings and data in one ChartState and lays the chart out afresh for each paint,
 * mouse move and image, so no stored layout can fall out of step. The setters write to that state
 * and call Changed, which drops the point under the mouse and asks for a repaint. Hit testing lays
 * out the same state in the same rectangle as painting, so a hit matches what is on screen.
 * RenderToImage takes the same path but leaves out the value tip.
 */
#include "ChartWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace chart {

namespace {

constexpr QSize kMinimumSize(100, 80); ///< px, below which nothing sensible fits
constexpr int kMaxLineWeight = 8;      ///< px
constexpr int kMaxPointSize = 72;
constexpr int kMaxOuterMargin = 200; ///< px
constexpr int kDotsPerMeter = 3780;  ///< 96 dpi: an image holds the chart as a screen at 100 % shows it

} // namespace

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("ChartCtrl"));
    // Without tracking, Qt reports mouse moves only while a button is held, and the value tip
    // would not appear on hovering.
    setMouseTracking(true);
    setMinimumSize(kMinimumSize);
    // Spares Qt the erasing before a paint, on the condition that PaintChart fills the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

AxisState* ChartWidget::Axis(unsigned axis)
{
    // Reuses the const lookup; the const may be cast off because this overload runs on an object
    // that is not const.
    return const_cast<AxisState*>(std::as_const(*this).Axis(axis));
}

const AxisState* ChartWidget::Axis(unsigned axis) const
{
    // Tests bits, not equality, so a whole style word works as well as a bare code: 0x10000052
    // finds the x axis. If both codes are set, x wins; with neither, the result is null and the
    // callers change nothing.
    if (axis & kAxisX)
        return &m_state.x;
    if (axis & kAxisY)
        return &m_state.y;
    return nullptr;
}

void ChartWidget::Changed()
{
    // The hit holds a series index and a place in the chart, and a change to data, scale or look
    // can make either stale.
    m_hit.reset();
    // Only queues a repaint, so adding many points in a row does not paint once per point.
    update();
}

void ChartWidget::SetChartType(ChartType type)
{
    // An enum can carry any number a caller casts into it; unknown ones are drawn as lines.
    const bool known =
        type == ChartType::Lines || type == ChartType::Bars || type == ChartType::PointsWithLines;
    m_state.type = known ? type : ChartType::Lines;
    Changed();
}

void ChartWidget::SetLineColor1(unsigned colour)
{
    m_state.axisColour = colour;
    Changed();
}

void ChartWidget::SetLineColor2(unsigned colour)
{
    m_state.gridColour = colour;
    Changed();
}

void ChartWidget::SetLineWeight1(int pixels)
{
    // A weight of 0 becomes 1 and one of 12 becomes 8.
    m_state.axisWeight = std::clamp(pixels, 1, kMaxLineWeight);
    Changed();
}

void ChartWidget::SetLineWeight2(int pixels)
{
    m_state.gridWeight = std::clamp(pixels, 1, kMaxLineWeight);
    Changed();
}

void ChartWidget::SetWindowColor(unsigned colour)
{
    m_state.windowColour = colour;
    Changed();
}

void ChartWidget::SetInfoColor(unsigned colour)
{
    m_state.infoColour = colour;
    Changed();
}

void ChartWidget::SetFont(int pointSize, const QString& face, TextStyle style, TextKind kind)
{
    // Text kinds count from 1 and the array from 0, so Legend (6) is entry 5. A kind outside the
    // array is ignored.
    const int index = static_cast<int>(kind) - 1;
    if (index < 0 || index >= kTextKinds)
        return;
    m_state.fonts[std::size_t(index)] = {std::clamp(pointSize, 1, kMaxPointSize), face, style};
    Changed();
}

unsigned ChartWidget::GetAxisStyle(unsigned axis) const
{
    const AxisState* state = Axis(axis);
    // The axis code is put back in, so that a caller can change a bit and pass the word straight
    // to SetAxisStyle. An unknown axis gives 0.
    return state ? state->style | (axis & kAxisX ? kAxisX : kAxisY) : 0;
}

void ChartWidget::SetAxisStyle(unsigned styleWithAxisCode)
{
    if (AxisState* axis = Axis(styleWithAxisCode)) {
        // The code only selects the axis and is not stored: 0x20000152 leaves 0x152 in the y axis.
        axis->style = styleWithAxisCode & ~kAxisCodes;
        Changed();
    }
}

void ChartWidget::SetDisplaySetting(DisplaySetting setting, int value)
{
    if (setting == DisplaySetting::OuterMargin)
        m_state.outerMargin = std::clamp(value, 0, kMaxOuterMargin);
    else if (setting == DisplaySetting::Frame)
        m_state.frame = value != 0;
    else if (setting == DisplaySetting::DecimalPoint)
        m_state.decimalPoint = value != 0;
    Changed();
}

void ChartWidget::RecalculateLayout()
{
    // Each paint computes the layout anyway, so asking for a repaint is enough.
    Changed();
}

void ChartWidget::SetAxisText(unsigned axis, const QString& text)
{
    if (AxisState* state = Axis(axis)) {
        state->title = text;
        Changed();
    }
}

void ChartWidget::SetAxisFormatString(unsigned axis, const std::string& printfFormat)
{
    if (AxisState* state = Axis(axis)) {
        state->format = printfFormat;
        Changed();
    }
}

void ChartWidget::SetHeaderText(TextPosition position, const QString& text)
{
    if (position == TextPosition::Top) {
        m_state.header = text;
        Changed();
    }
}

void ChartWidget::AddLegendItem(const QString& name, unsigned colour)
{
    m_state.legend.push_back({name, colour});
    Changed();
}

void ChartWidget::SetLegendVisible(bool visible)
{
    m_state.legendVisible = visible;
    Changed();
}

void ChartWidget::SetLegendAutoHide(int maxWidthPercent, int maxHeightPercent)
{
    // Negative shares become 0, which means no limit.
    m_state.legendMaxWidthPercent = std::max(0, maxWidthPercent);
    m_state.legendMaxHeightPercent = std::max(0, maxHeightPercent);
    Changed();
}

void ChartWidget::PurgeLegend()
{
    m_state.legend.clear();
    Changed();
}

int ChartWidget::AddDataSeries(const QString& name, unsigned colour, SeriesLine line, unsigned bandColour)
{
    const SeriesLine known = line == SeriesLine::Thin ? SeriesLine::Thin : SeriesLine::Bold;
    m_state.series.push_back({name, colour, known, bandColour, {}});
    Changed();
    // The index is the position in the list, so it holds until PurgeSeries, after which counting
    // starts at 0 again.
    return int(m_state.series.size()) - 1;
}

void ChartWidget::AddDataPoint(const DataPoint& point, int series)
{
    // A point for a series that does not exist is dropped without a repaint.
    if (series < 0 || std::size_t(series) >= m_state.series.size())
        return;
    m_state.series[std::size_t(series)].points.push_back(point);
    Changed();
}

void ChartWidget::PurgeSeries()
{
    m_state.series.clear();
    Changed();
}

DataExtents ChartWidget::GetExtents() const
{
    return MeasureExtents(m_state);
}

void ChartWidget::SetAxisScale(unsigned axis, double minimum, double maximum)
{
    if (AxisState* state = Axis(axis)) {
        state->scale.minimum = minimum;
        state->scale.maximum = maximum;
        // Marks the scale as chosen, because the default of 0 to 1 could not be told from one a
        // caller set.
        state->scaleSet = true;
        Changed();
    }
}

void ChartWidget::SetScaleStep(unsigned axis, double firstStep, double secondStep)
{
    if (AxisState* state = Axis(axis)) {
        // Leaves scaleSet alone: steps by themselves do not count as a scale.
        state->scale.firstStep = firstStep;
        state->scale.secondStep = secondStep;
        Changed();
    }
}

AxisScale ChartWidget::GetAxisScale(unsigned axis) const
{
    const AxisState* state = Axis(axis);
    // Gives back the values last set, not the range drawn, which can differ where an end follows
    // the data.
    return state ? state->scale : AxisScale{};
}

QImage ChartWidget::RenderToImage(const QSize& size) const
{
    // A size of 0 or less is raised to 1 px each way, since Qt cannot paint on a null image.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // The resolution must be set before the layout, which measures its texts against this image.
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    QPainter painter(&image);
    PaintChart(painter, m_state, LayOutChart(m_state, QRectF(image.rect()), &image));
    return image;
}

void ChartWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const ChartLayout layout = LayOutChart(m_state, QRectF(rect()), this);
    PaintChart(painter, m_state, layout);
    if (m_hit)
        PaintValueTip(painter, m_state, layout, *m_hit);
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event)
{
    const ChartLayout layout = LayOutChart(m_state, QRectF(rect()), this);
    std::optional<PointHit> hit = FindPointAt(m_state, layout, event->position());
    // The same series at the same place means the tip is already right, so moving within one point
    // or bar causes no repaint.
    const bool same = hit && m_hit && hit->series == m_hit->series && hit->at == m_hit->at;
    if (same || (!hit && !m_hit))
        return;
    m_hit = hit;
    update();
}

void ChartWidget::leaveEvent(QEvent*)
{
    // Repaints only if a tip was showing.
    if (m_hit) {
        m_hit.reset();
        update();
    }
}

} // namespace chart

// The header declares this as extern "C", so the exported name stays plain; it has to match
// kCreateFunctionName, by which it is looked up.
chart::ChartControl* CreateChartControl(QWidget* parent)
{
    return new chart::ChartWidget(parent);
}
