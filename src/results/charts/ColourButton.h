#pragma once
// The colour buttons of the chart pages: a button that shows its colour and, when clicked, offers a
// palette of colours and "weitere Farben" for the colour dialog. There is no automatic colour.
// Colours are 0x00BBGGRR, as the chart and the stored view states keep them.

#include <QFrame>
#include <QPointer>
#include <QToolButton>

class ColourButton : public QToolButton
{
    Q_OBJECT

public:
    explicit ColourButton(QWidget* parent = nullptr);

    unsigned GetColour() const { return m_colour; }
    /// Shows the colour; raises no signal.
    void SetColour(unsigned colour);

    /// The palette that a click opens; null while it is closed.
    QFrame* Palette() const { return m_palette; }

signals:
    /// The user chose a colour (also the one shown already).
    void ColourChosen(unsigned colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void OpenPalette();
    void Choose(unsigned colour);
    void ChooseInDialog();

    unsigned m_colour = 0;
    QPointer<QFrame> m_palette; ///< deletes itself when it closes
};

/// 0x00BBGGRR from a colour, and back.
unsigned ToColorRef(const QColor& colour);
QColor FromColorRef(unsigned colour);
