/*
 * Drives a button with synthetic mouse and key events and counts, through signal spies, how often
 * it announces the start and the end of a hold. Each case builds a fresh ShownButton, acts on its
 * button and compares the counts. The rule being checked is one start and one end per hold,
 * whatever surplus presses, key repeats or releases arrive and however the hold is cut short.
 */
#include "ZYButton.h"
#include "Pictures.h"
#include "TestDialogs.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// The member order matters: the button needs its parent window, and the spies need the button.
// Destruction runs the other way, so the button has left the window's children before the window
// deletes those it still has.
struct ShownButton
{
    ShownButton()
    {
        button.resize(29, 29);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        button.setFocus();
    }
    QWidget window;
    ZYButton button{kFastForwardBitmap, &window};
    QSignalSpy started{&button, &ZYButton::HoldStarted};
    QSignalSpy ended{&button, &ZYButton::HoldEnded};
    QSignalSpy clicks{&button, &QAbstractButton::clicked};
};

void SendKey(QWidget& widget, QEvent::Type type, Qt::Key key, bool autoRepeat)
{
    // The auto-repeat flag is set by hand, which lets a test tell a first press from the repeats
    // of a held key. sendEvent delivers at once, so the counts can be read right after the call.
    QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? " " : "\r", autoRepeat);
    QApplication::sendEvent(&widget, &event);
}

} // namespace

TEST(ZYButton, SaysOncePressedAndOnceReleasedForEachMousePress)
{
    ShownButton scene;
    const QPoint centre = scene.button.rect().center();
    QTest::mousePress(&scene.button, Qt::LeftButton, {}, centre);
    QTest::mousePress(&scene.button, Qt::LeftButton, {}, centre); // a second press while held
    EXPECT_EQ(scene.started.count(), 1);
    EXPECT_EQ(scene.ended.count(), 0);
    QTest::mouseRelease(&scene.button, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(&scene.button, Qt::LeftButton, {}, centre); // a release while not held
    EXPECT_EQ(scene.started.count(), 1);
    EXPECT_EQ(scene.ended.count(), 1);
    // The surplus press and release add no click either.
    EXPECT_EQ(scene.clicks.count(), 1);
}

TEST(ZYButton, IgnoresTheRepeatsOfAHeldKey)
{
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key);
        ShownButton scene;
        SendKey(scene.button, QEvent::KeyPress, key, false);
        for (int repeat = 0; repeat < 5; ++repeat)
            SendKey(scene.button, QEvent::KeyPress, key, true);
        // The five repeats neither end the hold nor start another: the start count below is still
        // the 1 of the first press.
        EXPECT_TRUE(scene.button.IsHeld());
        SendKey(scene.button, QEvent::KeyRelease, key, false);
        EXPECT_EQ(scene.started.count(), 1);
        EXPECT_EQ(scene.ended.count(), 1);
    }
}

TEST(ZYButton, EndsAHoldThatGetsNoReleaseOnce)
{
    const std::pair<const char*, std::function<void(ShownButton&)>> ways[] = {
        {"the focus moves on",
         [](ShownButton& scene) {
             // The window owns this second button and deletes it with the scene. Taking the focus
             // is what ends the hold here; no mouse release is sent in any of the three ways.
             auto* other = new QPushButton(&scene.window);
             other->show();
             other->setFocus();
         }},
        {"disabled", [](ShownButton& scene) { scene.button.setEnabled(false); }},
        {"hidden", [](ShownButton& scene) { scene.button.hide(); }},
    };
    for (const auto& [way, end] : ways) {
        SCOPED_TRACE(way);
        ShownButton scene;
        QTest::mousePress(&scene.button, Qt::LeftButton, {}, scene.button.rect().center());
        end(scene);
        EXPECT_EQ(scene.ended.count(), 1);
        EXPECT_FALSE(scene.button.IsHeld());
    }
}
