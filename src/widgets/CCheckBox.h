#pragma once
// A two-state switch drawn from a strip of six pictures (Pictures.h), with its caption beside it:
// the pages' "embedded" box, the shading dialog's pause box and padlock. Towards its dialog it is a
// check box: clicked() and toggled() as usual, isChecked()/setChecked(), and DataExchange::Check.
//
// The picture follows the button: pushed while the mouse or the space bar holds it (a release
// outside the box leaves the check as it was), pale while disabled. A double click counts as two
// clicks.

#include "Pictures.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>

class CCheckBox : public QAbstractButton
{
    Q_OBJECT

public:
    /// The strip `bitmapId` with pictures of `imageSize` pixels at 96 dpi.
    CCheckBox(int bitmapId, int imageSize, QWidget* parent = nullptr);

    /// The colour behind picture and caption; an invalid colour (the default) takes the dialog's.
    void SetBackgroundColour(const QColor& colour);
    QColor GetBackgroundColour() const { return m_background; }
    /// The caption left of the picture, the picture at the right edge.
    void SetTextOnLeft(bool onLeft);

    /// The picture shown now.
    CheckPicture GetState() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QImage& Strip();
    /// Where the picture and the caption go, in the box of the control.
    QRect PictureRect() const;
    QRect CaptionRect() const;
    int BoxHeight() const;

    int m_bitmapId;
    int m_imageSize;
    QColor m_background;
    bool m_textOnLeft = false;
    QImage m_strip; ///< drawn for the device pixel ratio in use
};
