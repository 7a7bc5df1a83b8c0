/*
 * Drives the shading dialog with keys and mouse clicks and checks what arrives in the building's
 * configurations, in the shading cache and in the cooling load. A helper shows the dialog floating
 * over an opened project and offers its controls; a subclass of the dialog answers its question
 * without a message box. Where the dialog runs modally, the test registers a function first, and
 * the call that opens the dialog then blocks until that function has closed it. Tests often hold
 * references into the configurations, so they see at once what an edit stores.
 */
#include "../InputFixtures.h"

#include "faces/CFacesDlg.h"
#include "shading/CShadowGlView.h"
#include "shading/CShadowViewDlg.h"

#include "calculation/WindowShading.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/RecordClasses.h"
#include "settings/RecordKeys.h"
#include "settings/veKonfigContainer.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "CShadowManager.h"
#include "ControlIds.h"
#include "TestDialogs.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

constexpr int kSouthWindowId = 6; ///< "Fenster Süd" of the example project, 2.0 x 1.5 m

/// The dialog with the user's answer to the question of passing a value on.
class AnsweringShadowDlg : public CShadowViewDlg
{
public:
    // Replaces the question to the user: it records the text, so that tests can count and compare
    // the questions, and returns the answer set beforehand.
    Answer Ask(const std::string& text) override
    {
        questions.push_back(text);
        return answer;
    }
    // With No as the start value a typed value stays in its own element unless a test says
    // otherwise.
    Answer answer = Answer::No;
    std::vector<std::string> questions;
};

/// The dialog shown floating over the example project, as the project page shows it.
class ShadingDialog
{
public:
    // Keeps a reference to the project and hands its building to the dialog, so the project must
    // outlive this object. The data is set before the dialog is shown.
    explicit ShadingDialog(OpenedProject& project) : m_project(project)
    {
        dialog.SetData(&project.Building());
        dialog.Toggle(nullptr);
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // A constructor cannot hold a fatal assertion, so a missing grid is reported here, before
        // Grid() dereferences the pointer.
        EXPECT_NE(dialog.GetGrid(), nullptr) << "the grid library is missing";
    }

    QComboBox& List() { return *FindControlAs<QComboBox>(dialog, kShadowConfigurationList); }
    QLineEdit& Edit(int id) { return *FindControlAs<QLineEdit>(dialog, id); }
    grid::GridControl& Grid() { return *dialog.GetGrid(); }
    veKonfigContainer& Configurations() { return m_project.Building().m_shadingConfigs; }

    std::vector<std::string> Entries()
    {
        std::vector<std::string> entries;
        for (int i = 0; i < List().count(); ++i)
            entries.push_back(List().itemText(i).toStdString());
        return entries;
    }
    void Click(int id) { QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton); }
    /// Chooses the list's entry with the keyboard.
    void Choose(int index)
    {
        // Home makes the index absolute, whatever was chosen before. It is the place in the list
        // and not the configuration's number: index 0 is no shading, and with the two defaults
        // index 2 is VK1.
        List().setFocus();
        QTest::keyClick(&List(), Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(&List(), Qt::Key_Down);
    }
    /// A new configuration with that many elements at the top (F5 in its grid).
    verschattungsKonfig& AddConfiguration(int elements)
    {
        // The add button also selects the new configuration; F5 and the returned reference both
        // rely on that. The reference must not be used after the configuration has been removed.
        Click(kShadowAddButton);
        for (int i = 0; i < elements; ++i)
            QTest::keyClick(&GridView(Grid()), Qt::Key_F5);
        // Lets the grid finish its pending events before a test reads or types into the new rows.
        QCoreApplication::processEvents();
        return *dialog.GetSelectedConfiguration();
    }
    void Type(int column, int row, const QString& text) { TypeIntoCell(Grid(), column, row, text); }

    AnsweringShadowDlg dialog;

private:
    OpenedProject& m_project;
};

int Column(ShadingColumn column)
{
    return int(column);
}

} // namespace

