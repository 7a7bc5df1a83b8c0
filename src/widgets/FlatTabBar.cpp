#include "FlatTabBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr QRgb kSelectedText = 0x000000;
constexpr QRgb kNormalText = 0x505050;
constexpr QRgb kHotFrame = 0x7A9CC6;
/// The corners of a tab are cut by this many pixels.
constexpr int kCornerCut = 2;
/// A tab other than the selected or the hot one stands this much lower.
constexpr int kRaise = 2;

/// A tab's outline with cut upper corners, open at the bottom.
QPolygon TabOutline(const QRect& r)
{
    return QPolygon({r.bottomLeft(), QPoint(r.left(), r.top() + kCornerCut),
                     QPoint(r.left() + kCornerCut, r.top()), QPoint(r.right() - kCornerCut, r.top()),
                     QPoint(r.right(), r.top() + kCornerCut), r.bottomRight()});
}

} // namespace

FlatTabBar::FlatTabBar(QWidget* parent) : QTabBar(parent)
{
    setMouseTracking(true);
    setDrawBase(false);
    setExpanding(false);
    setFont(QApplication::font("QMenu"));
}

int FlatTabBar::TabHeight(const QFontMetrics& metrics)
{
    return metrics.height() + 10;
}

QSize FlatTabBar::tabSizeHint(int) const
{
    return {std::max(fixedWidth, 1), TabHeight(fontMetrics())};
}

void FlatTabBar::mouseMoveEvent(QMouseEvent* event)
{
    SetHot(tabAt(event->position().toPoint()));
    QTabBar::mouseMoveEvent(event);
}

void FlatTabBar::leaveEvent(QEvent* event)
{
    SetHot(-1);
    QTabBar::leaveEvent(event);
}

void FlatTabBar::SetHot(int tab)
{
    if (tab == m_hot)
        return;
    m_hot = tab;
    update();
}

void FlatTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // The base line, open under the selected tab.
    const int selected = currentIndex();
    const QRect chosen = selected >= 0 ? tabRect(selected) : QRect();
    painter.setPen(QColor(kFrameColour));
    painter.drawLine(0, height() - 1, chosen.isNull() ? width() : chosen.left(), height() - 1);
    if (!chosen.isNull())
        painter.drawLine(chosen.right(), height() - 1, width(), height() - 1);
    for (int tab = 0; tab < count(); ++tab)
        if (tab != selected)
            PaintTab(painter, tab, false);
    if (selected >= 0)
        PaintTab(painter, selected, true);
}

void FlatTabBar::PaintTab(QPainter& painter, int tab, bool selected)
{
    const QRect cell = tabRect(tab);
    const QRect outline =
        selected || tab == m_hot ? cell.adjusted(0, 0, -1, 0) : cell.adjusted(1, kRaise, -2, 0);
    if (selected) {
        // Filled down into the display area, framed on three sides only: the tab opens onto its page.
        const QPolygon shape = TabOutline(outline.adjusted(0, 0, 0, height() - outline.bottom()));
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Window));
        painter.drawPolygon(shape);
        painter.setPen(QColor(kFrameColour));
        painter.drawPolyline(shape);
    } else if (tab == m_hot) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QColor(kHotFrame));
        painter.drawPolyline(TabOutline(outline));
    }
    painter.setPen(QColor(selected ? kSelectedText : kNormalText));
    const int align = Qt::AlignHCenter | (selected ? Qt::AlignVCenter : Qt::AlignBottom) | Qt::TextSingleLine;
    painter.drawText(cell.adjusted(2, kRaise, -2, -3), align, tabText(tab));
}
