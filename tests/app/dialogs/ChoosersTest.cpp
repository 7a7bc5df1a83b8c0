/*
 * Runs the host window's choosers as a user would and compares what they return: the entry or
 * number taken, or nullopt after Cancel. A chooser blocks in its dialog's own loop, so each test
 * that opens one first hands the user's actions to OnNextModal and only then calls the chooser.
 * The fixture lends its project's document to the host singleton, through which the choosers see
 * components, variables and constructions, and takes it back at the end.
 */
#include "ChoiceDialog.h"
#include "ConstructionEditor.h"
#include "DialogDriver.h"
#include "DialogParts.h"
#include "HostWindowDialogs.h"
#include "NumberDialog.h"
#include "QnHost.h"
#include "TestDialogs.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

/// The window's choosers over the project, which is the host's open document while alive.
class Choosers : public testing::Test
{
protected:
    Choosers() : dialogs(project.window, QnHost::Instance())
    {
        // From here until the destructor the host owns the document and project.document is null.
        // The object itself stays where it is, so project.room remains valid, and the tests reach
        // the document through the plain pointer below.
        previous = QnHost::Instance().SetDocument(std::move(project.document));
        document = QnHost::Instance().GetDocument();
    }
    // Runs before the members are destroyed: the project gets its document back and the host its
    // former one, so the next test finds the singleton as this one did.
    ~Choosers() override { project.document = QnHost::Instance().SetDocument(std::move(previous)); }

    DialogProject project;
    WindowHostDialogs dialogs;
    std::unique_ptr<CQnDocument> previous;
    CQnDocument* document = nullptr;
};

QStringList Entries(const ChoiceDialog& chooser, int column)
{
    QStringList entries;
    // Reads the rows in the order shown, so comparisons against it check the order of the entries
    // as well as their texts.
    const auto& list = Item<QTreeWidget>(chooser, ChoiceDialog::kChoiceList);
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        entries << list.topLevelItem(row)->text(column);
    return entries;
}

/// Moves down so many entries from the preselected one and takes the entry with Enter.
void TakeEntryBelow(ChoiceDialog& chooser, int steps)
{
    auto& list = Item<QTreeWidget>(chooser, ChoiceDialog::kChoiceList);
    for (int i = 0; i < steps; ++i)
        QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Return);
}

TEST_F(Choosers, OfferAnInsertedComponentOnlyTheOpeningsOfItsWallAndADeduction)
{
    CQnBauteil& wall = project.AddComponent(*project.room, ComponentType::OuterWall, "");
    // The window is added under the wall, not under the room; with the wall as its parent the
    // chooser narrows its list to three codes.
    CQnBauteil& window = project.AddComponent(wall, ComponentType::OuterWindow, "");
    OnNextModal<ChoiceDialog>([](ChoiceDialog& chooser) {
        EXPECT_EQ(Entries(chooser, 0), QStringList({"AF", "AT", "ABF"}));
        TakeEntryBelow(chooser, 1);
    });
    // The current code is passed in lower case and must still preselect AF: one step down from
    // there gives AT.
    EXPECT_EQ(dialogs.ChooseDesignation(window, "af"), "AT");

    OnNextModal<ChoiceDialog>([](ChoiceDialog& chooser) {
        // The wall hangs directly in the room, so its list is not narrowed. Cancel then yields
        // nullopt, not the "AW" that was passed in.
        EXPECT_EQ(Entries(chooser, 0).size(), 13);
        Click(chooser, kCancelButton);
    });
    EXPECT_EQ(dialogs.ChooseDesignation(wall, "AW"), std::nullopt);
}

TEST_F(Choosers, ChooseAnEntryOfAListUnderTheCallersTitle)
{
    OnNextModal<ChoiceDialog>([](ChoiceDialog& chooser) {
        EXPECT_EQ(chooser.windowTitle(), "Bauteil grenzt an");
        EXPECT_EQ(Entries(chooser, 0), QStringList({"AL - grenzt an Außenluft", "ER - grenzt an Erdreich"}));
        TakeEntryBelow(chooser, 1);
    });
    // The last argument preselects index 0; one step down gives 1. The result is the position in
    // the list, not the text.
    EXPECT_EQ(dialogs.ChooseFromList("Bauteil grenzt an",
                                     {"AL - grenzt an Außenluft", "ER - grenzt an Erdreich"}, 0),
              1);
}

