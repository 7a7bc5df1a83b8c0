/*
 * Draws a navigation page from a picture and its click map and turns mouse moves and clicks into
 * button commands. SetInterface keeps the two paths and has them loaded; loading fills m_readState
 * and m_buttons, and the layout then fits both frames into the page, again after each resize. The
 * hit test keeps the hovered flag in the buttons, and painting, cursor, tool tip and click all
 * read it from there. The data exchange carries the docked flag between the building's record and
 * the check box. Captions and hints are rebuilt at each paint, so a call of update() is enough to
 * refresh them.
 */
#include "CNavPageFramework.h"

#include "CCheckBox.h"
#include "Checks.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "ModuleTranslation.h"
#include "Pictures.h"
#include "QnHost.h"
#include "ScaleHelper.h"
#include "UserDialogs.h"
#include "metafile/EmfPlayer.h"
#include "records/KXGebDaten.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStringList>
#include <QThread>
#include <QTimer>
#include <QToolTip>

namespace {

constexpr int kDockedBoxSide = 30;      // the check box's picture, px at 96 dpi
constexpr int kToolTipShownFor = 15000; // ms
constexpr int kCaptionHeightOf800 = 20; // caption font: 20 of the picture's 800 units
constexpr int kToolTipWidth = 200;      // px at 96 dpi: longer lines of a hint wrap at their words

// Looked up anew at each exchange, so the page holds no pointer to the record; null without a
// document.
KXGebDaten* Building()
{
    const CQnDocument* document = QnHost::Instance().GetDocument();
    return document ? KXGebDaten::Of(*document) : nullptr;
}

/// The button's polygons on the page, as whole pixels.
QPolygon PolygonOnPage(const emfpoly& polygon, const EmfFrame& frame, const QRect& rectangle)
{
    QPolygon points;
    for (const EmfPoint& point : polygon) {
        // The polygons are in click-map units. The casts cut the fraction off, so 12.9 becomes
        // pixel 12.
        const EmfPoint onPage = MapToClient(frame, point, rectangle);
        points << QPoint(int(onPage.x), int(onPage.y));
    }
    return points;
}

/// The line cut at its blanks into pieces no wider than the tool tip's width; a word wider than
/// that stands alone, and blanks at the line's start stay.
QStringList WrapLine(const QString& line, const QFontMetrics& metrics)
{
    QStringList pieces;
    QString piece;
    bool first = true;
    // The split keeps empty parts, so a run of blanks comes back when the words are joined again:
    // "  - a" gives "", "", "-", "a" and is rebuilt with both leading blanks.
    for (const QString& word : line.split(' ')) {
        const QString longer = first ? word : piece + ' ' + word;
        // A piece of blanks alone is never closed, so an indent stays with the first word after
        // it. The blank at which a line breaks is dropped, as the new piece starts with the bare
        // word.
        if (!piece.trimmed().isEmpty() && metrics.horizontalAdvance(longer) > kToolTipWidth) {
            pieces << piece;
            piece = word;
        } else {
            piece = longer;
        }
        first = false;
    }
    return pieces << piece;
}

/// A hint as the tool tip shows it: every line wrapped to the tool tip's width, its blanks kept
/// (" - " and the tree corner indent), and the user's names (components, loads) as plain text,
/// whatever they contain.
QString ToolTipText(const std::string& hint)
{
    const QFontMetrics metrics(QToolTip::font());
    QStringList lines;
    // Wrapping comes before escaping, so the width is measured on the characters that the user
    // sees and not on their longer escaped forms.
    for (const QString& line : QString::fromStdString(hint).split('\n'))
        for (const QString& piece : WrapLine(line, metrics))
            lines << piece.toHtmlEscaped();
    return QStringLiteral("<qt><div style=\"white-space:pre\">") + lines.join('\n') +
           QStringLiteral("</div></qt>");
}

} // namespace

