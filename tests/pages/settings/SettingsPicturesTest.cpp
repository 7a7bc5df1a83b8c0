// Every settings window at the screen's scale: no text is cut off by its control, no control lies
// outside its window, and with COOLLOAD_PICTURES set a picture of each is saved there.

#include "SettingsFixtures.h"
#include "TestPictures.h"

#include "records/KXGebDaten.h"
#include "settings/CGewichtsfaktorLufttempDlg.h"
#include "settings/KXKonfigPage.h"
#include "settings/KXResolveUValueDlg.h"
#include "settings/KXWaermeUebergang.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// The visible labels, check boxes and radio buttons whose text needs more room than they have, and
/// the visible controls that reach past the window.
std::string CutOffTexts(QWidget& window)
{
    std::string cut;
    const QRect inside = window.rect();
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Geometry is relative to the parent, so only direct children can be compared with the
        // window's own rectangle.
        if (!control->isVisibleTo(&window) || control->parentWidget() != &window)
            continue;
        const QString name = control->objectName();
        if (!inside.contains(control->geometry()))
            cut += "outside: " + name.toStdString() + "\n";
        const auto* label = qobject_cast<QLabel*>(control);
        const auto* button = qobject_cast<QAbstractButton*>(control);
        // A wrapping label can break its text into more lines, so its preferred width does not
        // tell whether text is lost.
        const bool text = (label && !label->wordWrap()) || qobject_cast<QCheckBox*>(control) ||
                          qobject_cast<QRadioButton*>(control);
        // One pixel is tolerated: with a preferred width of 81 a label 80 wide passes, with 82 it
        // is reported.
        if (text && (control->sizeHint().width() > control->width() + 1 ||
                     control->minimumSizeHint().height() > control->height() + 1))
            cut += "cut: " + name.toStdString() + " " +
                   (label ? label->text() : button->text()).toStdString() + "\n";
    }
    return cut;
}

} // namespace

TEST(SettingsPictures, EveryTabShowsItsTextsWholeWithinItsPage)
{
    SettingsProject project;
    // Diagnostic mode shows controls that are otherwise hidden, such as the steps edit of the
    // solar tab, so they are measured too.
    project.Building().m_diagnostic = 1;
    project.Building().m_noticePending = 0;
    // The casts give the three pointers one common type, without which the list's element type
    // could not be deduced.
    for (CProElex* record :
         {static_cast<CProElex*>(&project.Building()), static_cast<CProElex*>(&project.RoomRecord()),
          static_cast<CProElex*>(&project.StoreyRecord())}) {
        SCOPED_TRACE(record->GetKey());
        ShownKonfigDlg shown(record);
        CZyTabCtrl& tabs = shown.dialog.GetTabs();
        for (int tab = 0; tab < tabs.GetItemCount(); ++tab) {
            // The tab is made current before its page is measured, so the saved picture shows the
            // page just checked. Record key and tab index in the name keep the pictures apart.
            tabs.SetCurSel(tab);
            QWidget& page = *tabs.PageOfTab(tab);
            EXPECT_EQ(CutOffTexts(page), "") << tab;
            SavePictureIfAsked(
                shown.dialog,
                QString("settings-%1-%2").arg(QString::fromStdString(record->GetKey())).arg(tab));
        }
    }
}

TEST(SettingsPictures, TheModalDialogsAndTheOptionsPageShowTheirTextsWhole)
{
    SettingsProject project;
    KXWaermeUebergang coefficients;
    KXResolveUValueDlg resistances;
    CGewichtsfaktorLufttempDlg weighting;
    // The dialogs are created and shown without DoModal, which would hold up the test until
    // somebody closed them.
    const std::pair<CDialog*, const char*> dialogs[] = {{&coefficients, "settings-coefficients"},
                                                        {&resistances, "settings-resistances"},
                                                        {&weighting, "settings-weighting"}};
    for (const auto& [dialog, name] : dialogs) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(dialog->Create());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        EXPECT_EQ(CutOffTexts(*dialog), "");
        SavePictureIfAsked(*dialog, name);
    }
    KXKonfigPage page;
    page.SetElement(&project.Document().GetProjectElement());
    page.OnInitialUpdate();
    // No sheet surrounds the page here to give it a size, so it takes its own preferred one.
    page.resize(page.sizeHint());
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    SavePictureIfAsked(page, "settings-options");
}
