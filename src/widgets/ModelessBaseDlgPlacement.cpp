// The window modes of the tool dialogs and their places: docked over the page, or floating where the
// user left them, on the nearest screen.

#include "ModelessBaseDlg.h"

#include "CProElement.h"
#include "Checks.h"
#include "DialogItems.h"
#include "QnHost.h"
#include "WindowPlacement.h"
#include "records/KXGebDaten.h"

#include <QSettings>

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
    store.setValue("xPos", pos().x());
    store.setValue("yPos", pos().y());
    store.setValue("cx", width());
    store.setValue("cy", height());
}

void CModelessBaseDlg::RestorePlacement()
{
    if (!HasWindow() || m_recordKey.empty() || m_docked)
        return;
    QSettings store = PlacementStore();
    store.beginGroup(PlacementSection(m_recordKey, GetPlacementKey()));
    const QRect stored(store.value("xPos", 0).toInt(), store.value("yPos", 0).toInt(),
                       store.value("cx", 0).toInt(), store.value("cy", 0).toInt());
    if (stored.width() < 1 || stored.height() < 1)
        return;
    if (m_resizable)
        resize(stored.size().expandedTo(minimumSize()));
    const QRect window(stored.topLeft(), size());
    move(ClampRectToArea(window, NearestScreenArea(window)).topLeft());
}

int CModelessBaseDlg::GetPlacementKey() const
{
    return GetTemplateId();
}
