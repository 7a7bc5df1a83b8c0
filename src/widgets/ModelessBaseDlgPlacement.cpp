// The window modes of the tool dialogs and their places: docked over the page, or floating where the
// user left them, on the nearest screen.

#include "ModelessBaseDlg.h"

#include "CProElement.h"
#include "Checks.h"
#include "DialogItems.h"
#include "QnHost.h"
#include "WindowPlacement.h"
#include "records/KXGebDaten.h"

#include <QScreen>
#include <QSettings>
#include <QWindow>

#include <algorithm>

namespace {

constexpr Qt::WindowFlags kDockedFrame = Qt::Tool | Qt::FramelessWindowHint;
constexpr Qt::WindowFlags kFloatingFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

/// The building record of the record's project, else of the open one; null (reported) when none.
KXGebDaten* BuildingOf(const CProElex* record)
{
    const CQnDocument* document = record && record->GetElement() ? &record->GetElement()->GetDocument()
                                                                 : QnHost::Instance().GetDocument();
    ReportNullPointer(document);
    return document ? KXGebDaten::Of(*document) : nullptr;
}

/// The store of the tool dialogs' places: the host's company and application keys.
QSettings PlacementStore()
{
    const HostSettings& host = QnHost::Instance().Settings();
    return QSettings(QString::fromStdString(host.companyKey), QString::fromStdString(host.applicationKey));
}

QString PlacementSection(const std::string& recordKey, int placementKey)
{
    return QStringLiteral("%1/%2").arg(QString::fromStdString(recordKey)).arg(placementKey);
}

QRect ScreenRectOf(const QWidget& widget)
{
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

/// Device pixels per window pixel on the widget's screen (2 at 192 dpi): the stored places are in
/// the screen's own pixels, so that they mean the same place and size at any scale.
qreal ScreenScale(const QWidget& widget)
{
    return widget.screen() ? widget.screen()->devicePixelRatio() : 1.0;
}

int ToScreenPixels(int length, qreal scale)
{
    return qRound(length * scale);
}

int FromScreenPixels(int length, qreal scale)
{
    return qRound(length / scale);
}

/// The frame round the client area: the window's own once the window manager framed it, else its
/// owner's (the same manager frames both alike), else none.
QMargins FrameMarginsOf(const QWidget& widget)
{
    const QWidget* owner = widget.parentWidget() ? widget.parentWidget()->window() : nullptr;
    for (const QWidget* framed : {&widget, owner}) {
        const QWindow* window = framed ? framed->windowHandle() : nullptr;
        if (window && !window->frameMargins().isNull())
            return window->frameMargins();
    }
    return {};
}

} // namespace

int AlphaOfTransparency(int percent)
{
    return int((100 - std::clamp(percent, 0, 100)) / 100.0 * 127 + 128);
}

void CModelessBaseDlg::ApplyWindowMode()
{
    // A dialog laid into a tab control as a page has no frame of its own.
    if (!HasWindow() || !isWindow())
        return;
    const bool wasDocked = m_docked;
    if (m_forceFloating) {
        m_docked = false;
    } else if (const KXGebDaten* building = BuildingOf(m_data)) {
        m_alpha = AlphaOfTransparency(building->m_dialogTransparency);
        m_docked = building->m_dialogsDocked != 0;
    }
    SetWindowFrame(m_docked);
    ShowDlgItem(this, kOkButton, !m_docked);
    SetDialogIcons(this);
    FitToClientSize();
    if (!m_forceFloating && wasDocked && !m_docked)
        RestorePlacement();
    else if (!m_forceFloating && !wasDocked && m_docked)
        SavePlacement();
    SetOpacity(255);
    m_opaqueNow = true;
    if (m_docked && isVisible())
        Reposition(); // over its page at once, not when the page next moves
}

void CModelessBaseDlg::SetWindowFrame(bool docked)
{
    const Qt::WindowFlags frame = docked ? kDockedFrame : kFloatingFrame;
    if (windowFlags() == frame)
        return;
    const bool visible = isVisible();
    setWindowFlags(frame); // hides the window
    if (visible)
        show();
}

void CModelessBaseDlg::FitToClientSize()
{
    if (!HasWindow())
        return;
    if (m_resizable) {
        setMinimumSize(m_minimumWidth, m_minimumHeight);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return;
    }
    // Until it is shown or sized, a window has Qt's default size, not yet its layout's.
    const bool sized = m_everShown || testAttribute(Qt::WA_Resized);
    const QSize laidOut = sized ? size() : sizeHint().expandedTo(minimumSizeHint());
    setFixedSize(HasPreferredSize() ? QSize(m_preferredClientWidth, m_preferredClientHeight) : laidOut);
}

void CModelessBaseDlg::Reposition()
{
    QWidget* page = PageOrParent();
    if (!HasWindow() || !isWindow() || !m_docked || !page)
        return;
    const QRect area = ScreenRectOf(*page);
    if (area.isEmpty())
        return;
    const QSize preferred(m_preferredClientWidth, m_preferredClientHeight);
    const QRect target = m_resizable && !HasPreferredSize()
                             ? InsetOverPage(area)
                             : CentredIn(area, HasPreferredSize() ? preferred : size());
    m_placing = true;
    setGeometry(target);
    m_placing = false;
    update();
}

void CModelessBaseDlg::SavePlacement()
{
    if (!HasWindow() || m_recordKey.empty())
        return;
    QSettings store = PlacementStore();
    store.beginGroup(PlacementSection(m_recordKey, GetPlacementKey()));
    // The position of the frame and the size of the client area, in screen pixels.
    const qreal scale = ScreenScale(*this);
    store.setValue("xPos", ToScreenPixels(pos().x(), scale));
    store.setValue("yPos", ToScreenPixels(pos().y(), scale));
    store.setValue("cx", ToScreenPixels(width(), scale));
    store.setValue("cy", ToScreenPixels(height(), scale));
}

void CModelessBaseDlg::RestorePlacement()
{
    if (!HasWindow() || m_recordKey.empty() || m_docked)
        return;
    QSettings store = PlacementStore();
    store.beginGroup(PlacementSection(m_recordKey, GetPlacementKey()));
    const qreal scale = ScreenScale(*this);
    const auto stored = [&](const char* name) {
        return FromScreenPixels(store.value(name, 0).toInt(), scale);
    };
    const QPoint place(stored("xPos"), stored("yPos"));
    const QSize client(stored("cx"), stored("cy"));
    if (client.width() < 1 || client.height() < 1)
        return;
    if (m_resizable)
        resize(client.expandedTo(minimumSize()));
    // The whole framed window, title bar included, is kept on the work area.
    const QMargins frame = FrameMarginsOf(*this);
    const QRect framed(place, size().grownBy(frame));
    move(ClampRectToArea(framed, NearestScreenArea(framed)).topLeft());
}

int CModelessBaseDlg::GetPlacementKey() const
{
    return GetTemplateId();
}
