/*
 * Checks when an edit counts as finished: on leaving it for another edit, on Enter and on Escape,
 * but not when another window takes the focus. The fixture counts the runs of both handlers, and
 * its leave handler can pull the focus back, which must not set off a second ending. The table
 * runs each way of ending against a fresh window.
 */
#include "EditEnding.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

/// A window with two edits; the first is watched. Its handler counts its runs and, while `refuse`
/// is set, takes the focus back as a failed range check does.
struct EditWindow
{
    QWidget window;
    QLineEdit* edit = new QLineEdit(&window);
    QLineEdit* other = new QLineEdit(&window);
    int left = 0;
    int reloaded = 0;
    bool refuse = false;
    // Declared last, so the handlers find the window and the counters already set up, and the
    // watcher goes before the widgets it watches.
    EditEnding ending{window, [this] { Leave(); }, [this] { ++reloaded; }};

    EditWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        window.setFocusPolicy(Qt::StrongFocus);
        ending.Watch(edit);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus(Qt::OtherFocusReason);
    }
    void Leave()
    {
        ++left;
        if (refuse)
            edit->setFocus(Qt::OtherFocusReason);
    }
};

} // namespace

TEST(EditEnding, LeavingOrEnterEndsTheEditOnceAndEscapeReloadsFirst)
{
    struct Case
    {
        const char* name;
        Qt::Key key; ///< 0: the user goes to the other edit
        bool refuse;
        int reloaded;
    };
    const Case cases[] = {
        {"leaving", Qt::Key(0), false, 0},          {"Enter", Qt::Key_Return, false, 0},
        {"refused Enter", Qt::Key_Return, true, 0}, {"Escape", Qt::Key_Escape, false, 1},
        {"refused leaving", Qt::Key(0), true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EditWindow w;
        ASSERT_TRUE(w.edit->hasFocus());
        w.refuse = c.refuse;
        if (c.key)
            QTest::keyClick(w.edit, c.key);
        else
            w.other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w.left, 1) << "one end, one message for a refused value";
        EXPECT_EQ(w.reloaded, c.reloaded);
        EXPECT_EQ(w.edit->hasFocus(), c.refuse) << "a refused value keeps the focus";
    }
}

TEST(EditEnding, AnotherWindowTakingTheFocusEndsNothing)
{
    EditWindow w;
    QWidget box;
    box.show();
    box.activateWindow();
    // The edit loses the focus here as well, but only because its window is no longer active,
    // which must not count as an end.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    EXPECT_EQ(w.left, 0);
}
