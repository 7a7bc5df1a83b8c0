// The calculation options, humidity balance and solar tabs, driven by real key and mouse events, and
// the rule that a value only tabbed through is stored unchanged in every settings window.

#include "SettingsFixtures.h"

#include "CQnDocument.h"
#include "ControlIds.h"
#include "TestDialogs.h"
#include "catalogues/CDataDlg.h"
#include "elements/ModuleFolders.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "settings/KXKonfigPage.h"
#include "settings/KXResolveUValueDlg.h"
#include "settings/KXWaermeUebergang.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using Variables = BerVariablenWnd;
using Humidity = FeuchteBilanzWnd;
using Solar = SolConfigTab;

/// Values with more digits than any edit shows.
void GiveAwkwardValues(SettingsProject& project)
{
    // An edit that stored its shown, shortened text when left would drop digits of these values,
    // and the stored form would differ afterwards.
    KXGebDaten& building = project.Building();
    building.m_groundReflectance = 0.123456789f;
    building.m_iacThreshold = 123.456789f;
    building.m_surfaceResistances.outerInside = 0.1300001;
    building.m_humidityKonfig = {1, 0.3000000001, 0.61234567891234, 0.0011111111, 0.0123456789};
    building.m_convectionCoefficients.SetPreset(false);
    CalculationKonfigData& method = building.GetCalculationKonfig();
    method.method = CalculationKonfigData::Method::LimitedPower;
    // The building's limit is negative, while the room below gets a positive one, so both kinds
    // pass through the windows.
    method.coolingLimit = -1.0f;
    method.coolingLimitSpecific = 33.333333f;
    KXRaumDaten& room = project.RoomRecord();
    // Without its own settings a room shows the project's humidity values in disabled edits, which
    // Tab skips, so nothing of the room's would be tested there.
    room.m_ownMethod = 1;
    room.m_ownHumidity = 1;
    room.m_ownCalculationKonfig = method;
    room.m_ownCalculationKonfig.coolingLimit = 1234.5678f;
    room.m_ownHumidityKonfig = building.m_humidityKonfig;
}

/// Each tab of the dialog selected in turn and tabbed through.
void TabThroughEveryTab(ShownKonfigDlg& shown)
{
    CZyTabCtrl& tabs = shown.dialog.GetTabs();
    for (int tab = 0; tab < tabs.GetItemCount(); ++tab) {
        // Only the controls of the current tab are visible and can take the focus, so each tab is
        // selected before Tab is pressed in it.
        tabs.SetCurSel(tab);
        TabThrough(*tabs.PageOfTab(tab));
    }
    // Hidden before the dialog is destroyed, so closing it is part of what must leave the record
    // unchanged.
    shown.dialog.ShowDlg(CModelessBaseDlg::ShowCommand::Hide);
}

} // namespace

TEST(SettingsTabs, TabbingThroughAnyWindowChangesNoStoredValue)
{
    SettingsProject project;
    GiveAwkwardValues(project);
    // Taken after the awkward values are set and before any window opens, these texts are what the
    // end of the test compares with.
    const std::string building = StoredForm(project.Building());
    const std::string room = StoredForm(project.RoomRecord());
    for (CProElex* record :
         {static_cast<CProElex*>(&project.Building()), static_cast<CProElex*>(&project.RoomRecord()),
          static_cast<CProElex*>(&project.StoreyRecord())}) {
        SCOPED_TRACE(record->GetKey());
        // Lives for one round of the loop, so each record gets a new dialog and the one before is
        // gone.
        ShownKonfigDlg shown(record);
        TabThroughEveryTab(shown);
    }
    {
        KXKonfigPage page;
        page.SetElement(&project.Document().GetProjectElement());
        page.OnInitialUpdate();
        page.show();
        page.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
        TabThrough(page);
        // Applying must succeed and still find nothing to store, although the focus has been in
        // the page's edits.
        EXPECT_TRUE(page.OnApply());
        EXPECT_FALSE(page.IsModified());
    }
    KXWaermeUebergang coefficients;
    // The dialog edits its own public set, so the project's values are copied in first and
    // compared with the result after it closes.
    coefficients.m_coefficients = project.Building().m_convectionCoefficients;
    // Queued before DoModal, which returns only when the dialog has closed; queued later, the step
    // would never run.
    OnNextModal([](QWidget& modal) {
        TabThrough(modal);
        // The control with id 1 accepts the dialog, as the result of DoModal confirms. Cancelling
        // instead would not show that the values survive being taken over.
        ClickOn(qobject_cast<QAbstractButton*>(FindControl(modal, 1)));
    });
    EXPECT_EQ(coefficients.DoModal(), QDialog::Accepted);
    EXPECT_EQ(coefficients.m_coefficients, project.Building().m_convectionCoefficients);
    KXResolveUValueDlg resistances;
    resistances.m_resistances = project.Building().m_surfaceResistances;
    OnNextModal([](QWidget& modal) {
        TabThrough(modal);
        ClickOn(qobject_cast<QAbstractButton*>(FindControl(modal, 1)));
    });
    EXPECT_EQ(resistances.DoModal(), QDialog::Accepted);
    EXPECT_EQ(resistances.m_resistances, project.Building().m_surfaceResistances);

    // The texts catch a changed value, while the modified flag also catches a window that stored
    // an equal value and reported it as a change. An empty message list shows that no edit refused
    // its own contents.
    EXPECT_EQ(StoredForm(project.Building()), building);
    EXPECT_EQ(StoredForm(project.RoomRecord()), room);
    EXPECT_FALSE(project.Modified());
    EXPECT_TRUE(Dialogs().messages.empty()) << ShownMessages();
}