TEST(ShadowViewDlg, ANewProjectListsNoShadingAndTheTwoDefaults)
{
    OpenedProject project;
    ShadingDialog shading(project);
    EXPECT_EQ(shading.Entries(), (std::vector<std::string>{"keine Verschattung", "VK0 (Außenjalousien)",
                                                           "VK1 (Lamellarer Überhang)"}));
    // Without a chosen configuration there is nothing to name, hence the disabled edit.
    EXPECT_EQ(shading.List().currentIndex(), 0);
    EXPECT_FALSE(shading.Edit(kShadowNameEdit).isEnabled());
    SavePictureIfAsked(shading.dialog, "ShadowViewDlg");
    if (CShadowGlView::OpenGLAvailable())
        return;
    // Without OpenGL the dialog says so once, and the next showing says nothing more.
    shading.dialog.Toggle(nullptr);
    // The toggle before this one hides the dialog, so this is its second showing.
    shading.dialog.Toggle(nullptr);
    EXPECT_EQ(shading.dialog.GetView(), nullptr);
    // One message at most over both showings; a dialog that repeated itself would have left two.
    EXPECT_LE(Dialogs().messages.size(), 1u);
}

TEST(ShadowViewDlg, AddingAndRemovingKeepTheListWholeAndReuseNumbers)
{
    OpenedProject project;
    // Cleared first, so that the modified flag checked below can be traced to the add button.
    project.Document().SetModified(false);
    ShadingDialog shading(project);
    shading.Click(kShadowAddButton);
    // The number is the lowest free one, 2 after VK0 and VK1, while the default name counts from
    // one and therefore says 3.
    EXPECT_EQ(shading.List().currentText(), "VK2 (Konfiguration Nr.3)");
    EXPECT_TRUE(shading.Edit(kShadowNameEdit).isEnabled());
    EXPECT_TRUE(project.Document().IsModified());

    shading.Click(kShadowRemoveButton);
    EXPECT_EQ(shading.List().currentText(), "keine Verschattung");
    EXPECT_FALSE(shading.Edit(kShadowRevealDepthEdit).isEnabled());
    // The removal freed number 2, and the next configuration takes it again instead of 3.
    shading.Click(kShadowAddButton);
    EXPECT_EQ(shading.dialog.GetSelectedNumber(), 2);

    // Removing every configuration brings back the two defaults.
    for (int i = 0; i < 3; ++i) {
        // VK0, VK1 and VK2 exist here. Each removal moves the rest up, so index 1 is the first
        // remaining configuration in every pass, and the third pass removes the last.
        shading.Choose(1);
        shading.Click(kShadowRemoveButton);
    }
    // The entry without shading plus the two defaults, against two in the container, which does
    // not hold that entry.
    EXPECT_EQ(shading.Entries().size(), 3u);
    EXPECT_EQ(shading.Configurations().GetCount(), 2u);
}

TEST(ShadowViewDlg, NameAndRevealDepthGoIntoTheConfigurationOnLeavingTheEdit)
{
    OpenedProject project;
    ShadingDialog shading(project);
    verschattungsKonfig& configuration = shading.AddConfiguration(2);
    // One distance lies beyond the reveal depth typed later and one within it. With 0.2 m the
    // first is drawn in to -0.2 and the second stays at -0.1.
    configuration.elements[0].wallDistance = -0.5f;
    configuration.elements[1].wallDistance = -0.1f;
    QLineEdit& name = shading.Edit(kShadowNameEdit);
    name.setFocus();
    name.selectAll();
    QTest::keyClicks(&name, "Nord");
    // Return applies the name without leaving the edit, and the list's entry follows.
    QTest::keyClick(&name, Qt::Key_Return);
    EXPECT_EQ(configuration.name, "Nord");
    EXPECT_EQ(shading.List().currentText(), "VK2 (Nord)");

    QLineEdit& reveal = shading.Edit(kShadowRevealDepthEdit);
    reveal.setFocus();
    reveal.selectAll();
    // Typed in centimetres and stored in metres: 20 becomes 0.2.
    QTest::keyClicks(&reveal, "20");
    shading.Edit(kShadowNameEdit).setFocus(); // leaving the edit applies it
    EXPECT_FLOAT_EQ(configuration.revealDepth, 0.2f);
    EXPECT_FLOAT_EQ(configuration.elements[0].wallDistance, -0.2f);
    EXPECT_FLOAT_EQ(configuration.elements[1].wallDistance, -0.1f);

    // Escape brings back what is stored.
    reveal.setFocus();
    reveal.selectAll();
    // Still just text in the edit: without Return or a change of focus the 55 does not reach the
    // configuration, and Escape drops it.
    QTest::keyClicks(&reveal, "55");
    QTest::keyClick(&reveal, Qt::Key_Escape);
    EXPECT_EQ(reveal.text(), "20");
    EXPECT_FLOAT_EQ(configuration.revealDepth, 0.2f);
}

