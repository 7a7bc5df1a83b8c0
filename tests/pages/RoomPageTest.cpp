// The room page driven by real mouse events: its regions, its tool dialogs by command and by message,
// and the captions and summary that follow the room's loads.

#include "KXRaumPage.h"
#include "PageDriving.h"
#include "RoomProject.h"
#include "TestPictures.h"

#include "CCheckBox.h"
#include "ControlIds.h"
#include "HostDialogs.h"
#include "ListDlg.h"
#include "TestDialogs.h"
#include "WidgetFixtures.h"
#include "faces/CFacesDlg.h"
#include "infiltration/CInfiltrationDlg.h"
#include "loads/CInternalLoads.h"
#include "settings/KXAusPageInfo.h"

#include <QHelpEvent>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <gtest/gtest.h>

namespace {

/// A list dialog on the grid stand-in, with four rows of three columns.
class ProbeListDlg : public CListDlg
{
public:
    void SetupGrid() override
    {
        // The base class goes first, because the columns and rows are added to the grid that
        // GetGrid() returns after it.
        CListDlg::SetupGrid();
        for (const char* header : {"Name", "Anzahl", "Leistung"})
            GetGrid()->AddColumn(grid::ColumnKind::Text, header, "", 10, 0);
        // With four rows and three columns, row 3 and column 2 are the last cell. The message test
        // below jumps to it.
        GetGrid()->SetRowCount(4);
    }
    QTableWidget& View() const { return static_cast<QTableWidget&>(*GetGrid()->Widget()); }

protected:
    grid::GridControl* MakeGrid() override { return new StandInGrid(*this); }
};

/// All nine slots filled: the five lists on the grid stand-in, the others plain.
const RoomDialogSlots kProbeSlots = {{
    {kResultsCommand, &MakeDialog<ProbeDlg>},
    {kUsageProfileCommand, &MakeDialog<ProbeDlg>},
    {kSetpointsCommand, &MakeDialog<ProbeDlg>},
    {kMethodCommand, &MakeDialog<ProbeDlg>},
    {kFacesCommand, &MakeDialog<ProbeListDlg>},
    {kInfiltrationCommand, &MakeDialog<ProbeListDlg>},
    {kPeopleCommand, &MakeDialog<ProbeListDlg>},
    {kLightingCommand, &MakeDialog<ProbeListDlg>},
    {kMachinesCommand, &MakeDialog<ProbeListDlg>},
}};

/// The page of the project's room, set up as the host does and shown.
struct ShownPage
{
    // Unlike the project page's fixture this one doesn't calculate, so a test that needs results
    // calls Calculate() itself.
    explicit ShownPage(const RoomDialogSlots& table = kProbeSlots, QSize size = {900, 600}) : page(table)
    {
        ShowPage(page, &project.Room(), size);
    }

    // The leading :: is needed here and in the next three helpers. Without it the name would find
    // the member itself, which takes other arguments.
    QPoint PointOf(int command) const { return ::PointOf(page, command); }
    void MoveTo(QPoint at) { ::MoveTo(page, at); }
    void Click(QPoint at) { ::Click(page, at); }
    void ClickButton(int command) { ::ClickButton(page, command); }
    // The command must have a dialog, as the pointer is not checked. GetDialog() returns null for
    // an empty slot.
    bool Shown(int command) const { return page.GetDialog(command)->isVisible(); }
    const emfbutton& Button(int command) const { return ButtonOf(page, command); }

    RoomProject project;
    KXRaumPage page;
};

/// The host's editors, recorded as they are opened.
class EditorsHost final : public HostDialogs
{
public:
    // Registers itself as the host for as long as the object lives and withdraws in the
    // destructor, so no pointer to a dead host stays installed for later tests.
    EditorsHost() { InstallHostDialogs(this); }
    ~EditorsHost() override { InstallHostDialogs(nullptr); }
    void OpenConstructionEditor(std::string_view name) override
    {
        // The letter in front tells the two editors apart, so one list records both what was
        // opened and in which order.
        opened.push_back("K " + std::string(name));
    }
    void OpenVariableEditor(std::string_view kind) override { opened.push_back("V " + std::string(kind)); }

    std::vector<std::string> opened;
};

} // namespace

