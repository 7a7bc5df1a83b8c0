/*
 * Opens the catalogue dialog on shipped or temporary catalogues, works it with mouse and keys, and
 * checks which data set it hands back. Helpers find the controls by id and the tree items by text;
 * OpenDialog shows the dialog without a modal loop, while the picker tests run the real modal loop
 * and act inside it through WhenOpen. The host's data folder and document are global, so the tests
 * that change them put the old ones back. Reports to the user are read from Dialogs().
 */
#include "catalogues/CDataDlg.h"
#include "catalogues/CataloguePickers.h"
#include "catalogues/ExtData.h"
#include "elements/ModuleFolders.h"
#include "records/KXGebDaten.h"
#include "settings/RecordKeys.h"

#include "ControlIds.h"
#include "HostRegistry.h"
#include "QnHost.h"
#include "TempFiles.h"
#include "TestDialogs.h"
#include "solar/SHGCData.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

// The macro must be a string literal, since it is joined with the rest of the path at compile
// time.
const fs::path kShipped = COOLLOAD_SOURCE_DIR "/resources/catalogues";

/// A shipped catalogue, without a user's.
DATA_CONTAINER Shipped(const char* file)
{
    DATA_CONTAINER catalogue;
    catalogue.LoadFromFiles(kShipped / file, "/nonexistent/catalogue.cld");
    return catalogue;
}

// The dialog must already have its controls, because the pointer found is dereferenced at once.
// The same holds for the two helpers below.
QTreeWidget& Tree(const CDataDlg& dialog)
{
    return *FindControlAs<QTreeWidget>(dialog, CDataDlg::kTree);
}

QPushButton& Button(const CDataDlg& dialog, int id)
{
    return *FindControlAs<QPushButton>(dialog, id);
}

QPlainTextEdit& ItemBox(const CDataDlg& dialog)
{
    return *FindControlAs<QPlainTextEdit>(dialog, CDataDlg::kItemBox);
}

// Walks the whole tree, nested items included, and returns the first item whose text matches. Of
// two sets with one name it therefore gives the upper one. Without a match it records a test
// failure and returns null.
QTreeWidgetItem* Item(const CDataDlg& dialog, const QString& name)
{
    for (QTreeWidgetItemIterator it(&Tree(dialog)); *it; ++it)
        if ((*it)->text(0) == name)
            return *it;
    ADD_FAILURE() << "no item " << name.toStdString();
    return nullptr;
}

// Scrolls first, because visualItemRect gives a usable rectangle only for an item in view. The
// point is in viewport coordinates, so the clicks have to go to the viewport and not to the tree
// widget itself.
QPoint CentreOf(const CDataDlg& dialog, QTreeWidgetItem* item)
{
    Tree(dialog).scrollToItem(item);
    return Tree(dialog).visualItemRect(item).center();
}

void Click(const CDataDlg& dialog, const QString& name)
{
    QTest::mouseClick(Tree(dialog).viewport(), Qt::LeftButton, {}, CentreOf(dialog, Item(dialog, name)));
}