TEST(SettingsTabs, DaylightSavingEnablesItsOffsetWhichOnlyShiftsTheShownHours)
{
    SettingsProject project;
    project.Building().m_daylightSaving = 0;
    project.Building().m_daylightSavingHours = 2;
    // Stored so that the check further down can tell whether the hidden selector writes its own
    // choice back.
    project.Building().m_procedure = int(CalculationProcedure::Vdi2078);
    ShownKonfigDlg shown(&project.Building());
    BerVariablenWnd& tab = shown.dialog.GetVariablesTab();
    // The index depends on the record shown: the humidity tab, for one, is at 3 for the building
    // and at 1 for a room.
    shown.dialog.GetTabs().SetCurSel(1);
    auto* offset = shown.Item<QLineEdit>(tab, Variables::kOffsetEdit);
    EXPECT_FALSE(offset->isEnabled());
    EXPECT_EQ(offset->text(), "2");

    ClickOn(shown.Item<QCheckBox>(tab, Variables::kDaylightSavingBox));
    EXPECT_TRUE(offset->isEnabled());
    EXPECT_EQ(project.Building().m_daylightSaving, 1);
    EXPECT_TRUE(project.Modified());
    // Cleared so that the next check sees the change of the offset and not that of the check box.
    project.Document().SetModified(false);
    TypeAndPress(offset, "3", Qt::Key_Return);
    EXPECT_EQ(project.Building().m_daylightSavingHours, 3);
    EXPECT_TRUE(project.Modified());
    // Changing the offset marks the project as modified but leaves the results valid, since only
    // the display shifts.
    EXPECT_FALSE(project.Document().IsRecalculationRequested());

    // A switch asks for a recalculation; the hidden selector keeps the stored procedure.
    ClickOn(shown.Item<QCheckBox>(tab, Variables::kPeopleOffBox));
    EXPECT_EQ(project.Building().m_peopleOff, 1);
    EXPECT_EQ(project.Building().m_procedure, int(CalculationProcedure::Vdi2078));
    EXPECT_FALSE(tab.GetDlgItem(Variables::kProcedureCombo)->isVisible());
    // 13 lies one above the upper bound, so the edit refuses it and the 3 entered before stays
    // stored. The exact text compared below also shows that none of the earlier steps brought up a
    // message.
    TypeAndTab(offset, "13");
    EXPECT_EQ(project.Building().m_daylightSavingHours, 3);
    EXPECT_EQ(ShownMessages(), "Geben Sie eine Zahl zwischen -12 und 12 ein.\n");
}