TEST(RoomPage, EachOfTheNineRegionsLightsUpUnderTheMouseAtTwoWindowSizes)
{
    for (const QSize size : {QSize(900, 600), QSize(1500, 760)}) {
        SCOPED_TRACE(size.width());
        ShownPage shown(RoomDialogTable(), size);
        ASSERT_EQ(shown.page.Buttons().size(), 9u);
        ASSERT_NO_FATAL_FAILURE(ExpectEachButtonLightsUnderTheMouse(shown.page));
        shown.MoveTo(shown.PointOf(kPeopleCommand));
        SavePictureIfAsked(shown.page, QString("room-page-%1").arg(size.width()));
    }
}

TEST(RoomPage, TwoPeopleOf80WShowInTheCaptionAndRaiseThePeakThatTheSummaryShows)
{
    ShownPage shown(RoomDialogTable());
    // Gives the first peak to compare with. The UpdateData(false) after it brings the results to
    // the page, whose summary is read next.
    ASSERT_TRUE(shown.project.Calculate());
    shown.page.UpdateData(false);
    const float before = shown.project.RoomRecord().m_results.GetPeakCoolingLoad();
    const QString summaryBefore = shown.page.GetSummaryText();

    shown.project.AddPeople(2.0f, 80.0f);
    // Adding people changes just the input. The new peak exists once the page has recalculated.
    shown.page.Recalculate();
    shown.page.grab(); // a paint builds the texts

    const emfbutton& people = shown.Button(kPeopleCommand);
    EXPECT_EQ(people.caption, "Personen (2.0St, 160W)");
    EXPECT_EQ(people.hint, "Anzahl Personen: 2.0St\nungewichtete Lastsumme: 160W\n"
                           "davon konvektiver Anteil: 160W\ndavon sensibler Anteil: 0W");
    // All of the 160 W go convectively into the air held at its set point: the peak rises by them.
    const float after = shown.project.RoomRecord().m_results.GetPeakCoolingLoad();
    // Half a watt of tolerance leaves room for the rounding of float results.
    EXPECT_NEAR(after - before, 160.0f, 0.5f);
    EXPECT_NE(shown.page.GetSummaryText(), summaryBefore);
    const std::vector<std::string>& lines = shown.page.GetSummary().levelLines;
    ASSERT_GE(lines.size(), 6u);
    EXPECT_TRUE(lines[5].starts_with("- Personen (")) << lines[5];
    EXPECT_TRUE(lines[5].ends_with(" \t 160 $ W")) << lines[5];
    shown.MoveTo(shown.PointOf(kPeopleCommand));
    SavePictureIfAsked(shown.page, "room-page-people");
}

TEST(RoomPage, ADockedDialogDimsThePageASecondReplacesItAndAClickOnThePageClosesIt)
{
    ShownPage shown;
    const QPoint corner(shown.page.width() - 5, 5);
    const QRgb undimmed = shown.page.grab().toImage().pixel(corner);

    shown.ClickButton(kPeopleCommand);
    EXPECT_TRUE(shown.Shown(kPeopleCommand));
    EXPECT_TRUE(shown.page.IsAnySubDialogVisible());
    EXPECT_NE(shown.page.grab().toImage().pixel(corner), undimmed);
    SavePictureIfAsked(shown.page, "room-page-dimmed");

    shown.ClickButton(kLightingCommand);
    EXPECT_TRUE(shown.Shown(kLightingCommand));
    EXPECT_FALSE(shown.Shown(kPeopleCommand));

    shown.ClickButton(kLightingCommand); // the press hides it, the command shows it again
    EXPECT_TRUE(shown.Shown(kLightingCommand));

    shown.Click(corner);
    EXPECT_FALSE(shown.Shown(kLightingCommand));
    EXPECT_FALSE(shown.page.IsAnySubDialogVisible());
    // The pixel has exactly its first colour again, so closing the dialog removes the dimming
    // completely.
    EXPECT_EQ(shown.page.grab().toImage().pixel(corner), undimmed);
}

