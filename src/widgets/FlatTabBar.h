#pragma once
// The tab strip of CZyTabCtrl: flat tabs of one width, the caption of the selected tab in black and
// centred, the others in grey at the bottom, and a frame round the tab under the mouse.

#include <QTabBar>

class FlatTabBar final : public QTabBar
{
public:
    explicit FlatTabBar(QWidget* parent);

    /// The colour of the tabs' and the display area's frame.
    static constexpr QRgb kFrameColour = 0xB4B4B4;
    /// The height of a tab in a font: its caption with room above and below.
    static int TabHeight(const QFontMetrics& metrics);

    /// The width of every tab, in pixels.
    int fixedWidth = 0;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetHot(int tab);
    void PaintTab(QPainter& painter, int tab, bool selected);

    int m_hot = -1; ///< the tab under the mouse
};