CNavPageFramework::CNavPageFramework(int templateId, QWidget* parent) : CTevformView(templateId, parent)
{
    m_dockedBox = new CCheckBox(kPageCheckBoxStrip, kDockedBoxSide, this);
    SetControlId(*m_dockedBox, kDockedCheckBox);
    connect(m_dockedBox, &CCheckBox::clicked, this, [this] { OnDockedChanged(); });
    // Without tracking, Qt sends move events only while a mouse button is held, and no button
    // would light up under a resting hand.
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent must cover the whole page itself; its
    // first fill does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setStyleSheet(QStringLiteral("QToolTip { color: #3d5350; border: 1px solid #9095a8; padding: 4px;"
                                 " background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff,"
                                 " stop:1 #e4e4f0); }"));
}

CNavPageFramework::~CNavPageFramework() = default;

const CTranslationModule& CNavPageFramework::Translations() const
{
    return ModuleTranslation();
}

void CNavPageFramework::SetInterface(const std::filesystem::path& picture,
                                     const std::filesystem::path& clickMap)
{
    m_picturePath = picture;
    m_clickMapPath = clickMap;
    // The values are alpha, red, green, blue. The hover colour has alpha 0x3C, 60 of 255, so the
    // picture shines through it.
    m_captionColour = QColor::fromRgba(0xFF000000);
    m_backgroundColour = QColor::fromRgba(0xFFFFFFFF);
    m_hoverColour = QColor::fromRgba(0x3C808080);
    LoadInterface();
    m_dockedBox->setText(QString());
}

/// A picture or click-map file; a file that cannot be read is tried once more after 100 ms (another
/// program may still be writing it). Null with the message's text when it cannot be had.
std::optional<EmfFile> CNavPageFramework::LoadInterfaceFile(const std::filesystem::path& file,
                                                            const char*& failure)
{
    constexpr int kRetryDelayMs = 100;
    // A missing file ends the loop at once; the wait, which blocks the calling thread, comes just
    // after a first failed read.
    for (int attempt = 0; attempt < 2; ++attempt) {
        std::error_code error;
        if (!std::filesystem::exists(file, error)) {
            failure = "Fehler: Interface-Datei wurde nicht gefunden.";
            return std::nullopt;
        }
        if (auto loaded = EmfFile::Load(file))
            return loaded;
        if (attempt == 0)
            QThread::msleep(kRetryDelayMs);
    }
    failure = "Fehler: Interface konnte nicht geladen werden.";
    return std::nullopt;
}

void CNavPageFramework::LoadInterface()
{
    std::error_code error;
    // A missing path or file is no error here: the page silently keeps the picture and buttons it
    // has.
    if (m_picturePath.empty() || m_clickMapPath.empty() || !std::filesystem::exists(m_picturePath, error) ||
        !std::filesystem::exists(m_clickMapPath, error))
        return;
    const char* failure = nullptr;
    m_picture = LoadInterfaceFile(m_picturePath, failure);
    // The click map is tried only after the picture has loaded, so failure holds the text of the
    // first file that failed.
    if (m_picture)
        m_clickMap = LoadInterfaceFile(m_clickMapPath, failure);
    // Picture and click map stand or fall together, since a picture without its map would have no
    // matching buttons.
    if (!m_picture || !m_clickMap) {
        m_picture.reset();
        m_clickMap.reset();
        CurrentUserDialogs().ShowMessage("coolload", TranslateText(failure), MessageIcon::Error);
        return;
    }
    const EmfPoint density = GetScreenPixelsPerMm(*this);
    m_readState.pixelsPerMmX = density.x;
    m_readState.pixelsPerMmY = density.y;
    m_readState.clickMapFrame = GetMetafileFrame(*m_clickMap);
    m_readState.pictureFrame = GetMetafileFrame(*m_picture);
    // ReadClickMap reaches the page's own button list through this pointer, so it must be set
    // before the call.
    m_readState.buttons = &m_buttons;
    if (m_buttons.empty()) // the buttons are built once for the page's lifetime
        ReadClickMap(m_readState, *m_clickMap);
    LayoutInterface(rect());
    update();
}