TEST(SettingsTabs, TheHumidityBandKeepsItsOrderAndIgnoresChangesBelowATenthOfAGramPerKilogram)
{
    SettingsProject project;
    HumidityKonfigData& stored = project.Building().m_humidityKonfig;
    // The edits of the band are disabled while the balance is off, so it must be on before the
    // dialog opens.
    stored.enabled = 1;
    ShownKonfigDlg shown(&project.Building());
    FeuchteBilanzWnd& tab = shown.dialog.GetHumidityTab();
    shown.dialog.GetTabs().SetCurSel(3);
    // The edit takes percent and the record holds a fraction, so 70 becomes 0.7. That is above the
    // maximum of 60 %, which is raised to the same value so that the minimum never exceeds it.
    TypeAndTab(shown.Item<QLineEdit>(tab, Humidity::kMinRelativeEdit), "70");
    EXPECT_DOUBLE_EQ(stored.minRelativeHumidity, 0.7);
    EXPECT_DOUBLE_EQ(stored.maxRelativeHumidity, 0.7);
    EXPECT_EQ(shown.Item<QLineEdit>(tab, Humidity::kMaxRelativeEdit)->text(), "70");

    auto* maxAbsolute = shown.Item<QLineEdit>(tab, Humidity::kMaxAbsoluteEdit);
    EXPECT_EQ(maxAbsolute->text(), "12");
    // Shown in grams per kilogram and stored as a fraction: 12,05 differs from the stored 12 by
    // 0.05, less than a tenth, and is dropped. 12.2 differs by 0.2 and is stored as 0.0122. Both
    // the comma and the point are accepted as decimal sign.
    TypeAndTab(maxAbsolute, "12,05");
    EXPECT_DOUBLE_EQ(stored.maxAbsoluteHumidity, 0.012);
    TypeAndTab(maxAbsolute, "12.2");
    EXPECT_DOUBLE_EQ(stored.maxAbsoluteHumidity, 0.0122);
}

TEST(SettingsTabs, ARoomShowsTheProjectsHumidityLockedUntilItTakesItsOwn)
{
    SettingsProject project;
    project.Building().m_humidityKonfig.maxRelativeHumidity = 0.55;
    ShownKonfigDlg shown(&project.RoomRecord());
    FeuchteBilanzWnd& tab = shown.dialog.GetHumidityTab();
    shown.dialog.GetTabs().SetCurSel(1);
    auto* maxRelative = shown.Item<QLineEdit>(tab, Humidity::kMaxRelativeEdit);
    // The room's own band is not in use yet, so the edit shows the project's 0.55 as 55 and not
    // the room's 60.
    EXPECT_EQ(maxRelative->text(), "55");
    EXPECT_FALSE(maxRelative->isEnabled());
    EXPECT_FALSE(tab.GetDlgItem(Humidity::kEnabledBox)->isEnabled());

    // The room's own settings equal the project's but for the band: switching them on is a change.
    ClickOn(shown.Item<QCheckBox>(tab, Humidity::kOwnHumidityBox));
    EXPECT_EQ(project.RoomRecord().m_ownHumidity, 1);
    EXPECT_EQ(maxRelative->text(), "60");
    EXPECT_TRUE(project.Modified());
    EXPECT_TRUE(tab.GetDlgItem(Humidity::kEnabledBox)->isEnabled());
    EXPECT_FALSE(maxRelative->isEnabled()); // the balance itself is still off
    // Switches the room's own settings off again, so that the third click can switch them on once
    // they equal the project's.
    ClickOn(shown.Item<QCheckBox>(tab, Humidity::kOwnHumidityBox));
    project.Document().SetModified(false);
    project.RoomRecord().m_ownHumidityKonfig = project.Building().m_humidityKonfig;
    // Equal settings give equal results: nothing is recalculated, but the switch is a change to save.
    auto& cooling = project.RoomRecord().m_results[ResultArray::CoolingLoad];
    // A marker in the results: clearing or recalculating them would replace it, so finding it
    // after the click shows that they were left alone.
    cooling[0] = -12345.0f;
    ClickOn(shown.Item<QCheckBox>(tab, Humidity::kOwnHumidityBox));
    EXPECT_EQ(project.RoomRecord().m_ownHumidity, 1);
    EXPECT_TRUE(project.Modified());
    EXPECT_EQ(cooling[0], -12345.0f);
}