TEST(RoomPage, FloatingDialogsStayOpenTogetherUntilTheBoxDocksThemAndLeavesTheFirstInTableOrder)
{
    ShownPage shown;
    // Set directly in the record, so UpdateData(false) has to follow for the page to notice.
    // Further down the check box makes the opposite change and writes the record itself.
    shown.project.Building().m_dialogsDocked = 0;
    shown.page.UpdateData(false);
    shown.ClickButton(kResultsCommand);
    shown.ClickButton(kPeopleCommand);
    shown.ClickButton(kMachinesCommand);
    EXPECT_TRUE(shown.Shown(kResultsCommand) && shown.Shown(kPeopleCommand) && shown.Shown(kMachinesCommand));
    EXPECT_FALSE(shown.page.IsAnySubDialogVisible()); // floating dialogs do not dim the page

    // Also leaves just two dialogs open for the docking step. The results were opened before the
    // people, yet the people stay, so the place in the table decides and not the order of opening.
    shown.ClickButton(kMachinesCommand); // floating: a second click closes it
    EXPECT_FALSE(shown.Shown(kMachinesCommand));

    auto* box = qobject_cast<CCheckBox*>(shown.page.GetDlgItem(kDockedCheckBox));
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_EQ(shown.project.Building().m_dialogsDocked, 1);
    EXPECT_TRUE(shown.Shown(kPeopleCommand)); // index 3 comes before the results at 11
    EXPECT_FALSE(shown.Shown(kResultsCommand));
}

TEST(RoomPage, GoingToAMessageOpensItsDialogOnceAndMovesTheListToTheMessagesCell)
{
    struct Case
    {
        KXAusPageInfo::Topic topic;
        int command;
    };
    using Topic = KXAusPageInfo::Topic;
    // Infiltration and mass flows are two topics with one dialog, so six topics lead to five
    // lists.
    for (const Case c :
         {Case{Topic::Lighting, kLightingCommand}, Case{Topic::Machines, kMachinesCommand},
          Case{Topic::Infiltration, kInfiltrationCommand}, Case{Topic::MassFlows, kInfiltrationCommand},
          Case{Topic::People, kPeopleCommand}, Case{Topic::EnvelopeFaces, kFacesCommand}}) {
        SCOPED_TRACE(int(c.topic));
        // A new page for each topic, so the dialog and the current cell can't be left over from
        // the topic before.
        ShownPage shown;
        MessageEntry entry;
        entry.info = std::make_shared<KXAusPageInfo>(c.topic);
        entry.controlId = CListDlg::kFirstGrid;
        entry.column = 2;
        entry.row = 3;
        for (int time = 0; time < 2; ++time) { // the second time the open dialog stays open
            ASSERT_TRUE(shown.page.ShowMessageEntry(entry));
            EXPECT_TRUE(shown.Shown(c.command));
        }
        // The cast holds because the probe table makes a ProbeListDlg for each of the five
        // commands listed above.
        const auto& list = static_cast<ProbeListDlg&>(*shown.page.GetDialog(c.command));
        EXPECT_EQ(list.View().currentRow(), 3);
        EXPECT_EQ(list.View().currentColumn(), 2);
        for (const int other : {kLightingCommand, kMachinesCommand, kPeopleCommand, kFacesCommand})
            EXPECT_TRUE(other == c.command || !shown.Shown(other)) << other;
    }
}

TEST(RoomPage, AMassFlowWithoutFlowLeadsToItsCellInTheInfiltrationList)
{
    ShownPage shown(RoomDialogTable());
    KXRaumDaten& room = shown.project.RoomRecord();
    // The load gets a name but no flow, which is what the calculation reports.
    room.GetInternalLoadsOfType(int(LoadType::MassFlows)).AddMassFlowLoad(0)->m_name = "Kühlgut";
    // The result is not checked here. What counts is the message that the calculation enters.
    shown.project.Calculate();
    const auto& entries = shown.project.Document().Messages().Entries();
    // An entry may carry no page information or some other kind. dynamic_cast gives null in both
    // cases, and the entry is passed over.
    const auto found = std::find_if(entries.begin(), entries.end(), [](const MessageEntry& entry) {
        const auto* info = dynamic_cast<const KXAusPageInfo*>(entry.info.get());
        return info && info->GetTopic() == KXAusPageInfo::Topic::MassFlows;
    });
    ASSERT_NE(found, entries.end());
    ASSERT_TRUE(shown.page.ShowMessageEntry(*found));
    auto* list = dynamic_cast<CInfiltrationDlg*>(shown.page.GetDialog(kInfiltrationCommand));
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ASSERT_NE(list->GetSecondGrid(), nullptr);
    // Mass flows are in the dialog's second grid, and the one just added is its row 0. The column
    // is taken from the message, so the test doesn't fix which one it is.
    EXPECT_EQ(list->GetSecondGrid()->CurrentRow(), 0);
    EXPECT_EQ(list->GetSecondGrid()->CurrentColumn(), found->column);
}