TEST(ShadowViewDlg, TheGridStoresWhatIsTypedInDisplayUnits)
{
    OpenedProject project;
    ShadingDialog shading(project);
    verschattungsKonfig& configuration = shading.AddConfiguration(1);
    // Set directly, as the limit for the wall distance in the cases below: -50 cm is cut to -0.2
    // m.
    configuration.revealDepth = 0.2f;
    verschattungsElement& e = configuration.elements[0];
    EXPECT_EQ(e.name, "VE1");
    EXPECT_FLOAT_EQ(e.relativeLength, 1.0f);

    struct Case
    {
        ShadingColumn column;
        const char* typed;
        // The field to check need not belong to the typed column. That is how the table shows that
        // the second depth follows the first and that an absolute length sets the relative one to
        // 0.
        float verschattungsElement::*field;
        float stored;
    };
    // The angles are cut to -90 and 90 degrees, a negative thickness becomes 0, and a negative
    // depth loses its sign here. Lengths are typed in centimetres, so 120 is stored as 1.2.
    const Case cases[] = {
        {ShadingColumn::Tilt, "95", &verschattungsElement::tilt, 90.0f},
        {ShadingColumn::Tilt, "-120", &verschattungsElement::tilt, -90.0f},
        {ShadingColumn::Depth1, "-30", &verschattungsElement::depth1, 0.3f},
        {ShadingColumn::Depth1, "-30", &verschattungsElement::depth2, 0.3f}, // linked
        {ShadingColumn::WallDistance, "-50", &verschattungsElement::wallDistance, -0.2f},
        {ShadingColumn::Thickness, "-3", &verschattungsElement::thickness, 0.0f},
        {ShadingColumn::AbsoluteLength, "120", &verschattungsElement::absoluteLength, 1.2f},
        {ShadingColumn::AbsoluteLength, "120", &verschattungsElement::relativeLength, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The 0 wipes out what the case before has stored. Without it the second depth case would
        // find 0.3 already there and pass without any edit.
        shading.Type(Column(c.column), 0, "0");
        shading.Type(Column(c.column), 0, c.typed);
        EXPECT_FLOAT_EQ(e.*c.field, c.stored);
    }
    // 1.20 m of the sample window's 2.0 m width, shown as a derived 60 %.
    EXPECT_EQ(CellText(shading.Grid(), Column(ShadingColumn::RelativeLength), 0), "60,0");
    // The background tells the length that follows from the other one apart from the length that
    // was typed.
    EXPECT_NE(CellBackground(shading.Grid(), Column(ShadingColumn::RelativeLength), 0),
              CellBackground(shading.Grid(), Column(ShadingColumn::AbsoluteLength), 0));
    // 0 in the absolute column of a half-width element keeps the relative length.
    shading.Type(Column(ShadingColumn::RelativeLength), 0, "50");
    // The 0 says that no absolute length is given, not that the element has none. The relative 50
    // % stays in force, and the cell shows what follows from it: half of 2.0 m, 100 cm.
    shading.Type(Column(ShadingColumn::AbsoluteLength), 0, "0");
    EXPECT_FLOAT_EQ(e.relativeLength, 0.5f);
    EXPECT_EQ(CellText(shading.Grid(), Column(ShadingColumn::AbsoluteLength), 0), "100");
    EXPECT_TRUE(shading.dialog.questions.empty()) << "one element never asks";
}

TEST(ShadowViewDlg, AValueIsPassedOnToTheElementsOfItsPositionOnlyWhenTheUserSaysSo)
{
    OpenedProject project;
    ShadingDialog shading(project);
    verschattungsKonfig& configuration = shading.AddConfiguration(3);
    // Takes the third element out of the group at the top, so that it must keep its depth whatever
    // the answer is.
    configuration.elements[2].position = verschattungsElement::Position::Left;
    shading.Type(Column(ShadingColumn::Depth1), 0, "-40");
    // The answer is still No here: the question comes up, but the second element keeps the 0.2 of
    // a new one.
    ASSERT_EQ(shading.dialog.questions.size(), 1u);
    EXPECT_EQ(
        shading.dialog.questions[0],
        "Soll der Wert -40 für alle anderen Verschattungselemente der Position \"Oben\" übernommen werden?");
    EXPECT_FLOAT_EQ(configuration.elements[0].depth1, 0.4f);
    EXPECT_FLOAT_EQ(configuration.elements[1].depth1, 0.2f);

    shading.dialog.answer = CShadowViewDlg::Answer::Yes;
    shading.Type(Column(ShadingColumn::Depth1), 0, "-45");
    // With Yes both elements at the top hold -0.45, the sign as typed, whereas the value answered
    // with No was stored as 0.4.
    for (int i : {0, 1})
        EXPECT_FLOAT_EQ(configuration.elements[std::size_t(i)].depth1, -0.45f) << i;
    EXPECT_FLOAT_EQ(configuration.elements[2].depth1, 0.2f);

    shading.Type(Column(ShadingColumn::Name), 0, "Blende");
    shading.Type(Column(ShadingColumn::EdgeDistance), 0, "30");
    // The count stays at the two questions that the depths raised.
    EXPECT_EQ(shading.dialog.questions.size(), 2u) << "neither name nor distance to the edge asks";
}

TEST(ShadowViewDlg, ACopiedRowPastesEveryValueAndF6DeletesOneElement)
{
    OpenedProject project;
    ShadingDialog shading(project);
    verschattungsKonfig& configuration = shading.AddConfiguration(3);
    verschattungsElement& first = configuration.elements[0];
    // The position differs from that of the row pasted over, which is still at the top. The
    // comparison below takes in the whole element, so a field that the paste skipped would show.
    first.position = verschattungsElement::Position::Right;
    first.tilt = 12.5f;
    first.relativeShift = -0.25f;
    // Copying, pasting and deleting act on the current row, so each is preceded by a click into
    // its row.
    ClickCell(shading.Grid(), 0, 0);
    QTest::keyClick(&GridView(shading.Grid()), Qt::Key_C, Qt::ControlModifier);
    ClickCell(shading.Grid(), 0, 1);
    QTest::keyClick(&GridView(shading.Grid()), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(configuration.elements[1], configuration.elements[0]);

    ClickCell(shading.Grid(), 0, 2);
    QTest::keyClick(&GridView(shading.Grid()), Qt::Key_F6);
    QCoreApplication::processEvents();
    EXPECT_EQ(configuration.elements.size(), 2u);
}

// A configuration number can be given again to different contents, so a shading series must not be
// found by its number alone.
TEST(ShadowViewDlg, ARemovedConfigurationLeavesNoCachedShadingBehind)
{
    OpenedProject project;
    InitProjectDefaults(project.Document());
    auto& window = dynamic_cast<CQnBauteil&>(*project.Document().FindElement(kSouthWindowId));
    auto& record = dynamic_cast<KXBauteilDaten&>(*window.GetRecord(KX_BT_DATEN));
    record.m_glazing.m_shadingConfigNumber = 1;
    ASSERT_TRUE(project.Document().Calculate());
    ASSERT_EQ(record.m_hourlyShading.size(), 24u);
    // Makes sure that the slats do cast a shadow; otherwise the zero expected at the end would
    // prove nothing.
    ASSERT_GT(*std::max_element(record.m_hourlyShading.begin(), record.m_hourlyShading.end()), 0.1f);

    ShadingDialog shading(project);
    // The second configuration in the list, which is number 1, the one that the window uses.
    shading.Choose(2);
    shading.Click(kShadowRemoveButton);
    shading.Click(kShadowAddButton); // the new, empty configuration takes the number 1 again
    ASSERT_EQ(shading.dialog.GetSelectedNumber(), 1);
    ASSERT_TRUE(project.Document().Calculate());
    // An empty configuration shades nothing in any hour. A series kept from the removed slats
    // would show here as a value above 0.1.
    EXPECT_EQ(*std::max_element(record.m_hourlyShading.begin(), record.m_hourlyShading.end()), 0.0f);
}

// The building's shading cache is keyed by what decides a fraction: every edit of the dialog shows in
// the next calculation without anyone clearing the cache.
TEST(ShadowViewDlg, EveryEditOfAConfigurationShowsInTheNextCalculation)
{
    OpenedProject project;
    auto& window = dynamic_cast<CQnBauteil&>(*project.Document().FindElement(kSouthWindowId));
    auto& record = dynamic_cast<KXBauteilDaten&>(*window.GetRecord(KX_BT_DATEN));
    ShadingDialog shading(project);
    verschattungsKonfig& configuration = shading.AddConfiguration(1);
    // Copied, because the last edit removes the configuration and its reference must not be read
    // after that.
    const int number = configuration.number;
    record.m_glazing.m_shadingConfigNumber = number;
    // The path through the building's own cache, which may answer from an earlier calculation. It
    // returns a copy of the series, so later calculations do not change what was kept.
    const auto calculated = [&] {
        EXPECT_TRUE(project.Document().Calculate());
        return record.m_hourlyShading;
    };
    // The yardstick: a cache that starts empty has to work the series out from the configuration
    // as it is now.
    const auto fresh = [&] {
        CShadowManager cache;
        ShadowConfig key;
        FillFromWindow(key, window);
        std::vector<float> series;
        cache.AssignWindowShading(ProjectShading(project.Building()), key, &series);
        return series;
    };
    struct Edit
    {
        const char* what;
        std::function<void()> apply;
    };
    // Moving the focus to the name edit is what applies the typed reveal depth.
    const auto typeReveal = [&](const char* text) {
        QLineEdit& reveal = shading.Edit(kShadowRevealDepthEdit);
        reveal.setFocus();
        reveal.selectAll();
        QTest::keyClicks(&reveal, text);
        shading.Edit(kShadowNameEdit).setFocus();
    };
    // The edits build on one another and their order matters. The paste needs the second row that
    // the insertion made, the deletion then takes one of the two away, and the removal comes last
    // because it leaves a new, empty configuration.
    const Edit edits[] = {
        {"depth typed", [&] { shading.Type(Column(ShadingColumn::Depth1), 0, "80"); }},
        {"tilt typed", [&] { shading.Type(Column(ShadingColumn::Tilt), 0, "30"); }},
        {"reveal", [&] { typeReveal("25"); }},
        {"element inserted", [&] { QTest::keyClick(&GridView(shading.Grid()), Qt::Key_F5); }},
        {"element pasted",
         [&] {
             ClickCell(shading.Grid(), 0, 0);
             QTest::keyClick(&GridView(shading.Grid()), Qt::Key_C, Qt::ControlModifier);
             ClickCell(shading.Grid(), 0, 1);
             QTest::keyClick(&GridView(shading.Grid()), Qt::Key_V, Qt::ControlModifier);
         }},
        {"element deleted",
         [&] {
             ClickCell(shading.Grid(), 0, 0);
             QTest::keyClick(&GridView(shading.Grid()), Qt::Key_F6);
         }},
        {"removed and added again with its number",
         [&] {
             shading.Click(kShadowRemoveButton);
             shading.Click(kShadowAddButton);
         }},
    };
    const CShadowManager& cache = project.Building().GetShadingCache();
    // This first calculation also puts the unedited configuration into the cache, so the counts in
    // the loop start from a cache that knows it.
    const std::vector<float> unedited = calculated();
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        // Taken before the edit, so that the comparison covers the edit and the calculation after
        // it. The cache is held by reference and its count is read anew each time.
        const std::size_t count = cache.GetCount();
        edit.apply();
        QCoreApplication::processEvents();
        // If the last edit had not got its old number back, the window would refer to another
        // configuration and the comparisons below would mean nothing.
        ASSERT_EQ(shading.dialog.GetSelectedNumber(), number);
        EXPECT_EQ(calculated(), fresh());
        EXPECT_EQ(cache.GetCount(), count + 1); // the edited configuration is a new key
    }
    // The edits end with an empty configuration while the first calculation had one element, so
    // the series must differ. Equal ones would mean that the loop compared nothing but unshaded
    // hours.
    EXPECT_NE(record.m_hourlyShading, unedited);
    // An edit that changes nothing keeps what the cache holds.
    const std::vector<float> before = record.m_hourlyShading;
    const std::size_t count = cache.GetCount();
    // The configuration was added anew by the last edit, so the 25 typed earlier is gone and 0 is
    // what it already holds.
    typeReveal("0");
    EXPECT_EQ(calculated(), before);
    EXPECT_EQ(cache.GetCount(), count);
}

TEST(ShadowViewDlg, TheModalDialogReturnsItsChoiceHoweverItIsClosed)
{
    OpenedProject project;
    CProElement* window = project.Document().FindElement(kSouthWindowId);
    // Starts as false, so that the test fails too if the function never runs.
    bool sampleHidden = false;
    WhenModalShown<CShadowViewDlg>([&](CShadowViewDlg& dialog) {
        sampleHidden = !dialog.GetDlgItem(kShadowSampleWidthEdit)->isVisible();
        auto* list = FindControlAs<QComboBox>(dialog, kShadowConfigurationList);
        list->setFocus();
        // The dialog opens on number 0, as passed in below; one step down leads to number 1.
        QTest::keyClick(list, Qt::Key_Down);
        dialog.close(); // the caption's close button
    });
    // Closing by the caption counts as accepting: the result is the new choice and not the 0
    // handed in.
    EXPECT_EQ(SelectShadingConfiguration(nullptr, 0, window), 1);
    EXPECT_TRUE(sampleHidden);
}

TEST(ShadowViewDlg, AnOverhangChosenInTheFacesListLowersTheRoomsLoad)
{
    OpenedProject project;
    project.Document().SetModified(false);
    const double before = PeakCoolingLoad(project.FirstRoomRecord());
    auto& window = dynamic_cast<CQnBauteil&>(*project.Document().FindElement(kSouthWindowId));
    auto& record = dynamic_cast<KXBauteilDaten&>(*window.GetRecord(KX_BT_DATEN));
    CFacesDlg faces;
    faces.SetData(&project.FirstRoomRecord());
    faces.Toggle(nullptr);
    faces.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&faces));
    // The faces list shows the room's components in this order, so the window's index among them
    // is its row in the grid.
    const auto components = project.FirstRoom().GetComponents();
    const int row = int(std::find(components.begin(), components.end(), &window) - components.begin());

    // Has to be registered before F8 is pressed below, because that key opens the modal dialog and
    // does not return until it is closed.
    WhenModalShown<CShadowViewDlg>([](CShadowViewDlg& dialog) {
        QTest::mouseClick(dialog.GetDlgItem(kShadowAddButton), Qt::LeftButton);
        QTest::keyClick(&GridView(*dialog.GetGrid()), Qt::Key_F5); // an overhang over the full width
        QCoreApplication::processEvents();
        // One element, so no question about passing the value on interrupts the modal dialog. The
        // 50 cm also reach the second depth, which is checked below as 0.5.
        TypeIntoCell(*dialog.GetGrid(), int(ShadingColumn::Depth1), 0, "50");
        QTest::mouseClick(dialog.GetDlgItem(kShadowCloseButton), Qt::LeftButton);
    });
    ClickCell(*faces.GetGrid(), int(FacesColumn::ExternalShading), row);
    QTest::keyClick(&GridView(*faces.GetGrid()), Qt::Key_F8);
    // Numbers 0 and 1 belong to the defaults, so the new configuration is 2. That the window
    // refers to it shows that the dialog's result was taken over.
    ASSERT_EQ(record.m_glazing.m_shadingConfigNumber, 2);
    const verschattungsKonfig& overhang = *project.Building().m_shadingConfigs.FindByNumber(2);
    EXPECT_FLOAT_EQ(overhang.elements.at(0).depth2, 0.5f);
    EXPECT_TRUE(project.Document().IsModified());
    // The choice requests a recalculation, and the test then runs it itself before it compares the
    // loads.
    EXPECT_TRUE(project.Document().IsRecalculationRequested());
    ASSERT_TRUE(project.Document().Calculate());
    EXPECT_LT(PeakCoolingLoad(project.FirstRoomRecord()), before);
}

