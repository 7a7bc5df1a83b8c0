/*
 * Paints a tool button as a framed colour swatch and, on a click, opens a popup with a fixed
 * palette and a push button for the colour dialog. A palette swatch calls Choose directly, while
 * the dialog reaches it through ChooseInDialog. Choose closes the popup, stores the colour and
 * emits the signal; SetColour by itself only stores and repaints. The palette table is in 0xRRGGBB
 * and is converted before a colour is handed on.
 */
#include "ColourButton.h"

#include "ModuleTranslation.h"
#include "TranslateWindow.h"

#include <QColorDialog>
#include <QFrame>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

/// The palette: five rows of eight, from saturated to pale, as 0xRRGGBB for readability.
constexpr unsigned kPaletteRgb[] = {
    0x000000, 0x993300, 0x333300, 0x003300, 0x003366, 0x000080, 0x333399, 0x333333, 0x800000, 0xFF6600,
    0x808000, 0x008000, 0x008080, 0x0000FF, 0x666699, 0x808080, 0xFF0000, 0xFF9900, 0x99CC00, 0x339966,
    0x33CCCC, 0x3366FF, 0x800080, 0x999999, 0xFF00FF, 0xFFCC00, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x00CCFF,
    0x993366, 0xC0C0C0, 0xFF99CC, 0xFFCC99, 0xFFFF99, 0xCCFFCC, 0xCCFFFF, 0x99CCFF, 0xCC99FF, 0xFFFFFF,
};
constexpr int kPaletteColumns = 8;
constexpr int kSwatchSize = 18; ///< px at 96 dpi
constexpr int kSwatchInset = 4; ///< px between the button's edge and its colour
constexpr unsigned kFrameColour = 0x808080;

} // namespace

unsigned ToColorRef(const QColor& colour)
{
    // Red takes the low byte and alpha is dropped: pure red gives 0x0000FF, pure blue 0xFF0000.
    return unsigned(colour.red()) | unsigned(colour.green()) << 8 | unsigned(colour.blue()) << 16;
}

QColor FromColorRef(unsigned colour)
{
    return QColor(int(colour & 0xFF), int(colour >> 8 & 0xFF), int(colour >> 16 & 0xFF));
}

ColourButton::ColourButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QToolButton::clicked, this, &ColourButton::OpenPalette);
}

void ColourButton::SetColour(unsigned colour)
{
    // Clears the top byte, so that GetColour returns just the three colour bytes.
    m_colour = colour & 0xFFFFFF;
    update();
}

void ColourButton::paintEvent(QPaintEvent* event)
{
    QToolButton::paintEvent(event);
    QPainter painter(this);
    // The extra 1 makes up for drawRect, whose outline reaches one pixel past the rectangle's
    // width and height.
    const QRect swatch = rect().adjusted(kSwatchInset, kSwatchInset, -kSwatchInset - 1, -kSwatchInset - 1);
    painter.setPen(FromColorRef(kFrameColour));
    painter.setBrush(isEnabled() ? FromColorRef(m_colour) : palette().color(QPalette::Button));
    painter.drawRect(swatch);
}

void ColourButton::OpenPalette()
{
    // Does nothing if the last popup has closed and deleted itself, because the QPointer is null
    // by then.
    delete m_palette;
    m_palette = new QFrame(this, Qt::Popup);
    m_palette->setAttribute(Qt::WA_DeleteOnClose);
    m_palette->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(m_palette);
    auto* grid = new QGridLayout;
    grid->setSpacing(2);
    int index = 0;
    for (const unsigned rgb : kPaletteRgb) {
        const unsigned colour = ToColorRef(QColor::fromRgb(rgb));
        auto* swatch = new QToolButton(m_palette);
        swatch->setFixedSize(kSwatchSize, kSwatchSize);
        swatch->setStyleSheet(QStringLiteral("QToolButton { background: %1; border: 1px solid #808080; }")
                                  .arg(QColor::fromRgb(rgb).name()));
        swatch->setToolTip(QColor::fromRgb(rgb).name());
        connect(swatch, &QToolButton::clicked, this, [this, colour] { Choose(colour); });
        // Fills row by row: index 10 lands in row 1, column 2.
        grid->addWidget(swatch, index / kPaletteColumns, index % kPaletteColumns);
        ++index;
    }
    layout->addLayout(grid);
    auto* more = new QPushButton(Tr("weitere Farben", ModuleTranslation()), m_palette);
    connect(more, &QPushButton::clicked, this, &ColourButton::ChooseInDialog);
    layout->addWidget(more);
    m_palette->adjustSize();
    m_palette->move(mapToGlobal(QPoint(0, height())));
    m_palette->show();
}

void ColourButton::Choose(unsigned colour)
{
    // With WA_DeleteOnClose, close() defers the deletion, so the swatch whose click led here
    // outlives its signal. The pointer is reset by hand because it would clear only later.
    if (m_palette)
        m_palette->close();
    m_palette = nullptr;
    SetColour(colour);
    emit ColourChosen(m_colour);
}

void ColourButton::ChooseInDialog()
{
    if (m_palette)
        m_palette->close();
    m_palette = nullptr;
    const QColor chosen =
        QColorDialog::getColor(FromColorRef(m_colour), this, Tr("weitere Farben", ModuleTranslation()));
    // A cancelled dialog returns an invalid colour; the old one then stays and no signal is
    // raised.
    if (chosen.isValid())
        Choose(ToColorRef(chosen));
}
