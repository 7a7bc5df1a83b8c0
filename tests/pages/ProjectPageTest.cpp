// The project page driven by real mouse events: its seven regions with the captions and hints that
// follow the project's settings, its tool dialogs by button and by message, its modal dialogs and,
// in diagnostic mode, the tests dialog.

#include "KXProjectPage.h"
#include "PageDriving.h"
#include "RoomProject.h"
#include "TestPictures.h"

#include "ControlIds.h"
#include "KXUnitTestDlg.h"
#include "TestDialogs.h"
#include "climate/ClimateData.h"
#include "setpoints/SetpointDialog.h"
#include "settings/KXAusPageInfo.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

/// Every tool dialog a probe.
const ProjectDialogSlots kProbeSlots = {{
    {kUsageProfileCommand, &MakeDialog<ProbeDlg>},
    {kSetpointsCommand, &MakeDialog<ProbeDlg>},
    {kMethodCommand, &MakeDialog<ProbeDlg>},
    {kShadingCommand, &MakeDialog<ProbeDlg>},
    {kResultsCommand, &MakeDialog<ProbeDlg>},
}};

/// What the modal stand-ins were asked, and how the climate dialog answers.
struct ModalCalls
{
    int climate = 0;
    int roomGroups = 0;
    int answer = 1; ///< of the climate dialog: 1 OK, 0 Cancel
};
// Shared by the free functions below, which have no object to keep their counts in. Each new
// ShownProjectPage resets it, so a test sets the answer after building its page.
ModalCalls calls;

/// The climate dialog as the user leaves it after choosing Phoenix on 21 August.
int ChoosePhoenix(ClimateData&, ClimateSetting& setting, QWidget*)
{
    ++calls.climate;
    // The setting is edited even when the answer is Cancel. The Cancel test relies on this: the
    // project's setting stays the same only if the page drops these edits.
    setting.m_site.m_city = "Phoenix";
    // Month 8 comes back in the summary as "August", which shows that the new design day went
    // through the calculation.
    setting.m_designDay.SetMonth(8);
    return calls.answer;
}

int CountRoomGroups(QWidget*)
{
    // Returns the new count, so the first call gives 1 and the second 2.
    return ++calls.roomGroups;
}

const ProjectModalDialogs kProbeModals = {&ChoosePhoenix, &CountRoomGroups, &RunTestsDialog};

/// The project page of a new project with one room (calculated), set up as the host does and shown.
struct ShownProjectPage
{
    // setUp changes the building record before the calculation and the first paint, so results and
    // texts already reflect it. Nothing has to be refreshed before a test reads a caption.
    explicit ShownProjectPage(const ProjectDialogSlots& table = kProbeSlots,
                              const std::function<void(KXGebDaten&)>& setUp = {}, QSize size = {900, 600})
        : page(table, kProbeModals)
    {
        // Clears the counts an earlier page left behind and puts the answer back to 1, so the
        // order of the tests doesn't matter.
        calls = {};
        CreateDefaultShadingConfigs(project.Building().m_shadingConfigs); // as the module does
        project.Document().GetProjectElement().SetName("Bürohaus");
        if (setUp)
            setUp(project.Building());
        // EXPECT rather than ASSERT, because GoogleTest's fatal assertions return from the
        // function and can't be used in a constructor.
        EXPECT_TRUE(project.Calculate());
        // Comes after the set-up and the calculation, so that a later IsModified() reports what
        // the test itself did.
        project.Document().SetModified(false);
        ShowPage(page, &project.Document().GetProjectElement(), size);
        page.grab(); // a paint builds the texts
    }
    // Dereferences the dialog without a check, so the command must have a filled slot in the
    // table.
    bool Shown(int command) const { return page.GetDialog(command)->isVisible(); }
    // Fills in the topic and leaves the control, row and column at their defaults. The int is cast
    // to the enum, so tests can list topics by number.
    MessageEntry EntryOfTopic(int topic) const
    {
        MessageEntry entry;
        entry.info = std::make_shared<KXAusPageInfo>(KXAusPageInfo::Topic(topic));
        return entry;
    }

    // Declared before the page, so it is built first and destroyed last. The page works on this
    // project's element and record for its whole life.
    RoomProject project;
    KXProjectPage page;
};

} // namespace