/// Press and release, then the second press that makes it a double click.
void DoubleClick(const CDataDlg& dialog, const QString& name)
{
    const QPoint centre = CentreOf(dialog, Item(dialog, name));
    QTest::mouseClick(Tree(dialog).viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(Tree(dialog).viewport(), Qt::LeftButton, {}, centre);
}

/// The dialog open and active as the user sees it.
class OpenDialog
{
public:
    // The dialog gets the catalogue's address and hands out pointers to sets inside it, so the
    // catalogue must outlive this object. An empty preselected name leaves the top item of the
    // tree current.
    OpenDialog(const DATA_CONTAINER& catalogue, std::string preselected = {}, int helpId = 0)
        : dialog(nullptr, &catalogue, "Innere Lasten", std::move(preselected), helpId)
    {
        EXPECT_TRUE(dialog.Create());
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    CDataDlg dialog;
};

/// Does something to the catalogue dialog once a picker has opened it.
void WhenOpen(std::function<void(CDataDlg&)> action)
{
    // Must be called before the picker, which blocks until its dialog closes. The zero timer fires
    // once an event loop runs, and that is the dialog's own modal loop. The action has to close
    // the dialog, or the picker does not return.
    QTimer::singleShot(0, [action] {
        auto* dialog = qobject_cast<CDataDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        action(*dialog);
    });
}

TEST(CDataDlg, OffersOkOnlyForASetAndShowsItsItems)
{
    const DATA_CONTAINER people = Shipped("Personen.cld");
    OpenDialog open(people);
    CDataDlg& dialog = open.dialog;
    EXPECT_EQ(dialog.windowTitle(), "Innere Lasten");
    // The top item is a theme and not a set, hence the disabled OK button and the empty item box.
    EXPECT_EQ(Tree(dialog).currentItem()->text(0), "Personen");
    EXPECT_FALSE(Button(dialog, CDataDlg::kOkButton).isEnabled());
    EXPECT_TRUE(ItemBox(dialog).toPlainText().isEmpty());

    Click(dialog, "Büroarbeit");
    EXPECT_TRUE(Button(dialog, CDataDlg::kOkButton).isEnabled());
    // The lines of the catalogue's set: 1 person of 75 W, 60 % radiant, 79 g/h of vapour.
    EXPECT_EQ(ItemBox(dialog).toPlainText(),
              "Anzahl absolut: 1 \nSensible Last: 75 W\nRadiativer Anteil: 60 %\n"
              "Nutzungsfaktor: 100 %\nWasserdampfabgabe: 79 g/h");

    QTest::mouseClick(&Button(dialog, CDataDlg::kOkButton), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    // The chosen set is filled by accepting the dialog; the current set merely follows the
    // selection.
    ASSERT_NE(dialog.GetChosenSet(), nullptr);
    EXPECT_EQ(dialog.GetChosenSet()->name, "Büroarbeit");
}

TEST(CDataDlg, ADoubleClickOnASetChoosesItAndOnAThemeDoesNot)
{
    const DATA_CONTAINER glazings = Shipped("SHGC.cld");
    OpenDialog open(glazings);
    CDataDlg& dialog = open.dialog;
    // This item is a theme that groups glazings, so the double click leaves the dialog open with
    // nothing to accept.
    DoubleClick(dialog, "Verglasungen mit vollständiger Optik");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(Button(dialog, CDataDlg::kOkButton).isEnabled());

    DoubleClick(dialog, "Isolierglas 4/12/4");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_NE(dialog.GetChosenSet(), nullptr);
    EXPECT_EQ(dialog.GetChosenSet()->name, "Isolierglas 4/12/4");
    EXPECT_TRUE(Dialogs().reports.empty());
}

TEST(CDataDlg, CancelAndEscapeChooseNothing)
{
    const DATA_CONTAINER people = Shipped("Personen.cld");
    const std::function<void(CDataDlg&)> ways[] = {
        [](CDataDlg& dialog) { QTest::mouseClick(&Button(dialog, CDataDlg::kCancelButton), Qt::LeftButton); },
        [](CDataDlg& dialog) { QTest::keyClick(&Tree(dialog), Qt::Key_Escape); },
    };
    for (const auto& cancel : ways) {
        OpenDialog open(people);
        Click(open.dialog, "Tanzen");
        // A set is current before the dialog is cancelled, so the null further down shows that the
        // selection is not taken for a choice.
        ASSERT_NE(open.dialog.GetCurrentSet(), nullptr);
        cancel(open.dialog);
        EXPECT_EQ(open.dialog.result(), QDialog::Rejected);
        EXPECT_EQ(open.dialog.GetChosenSet(), nullptr);
    }
}

TEST(CDataDlg, PreselectsTheFirstSetOfTheNameAndShowsNoRawOptics)
{
    const DATA_CONTAINER glazings = Shipped("SHGC.cld");
    OpenDialog open(glazings, "Isolierglas 4/12/4");
    CDataDlg& dialog = open.dialog;
    ASSERT_NE(dialog.GetCurrentSet(), nullptr);
    EXPECT_EQ(dialog.GetCurrentSet()->name, "Isolierglas 4/12/4");
    // The parent theme has to be open, or the preselected set would be current but out of sight.
    EXPECT_TRUE(Tree(dialog).currentItem()->parent()->isExpanded());
    // Of all the values in the set just the diffuse g-value is listed; the angle curves and layers
    // stay out of the box.
    EXPECT_EQ(ItemBox(dialog).toPlainText(), "g-Wert diffus: 68 %");
    EXPECT_TRUE(Dialogs().reports.empty());
}

/// A user-standards folder with a name that markup would misread, and a catalogue of the user's.
class UserFolder : public testing::Test
{
protected:
    void SetUp() override
    {
        // The host's setting is kept and replaced before any folder is asked for, since all that
        // is created here has to lie below the folder that TearDown deletes.
        m_saved = QnHost::Instance().Settings().dataFolder;
        QnHost::Instance().Settings().dataFolder = UniqueTempFileName("Planung & <Kühlung>", ".d");
        fs::create_directories(GetSupportFolder());
        fs::create_directories(GetUserStandardsFolder());
        fs::copy_file(kShipped / "Personen.cld", GetSupportFolder() / "Personen.cld");
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before a test reads it. Its set shares a name with a shipped one but has 80 W instead of
        // 75 W, which tells the two apart.
        std::ofstream(GetUserStandardsFolder() / "Personen.cld") << R"(DATA_CONTAINER {
    DATAVERSION 1
    NAME "Eigene"
    DATA_SET {
        NAME "Büroarbeit"
        D CNT_ABS 1
        D HEAT_S 80
    }
})";
    }
    void TearDown() override
    {
        // Delete first, restore second: while the setting still names the temporary folder, that
        // is what goes. In the other order the host's own data folder would be deleted.
        fs::remove_all(QnHost::Instance().Settings().dataFolder);
        QnHost::Instance().Settings().dataFolder = m_saved;
    }

private:
    fs::path m_saved;
};

/// Takes the URLs that the dialog asks the desktop to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Qt calls the handler by the name of its slot, which is why this class needs Q_OBJECT and
    // Open has to stay a slot of that name. The destructor gives file URLs back to the desktop.
    UrlCatcher() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler("file"); }
    std::vector<QUrl> urls;

