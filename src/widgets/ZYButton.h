#pragma once
// A flat push button that shows a bitmap (Pictures.h), or its caption without one, veils its
// picture in grey while the mouse is over it, and says the moment it is pressed and the moment it is
// released: the shading dialog repeats a step of its clock while one is held. Each press, by the
// left mouse button or by the space or return key, gives exactly one HoldStarted and one HoldEnded;
// the usual clicked() follows as for any button.

#include <QImage>
#include <QPushButton>

class ZYButton : public QPushButton
{
    Q_OBJECT

public:
    /// A bitmap id of 0 or less gives a text button.
    explicit ZYButton(int bitmapId, QWidget* parent = nullptr);

    bool IsHeld() const { return m_pressed; }
    bool IsHovering() const { return m_hovering; }

    QSize sizeHint() const override;

signals:
    void HoldStarted();
    void HoldEnded();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Press();
    void Release();
    const QImage& Bitmap();
    void PaintBitmap(QPainter& painter);
    void PaintCaption(QPainter& painter);

    int m_bitmapId;
    bool m_pressed = false;
    bool m_hovering = false;
    QImage m_bitmap; ///< drawn for the device pixel ratio in use
};