void CNavPageFramework::LayoutInterface(const QRect& client)
{
    m_clickMapRect = FitFrameIntoRect(client, m_readState.clickMapFrame);
    m_pictureRect = FitFrameIntoRect(client, m_readState.pictureFrame);
    for (const auto& button : m_buttons) {
        // Caption anchors come from the click map, so they are mapped with its frame and
        // rectangle, not with the picture's.
        const EmfPoint at = MapToClient(m_readState.clickMapFrame, button->captionAnchor, m_clickMapRect);
        button->captionX = int(at.x);
        button->captionY = int(at.y);
    }
}

bool CNavPageFramework::HitTestButtons(EmfPoint point)
{
    // The index of the button hovered so far, or -1 for none. At most one button is hovered at a
    // time, so the search can stop at the first.
    int before = -1;
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]->hovered) {
            before = int(i);
            m_buttons[i]->hovered = false;
            break;
        }
    }
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        // Where shapes overlap, the first button in the list wins. Moving from button 2 to button
        // 5 returns true, moving within button 2 returns false.
        if (IsPointInButton(*m_buttons[i], point)) {
            m_buttons[i]->hovered = true;
            return int(i) != before;
        }
    }
    // The point hits no button: that is a change just when one was hovered before.
    return before != -1;
}

const emfbutton* CNavPageFramework::HoveredButton() const
{
    for (const auto& button : m_buttons)
        if (button->hovered)
            return button.get();
    return nullptr;
}

void CNavPageFramework::UpdateToolTip()
{
    // The tip of the button that the mouse left goes; the new button's tip shows once the mouse
    // rests on it (the tool-tip event).
    QToolTip::hideText();
}

void CNavPageFramework::ShowHoveredHint(const QPoint& globalPosition)
{
    const emfbutton* hovered = HoveredButton();
    if (!hovered || !m_tooltips || hovered->hint.empty()) {
        QToolTip::hideText();
        return;
    }
    // The rectangle is the whole page, so Qt keeps the tip while the mouse moves from one button
    // to the next; UpdateToolTip is what takes it away then.
    QToolTip::showText(globalPosition, ToolTipText(hovered->hint), this, rect(), kToolTipShownFor);
}

void CNavPageFramework::Recalculate()
{
    CQnDocument* document = QnHost::Instance().GetDocument();
    if (!document)
        return;
    // The summary comes last because it is built from the results, which the document has to renew
    // first.
    document->SetModified(true);
    document->RequestRecalculation();
    document->Update();
    UpdateResultText();
}

void CNavPageFramework::OnCommand(int) {}

void CNavPageFramework::OnDockedChanged()
{
    if (UpdateData(true))
        UpdateData(false);
}

void CNavPageFramework::DoDataExchange(DataExchange& exchange)
{
    CTevformView::DoDataExchange(exchange);
    KXGebDaten* building = Building();
    // Without a building the members and the check box keep their present values.
    if (exchange.IsLoading()) {
        if (building) {
            m_docked = building->m_dialogsDocked;
            m_dockedBox->setChecked(m_docked != 0);
            m_tooltips = building->m_tooltips != 0;
        }
        update();
        return;
    }
    m_docked = m_dockedBox->isChecked() ? 1 : 0;
    if (building && building->m_dialogsDocked != m_docked)
        building->m_dialogsDocked = m_docked;
}

void CNavPageFramework::PlaceDockedCheckBox()
{
    // The box sits in the lower left corner with a margin of 4. With a text height of 20 the box
    // side of 30 decides, so on a page 600 high its top is at 566.
    const int textHeight = fontMetrics().height() + 4;
    const int height = std::max(textHeight, kDockedBoxSide);
    m_dockedBox->setGeometry(4, this->height() - height - 4, kDockedBoxSide, height);
}

void CNavPageFramework::UpdateScreenScale()
{
    ScaleHelper().UpdateScaleFactor(logicalDpiX(), logicalDpiY());
}

void CNavPageFramework::moveEvent(QMoveEvent* event)
{
    UpdateScreenScale();
    CTevformView::moveEvent(event);
}

void CNavPageFramework::resizeEvent(QResizeEvent* event)
{
    UpdateScreenScale();
    CTevformView::resizeEvent(event);
    PlaceDockedCheckBox();
    LayoutInterface(rect());
    update();
}