TEST(SettingsTabs, ANewProjectsSolarSettingsAndWhatTheirSwitchesEnable)
{
    SettingsProject project;
    project.Building().m_solarRadiationOff = 0; // as in a new project; the room project has no sun
    ShownKonfigDlg shown(&project.Building());
    SolConfigTab& tab = shown.dialog.GetSolarTab();
    shown.dialog.GetTabs().SetCurSel(2);
    EXPECT_EQ(shown.Item<QComboBox>(tab, Solar::kModelCombo)->currentText(), "ASHRAE 2013");
    EXPECT_EQ(shown.Item<QLineEdit>(tab, Solar::kReflectanceEdit)->text(), "0,2");
    EXPECT_EQ(shown.Item<QLineEdit>(tab, Solar::kIacThresholdEdit)->text(), "100");
    // Each of these waits for a check box of its own, all of which are off in a new project.
    for (const int id : {Solar::kIacEdit, Solar::kIacButton, Solar::kConvectiveEdit, Solar::kConvectiveButton,
                         Solar::kIacThresholdEdit})
        EXPECT_FALSE(tab.GetDlgItem(id)->isEnabled()) << id;
    EXPECT_FALSE(tab.GetDlgItem(Solar::kStepsEdit)->isVisible()); // diagnostic mode only

    ClickOn(shown.Item<QCheckBox>(tab, Solar::kIacBox));
    EXPECT_TRUE(tab.GetDlgItem(Solar::kIacEdit)->isEnabled());
    EXPECT_TRUE(tab.GetDlgItem(Solar::kIacButton)->isEnabled());
    ClickOn(shown.Item<QCheckBox>(tab, Solar::kIacThresholdBox));
    // Return stores the value without leaving the edit. 150.5 has an exact float form, so it can
    // be compared without a tolerance.
    TypeAndPress(shown.Item<QLineEdit>(tab, Solar::kIacThresholdEdit), "150,5", Qt::Key_Return);
    EXPECT_EQ(project.Building().m_iacThreshold, 150.5f);
    // Escape drops the typed 9 and brings back the stored value, so the edit shows 150,5 again.
    TypeAndPress(shown.Item<QLineEdit>(tab, Solar::kIacThresholdEdit), "9", Qt::Key_Escape);
    EXPECT_EQ(shown.Item<QLineEdit>(tab, Solar::kIacThresholdEdit)->text(), "150,5");
    // Up to the largest float, as the tab takes it, and the project file keeps it.
    TypeAndPress(shown.Item<QLineEdit>(tab, Solar::kIacThresholdEdit), "3,4e38", Qt::Key_Return);
    EXPECT_EQ(project.Building().m_iacThreshold, 3.4e38f);
    KXGebDaten reread;
    // The building goes through its stored form into a fresh record, so a value that lost digits
    // or overflowed on the way would not compare equal.
    RewrittenNode(project.Building(), reread);
    EXPECT_EQ(reread.m_iacThreshold, 3.4e38f);

    // Cleared because the entries above have already marked the project, which would hide whether
    // the next switch does.
    project.Document().SetModified(false);
    ClickOn(shown.Item<QCheckBox>(tab, Solar::kSolarOffBox));
    EXPECT_EQ(project.Building().m_solarRadiationOff, 1);
    EXPECT_FALSE(tab.GetDlgItem(Solar::kModelCombo)->isEnabled());
    EXPECT_TRUE(project.Modified());
    EXPECT_TRUE(Dialogs().messages.empty()) << ShownMessages();
}

TEST(SettingsTabs, InDiagnosticModeOnlyTheAveragingInstantsTakeANumberOfSteps)
{
    SettingsProject project;
    project.Building().m_diagnostic = 1;
    project.Building().m_noticePending = 0;
    project.Building().m_solarRadiationOff = 0;
    ShownKonfigDlg shown(&project.Building());
    SolConfigTab& tab = shown.dialog.GetSolarTab();
    shown.dialog.GetTabs().SetCurSel(2);
    auto* instant = shown.Item<QComboBox>(tab, Solar::kInstantCombo);
    auto* steps = shown.Item<QLineEdit>(tab, Solar::kStepsEdit);
    // Asserted, since typing into a hidden edit would make the checks below meaningless.
    ASSERT_TRUE(steps->isVisible());
    EXPECT_FALSE(steps->isEnabled());
    // Ends with 0 so that the edit is seen to be disabled again after the choices 2 and 3 enabled
    // it.
    for (const int choice : {1, 2, 3, 0}) {
        instant->setFocus();
        instant->setCurrentIndex(choice);
        // Qt sends this signal only for a choice made by the user, not for setCurrentIndex, so the
        // test sends it itself.
        emit instant->activated(choice);
        EXPECT_EQ(project.Building().m_solarTimeMode, choice);
        EXPECT_EQ(steps->isEnabled(), choice >= 2) << choice;
    }
    // The loop ended on 0, where the edit is disabled, so a choice that takes steps is made again
    // before typing.
    instant->setCurrentIndex(2);
    emit instant->activated(2);
    // Both lie just outside the range of 1 to 60, so each brings up one message and the stored 6
    // stays.
    for (const char* refused : {"0", "61"}) {
        TypeAndTab(steps, refused);
        EXPECT_EQ(project.Building().m_solarStepsPerHour, 6) << refused;
    }
    EXPECT_EQ(ShownMessages(),
              "Geben Sie eine Zahl zwischen 1 und 60 ein.\nGeben Sie eine Zahl zwischen 1 und 60 ein.\n");
}