public slots:
    void Open(const QUrl& url) { urls.push_back(url); }
};

TEST_F(UserFolder, TheLinkOpensTheUserStandardsFolder)
{
    DATA_CONTAINER people;
    ASSERT_TRUE(people.LoadFromFile("Personen.cld"));
    OpenDialog open(people);
    auto& link = *FindControlAs<QLabel>(open.dialog, CDataDlg::kFolderLink);
    EXPECT_TRUE(link.isVisible());
    // Has to exist before the click, or the URL would go to the real desktop.
    UrlCatcher catcher;
    // Clicks close to the left edge, where the text begins; the label may be wider than its text,
    // and its middle could miss the link.
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(4, link.height() / 2));
    ASSERT_EQ(catcher.urls.size(), 1u);
    // The folder name holds a space, an ampersand and angle brackets, so equality shows that it
    // came through the link's markup unchanged.
    EXPECT_EQ(fs::path(catcher.urls[0].toLocalFile().toStdString()), GetUserStandardsFolder());
}

TEST_F(UserFolder, TheUsersSetsFollowTheProgramsAndTheFirstOfANameIsPreselected)
{
    DATA_CONTAINER people;
    ASSERT_TRUE(people.LoadFromFile("Personen.cld"));
    OpenDialog open(people, "Büroarbeit");
    const QTreeWidgetItem& root = *Tree(open.dialog).topLevelItem(0);
    // The user's sets are appended, so the last child of the root is the one from the user's file.
    const QTreeWidgetItem& last = *root.child(root.childCount() - 1);
    EXPECT_EQ(last.text(0), "Büroarbeit");
    EXPECT_NE(Tree(open.dialog).currentItem(), &last);
    // Compares addresses, not names, since two sets are called the same. Index 2 is the shipped
    // one, as its 75 W confirms; the user's would give 80.
    EXPECT_EQ(open.dialog.GetCurrentSet(), people.GetAllSets()[2]);
    EXPECT_EQ(*open.dialog.GetCurrentSet()->FindValue("HEAT_S"), "75");
}

