/*
 * Lets the page tests act on a navigation page as a user would. PointOf turns a command into a
 * point on the page, MoveTo and Click send mouse events there, and ButtonOf and CommandsOf read
 * the buttons back. ShowPage has to come first where a test depends on an element or on the page's
 * final size, because the points are worked out from the current click map rectangle.
 */
#include "PageDriving.h"

#include "CProElement.h"
#include "QnHost.h"
#include "records/KXGebDaten.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

ProbeDlg::ProbeDlg() : CModelessBaseDlg(12100)
{
    m_resizable = false;
    m_preferredClientWidth = 200;
    m_preferredClientHeight = 80;
}

void ProbeDlg::BuildControls()
{
    // The dialog is the label's parent and deletes it.
    new QLabel(QStringLiteral("Probe"), this);
}

QPoint PointOf(const CNavPageFramework& page, int command)
{
    for (const auto& button : page.Buttons()) {
        if (button->commandId != command || button->polygons.empty())
            continue;
        EmfPoint sum{0, 0};
        for (const EmfPoint& p : *button->polygons.back())
            sum = {sum.x + p.x, sum.y + p.y};
        const float n = float(button->polygons.back()->size());
        const EmfPoint at = MapToClient({0, 0, 1200, 800}, {sum.x / n, sum.y / n}, page.ClickMapRect());
        return QPoint(int(at.x), int(at.y));
    }
    // Marks the test as failed but lets it run on, with (0, 0) as the point.
    ADD_FAILURE() << "no button " << command;
    return {};
}

/// The moves go to the page itself: QTest::mouseMove moves the platform's cursor, whose position the
/// offscreen platform does not scale, so that at twice the scale the page saw the wrong point.
void MoveTo(QWidget& page, QPoint at)
{
    for (const QPoint point : {at + QPoint(7, 7), at}) {
        QMouseEvent move(QEvent::MouseMove, QPointF(point), page.mapToGlobal(QPointF(point)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&page, &move);
    }
}

void Click(QWidget& page, QPoint at)
{
    MoveTo(page, at);
    QTest::mouseClick(&page, Qt::LeftButton, {}, at);
    QCoreApplication::processEvents(); // the button's command is posted
}

const emfbutton& ButtonOf(const CNavPageFramework& page, int command)
{
    for (const auto& button : page.Buttons())
        if (button->commandId == command)
            return *button;
    // A reference has to refer to some button, so there is nothing to return here; googletest
    // reports the exception as a failure of the test.
    throw std::runtime_error("no button " + std::to_string(command));
}

std::set<int> CommandsOf(const CNavPageFramework& page)
{
    std::set<int> commands;
    for (const auto& button : page.Buttons())
        commands.insert(button->commandId);
    return commands;
}

void ExpectEachButtonLightsUnderTheMouse(CNavPageFramework& page)
{
    // Taken before the mouse moves onto a button, as the picture the lit ones are compared with.
    const QImage unlit = page.grab().toImage();
    for (const auto& button : page.Buttons()) {
        const QPoint at = PointOf(page, button->commandId);
        MoveTo(page, at);
        ASSERT_NE(page.HoveredButton(), nullptr) << button->commandId;
        EXPECT_EQ(page.HoveredButton()->commandId, button->commandId);
        // Mouse positions are in logical units, the grabbed image in device pixels: at a ratio of
        // 2, the point (100, 50) is the pixel (200, 100).
        const QPoint pixel = (QPointF(at) * unlit.devicePixelRatio()).toPoint();
        EXPECT_NE(page.grab().toImage().pixel(pixel), unlit.pixel(pixel)) << button->commandId;
    }
}

void ShowPage(CNavPageFramework& page, CProElement* element, QSize size)
{
    // Tool tips are switched off in the building's record before the page appears. Without a
    // document or building there is nothing to switch off, and the page is shown all the same.
    if (const CQnDocument* document = QnHost::Instance().GetDocument())
        if (KXGebDaten* building = KXGebDaten::Of(*document))
            building->m_tooltips = 0;
    // The element is set before the initial update, so that the update already finds its data.
    page.SetElement(element);
    page.OnInitialUpdate();
    page.resize(size);
    page.show();
    page.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
}