TEST(ShadowViewDlg, DockedItHasNoCloseRowAndFloatingItMayBeMaximizedAndBothShowTheirTableInFull)
{
    OpenedProject project;
    for (const bool docked : {true, false}) {
        SCOPED_TRACE(docked);
        // Set before the dialog gets its data and is shown, because the docked state decides about
        // the close button and the window's frame.
        project.Building().m_dialogsDocked = docked ? 1 : 0;
        CShadowViewDlg dialog;
        dialog.SetData(&project.Building());
        dialog.Toggle(nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.GetDlgItem(kShadowCloseButton)->isVisible(), !docked);
        EXPECT_EQ(dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint), !docked);
        const QRect grid = dialog.GetGrid()->Widget()->geometry();
        // The grid reaches down to the dialog's lower edge when docked and to the close button
        // when floating, as the docked form has no such row.
        const int below = docked ? dialog.height() : dialog.GetDlgItem(kShadowCloseButton)->geometry().top();
        // QRect::bottom() is the last row of pixels inside, so the free space starts one below it:
        // with a height of 400 and a bottom of 392 the margin is 7.
        EXPECT_EQ(below - grid.bottom() - 1, 7);
        // Wide enough for its labels and for every column of its table.
        QCoreApplication::processEvents();
        QWidget& sample = *dialog.GetDlgItem(kShadowSampleLabel);
        EXPECT_GE(sample.width(), sample.sizeHint().width());
        EXPECT_LE(sample.geometry().right(), dialog.width());
        auto& table = static_cast<QTableView&>(GridView(*dialog.GetGrid()));
        // The header's length is the sum of its column widths; a narrower viewport would hide part
        // of the table.
        EXPECT_GE(table.viewport()->width(), table.horizontalHeader()->length());
        SavePictureIfAsked(dialog, docked ? "ShadowViewDlgDocked" : "ShadowViewDlgFloating");
    }
}