TEST(RoomPage, AMessageThatNamesNoGridStillOpensItsListAndIsReported)
{
    ShownPage shown;
    MessageEntry entry;
    entry.info = std::make_shared<KXAusPageInfo>(KXAusPageInfo::Topic::People);
    // This control is not a grid, so there is no cell to go to. The dialog opens all the same and
    // one report is made.
    entry.controlId = kSetpointText;
    // Has to exist before the call that causes the report.
    ExpectSupportReports reports;
    EXPECT_TRUE(shown.page.ShowMessageEntry(entry));
    EXPECT_TRUE(shown.Shown(kPeopleCommand));
    EXPECT_EQ(Dialogs().reports.size(), 1u);
}

TEST(RoomPage, TheProjectsTopicsAndTheDialogsNotYetBuiltOpenNothing)
{
    // A copy of the real table with its makers removed: the commands stay, but no dialog can be
    // built for them.
    RoomDialogSlots empty = RoomDialogTable();
    for (RoomDialogSlot& slot : empty)
        slot.make = nullptr;
    ShownPage shown(empty);
    MessageEntry entry;
    // The first topic belongs to the project page. The second is one of this page's own, whose
    // slot is empty here.
    for (const auto topic : {KXAusPageInfo::Topic::ClimateAndSite, KXAusPageInfo::Topic::People}) {
        entry.info = std::make_shared<KXAusPageInfo>(topic);
        EXPECT_FALSE(shown.page.ShowMessageEntry(entry));
    }
    for (const auto& button : shown.page.Buttons()) {
        shown.ClickButton(button->commandId);
        EXPECT_FALSE(shown.page.IsAnySubDialogVisible());
    }
}

TEST(RoomPage, CommandsWithoutADialogOnlyRedrawThePageAndTheShadingCommandNotEven)
{
    ShownPage shown;
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += event->type() == QEvent::Paint;
            // Returning false lets the event go on to the page, so counting doesn't prevent the
            // painting.
            return false;
        }
    } counter;
    shown.page.installEventFilter(&counter);
    for (const auto& [command, redrawn] :
         {std::pair{1300, true}, {1301, true}, {kClimateCommand, true}, {kShadingCommand, false}}) {
        SCOPED_TRACE(command);
        // Carries out paints that are still pending before the count is reset, so they aren't put
        // down to the command.
        QCoreApplication::processEvents();
        counter.paints = 0;
        shown.page.OnCommand(command);
        // A requested redraw is painted when the events are processed. Qt may merge several
        // requests into one paint, so the check asks for more than none and not for a number.
        QCoreApplication::processEvents();
        EXPECT_EQ(counter.paints > 0, redrawn);
        EXPECT_FALSE(shown.page.IsAnySubDialogVisible());
    }
}

TEST(RoomPage, EveryDialogEditsTheRoomsRecordAndTheHiddenControlsStayHidden)
{
    ShownPage shown;
    // Goes through the whole range of tool commands, including those without a dialog, for which
    // GetDialog() returns null.
    for (int command = kFirstToolCommand; command < kFirstToolCommand + kToolSlotCount; ++command)
        if (CModelessBaseDlg* dialog = shown.page.GetDialog(command)) {
            EXPECT_EQ(dialog->GetData(), &shown.project.RoomRecord()) << command;
        }
    EXPECT_EQ(shown.page.GetDialog(1300), nullptr);
    EXPECT_EQ(shown.page.GetDialog(kShadingCommand), nullptr);
    for (const int id : {kSetpointText, kSetpointButton, kCtfTestButton})
        EXPECT_FALSE(shown.page.GetDlgItem(id)->isVisible()) << id;
}