TEST(SettingsTabs, EachCatalogueButtonFillsItsFieldFromTheProgramsOwnCatalogue)
{
    SettingsProject project;
    project.Building().m_solarRadiationOff = 0;
    // The files must be in place before a button opens its catalogue. copy_file throws if the
    // target exists, so the support folder must not hold them yet.
    for (const char* file : {"Bodenreflexion.cld", "IAC2005.cld", "Fenster.cld"})
        std::filesystem::copy_file(std::filesystem::path(COOLLOAD_SOURCE_DIR "/resources/catalogues") / file,
                                   GetSupportFolder() / file);
    ShownKonfigDlg shown(&project.Building());
    SolConfigTab& tab = shown.dialog.GetSolarTab();
    shown.dialog.GetTabs().SetCurSel(2);
    // The buttons for these two fields stay disabled until their boxes are ticked, and a click on
    // a disabled button would open nothing.
    ClickOn(shown.Item<QCheckBox>(tab, Solar::kIacBox));
    ClickOn(shown.Item<QCheckBox>(tab, Solar::kConvectiveBox));
    // One catalogue button with the window title it must give, the entry to pick, and the edit
    // with the text expected in it afterwards.
    struct Case
    {
        int button;
        const char* title;
        const char* set;
        int edit;
        const char* shown;
    };
    for (const Case& c :
         {Case{Solar::kReflectanceButton, "Reflexionsfaktor Boden", "Wasser", Solar::kReflectanceEdit,
               "0,07"},
          Case{Solar::kIacButton, "Verschattungskoeffizient", "Vorhang hell, dicht", Solar::kIacEdit, "43"},
          Case{Solar::kConvectiveButton, "Anteil Konvektiv der Sonneneinstrahlung",
               "Helle Innenjalousie, 45°", Solar::kConvectiveEdit, "46"}}) {
        SCOPED_TRACE(c.title);
        // Cleared for each case, so every pick has to mark the project itself.
        project.Document().SetModified(false);
        std::string title;
        // The title can be captured by reference because the click below returns only after the
        // modal dialog has closed, while the variable still exists.
        OnNextModal([&title, set = QString::fromUtf8(c.set)](QWidget& modal) {
            title = modal.windowTitle().toStdString();
            auto& tree = *FindControlAs<QTreeWidget>(modal, CDataDlg::kTree);
            // Searched recursively, as an entry may lie below another one; value(0) gives null
            // when nothing matches.
            QTreeWidgetItem* item = tree.findItems(set, Qt::MatchExactly | Qt::MatchRecursive).value(0);
            // Without closing the dialog here a missing entry would leave the test waiting for
            // ever. Closed, it fails on the text of the edit instead.
            if (!item) {
                modal.close();
                return;
            }
            // Items outside the visible part have no usable rectangle to click, so the entry is
            // scrolled into view before its centre is taken.
            tree.scrollToItem(item);
            const QPoint centre = tree.visualItemRect(item).center();
            QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, centre);
            // The double click takes the entry over and closes the dialog. Both clicks go to the
            // viewport because the item's rectangle is given in its coordinates.
            QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, centre);
        });
        ClickOn(shown.Item<QAbstractButton>(tab, c.button));
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(shown.Item<QLineEdit>(tab, c.edit)->text(), c.shown);
        EXPECT_TRUE(project.Modified());
    }
    // Checked after all three picks, so a later one that overwrote an earlier field would show.
    // The reflectance is stored as a fraction, the other two as the whole numbers shown.
    EXPECT_EQ(project.Building().m_groundReflectance, 0.07f);
    EXPECT_EQ(project.Building().m_globalIac, 43);
    EXPECT_EQ(project.Building().m_globalConvectiveShare, 46);
}
