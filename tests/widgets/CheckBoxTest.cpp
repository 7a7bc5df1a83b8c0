/*
 * Drives a check box with simulated mouse and keyboard input and compares its check and its
 * picture. Each test builds its own window on screen, since presses, releases and the focus need
 * an active one. The picture follows both the check and the held state, while user input changes
 * the check at the release. The last test carries the check through the data exchange in both
 * directions.
 */
#include "CCheckBox.h"
#include "ControlIds.h"
#include "DataExchange.h"
#include "TestDialogs.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct ShownBox
{
    ShownBox()
    {
        box.setText("Eingebettet");
        box.resize(box.sizeHint());
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }
    QWidget window;
    // Declared after the window that is its parent, so it is destroyed first and the window never
    // deletes a member.
    CCheckBox box{kPageCheckBoxStrip, 30, &window};
    QPoint inside() const { return box.rect().center(); }
};

} // namespace

TEST(CheckBox, ShowsThePushedPictureWhileHeldAndTogglesOnRelease)
{
    ShownBox scene;
    QSignalSpy clicks(&scene.box, &QAbstractButton::clicked);
    QTest::mousePress(&scene.box, Qt::LeftButton, {}, scene.inside());
    EXPECT_EQ(scene.box.GetState(), CheckPicture::UncheckedPushed);
    scene.box.setChecked(true); // while pressed: the pushed picture of the new state
    EXPECT_EQ(scene.box.GetState(), CheckPicture::CheckedPushed);
    // The release flips the check that stands at that moment: set to true during the press, it
    // ends as false.
    QTest::mouseRelease(&scene.box, Qt::LeftButton, {}, scene.inside());
    EXPECT_FALSE(scene.box.isChecked());
    EXPECT_EQ(scene.box.GetState(), CheckPicture::Unchecked);
    EXPECT_EQ(clicks.count(), 1);
}

TEST(CheckBox, KeepsItsCheckWhenReleasedOutside)
{
    ShownBox scene;
    QTest::mousePress(&scene.box, Qt::LeftButton, {}, scene.inside());
    // A point 20 pixels beyond the lower right corner, where the held look must end.
    const QPoint outside(scene.box.width() + 20, scene.box.height() + 20);
    QTest::mouseMove(&scene.box, outside);
    EXPECT_EQ(scene.box.GetState(), CheckPicture::Unchecked);
    QTest::mouseRelease(&scene.box, Qt::LeftButton, {}, outside);
    EXPECT_FALSE(scene.box.isChecked());
    EXPECT_EQ(scene.box.GetState(), CheckPicture::Unchecked);
}

TEST(CheckBox, CountsADoubleClickAsTwoClicksAndTogglesWithTheSpaceBar)
{
    ShownBox scene;
    // Two toggles cancel out: false, true, false.
    QTest::mouseDClick(&scene.box, Qt::LeftButton, {}, scene.inside());
    EXPECT_FALSE(scene.box.isChecked());
    scene.box.setFocus();
    QTest::keyPress(&scene.box, Qt::Key_Space);
    EXPECT_EQ(scene.box.GetState(), CheckPicture::UncheckedPushed);
    QTest::keyRelease(&scene.box, Qt::Key_Space);
    EXPECT_TRUE(scene.box.isChecked());
}

TEST(CheckBox, ShowsThePaleCheckedPictureWhileDisabled)
{
    ShownBox scene;
    scene.box.setChecked(true);
    scene.box.setEnabled(false);
    EXPECT_EQ(scene.box.GetState(), CheckPicture::CheckedDisabled);
    QTest::mouseClick(&scene.box, Qt::LeftButton, {}, scene.inside());
    EXPECT_TRUE(scene.box.isChecked());
    scene.box.setEnabled(true);
    EXPECT_EQ(scene.box.GetState(), CheckPicture::Checked);
}

TEST(CheckBox, ExchangesItsCheckLikeACheckBox)
{
    ShownBox scene;
    SetControlId(scene.box, 1066);
    bool docked = true;
    // With false the variable goes to the box, with true the box goes back to the variable, so the
    // click in between must turn docked to false.
    ASSERT_TRUE(RunDataExchange(scene.window, false, [&](DataExchange& e) { e.Check(1066, docked); }));
    EXPECT_TRUE(scene.box.isChecked());
    QTest::mouseClick(&scene.box, Qt::LeftButton, {}, scene.inside());
    ASSERT_TRUE(RunDataExchange(scene.window, true, [&](DataExchange& e) { e.Check(1066, docked); }));
    EXPECT_FALSE(docked);
}