// The regions are tried with the real dialog table at two window sizes. The texts are then read
// from a fresh page with probe dialogs, as they come from the project and not from the dialogs.
TEST(ProjectPage, ANewProjectsSevenRegionsLightUpUnderTheMouseWithTheirCaptions)
{
    // The second size is wider in proportion, about 1.97 to 1 against 1.5 to 1, so the regions
    // must follow a change of shape as well as of scale.
    for (const QSize size : {QSize(900, 600), QSize(1500, 760)}) {
        SCOPED_TRACE(size.width());
        ShownProjectPage shown(ProjectDialogTable(), {}, size);
        EXPECT_EQ(CommandsOf(shown.page), (std::set<int>{1307, 1308, 1309, 1310, 1311, 1312, 1313}));
        // A fatal failure inside the helper would end just the helper. The macro ends this test as
        // well.
        ASSERT_NO_FATAL_FAILURE(ExpectEachButtonLightsUnderTheMouse(shown.page));
        MoveTo(shown.page, PointOf(shown.page, kShadingCommand));
        SavePictureIfAsked(shown.page, QString("project-page-%1").arg(size.width()));
    }
    ShownProjectPage shown;
    // The 2St are the two default shading configurations that the constructor creates. The climate
    // caption has no name in brackets because no set-up has named a site.
    const struct
    {
        int command;
        const char* caption;
    } captions[] = {{kSetpointsCommand, "Solltemp. 24h (24.0°C)"},
                    {kClimateCommand, "Orts-/Klimadaten"},
                    {kShadingCommand, "Verschattung (2St)"},
                    {kUsageProfileCommand, "Nutzungsprofil 24h (100%)"},
                    {kResultsCommand, "Ergebnis, Projekt"},
                    {kMethodCommand, "Berechnungsmethode"},
                    {kAssignmentCommand, "Zuweisung von inneren Lasten"}};
    for (const auto& expected : captions)
        EXPECT_EQ(ButtonOf(shown.page, expected.command).caption, expected.caption);
    EXPECT_EQ(ButtonOf(shown.page, kShadingCommand).hint,
              "Verschattungssimulation\n\nvorhandene Verschattungskonfigurationen:\n"
              "VK1: Außenjalousien\nVK2: Lamellarer Überhang");
    // The lower limit is missing because it isn't in use here. The case "the heating limit in use"
    // below shows the hint with both.
    EXPECT_EQ(ButtonOf(shown.page, kSetpointsCommand).hint,
              "Global eingestellte Solltemperaturen:\n\nobere Temperaturgrenze:\n24h (24.0°C)");
    EXPECT_EQ(
        ButtonOf(shown.page, kMethodCommand).hint,
        "Stellen sie hier die Berechnungsmethode und weitere Berechnungsoptionen ein.\n\n"
        "Berechnungsmethode (Projekteinstellung):\n - Lastberechnung\nBerechnungsziel:\n - Lufttemperatur");
}