TEST_F(Choosers, TakeATypedNumberAndNothingWhenCancelled)
{
    OnNextModal<NumberDialog>([](NumberDialog& input) {
        EXPECT_EQ(input.windowTitle(), "Breite");
        // The start value 1.25 appears with a decimal comma, and "2,5" typed the same way comes
        // back as 2.5.
        EXPECT_EQ(Item<QLineEdit>(input, NumberDialog::kValueEdit).text(), "1,25");
        Type(input, NumberDialog::kValueEdit, "2,5");
        Click(input, kOkButton);
    });
    EXPECT_EQ(dialogs.ChooseNumber("Breite", 1.25), 2.5);

    // The 3 is valid input, so only the Cancel button accounts for the empty result.
    OnNextModal<NumberDialog>([](NumberDialog& input) {
        Type(input, NumberDialog::kValueEdit, "3");
        Click(input, kCancelButton);
    });
    EXPECT_EQ(dialogs.ChooseNumber("Breite", 1.25), std::nullopt);
}

TEST_F(Choosers, ChooseAVariableOfTheKindOnly)
{
    // Two variables are of kind T and one of kind H lies between them: the list must leave out
    // Hraum and keep the document's order for the others.
    document->Variables() = {{"Tsoll", "T", 24.0}, {"Hraum", "H", 2.75}, {"Tneben", "T", 18.0}};
    OnNextModal<ChoiceDialog>([](ChoiceDialog& chooser) {
        EXPECT_EQ(Entries(chooser, 0), QStringList({"Tsoll", "Tneben"}));
        EXPECT_EQ(Entries(chooser, 1), QStringList({"24 °C", "18 °C"}));
        TakeEntryBelow(chooser, 0); // the current one, preselected
    });
    // Tneben is the second row. Enter without a step down returns it only if the chooser
    // preselected it by name.
    EXPECT_EQ(dialogs.ChooseVariable("T", "Tneben"), "Tneben");
}

TEST_F(Choosers, ChooseAConstructionAndReachItsEditor)
{
    Construction window;
    window.name = "Fenster 2-fach";
    window.uValue = 1.3;
    document->Constructions() = {window};
    OnNextModal<ChoiceDialog>([](ChoiceDialog& chooser) {
        // Armed inside the chooser's actions and before the click on Edit: that click returns only
        // when the editor has closed, so arming it afterwards would be too late.
        OnNextModal<ConstructionEditor>([](ConstructionEditor& editor) {
            Type(editor, ConstructionEditor::kNameEdit, "Fenster 3-fach");
            Type(editor, ConstructionEditor::kUValueEdit, "0,7");
            Click(editor, kOkButton);
        });
        Click(chooser, ChoiceDialog::kEditButton);
        // Back in the chooser, the list must already show the edited construction, with its
        // U-value written to three decimals.
        EXPECT_EQ(Entries(chooser, 0), QStringList({"Fenster 3-fach"}));
        EXPECT_EQ(Entries(chooser, 2), QStringList({"0,700"}));
        TakeEntryBelow(chooser, 0);
    });
    // The name passed in no longer exists when the entry is taken; the result must be the new one,
    // which the document now knows.
    EXPECT_EQ(dialogs.ChooseLayeredComponent("Fenster 2-fach"), "Fenster 3-fach");
    EXPECT_TRUE(document->IsModified());
}

TEST_F(Choosers, MeasuringInADrawingIsReportedAsNotAvailable)
{
    for (const bool area : {false, true}) {
        // The messages add up over the passes, so they are cleared for the count of one to hold
        // for both kinds of measuring.
        Dialogs().messages.clear();
        EXPECT_EQ(dialogs.MeasureInDrawing(area), std::nullopt);
        ASSERT_EQ(Dialogs().messages.size(), 1u);
        EXPECT_EQ(Dialogs().messages[0].text, "Das Messen in einer Zeichnung ist in diesem Programm nicht "
                                              "verfügbar. Geben Sie den Wert bitte ein.");
    }
}

} // namespace