TEST(CDataDlg, NoTextIsClippedAndTheControlsFollowTheWindowsSize)
{
    const DATA_CONTAINER people = Shipped("Personen.cld");
    OpenDialog open(people);
    CDataDlg& dialog = open.dialog;
    Click(dialog, "Büroarbeit");
    for (const int id : {CDataDlg::kOkButton, CDataDlg::kCancelButton, CDataDlg::kFolderLink}) {
        const QWidget& control = *dialog.GetDlgItem(id);
        // The size hint is what the control needs to show its whole text, so anything smaller
        // would clip it.
        EXPECT_GE(control.width(), control.sizeHint().width()) << id;
        EXPECT_GE(control.height(), control.sizeHint().height()) << id;
    }
    EXPECT_EQ(ItemBox(dialog).verticalScrollBar()->maximum(), 0); // five lines, all in sight

    const QRect oldTree = Tree(dialog).geometry();
    dialog.resize(dialog.width() + 100, dialog.height() + 80);
    const QWidget& cancel = Button(dialog, CDataDlg::kCancelButton);
    // The tree takes up all of the growth, 80 pixels in height and 100 in width, while the margins
    // stay as they were.
    EXPECT_EQ(Tree(dialog).height(), oldTree.height() + 80);
    EXPECT_EQ(Tree(dialog).width(), oldTree.width() + 100);
    // QRect::right() is the last pixel inside the rectangle, hence the extra 1. In a dialog 400
    // wide, a button whose right() is 387 leaves 400 - 387 - 1 = 12 pixels, which must equal the
    // tree's left margin. The line below does the same for top and bottom.
    EXPECT_EQ(dialog.width() - cancel.geometry().right() - 1, oldTree.left());
    EXPECT_EQ(dialog.height() - cancel.geometry().bottom() - 1, oldTree.top());
}

TEST(CDataDlg, CarriesItsHelpIdsAndTheProjectsToolWindowSetting)
{
    HostRegistry registry;
    // The record class is registered before the document is made from the registry, so that a
    // building record is there to carry the docking setting.
    registry.RegisterDataClass(1, std::string(KX_BUILDING), &KXGebDaten::CreateObject);
    std::unique_ptr<CQnDocument> saved =
        QnHost::Instance().SetDocument(std::make_unique<CQnDocument>(registry));
    const DATA_CONTAINER people = Shipped("Personen.cld");
    for (const int docked : {1, 0}) {
        // Set before the dialog is constructed; each value gets a new dialog.
        KXGebDaten::Of(*QnHost::Instance().GetDocument())->m_dialogsDocked = docked;
        CDataDlg dialog(nullptr, &people, "", "", CatalogueHelp::kInternalLoad);
        ASSERT_TRUE(dialog.Create());
        // The mask strips the hint flags and leaves the window type alone to be compared.
        EXPECT_EQ(dialog.windowFlags() & Qt::WindowType_Mask, docked ? Qt::Tool : Qt::Dialog);
        EXPECT_EQ(HelpId(dialog), 30325);
        // A control's help id has the dialog's id in the upper 16 bits and the control's id in the
        // lower: 30325 * 65536 = 1987379200, plus the id of the tree. That still fits a signed
        // 32-bit integer.
        EXPECT_EQ(HelpId(Tree(dialog)), 30325 * 65536 + CDataDlg::kTree);
    }
    // SetDocument returns the test's document, which is destroyed right here while the registry it
    // was made from still exists.
    QnHost::Instance().SetDocument(std::move(saved));
}