// Each case builds its own project and page, so settings don't carry over from one case to the
// next.
TEST(ProjectPage, CaptionsAndHintsFollowTheProjectsSettings)
{
    struct Case
    {
        const char* name;
        std::function<void(KXGebDaten&)> setUp;
        int command;
        std::string caption;
        std::string hint; ///< empty: not compared
    };
    // The name's length is counted in characters, not bytes. "Mönchengladba" has 13 characters but
    // 14 bytes in UTF-8, as ö takes two, and is still shown whole. "Mönchengladbach" has 15, so
    // its first 12, "Mönchengladb", are followed by three dots.
    const Case cases[] = {
        {"a name of 13 characters is shown whole",
         [](KXGebDaten& b) { b.GetClimateSetting().m_site.m_city = "Mönchengladba"; }, kClimateCommand,
         "Orts-/Klimadaten (Mönchengladba)", ""},
        {"a longer one is cut to 12 and dots",
         [](KXGebDaten& b) { b.GetClimateSetting().m_site.m_city = "Mönchengladbach"; }, kClimateCommand,
         "Orts-/Klimadaten (Mönchengladb...)", ""},
        {"the own name comes before the city",
         [](KXGebDaten& b) {
             // The city is set too, so the case shows which of the two names wins. The own name
             // has 11 characters and isn't cut, and its angle brackets reach the caption
             // unchanged.
             b.GetClimateSetting().m_site.m_city = "Chicago";
             b.GetClimateSetting().m_site.m_ownName = "Büro <Nord>";
         },
         kClimateCommand, "Orts-/Klimadaten (Büro <Nord>)", ""},
        {"three shading configurations", [](KXGebDaten& b) { b.m_shadingConfigs.AddNew().name = "Markise"; },
         kShadingCommand, "Verschattung (3St)",
         "Verschattungssimulation\n\nvorhandene Verschattungskonfigurationen:\n"
         "VK1: Außenjalousien\nVK2: Lamellarer Überhang\nVK3: Markise"},
        {"the heating limit in use",
         [](KXGebDaten& b) {
             // The flag brings the lower limit into both texts. With two limits the caption drops
             // the hours and joins the temperatures with a slash, while the hint still lists the
             // hours of each.
             b.m_heatingLimitActive = 1;
             b.m_heatingSetpoint.SetConstant(20.0f);
         },
         kSetpointsCommand, "Solltemp. 24.0°C/20.0°C",
         "Global eingestellte Solltemperaturen:\n\nobere Temperaturgrenze:\n24h (24.0°C)\n"
         "untere Temperaturgrenze:\n24h (20.0°C)"},
        {"hourly set points too long for the caption",
         [](KXGebDaten& b) {
             b.m_coolingLimitExtended = 1;
             b.m_coolingSetpoint.SetAllHours(24.0f);
             // Hours are indices from 0 with both ends included, and the texts count from 1.
             // Indices 8 to 17 become 9-18h at 22.0, leaving 0 to 7 as 1-8h and 18 to 23 as 19-24h
             // at 24.0. The caption gives just the lowest and highest value.
             b.m_coolingSetpoint.SetRange(8, 17, 22.0f);
         },
         kSetpointsCommand, "Solltemp. 22.0-24.0°C",
         "Global eingestellte Solltemperaturen:\n\nobere Temperaturgrenze:\n1-8h (24.0°C)\n9-18h (22.0°C)\n"
         "19-24h (24.0°C)"},
        {"free-floating temperatures name no target",
         [](KXGebDaten& b) { b.m_calculationKonfig.method = CalculationKonfigData::Method::FreeFloating; },
         kMethodCommand, "Berechnungsmethode",
         "Stellen sie hier die Berechnungsmethode und weitere Berechnungsoptionen ein.\n\n"
         "Berechnungsmethode (Projekteinstellung):\n - Freischwingende Temperatur ermitteln\n"},
        {"limited power on the operative temperature",
         [](KXGebDaten& b) {
             b.m_calculationKonfig.method = CalculationKonfigData::Method::LimitedPower;
             b.m_calculationKonfig.target = CalculationKonfigData::Target::OperativeTemperature;
             // The weight is listed because the target is the operative temperature. With the air
             // temperature as target, as in a new project, the hint has no such line.
             b.m_calculationKonfig.airTemperatureWeight = 40;
         },
         kMethodCommand, "Berechnungsmethode",
         "Stellen sie hier die Berechnungsmethode und weitere Berechnungsoptionen ein.\n\n"
         "Berechnungsmethode (Projekteinstellung):\n - Lastberechnung mit begrenzter Leistung\n"
         "Berechnungsziel:\n - Operative Temperatur\n - Gewichtsfaktor Lufttemperatur: 40%"},
        {"a profile of short hours",
         [](KXGebDaten& b) {
             b.m_daylightSaving = 0;
             // A new project's profile is 100% round the clock. Without clearing it first, setting
             // hours 7 to 17 to 100 would change nothing and the caption would stay at 24h.
             b.GetUsageProfile().Reset(0);
             b.GetUsageProfile().SetRange(7, 17, 100);
         },
         kUsageProfileCommand, "Nutzungsprofil 8-18h (100%)", "Nutzungsprofil (Projekt):\n\n8-18h (100%)"},
        {"a profile too varied for the caption",
         [](KXGebDaten& b) {
             b.m_daylightSaving = 0;
             b.GetUsageProfile().Reset(0);
             // Five blocks of two hours, each followed by an hour at 0 so that they don't merge:
             // indices 0 and 1 give 1-2h, 3 and 4 give 4-5h, up to 13-14h. Hours at 0 are not
             // listed.
             for (const int from : {0, 3, 6, 9, 12})
                 b.GetUsageProfile().SetRange(from, from + 1, 50);
         },
         kUsageProfileCommand, "Nutzungsprofil (variabel)",
         "Nutzungsprofil (Projekt):\n\n1-2h (50%)\n4-5h (50%)\n7-8h (50%)\n10-11h (50%)\n13-14h (50%)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShownProjectPage shown(kProbeSlots, c.setUp);
        const emfbutton& button = ButtonOf(shown.page, c.command);
        EXPECT_EQ(button.caption, c.caption);
        // The climate cases leave the hint empty, because that hint is the site's description and
        // has its own test below.
        if (!c.hint.empty()) {
            EXPECT_EQ(button.hint, c.hint);
        }
    }
}

TEST(ProjectPage, ShowsTheSitesDescriptionAsTheClimateHint)
{
    ShownProjectPage shown(kProbeSlots,
                           [](KXGebDaten& b) { b.GetClimateSetting().m_site.m_city = "Chicago"; });
    const std::string& hint = ButtonOf(shown.page, kClimateCommand).hint;
    EXPECT_TRUE(hint.starts_with("Chicago")) << hint;
    EXPECT_EQ(hint.find('\r'), std::string::npos) << hint;
    // Three line feeds separate four lines. The check before it makes sure that no carriage
    // returns are left in the text.
    EXPECT_EQ(std::count(hint.begin(), hint.end(), '\n'), 3) << hint;
}

TEST(ProjectPage, ItsToolDialogsOpenByButtonAndByTopicOneAtATimeWhileDocked)
{
    ShownProjectPage shown;
    // Serves two purposes: its colour shows whether the page is dimmed, and a click on it closes
    // the docked dialog. It therefore has to lie outside the seven regions.
    const QPoint corner(shown.page.width() - 5, 5);
    // Taken before a dialog opens, as the colour to compare with.
    const QRgb undimmed = shown.page.grab().toImage().pixel(corner);
    ClickButton(shown.page, kSetpointsCommand);
    EXPECT_TRUE(shown.Shown(kSetpointsCommand));
    EXPECT_NE(shown.page.grab().toImage().pixel(corner), undimmed);
    ClickButton(shown.page, kUsageProfileCommand);
    EXPECT_TRUE(shown.Shown(kUsageProfileCommand));
    EXPECT_FALSE(shown.Shown(kSetpointsCommand));
    Click(shown.page, corner);
    EXPECT_FALSE(shown.page.IsAnySubDialogVisible());

    // Topics 4 and 6 are left out because they run modal dialogs, which have their own tests
    // below.
    const struct
    {
        int topic, command;
    } topics[] = {{0, kResultsCommand},
                  {1, kUsageProfileCommand},
                  {2, kSetpointsCommand},
                  {3, kMethodCommand},
                  {5, kShadingCommand}};
    for (const auto& t : topics) {
        SCOPED_TRACE(t.topic);
        for (int time = 0; time < 2; ++time) { // the second time the open dialog stays open
            ASSERT_TRUE(shown.page.ShowMessageEntry(shown.EntryOfTopic(t.topic)));
            EXPECT_TRUE(shown.Shown(t.command));
        }
        for (const auto& other : topics)
            EXPECT_TRUE(other.command == t.command || !shown.Shown(other.command)) << other.command;
    }
    EXPECT_FALSE(shown.page.ShowMessageEntry(shown.EntryOfTopic(7))); // the room's results
    // An entry without page information has no topic to follow, so it is refused too.
    EXPECT_FALSE(shown.page.ShowMessageEntry(MessageEntry{}));
}

TEST(ProjectPage, FloatingDialogsStayOpenTogether)
{
    ShownProjectPage shown;
    shown.project.Building().m_dialogsDocked = 0;
    // Carries the changed flag from the record to the page. It has to happen before the clicks,
    // which would otherwise find the page still docking its dialogs.
    shown.page.UpdateData(false);
    ClickButton(shown.page, kSetpointsCommand);
    ClickButton(shown.page, kResultsCommand);
    EXPECT_TRUE(shown.Shown(kSetpointsCommand) && shown.Shown(kResultsCommand));
    // Both dialogs are open, yet the answer is false: the query leaves floating dialogs out.
    EXPECT_FALSE(shown.page.IsAnySubDialogVisible());
}

TEST(ProjectPage, TheClimateDialogsOkStoresTheChoiceAndRecalculatesAndCancelChangesNothing)
{
    ShownProjectPage shown;
    // A copy, not a reference, so that the comparison after Cancel is with the old values.
    const ClimateSetting before = shown.project.Building().GetClimateSetting();
    calls.answer = 0;
    ClickButton(shown.page, kClimateCommand);
    EXPECT_EQ(calls.climate, 1);
    EXPECT_TRUE(shown.project.Building().GetClimateSetting() == before);
    EXPECT_FALSE(shown.project.Document().IsModified());

    calls.answer = 1;
    // The second opening goes through a message instead of the button, so the test covers both
    // ways to the dialog.
    ASSERT_TRUE(shown.page.ShowMessageEntry(shown.EntryOfTopic(4)));
    EXPECT_EQ(calls.climate, 2);
    EXPECT_EQ(shown.project.Building().GetClimateSetting().m_site.m_city, "Phoenix");
    EXPECT_TRUE(shown.project.Document().IsModified());
    EXPECT_FALSE(shown.project.Document().IsRecalculationRequested()); // the host has recalculated
    shown.page.grab();
    EXPECT_EQ(ButtonOf(shown.page, kClimateCommand).caption, "Orts-/Klimadaten (Phoenix)");
    ASSERT_GE(shown.page.GetSummary().resultLines.size(), 2u);
    EXPECT_TRUE(shown.page.GetSummary().resultLines[1].starts_with("Kühllastergebnis (August, "))
        << shown.page.GetSummary().resultLines[1];
}

TEST(ProjectPage, TheRoomGroupsRunModallyByButtonAndByTopic)
{
    ShownProjectPage shown;
    ClickButton(shown.page, kAssignmentCommand);
    EXPECT_EQ(calls.roomGroups, 1);
    EXPECT_TRUE(shown.page.ShowMessageEntry(shown.EntryOfTopic(6)));
    EXPECT_EQ(calls.roomGroups, 2);
    // A modal dialog is not one of the page's tool dialogs, so it doesn't count as a visible one.
    EXPECT_FALSE(shown.page.IsAnySubDialogVisible());
}

TEST(ProjectPage, ItsToolDialogsEditTheBuildingRecord)
{
    ShownProjectPage shown(ProjectDialogTable());
    for (const int command :
         {kUsageProfileCommand, kSetpointsCommand, kResultsCommand, kMethodCommand, kShadingCommand}) {
        // Stops before the dereference on the next line if a slot is empty.
        ASSERT_NE(shown.page.GetDialog(command), nullptr) << command;
        EXPECT_EQ(shown.page.GetDialog(command)->GetData(), &shown.project.Building()) << command;
    }
    for (const int command : {kUsageProfileCommand, kSetpointsCommand, kResultsCommand, kMethodCommand}) {
        ClickButton(shown.page, command);
        CModelessBaseDlg& dialog = *shown.page.GetDialog(command);
        EXPECT_TRUE(dialog.isVisible()) << command;
        SavePictureIfAsked(dialog, QString("project-dialog-%1").arg(command));
        // A click on the bare page closes the docked dialog, so the next round starts with none
        // open.
        Click(shown.page, QPoint(shown.page.width() - 5, 5));
        EXPECT_FALSE(dialog.isVisible()) << command;
    }
}

TEST(ProjectPage, OnlyDiagnosticModeOffersTheTestsDialog)
{
    for (const int diagnostic : {0, 1}) {
        SCOPED_TRACE(diagnostic);
        ShownProjectPage shown(kProbeSlots, [diagnostic](KXGebDaten& b) { b.m_diagnostic = diagnostic; });
        auto* tests = qobject_cast<QPushButton*>(shown.page.GetDlgItem(kTestsButton));
        ASSERT_NE(tests, nullptr);
        EXPECT_EQ(tests->isVisible(), diagnostic == 1);
        // These two buttons stay hidden in both modes.
        EXPECT_FALSE(shown.page.GetDlgItem(kDetailedTestsButton)->isVisible());
        EXPECT_FALSE(shown.page.GetDlgItem(kAssignmentToolButton)->isVisible());
        if (!diagnostic)
            continue;
        EXPECT_EQ(tests->text(), "Tests/Unittests");
        SavePictureIfAsked(shown.page, "project-page-diagnostic");
        QString opened;
        // Queued before the click, because the click doesn't return while the modal dialog runs.
        // The timer fires inside the dialog's own event loop, notes its class and closes it. If
        // another class opens, or none, the name won't match below.
        QTimer::singleShot(0, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->metaObject()->className();
                modal->close();
            }
        });
        QTest::mouseClick(tests, Qt::LeftButton);
        EXPECT_EQ(opened, "KXUnitTestDlg");
    }
}