TEST(RoomPage, WhileTheFacesListIsOpenTheHostsEditorsOpenOnItsCurrentCell)
{
    // Declared before the page, so it is installed before the page is built and withdrawn after
    // the page is gone.
    EditorsHost host;
    ShownPage shown(RoomDialogTable());
    // False means that the page has not handled the command and leaves it to the host.
    EXPECT_FALSE(shown.page.OnHostCommand(kConstructionsCommand)); // no list: the host's own editor
    shown.ClickButton(kFacesCommand);
    ASSERT_TRUE(shown.Shown(kFacesCommand));
    auto& faces = static_cast<CFacesDlg&>(*shown.page.GetDialog(kFacesCommand));
    // The column comes first, then the row. Row 0 is the wall, and its height cell is why the
    // variables editor is asked for the kind "H" below.
    faces.GetGrid()->SetCurrentCell(int(FacesColumn::Height), 0); // the wall's height
    EXPECT_TRUE(shown.page.OnHostCommand(kConstructionsCommand));
    EXPECT_TRUE(shown.page.OnHostCommand(kVariablesCommand));
    EXPECT_FALSE(shown.page.OnHostCommand(kShadingCommand)); // no command of the list
    EXPECT_EQ(host.opened, (std::vector<std::string>{"K " + shown.project.Wall().GetUValueText(), "V H"}));

    // Once the list is hidden the page passes the command on again, and the record of opened
    // editors stays at two.
    faces.ShowDlg(CModelessBaseDlg::ShowCommand::Hide);
    EXPECT_FALSE(shown.page.OnHostCommand(kVariablesCommand));
    EXPECT_EQ(host.opened.size(), 2u);
}

TEST(RoomPage, AHintWithTheUsersNamesIsShownAsPlainText)
{
    ShownPage shown(RoomDialogTable());
    shown.project.Building().m_tooltips = 1;
    // The name holds a tag and an ampersand. Taken as rich text, the tags would vanish from the
    // tip and Süd would turn bold.
    shown.project.Wall().SetName("<b>Süd</b> & Co");
    shown.page.UpdateData(false);
    shown.page.grab(); // a paint builds the texts
    shown.MoveTo(shown.PointOf(kFacesCommand));
    // Sent directly, so the test doesn't have to wait for the delay before Qt asks for a tool tip.
    QHelpEvent help(QEvent::ToolTip, shown.PointOf(kFacesCommand),
                    shown.page.mapToGlobal(shown.PointOf(kFacesCommand)));
    QCoreApplication::sendEvent(&shown.page, &help);
    // What the tool tip's label shows: rich text when it looks like rich text, else the text itself.
    QTextDocument shownText;
    if (Qt::mightBeRichText(QToolTip::text()))
        shownText.setHtml(QToolTip::text());
    else
        shownText.setPlainText(QToolTip::text());
    // (lines wider than the tip wrap at their blanks)
    EXPECT_EQ(shownText.toPlainText().replace('\n', ' ').simplified().toStdString(),
              "Folgende Bauteile hüllen diesen Raum ein: Außenwand <b>Süd</b> & Co");
}

TEST(RoomPage, ItsDialogsLeaveAndReturnWithThePage)
{
    ShownPage shown;
    shown.ClickButton(kPeopleCommand);
    ASSERT_TRUE(shown.Shown(kPeopleCommand));
    // Hiding the page hides its open dialog as well, and the page remembers it: show() brings the
    // dialog back without a new command.
    shown.page.hide();
    EXPECT_FALSE(shown.Shown(kPeopleCommand));
    shown.page.show();
    EXPECT_TRUE(shown.Shown(kPeopleCommand));
}

TEST(RoomPage, LaysItselfOutWhenItsInterfaceLoadsIntoAPageOnScreen)
{
    RoomProject project;
    KXRaumPage page(RoomDialogTable());
    page.SetElement(&project.Room());
    page.resize(900, 600);
    // The page is on screen at its final size before its interface is loaded. No resize event will
    // come afterwards, so OnInitialUpdate() has to do the layout itself.
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.OnInitialUpdate(); // no resize follows
    // The click map covers the whole 900 by 600 page, so a position of the mouse can be looked up
    // in it directly.
    EXPECT_EQ(page.ClickMapRect(), QRect(0, 0, 900, 600));
    // 450 is half the page's width. Captions that had not been laid out would not be to the right
    // of it.
    for (const auto& button : page.Buttons())
        EXPECT_GT(button->captionX, 450) << button->commandId; // in the column of tools
}
