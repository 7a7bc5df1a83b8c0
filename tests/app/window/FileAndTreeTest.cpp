// Making, saving and reopening a project, the question before changes are lost, a failed load,
// and the pages and dialogs that go before their element or project.

#include "BuildingTreeModel.h"
#include "ControlIds.h"
#include "PageFrame.h"
#include "StandIns.h"
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTreeView>

#include "../dialogs/DialogDriver.h"
#include "dialogs/ConstructionEditor.h"
#include "dialogs/DialogParts.h"

#include <fstream>
#include <iterator>

namespace {

/// Answers the next file dialog with a file: in its folder, its name typed into the name field.
void AnswerFileDialog(const std::filesystem::path& file)
{
    // This just arms the answer, so it must be called before the key press that opens the dialog.
    // The path is captured by value because the handler runs after this function has returned.
    WhenModal([file](QWidget& widget) {
        auto& dialog = static_cast<QFileDialog&>(widget);
        dialog.setDirectory(QString::fromStdString(file.parent_path().string()));
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->clear();
        QTest::keyClicks(name, QString::fromStdString(file.filename().string()));
        // An open completion list would take the Return meant for the name field.
        if (QWidget* completions = QApplication::activePopupWidget())
            completions->hide();
        QTest::keyClick(name, Qt::Key_Return);
    });
}

/// Adds a construction of one layer in the host's construction editor, opened from the menu.
void AddConstruction(HostWindow& window, const QString& name)
{
    // The handler is armed first, and the menu click at the end then opens the editor that it
    // fills in and closes with OK.
    OnNextModal<ConstructionEditor>([name](ConstructionEditor& editor) {
        Click(editor, ConstructionEditor::kNewButton);
        auto& edit = Item<QLineEdit>(editor, ConstructionEditor::kNameEdit);
        edit.selectAll();
        TypeKeys(name, &edit);
        auto& layers = Item<QTableWidget>(editor, ConstructionEditor::kLayerTable);
        // Fills one row, starting at its first cell, with decimal commas as a German user types
        // them.
        TypeCells(layers, 0, 0, {"Ziegel", "0,24", "0,5", "1400", "1000"});
        Click(editor, kOkButton);
    });
    ClickMenu(window, "Projekt", "Konstruktionen …");
}

/// Answers the next message box with a button, keeping what it said.
void AnswerBox(const QString& button, QString* said = nullptr)
{
    // The string behind said is written when the box appears, so it must outlive that moment. Both
    // texts of the box are joined, so a test can search them together.
    WhenModal([button, said](QWidget& box) {
        if (said)
            *said = static_cast<QMessageBox&>(box).text() + "\n" +
                    static_cast<QMessageBox&>(box).informativeText();
        ClickButton(box, button);
    });
}

/// Clicks the open-dialog button of the page shown for the selected element.
QPointer<ElementDialog> OpenPageDialog(HostWindow& window)
{
    // EXPECT does not leave the function, and ASSERT cannot be used in one that returns a value,
    // hence the separate null check.
    auto* page = dynamic_cast<StandInPage*>(window.Pages().GetPage());
    EXPECT_NE(page, nullptr);
    if (!page)
        return {};
    QTest::mouseClick(page->GetDlgItem(kOpenDialogButton), Qt::LeftButton);
    EXPECT_TRUE(page->dialog && page->dialog->isVisible());
    // A QPointer turns null when the dialog is destroyed, which lets a test tell a destroyed
    // dialog from a hidden one.
    return page->dialog;
}

TEST_F(WindowTest, MakesAProjectWithAStoreyARoomAndAConstructionSavesAndReopensIt)
{
    PressInWindow(Qt::Key_N, Qt::ControlModifier);
    ClickMenu(*window, "Gebäude", "Neues Geschoss");
    RenameSelected("Obergeschoss");
    PressInWindow(Qt::Key_R, Qt::ControlModifier);
    RenameSelected("Büro Nord");
    // Takes the print mark off the room while its storey keeps one. The two different values are
    // checked after reopening, so a mark lost on the way through the file would show.
    ClickPrintMark(*window->SelectedElement());
    AddConstruction(*window, "Außenwand Ziegel");
    ASSERT_TRUE(Document().IsModified());

    const auto file = folder / "neu.clproj";
    AnswerFileDialog(file);
    PressInWindow(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(Document().IsModified());
    EXPECT_TRUE(window->windowTitle().startsWith("neu.clproj"));

    // The project was just saved, so no question is armed here. Starting an empty one in between
    // proves that the rooms found later come from the file.
    PressInWindow(Qt::Key_N, Qt::ControlModifier);
    ASSERT_TRUE(Document().GetElementsOfType(ElementType::Room).empty());
    AnswerFileDialog(file);
    PressInWindow(Qt::Key_O, Qt::ControlModifier);

    const auto storeys = Document().GetElementsOfType(ElementType::Storey);
    // A new project already has one storey, so the added one is the second, at index 1.
    ASSERT_EQ(storeys.size(), 2u);
    EXPECT_EQ(storeys[1]->GetName(), "Obergeschoss");
    const auto rooms = storeys[1]->GetDescendantsOfType(ElementType::Room);
    ASSERT_EQ(rooms.size(), 1u);
    EXPECT_EQ(rooms[0]->GetName(), "Büro Nord");
    EXPECT_FALSE(rooms[0]->IsMarkedForPrint());
    EXPECT_TRUE(storeys[1]->IsMarkedForPrint());
    ASSERT_NE(Document().FindConstruction("Außenwand Ziegel"), nullptr);
    EXPECT_EQ(window->GetFile(), file);
}

TEST_F(WindowTest, AsksBeforeChangesAreLost)
{
    Raum& room = AddRoom(20.0);
    // The address is kept because cancelling must leave the very same document object in place,
    // not an equal copy.
    const CQnDocument* before = &Document();
    AnswerBox("Abbrechen");
    PressInWindow(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(&Document(), before);
    EXPECT_EQ(Document().FindElement(room.GetId()), &room);

    // Each answer serves one box, so closing the window needs its own.
    AnswerBox("Abbrechen");
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());

    AnswerBox("Verwerfen");
    PressInWindow(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(Document().GetElementsOfType(ElementType::Room).empty());
    EXPECT_FALSE(Document().IsModified());
}

TEST_F(WindowTest, AFailedLoadKeepsTheOpenProjectAndSaysWhy)
{
    Raum& room = AddRoom(20.0);
    window->Select(room);
    const auto file = folder / "kaputt.clproj";
    // The text is well-formed JSON, so the load fails on its content, and the message is expected
    // to name the key "colour".
    std::ofstream(file)
        << R"({"format": "coolload project", "version": 1, "project": {"id": 1, "colour": 3}})";
    QString said;
    // Two boxes follow each other: the question about unsaved changes, then the report of the
    // failure. The answer to the second is armed inside the handler of the first, before the click
    // that lets the load go on.
    WhenModal([&said](QWidget& question) {
        AnswerBox("OK", &said);
        ClickButton(question, "Verwerfen");
    });
    EXPECT_FALSE(window->OpenProject(file));
    EXPECT_TRUE(said.contains("kaputt.clproj")) << said.toStdString();
    EXPECT_TRUE(said.contains("colour")) << said.toStdString();
    // The room is compared by address, so this also shows that the old project was kept and not
    // rebuilt.
    EXPECT_EQ(Document().FindElement(room.GetId()), &room);
    EXPECT_TRUE(Document().IsModified());
    EXPECT_EQ(window->SelectedElement(), &room);
}

TEST_F(WindowTest, AFailedSaveSaysWhyKeepsTheOldFileAndLeavesTheProjectUnsaved)
{
    Raum& room = AddRoom(20.0);
    const auto file = folder / "alt.clproj";
    ASSERT_TRUE(window->SaveProjectTo(file));
    // Read in binary, so that the comparison at the end is byte for byte.
    std::ifstream stream(file, std::ios::binary);
    const std::string old{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    room.SetName("B\xfcro"); // Latin-1, which a project file cannot hold
    // Set explicitly, so that the last check has something to prove: a save that fails must not
    // clear the flag.
    Document().SetModified(true);

    QString said;
    AnswerBox("OK", &said);
    // The project already has its file from SaveProjectTo, so the one answer armed is for the
    // error box and none for a file dialog.
    PressInWindow(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(said.contains("nicht gespeichert")) << said.toStdString();
    EXPECT_TRUE(said.contains("UTF-8")) << said.toStdString();
    std::ifstream after(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(after), std::istreambuf_iterator<char>()), old);
    EXPECT_TRUE(Document().IsModified()) << "nothing is reported as saved";
}

TEST_F(WindowTest, PagesAndTheirDialogsGoBeforeTheirElementAndProject)
{
    Raum& room = AddRoom(20.0);
    window->Select(room);
    const QPointer<ElementDialog> dialog = OpenPageDialog(*window);
    // The id is copied now, because the deletion below destroys the room and leaves the reference
    // dangling.
    const int roomId = room.GetId();
    AnswerBox("Ja");
    PressInTree(Qt::Key_Delete);
    // A null QPointer means that the dialog was destroyed together with its element, not merely
    // closed.
    EXPECT_TRUE(dialog.isNull());
    EXPECT_EQ(Document().FindElement(roomId), nullptr);
    EXPECT_EQ(window->SelectedElement(), FirstDwelling().GetParent()); // the dwelling is hidden

    window->Select(AddRoom(12.0));
    const QPointer<ElementDialog> second = OpenPageDialog(*window);
    // The second half repeats the check for a discarded project, where the whole document goes
    // instead of one room.
    AnswerBox("Verwerfen");
    PressInWindow(Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(second.isNull());
    EXPECT_TRUE(Document().GetElementsOfType(ElementType::Room).empty());
}

TEST_F(WindowTest, TheTreeHidesUnusedLevelsAndShowsPeakLoadsAndPrintMarks)
{
    Raum& room = AddRoom(20.0);
    const QAbstractItemModel& model = *window->Tree().model();
    const QModelIndex project = model.index(0, 0);
    EXPECT_EQ(model.index(0, 0, project).data().toString(), "Geschoss"); // sections not in use
    // The room's grandparent in the tree is the project itself, so its parent is the storey, with
    // no dwelling row between them.
    const QModelIndex roomIndex = static_cast<const BuildingTreeModel&>(model).IndexOf(&room);
    EXPECT_EQ(roomIndex.parent().parent(), project); // nor dwellings
    EXPECT_EQ(roomIndex.siblingAtColumn(BuildingTreeModel::kPeakLoadColumn).data().toString(),
              "1000 W"); // 20 m² × 50 W/m²

    ClickPrintMark(room);
    EXPECT_FALSE(room.IsMarkedForPrint());
    EXPECT_TRUE(Document().IsModified());

    ClickMenu(*window, "Projekt", "Bauabschnitte verwenden");
    EXPECT_TRUE(Document().SectionsInUse());
    // The indexes are fetched anew because the switch changes the levels of the tree, and a
    // QModelIndex taken before such a change may no longer be valid.
    EXPECT_EQ(model.index(0, 0, model.index(0, 0)).data().toString(), "Bauabschnitt");
}

} // namespace

TEST_F(WindowTest, ANewElementTakesTheNumberAfterTheHighestOfItsSiblings)
{
    // The storey is selected, yet the new rooms are expected under its first dwelling, which the
    // tree does not show.
    window->Select(*FirstDwelling().GetParent());
    for (int room = 0; room < 3; ++room)
        PressInWindow(Qt::Key_R, Qt::ControlModifier);
    auto rooms = FirstDwelling().GetChildrenOfType(ElementType::Room);
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(rooms[2]->GetName(), "Raum 3");
    // Deleting the first of three rooms leaves two, the highest being "Raum 3". Counting siblings
    // would give 2 + 1 = 3 and repeat that name; going by the highest number gives 4.
    window->Select(*rooms[0]);
    AnswerBox("Ja");
    PressInTree(Qt::Key_Delete);
    window->Select(*FirstDwelling().GetChildrenOfType(ElementType::Room).back());
    PressInWindow(Qt::Key_R, Qt::ControlModifier);
    // The list is fetched again because the old one still holds a pointer to the deleted room.
    rooms = FirstDwelling().GetChildrenOfType(ElementType::Room);
    ASSERT_EQ(rooms.size(), 3u);
    EXPECT_EQ(rooms[2]->GetName(), "Raum 4"); // not a second "Raum 3"
}