// The buttons are not visible, so the test calls click() on them instead of sending mouse events.
TEST(ProjectPage, TheHiddenToolButtonsSayThatNothingIsThereYet)
{
    ShownProjectPage shown;
    for (const int id : {kDetailedTestsButton, kAssignmentToolButton}) {
        // Emptied for each button, so that the count of one below belongs to this click.
        Dialogs().messages.clear();
        qobject_cast<QPushButton*>(shown.page.GetDlgItem(id))->click();
        ASSERT_EQ(Dialogs().messages.size(), 1u) << id;
        EXPECT_EQ(Dialogs().messages.front().text, "Noch nichts hinterlegt.");
    }
}

TEST(ProjectPage, ASetPointTypedInItsEditorShowsInTheCaptionAndMarksTheProjectModified)
{
    ShownProjectPage shown(ProjectDialogTable());
    ClickButton(shown.page, kSetpointsCommand);
    // The cast holds because this page was built with the real dialog table. With the probe table
    // the slot would hold a ProbeDlg.
    auto& dialog = static_cast<SetpointDialog&>(*shown.page.GetDialog(kSetpointsCommand));
    auto* edit = FindControlAs<QLineEdit>(dialog.Editor(), kUpperEdit);
    ASSERT_NE(edit, nullptr);
    // The window is activated before the field asks for the focus, since Qt gives keyboard focus
    // to a widget in the active window.
    dialog.activateWindow();
    edit->setFocus();
    edit->selectAll();
    // The decimal comma is part of the test: "26,5" has to arrive as 26.5. The Tab that follows
    // leaves the field, which ends the entry.
    QTest::keyClicks(edit, "26,5");
    QTest::keyClick(edit, Qt::Key_Tab);

    float celsius = 0.0f;
    // GetConstant() hands its value out through the argument and reports by its result whether
    // there is one, hence the check before the value is used.
    ASSERT_TRUE(shown.project.Building().GetCoolingSetpoint().GetConstant(celsius));
    EXPECT_FLOAT_EQ(celsius, 26.5f);
    shown.page.grab();
    EXPECT_EQ(ButtonOf(shown.page, kSetpointsCommand).caption, "Solltemp. 24h (26.5°C)");
    EXPECT_TRUE(shown.project.Document().IsModified());
    EXPECT_FALSE(shown.project.Document().IsRecalculationRequested()); // done
}

TEST(ProjectPage, ItsModalDialogsAreTheRoomGroupsAndTheClimateDialog)
{
    ShownProjectPage shown;
    // Runs a call that blocks on a modal dialog and returns the dialog's class name. The timer has
    // to be queued before open(), as nothing after that call runs until the dialog is closed.
    const auto opened = [](const std::function<void()>& open) {
        QString name;
        QTimer::singleShot(0, [&name] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                name = modal->metaObject()->className();
                modal->close();
            }
        });
        open();
        return name;
    };
    const ProjectModalDialogs& modals = ProjectModalDialogTable();
    EXPECT_EQ(opened([&] { modals.roomGroups(&shown.page); }), "CZuweisungsDlg");
    ClimateData data;
    ClimateSetting setting = shown.project.Building().GetClimateSetting();
    // Closing the window must not count as OK, which is 1. The dialog works on a local copy of the
    // setting, so the project is not touched.
    EXPECT_EQ(opened([&] { EXPECT_NE(modals.editClimate(data, setting, &shown.page), 1); }), "CClimateDlg");
}
