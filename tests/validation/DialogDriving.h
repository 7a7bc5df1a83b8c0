#pragma once
// Driving the tests' dialogs with real key and mouse events, offscreen.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

/// Shows the dialog and waits until it is the active window.
inline void ShowActive(QWidget& dialog)
{
    dialog.show();
    dialog.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

/// Does something to the modal dialog of that class once the code under test has opened it.
template <class Dialog> void WhenModal(std::function<void(Dialog&)> action)
{
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no modal dialog of the expected class";
        action(*dialog);
    });
}

inline void Click(QWidget* control)
{
    ASSERT_NE(control, nullptr);
    QTest::mouseClick(control, Qt::LeftButton);
}

/// Clicks into the edit, selects its text and types the new one.
inline void TypeInto(QWidget* control, const QString& text)
{
    auto* edit = qobject_cast<QLineEdit*>(control);
    ASSERT_NE(edit, nullptr);
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}
