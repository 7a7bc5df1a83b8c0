// What only a window manager shows: translucency, frames that can or cannot be dragged, and places
// on the screen. These tests run under Xvfb with openbox (run-under-window-manager.sh, a test of its
// own in `make test`); elsewhere they skip.

#include "ModelessBaseDlg.h"
#include "QnHost.h"
#include "TestDialogs.h"
#include "WidgetFixtures.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

/// A tool dialog of a room.
class RoomToolDlg : public CModelessBaseDlg
{
public:
    explicit RoomToolDlg(QWidget* parent) : CModelessBaseDlg(12101, parent)
    {
        m_minimumWidth = 200;
        m_minimumHeight = 120;
    }

protected:
    void BuildControls() override { new QVBoxLayout(this); }
};

bool UnderWindowManager()
{
    return QGuiApplication::platformName() == "xcb" && qEnvironmentVariableIsSet("COOLLOAD_WINDOW_MANAGER");
}

#define SKIP_WITHOUT_WINDOW_MANAGER()                                                                        \
    if (!UnderWindowManager())                                                                               \
    GTEST_SKIP() << "needs X with a window manager: tests/widgets/run-under-window-manager.sh runs it"

int Alpha(const QWidget& window)
{
    return qRound(window.windowOpacity() * 255);
}

struct Desk
{
    explicit Desk(bool docked, int transparency = 0) : project(docked, transparency)
    {
        page.setGeometry(200, 150, 800, 500);
        page.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
    }
    OpenProject project;
    CountingPage page;

    std::unique_ptr<RoomToolDlg> OpenDialog()
    {
        auto dialog = std::make_unique<RoomToolDlg>(&page);
        dialog->SetData(&project.RoomRecord());
        page.hoverDialog = dialog.get();
        dialog->Toggle(&page);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
};

} // namespace

TEST(UnderWindowManager, ADockedDialogIsTranslucentUntilTheMouseComesOverIt)
{
    SKIP_WITHOUT_WINDOW_MANAGER();
    Desk desk(true, 50);
    auto dialog = desk.OpenDialog();
    EXPECT_EQ(Alpha(*dialog), 255);
    QTest::mouseMove(&desk.page, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Alpha(*dialog) == 191; }));
    QTest::mouseMove(dialog.get(), dialog->rect().center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Alpha(*dialog) == 255; }));
}

TEST(UnderWindowManager, ADockedDialogCannotBeDraggedAwayFromItsPage)
{
    SKIP_WITHOUT_WINDOW_MANAGER();
    Desk desk(true);
    auto dialog = desk.OpenDialog();
    // The widget's own idea of its frame may be the one it read before the window manager had
    // mapped it (1 x 1): the window itself is asked, once the manager had a moment.
    QTest::qWait(200);
    EXPECT_TRUE(dialog->windowHandle()->frameMargins().isNull()) << "no frame to take hold of";
    const QRect docked = dialog->geometry();
    QTest::mousePress(dialog.get(), Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseMove(dialog.get(), QPoint(160, 105));
    QTest::mouseRelease(dialog.get(), Qt::LeftButton, {}, QPoint(160, 105));
    dialog->windowHandle()->setFramePosition(docked.topLeft() + QPoint(150, 100)); // as the manager would
    QTest::qWait(200);
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->geometry() == docked; }));
}

namespace {

/// The stored place of the room tool dialog.
std::unique_ptr<QSettings> PlacementStore()
{
    const HostSettings& settings = QnHost::Instance().Settings();
    auto store = std::make_unique<QSettings>(QString::fromStdString(settings.companyKey),
                                             QString::fromStdString(settings.applicationKey));
    store->beginGroup("KX_RAUM/12101");
    return store;
}

/// Stores a place of the room tool dialog, in screen pixels.
void StorePlacement(const QRect& place)
{
    const auto store = PlacementStore();
    for (const auto& [name, value] :
         {std::pair{"xPos", place.x()}, {"yPos", place.y()}, {"cx", place.width()}, {"cy", place.height()}})
        store->setValue(name, value);
}

QRect StoredPlacement()
{
    const auto store = PlacementStore();
    return {store->value("xPos").toInt(), store->value("yPos").toInt(), store->value("cx").toInt(),
            store->value("cy").toInt()};
}

/// Screen pixels per window pixel: 2 at twice the scale.
int ScreenScale()
{
    return qRound(QGuiApplication::primaryScreen()->devicePixelRatio());
}

} // namespace

TEST(UnderWindowManager, AFloatingDialogReturnsToItsPlaceAfterARestart)
{
    SKIP_WITHOUT_WINDOW_MANAGER();
    ClearStoredPlacements();
    Desk desk(false);
    // A place that lies on the 1600 x 1000 screen at either scale (800 x 500 window pixels at twice).
    const QPoint place(120, 90);
    const QSize size(300, 180);
    {
        auto dialog = desk.OpenDialog();
        // Framed: asked of the window itself, since the widget's idea of its frame may be the one it
        // read before the window manager put the frame round it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->windowHandle()->frameMargins().isNull(); }));
        dialog->resize(size);
        dialog->move(place);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->pos() == place; }));
    }
    // Kept in the screen's own pixels, which mean the same at any scale.
    EXPECT_EQ(StoredPlacement(), QRect(place * ScreenScale(), size * ScreenScale()));
    auto dialog = desk.OpenDialog();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->pos() == place; }));
    EXPECT_EQ(dialog->size(), size);
}

TEST(UnderWindowManager, APlaceOnAScreenThatIsGoneIsPulledOntoTheNearestOne)
{
    SKIP_WITHOUT_WINDOW_MANAGER();
    ClearStoredPlacements();
    Desk desk(false);
    StorePlacement({5000, 300, 400, 250});
    auto dialog = desk.OpenDialog();
    const QRect work = dialog->screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return work.contains(dialog->frameGeometry()); }));
    EXPECT_EQ(dialog->size(), QSize(400, 250) / ScreenScale());
}

TEST(UnderWindowManager, TheTitleBarOfARestoredDialogStaysOnTheWorkArea)
{
    SKIP_WITHOUT_WINDOW_MANAGER();
    ClearStoredPlacements();
    Desk desk(false);
    // The client area alone would just fit at the foot of the screen; its frame would not.
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize client(300, 150);
    StorePlacement(
        QRect(QPoint(100, work.bottom() + 1 - client.height()) * ScreenScale(), client * ScreenScale()));
    auto dialog = desk.OpenDialog();
    EXPECT_TRUE(QTest::qWaitFor([&] { return work.contains(dialog->frameGeometry()); }))
        << "frame " << dialog->frameGeometry().y() << "+" << dialog->frameGeometry().height() << " on "
        << work.height();
    EXPECT_EQ(dialog->size(), client);
}
