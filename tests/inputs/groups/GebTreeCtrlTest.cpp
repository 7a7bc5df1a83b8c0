/*
 * Checks the building tree and the text input box by what a user would notice: labels, ticks,
 * signals, focus and the resulting text. The tree tests fill the control from a document of three
 * rooms; the first one then changes the levels in use and calls BuildTree again before it reads
 * the items anew. The box test runs the modal dialog twice, once cancelled and once confirmed, and
 * answers it from a callback set up before DoModal.
 */
#include "GroupFixtures.h"

#include "groups/CEditBoxDlg.h"
#include "groups/CGebTreeCtrl.h"

#include "records/KXRaumDaten.h"

#include "ControlIds.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// Flattens the subtree depth first, parent before children. Each level of recursion puts two more
// spaces in front, so a room two levels below the root comes out as "    1.01 - Büro".
std::vector<std::string> Labels(const QTreeWidgetItem& item)
{
    std::vector<std::string> labels{item.text(0).toStdString()};
    for (int i = 0; i < item.childCount(); ++i)
        for (std::string& label : Labels(*item.child(i)))
            labels.push_back("  " + label);
    return labels;
}

} // namespace

TEST(GebTreeCtrl, ShowsTheLevelsInUseAndTheRoomsThatTakePart)
{
    std::unique_ptr<CQnDocument> document = ThreeRooms();
    std::vector<Raum*> rooms = RoomsOf(*document);
    // Room 1.02 does not take part in the cooling load, so the expected labels go from 1.01
    // straight to 1.03.
    rooms[1]->SetActiveFor(kCoolingLoadModuleId, false);
    CProElement& storey = *document->GetElementsOfType(ElementType::Storey).front();
    storey.SetNumber("0");
    storey.SetName("Erdgeschoss");
    CGebTreeCtrl tree;
    tree.BuildTree(document.get());
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    EXPECT_EQ(
        Labels(*tree.topLevelItem(0)),
        (std::vector<std::string>{"Projekt", "  0 - Erdgeschoss", "    1.01 - Büro", "    1.03 - Büro"}));

    document->SetSectionsInUse(true);
    document->SetDwellingsInUse(true);
    tree.BuildTree(document.get());
    EXPECT_EQ(Labels(*tree.topLevelItem(0)).size(), 6u); // a section and a dwelling between
}

TEST(GebTreeCtrl, ATickSpreadsDownAndIsToldForEachItemTheUserChanged)
{
    std::unique_ptr<CQnDocument> document = ThreeRooms();
    const std::vector<Raum*> rooms = RoomsOf(*document);
    CGebTreeCtrl tree;
    tree.BuildTree(document.get());
    // The spy starts after BuildTree, so its count holds the effects of the tick alone.
    QSignalSpy told(&tree, &CGebTreeCtrl::ItemCheckChanged);
    QTreeWidgetItem* storey = tree.topLevelItem(0)->child(0);
    storey->setCheckState(0, Qt::Checked);
    std::vector<Raum*> checked;
    tree.GetCheckedRooms(checked);
    EXPECT_EQ(checked, rooms);
    EXPECT_EQ(told.count(), 4); // the storey and its three rooms

    told.clear();
    // Ticks set by code must stay silent: neither call may add to the count just cleared.
    tree.CheckAll(false);
    tree.SetCheckedRooms({rooms[2]});
    tree.GetCheckedRooms(checked);
    EXPECT_EQ(checked, std::vector<Raum*>{rooms[2]});
    EXPECT_EQ(told.count(), 0);
}

TEST(EditBoxDlg, ShowsTheProposedTextWithTheFocusAndCancelKeepsTheCallersText)
{
    for (const bool cancel : {true, false}) {
        SCOPED_TRACE(cancel);
        CEditBoxDlg ask;
        ask.m_caption = "Name der neuen Raumgruppe";
        ask.m_value = "Raumgruppe Nr.1";
        WhenModalShown<CEditBoxDlg>([cancel](CEditBoxDlg& shown) {
            auto* edit = FindControlAs<QLineEdit>(shown, CEditBoxDlg::kEdit);
            EXPECT_EQ(edit->text(), "Raumgruppe Nr.1");
            EXPECT_TRUE(QTest::qWaitForWindowActive(&shown));
            EXPECT_EQ(QApplication::focusWidget(), edit);
            EXPECT_EQ(shown.windowTitle(), "Name der neuen Raumgruppe");
            // End puts the cursor behind the proposed text and drops any selection, so the 0
            // extends "Nr.1" to "Nr.10".
            QTest::keyClick(edit, Qt::Key_End);
            QTest::keyClicks(edit, "0");
            SavePictureIfAsked(shown, "room-group-name");
            QTest::keyClick(edit, cancel ? Qt::Key_Escape : Qt::Key_Return);
        });
        const int result = ask.DoModal();
        EXPECT_EQ(result, cancel ? QDialog::Rejected : QDialog::Accepted);
        if (cancel)
            EXPECT_EQ(ask.m_value, "Raumgruppe Nr.1");
        else
            EXPECT_EQ(ask.m_value, "Raumgruppe Nr.10");
    }
}