TEST(ShadowViewDlg, ASampleWindowOutsideAMillimetreAndAHundredMetresIsRefused)
{
    OpenedProject project;
    ShadingDialog shading(project);
    QLineEdit& width = shading.Edit(kShadowSampleWidthEdit);
    // Both values are in metres: 0 lies below the millimetre and 101 above the hundred metres.
    for (const char* typed : {"0", "101"}) {
        SCOPED_TRACE(typed);
        // Emptied in each pass, so that the single message expected below belongs to the value
        // just typed.
        Dialogs().messages.clear();
        width.setFocus();
        width.selectAll();
        QTest::keyClicks(&width, typed);
        // Leaving the edit triggers the check. The refusal brings the focus back, which is why the
        // next pass and the valid entry can go on in the same edit.
        shading.Edit(kShadowSampleHeightEdit).setFocus();
        EXPECT_EQ(Dialogs().messages.size(), 1u);
        EXPECT_TRUE(width.hasFocus()) << "the focus stays in the edit";
    }
    width.selectAll();
    QTest::keyClicks(&width, "3,5");
    QTest::keyClick(&width, Qt::Key_Return);
    width.selectAll();
    // Escape restores the stored value, so 3,5 still standing there shows that Return had stored
    // it.
    QTest::keyClick(&width, Qt::Key_Escape);
    EXPECT_EQ(width.text(), "3,5");
}