TEST(CDataDlg, WithoutACatalogueReportsAndChoosesNothing)
{
    ExpectSupportReports expected;
    CDataDlg dialog(nullptr, nullptr, "", "", 0);
    // Nothing is queued to close a dialog, so DoModal must return by itself when there is no
    // catalogue; if it opened one, the test would hang.
    EXPECT_EQ(dialog.DoModal(), QDialog::Rejected);
    EXPECT_EQ(dialog.GetChosenSet(), nullptr);
    EXPECT_EQ(Dialogs().reports.size(), 1u);
}

TEST(CataloguePickers, FillTheCallersFieldsAfterOkOnly)
{
    const DATA_CONTAINER people = Shipped("Personen.cld");
    // The name decides which set the dialog preselects; the numbers differ from those of the
    // catalogue so that an overwritten field shows.
    InternalLoadValues load{"Büroarbeit", 4.0f, 0.0f, 30, 0.0f, 5.0f, 50, 0.0f};
    WhenOpen([](CDataDlg& dialog) {
        EXPECT_EQ(dialog.GetCurrentSet()->name, "Büroarbeit");
        QTest::mouseClick(&Button(dialog, CDataDlg::kCancelButton), Qt::LeftButton);
    });
    EXPECT_FALSE(PickInternalLoad(people, nullptr, "Innere Lasten", load));
    EXPECT_EQ(load.convectiveShare, 30);

    WhenOpen([](CDataDlg& dialog) { DoubleClick(dialog, "Restaurantgast"); });
    ASSERT_TRUE(PickInternalLoad(people, nullptr, "Innere Lasten", load));
    // The catalogue's restaurant guest: 1 person of 80 W, 58 % radiant, 115 g/h.
    EXPECT_EQ(load.name, "Restaurantgast");
    EXPECT_EQ(load.count, 1.0f);
    EXPECT_EQ(load.loadPerUnit, 80.0f);
    // Left from before: the set gives a load per person and has none per area.
    EXPECT_EQ(load.loadPerArea, 5.0f);
    // The catalogue states the radiant share and the field holds the convective one: 100 - 58 =
    // 42.
    EXPECT_EQ(load.convectiveShare, 42);
    EXPECT_EQ(load.usageFactor, 100);
    EXPECT_EQ(load.vapourRelease, 115.0f);
}

TEST(CataloguePickers, PreselectTheGlazingByItsNameAndReplaceItsOptics)
{
    const DATA_CONTAINER glazings = Shipped("SHGC.cld");
    SHGCData optics;
    optics.name = "Dreifach-Wärmeschutzglas 6/16/6/16/6";
    // Five empty layers go in, so the three found afterwards prove that the old ones were replaced
    // and not added to.
    optics.layers.resize(5);
    WhenOpen([](CDataDlg& dialog) {
        EXPECT_EQ(dialog.GetCurrentSet()->name, "Dreifach-Wärmeschutzglas 6/16/6/16/6");
        // Return in the tree accepts the preselected set without a click.
        QTest::keyClick(&Tree(dialog), Qt::Key_Return);
    });
    ASSERT_TRUE(PickWindowSHGC(glazings, nullptr, "g-Wert", optics));
    EXPECT_EQ(optics.layers.size(), 3u);
    EXPECT_DOUBLE_EQ(optics.GetSHGC(0), 36.8);
}

} // namespace

#include "CDataDlgTest.moc"