void CNavPageFramework::showEvent(QShowEvent* event)
{
    UpdateScreenScale();
    CTevformView::showEvent(event);
    // Loads the values each time the page appears, so changes made while it was hidden show up.
    UpdateData(false);
}

void CNavPageFramework::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // While a mouse button is held, Qt also reports positions outside the page; negative ones
    // leave the hovered button as it is.
    if (at.x() >= 0 && at.y() >= 0) {
        const auto point = MapFromClient(m_readState.clickMapFrame, at, m_clickMapRect);
        // Repaints only when the hovered button changed, not at every move.
        if (point && HitTestButtons(*point)) {
            UpdateToolTip();
            update();
        }
    }
    setCursor(HoveredButton() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    CTevformView::mouseMoveEvent(event);
}

void CNavPageFramework::mouseReleaseEvent(QMouseEvent* event)
{
    CTevformView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    for (const auto& button : m_buttons) {
        // Command id 0 marks a button without a command.
        if (button->hovered && button->commandId != 0) {
            const int command = button->commandId;
            // The command runs from the event loop after this handler has returned, as it may open
            // a modal dialog. The id is copied, and with the page as context the call is dropped
            // if the page is destroyed first.
            QTimer::singleShot(0, this, [this, command] { OnCommand(command); });
        }
    }
}

bool CNavPageFramework::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        ShowHoveredHint(static_cast<QHelpEvent*>(event)->globalPos());
        // Reports the event as handled, also when there was no hint to show.
        return true;
    }
    return CTevformView::event(event);
}

void CNavPageFramework::paintEvent(QPaintEvent*)
{
    // Must come before the captions are painted further down.
    BuildButtonTexts();
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!m_picture || !m_clickMap)
        return;
    if (m_pictureRect.width() > 0 && m_pictureRect.height() > 0)
        PlayMetafile(painter, *m_picture, QRectF(m_pictureRect));
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_hoverColour);
    for (const auto& button : m_buttons)
        if (button->hovered)
            for (const auto& polygon : button->polygons)
                painter.drawPolygon(PolygonOnPage(*polygon, m_readState.clickMapFrame, m_clickMapRect),
                                    Qt::OddEvenFill);
    PaintCaptions(painter);
    const bool dimmed = m_docked == 1 && IsAnySubDialogVisible();
    if (dimmed)
        painter.fillRect(rect(), m_hoverColour);
    // The check box is a child window painted over the page, so the dimming fill does not reach it
    // and its background is darkened by calculation. Red 128 at alpha 60 gives 128 * 60 / 255 =
    // 30, so white 255 becomes 225, the same grey that the fill leaves on white.
    const int darker = m_hoverColour.red() * m_hoverColour.alpha() / 255;
    m_dockedBox->SetBackgroundColour(dimmed ? QColor(m_backgroundColour.red() - darker,
                                                     m_backgroundColour.green() - darker,
                                                     m_backgroundColour.blue() - darker)
                                            : m_backgroundColour.rgb());
}

void CNavPageFramework::PaintCaptions(QPainter& painter) const
{
    QFont font = this->font();
    // The font grows with the picture: at a height of 600 it is 600 / 800 * 20 = 15 pixels. The
    // lower limit of 1 is needed because Qt rejects a pixel size of 0.
    font.setPixelSize(std::max(1, int(m_pictureRect.height() / 800.0 * kCaptionHeightOf800)));
    painter.setFont(font);
    painter.setPen(m_captionColour);
    const QFontMetricsF metrics(font);
    for (const auto& button : m_buttons) {
        // An anchor on or beyond the left or top edge of the click map gets no caption.
        if (button->captionX <= m_clickMapRect.left() || button->captionY <= m_clickMapRect.top())
            continue;
        // Centres the text vertically on its anchor without letting it leave the top of the page.
        // drawText expects the baseline, hence the ascent added below.
        const int y = std::max(0, button->captionY - int(metrics.height() * 0.5));
        painter.drawText(QPointF(button->captionX, y + metrics.ascent()),
                         QString::fromStdString(button->caption));
    }
}
