// The configuration dialog and its method tab, driven by real key and mouse events: the tabs that
// each level shows, a room's own limited power that caps its peak, and the weighting of the air
// temperature.

#include "SettingsFixtures.h"

#include "TestDialogs.h"
#include "profiles/COperatingTimeDlg.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/ZoneLevels.h"
#include "settings/CGewichtsfaktorLufttempDlg.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Method = BerMethodenWnd;

// A missing edit gives a text that no expectation asks for, so the comparison fails with a
// readable message instead of a crash on null.
QString Text(QLineEdit* edit)
{
    return edit ? edit->text() : QStringLiteral("<none>");
}

} // namespace

TEST(ConfigurationDialog, ShowsTheTabsOfItsLevelUnderItsCaption)
{
    SettingsProject project;
    // One row for each level: the record that the dialog opens on, with the tab captions in order
    // and the window title it must give.
    struct Case
    {
        CProElex* record;
        QStringList tabs;
        QString title;
    };
    const Case cases[] = {
        {&project.Building(),
         {"Berechnungsmethode", "Berechnungsoptionen", "Solare Berechnung", "Feuchtebilanzoptionen"},
         "Berechnungsmethode und -optionen"},
        {&project.RoomRecord(), {"Berechnungsmethode", "Feuchtebilanzoptionen"}, "Berechnungsmethode"},
        {&project.StoreyRecord(), {"Berechnungsmethode"}, "Berechnungsmethode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString() + " " + c.record->GetKey());
        ShownKonfigDlg shown(c.record);
        EXPECT_EQ(shown.TabCaptions(), c.tabs);
        EXPECT_EQ(shown.dialog.windowTitle(), c.title);
        // A floating dialog keeps room below its tabs for the close button.
        const QWidget* close = shown.dialog.GetDlgItem(1);
        ASSERT_TRUE(close && close->isVisible());
        // QRect::bottom() is the last row inside the rectangle. With the tabs ending at row 99,
        // the button may start at 106 at the earliest, which leaves six free rows.
        EXPECT_LE(shown.dialog.GetTabs().geometry().bottom() + 7, close->geometry().top());
    }
}

TEST(ConfigurationDialog, AStoreyShowsTheProjectsMethodLocked)
{
    SettingsProject project;
    // The method is changed on the building before the dialog opens on the storey, so the checked
    // button proves that the storey shows the project's choice and not a default.
    project.Building().GetCalculationKonfig().method = CalculationKonfigData::Method::FreeFloating;
    ShownKonfigDlg shown(&project.StoreyRecord());
    BerMethodenWnd& tab = shown.dialog.GetMethodTab();
    EXPECT_TRUE(shown.Item<QRadioButton>(tab, Method::kFreeFloatingRadio)->isChecked());
    for (const int id :
         {Method::kLoadRadio, Method::kLimitedRadio, Method::kFreeFloatingRadio, Method::kAirTargetRadio,
          Method::kWeightingEdit, Method::kCoolingAbsoluteEdit, Method::kOperatingProfileBox})
        EXPECT_FALSE(tab.GetDlgItem(id)->isEnabled()) << id;
    // The box for an own method is hidden on a storey, so the locked controls cannot be released
    // there.
    EXPECT_FALSE(tab.GetDlgItem(Method::kOwnMethodBox)->isVisible());
    EXPECT_EQ(shown.Item<QLabel>(tab, Method::kCoolingAbsoluteUnit)->text(), "W/Raum");
}

TEST(ConfigurationDialog, ARoomsOwnLimitOf1000WShows50WPerSquareMetreAndCapsThePeak)
{
    SettingsProject project;
    project.AddPeople(2.0f, 800.0f);
    ASSERT_TRUE(project.Calculate());
    // The peak without a limit is the reference: it must lie well above 1000 W, or the cap further
    // down would prove nothing.
    const float uncapped = project.RoomRecord().m_results.GetPeakCoolingLoad();
    ASSERT_GT(uncapped, 1500.0f); // 1600 W of people into air held at its set point

    ShownKonfigDlg shown(&project.RoomRecord());
    BerMethodenWnd& tab = shown.dialog.GetMethodTab();
    // The own method comes first: from here on the choices belong to the room's configuration, and
    // the building's must stay at LoadCalculation, as checked below.
    ClickOn(shown.Item<QCheckBox>(tab, Method::kOwnMethodBox));
    ASSERT_EQ(project.RoomRecord().m_ownMethod, 1);
    ClickOn(shown.Item<QRadioButton>(tab, Method::kLimitedRadio));
    auto* absolute = shown.Item<QLineEdit>(tab, Method::kCoolingAbsoluteEdit);
    auto* specific = shown.Item<QLineEdit>(tab, Method::kCoolingSpecificEdit);
    ASSERT_TRUE(absolute->isEnabled());
    TypeAndTab(absolute, "1000");

    // A reference, so the expectations after the second edit read the values as they are then.
    const CalculationKonfigData& own = project.RoomRecord().m_ownCalculationKonfig;
    EXPECT_EQ(own.method, CalculationKonfigData::Method::LimitedPower);
    EXPECT_EQ(own.coolingLimit, 1000.0f);
    // The limit is held in one of two forms, absolute or per square metre, and a negative number
    // marks the form that is not in use.
    EXPECT_LT(own.coolingLimitSpecific, 0.0f);
    EXPECT_EQ(Text(specific), "50"); // 1000 W / 20 m²
    // Bold marks the form that was typed; the other one is derived from it.
    EXPECT_TRUE(absolute->font().bold());
    EXPECT_FALSE(specific->font().bold());
    // The edit asked for a recalculation, which the host ran: the plant gives no more than 1000 W.
    EXPECT_NEAR(project.RoomRecord().m_results.GetPeakCoolingLoad(), 1000.0f, 0.5f);
    EXPECT_EQ(project.Building().GetCalculationKonfig().method,
              CalculationKonfigData::Method::LoadCalculation);

    // The specific form replaces the absolute one; 0 is a given limit, which is not shown bold.
    TypeAndTab(specific, "0");
    // Zero has to be told apart from negative: it is a real limit of no cooling power, not a
    // missing one.
    EXPECT_EQ(own.coolingLimitSpecific, 0.0f);
    EXPECT_LT(own.coolingLimit, 0.0f);
    EXPECT_EQ(Text(absolute), "0");
    EXPECT_FALSE(specific->font().bold());
    EXPECT_TRUE(Dialogs().messages.empty()) << ShownMessages();
}

TEST(ConfigurationDialog, ALargeProjectLimitInASmallRoomNeitherFailsAnExchangeNorKeepsTheDialogOpen)
{
    SettingsProject project;
    // 4 000 000 W over 5 m² gives the 800 000 W/m² expected below. The small area is what pushes
    // the derived figure beyond the typing range although the project's limit itself was set
    // without complaint.
    project.Room().SetFloorArea(5.0);
    CalculationKonfigData& method = project.Building().GetCalculationKonfig();
    method.method = CalculationKonfigData::Method::LimitedPower;
    method.coolingLimit = 4'000'000.0f; // 800 000 W/m² here, above what may be typed
    ShownKonfigDlg shown(&project.RoomRecord());
    EXPECT_EQ(Text(shown.Item<QLineEdit>(shown.dialog.GetMethodTab(), Method::kCoolingSpecificEdit)),
              "800000");
    // From here on the test ticks a box, changes the tab, ticks another box and closes. None of
    // these steps may stumble over the oversized figure, which the user never typed.
    ClickOn(shown.Item<QCheckBox>(shown.dialog.GetMethodTab(), Method::kOwnMethodBox));
    EXPECT_EQ(project.RoomRecord().m_ownMethod, 1);
    // Index 1 is the humidity tab, the second of the two that a room shows.
    shown.dialog.GetTabs().SetCurSel(1);
    ClickOn(shown.Item<QCheckBox>(shown.dialog.GetHumidityTab(), FeuchteBilanzWnd::kOwnHumidityBox));
    EXPECT_EQ(project.RoomRecord().m_ownHumidity, 1);
    ClickOn(qobject_cast<QAbstractButton*>(shown.dialog.GetDlgItem(1)));
    EXPECT_FALSE(shown.dialog.isVisible());
    EXPECT_TRUE(Dialogs().messages.empty()) << ShownMessages();
}

TEST(ConfigurationDialog, HidingDiscardsAnInvalidEditThatWasNotTakenOver)
{
    SettingsProject project;
    ShownKonfigDlg shown(&project.Building());
    auto* weighting = shown.Item<QLineEdit>(shown.dialog.GetMethodTab(), Method::kWeightingEdit);
    weighting->setFocus();
    weighting->selectAll();
    // No Tab or Return follows, so 25, which is below the minimum of 30, is still pending in the
    // focused edit when the dialog is hidden.
    QTest::keyClicks(weighting, "25");
    shown.dialog.ShowDlg(CModelessBaseDlg::ShowCommand::Hide);
    EXPECT_FALSE(shown.dialog.isVisible());
    // The value from before the edit is still stored, and no message appears: hiding neither takes
    // the input over nor complains about it.
    EXPECT_EQ(project.Building().GetCalculationKonfig().airTemperatureWeight, 50);
    EXPECT_TRUE(Dialogs().messages.empty()) << ShownMessages();
}

TEST(ConfigurationDialog, TheWeightingIsTypedWithinItsRangeOrChosenFromFourFactors)
{
    SettingsProject project;
    ShownKonfigDlg shown(&project.Building());
    BerMethodenWnd& tab = shown.dialog.GetMethodTab();
    auto* weighting = shown.Item<QLineEdit>(tab, Method::kWeightingEdit);
    // A reference into the building's configuration, so each expectation sees the value left by
    // the step before it.
    int& stored = project.Building().GetCalculationKonfig().airTemperatureWeight;

    TypeAndTab(weighting, "25");
    EXPECT_EQ(stored, 50);
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_EQ(Dialogs().messages[0].text, "Geben Sie eine Zahl zwischen 30 und 100 ein.");
    // Return takes the value over just as Tab does, and 65 lies within the range of 30 to 100.
    TypeAndPress(weighting, "65", Qt::Key_Return);
    EXPECT_EQ(stored, 65);

    // Stays -1 if the dialog does not open or has nothing checked, which the expectation of 0 then
    // reports.
    int preselected = -1;
    // The handler is armed before the button is clicked, because the modal dialog runs inside that
    // click. The cast to a reference throws if another dialog opens.
    OnNextModal([&preselected](QWidget& modal) {
        auto& dialog = dynamic_cast<CGewichtsfaktorLufttempDlg&>(modal);
        for (int choice = 0; choice < 4; ++choice)
            if (qobject_cast<QRadioButton*>(
                    dialog.GetDlgItem(CGewichtsfaktorLufttempDlg::kFirstChoice + choice))
                    ->isChecked())
                preselected = choice;
        // The third choice, at offset 2, stands for the 70 % that is expected in the record and in
        // the edit afterwards.
        ClickOn(
            qobject_cast<QAbstractButton*>(dialog.GetDlgItem(CGewichtsfaktorLufttempDlg::kFirstChoice + 2)));
        ClickOn(qobject_cast<QAbstractButton*>(dialog.GetDlgItem(1)));
    });
    ClickOn(shown.Item<QAbstractButton>(tab, Method::kWeightingButton));
    EXPECT_EQ(preselected, 0); // 65 % is none of the four: the first is offered
    EXPECT_EQ(stored, 70);
    EXPECT_EQ(Text(weighting), "70");
}

TEST(ConfigurationDialog, ThePlantsOperatingProfileOpensOnlyWhileItIsUsed)
{
    SettingsProject project;
    ShownKonfigDlg shown(&project.Building());
    BerMethodenWnd& tab = shown.dialog.GetMethodTab();
    auto* profile = shown.Item<QAbstractButton>(tab, Method::kOperatingProfileButton);
    EXPECT_FALSE(profile->isEnabled());
    ClickOn(shown.Item<QCheckBox>(tab, Method::kOperatingProfileBox));
    EXPECT_EQ(project.Building().m_useOperatingProfile, 1);
    ASSERT_TRUE(profile->isEnabled());

    // Ticking the box has changed the project, so the flag is reset here; what is read at the end
    // then comes from the profile editor alone.
    project.Document().SetModified(false);
    // Starts on a kind other than the expected one, so an editor that never opens fails the test.
    ProfileKind kind = ProfileKind::RoomLoad;
    OnNextModal([&kind](QWidget& modal) {
        auto& editor = dynamic_cast<COperatingTimeDlg&>(modal);
        kind = editor.Editor().GetProfileKind();
        ClickOn(qobject_cast<QAbstractButton*>(editor.GetDlgItem(1)));
    });
    ClickOn(profile);
    EXPECT_EQ(kind, ProfileKind::PlantOperation);
    EXPECT_FALSE(project.Modified()); // closed without a change
}

TEST(ConfigurationDialog, ARoomsOwnMethodEqualToTheProjectsIsSavedWithoutARecalculation)
{
    SettingsProject project;
    // The room's own configuration is made equal to the project's beforehand, so switching to it
    // cannot change a result.
    project.RoomRecord().m_ownCalculationKonfig = project.Building().GetCalculationKonfig();
    ShownKonfigDlg shown(&project.RoomRecord());
    auto& cooling = project.RoomRecord().m_results[ResultArray::CoolingLoad];
    // A marker that no calculation would give: a recalculation would overwrite it, so finding it
    // unchanged after the click proves that none ran. The number is exact in a float, which allows
    // the plain comparison.
    cooling[0] = -12345.0f;
    ClickOn(shown.Item<QCheckBox>(shown.dialog.GetMethodTab(), Method::kOwnMethodBox));
    EXPECT_EQ(project.RoomRecord().m_ownMethod, 1);
    // The switch itself still has to be saved, so the project counts as modified even without new
    // results.
    EXPECT_TRUE(project.Modified());
    EXPECT_EQ(cooling[0], -12345.0f);
    EXPECT_TRUE(shown.dialog.GetMethodTab().GetDlgItem(Method::kLoadRadio)->isEnabled());
}
