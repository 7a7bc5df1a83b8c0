// Pictures of the window bases for a person to look at: with COOLLOAD_SCREENSHOT_DIR set, each base
// is drawn into a PNG there (`make screenshots` gathers them); without it these skip.

#include "CCheckBox.h"
#include "CZyTabCtrl.h"
#include "KXZYTabPage.h"
#include "ListDlg.h"
#include "TestDialogs.h"
#include "TestPictures.h"
#include "WidgetFixtures.h"
#include "ZYButton.h"

#include <QEnterEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// GTEST_SKIP returns from the function it stands in, so this belongs in the body of a test, ahead
// of everything that opens windows. The caller's semicolon ends the statement.
#define SKIP_WITHOUT_SHOT_FOLDER()                                                                           \
    if (ShotFolder().isEmpty())                                                                              \
    GTEST_SKIP() << "set COOLLOAD_SCREENSHOT_DIR to a folder for the pictures"

/// Internal loads of a room, as the list dialogs show them.
class LoadsListDlg : public CListDlg
{
public:
    using CListDlg::CListDlg;

    void SetupGrid() override
    {
        CListDlg::SetupGrid();
        // Both grids get the same columns and rows, so one data table serves them; the
        // notification handler below does not tell them apart.
        for (grid::GridControl* control : {GetGrid(), GetSecondGrid()}) {
            control->AddColumn(grid::ColumnKind::Text, "Bezeichnung", "", 18, 0);
            control->AddColumn(grid::ColumnKind::Number, "Leistung\n[W]", "%.1f", 10, 0);
            control->AddColumn(grid::ColumnKind::Text, "Profil", "", 14, 0);
            control->SetRowCount(int(std::size(kLoads)));
        }
    }

    void OnGridNotify(grid::GridNotification& request) override
    {
        // Other notifications and rows past the table are left unhandled.
        if (request.code != grid::Code::CellText || request.row >= int(std::size(kLoads)))
            return;
        request.handled = 1;
        // Column 0 takes the name, the others the profile; the watts are filled in whatever the
        // column. For row 1, column 2 this gives "Büro 8-18 Uhr" and 180.
        request.text = request.column == 0 ? kLoads[request.row].name : kLoads[request.row].profile;
        request.number = kLoads[request.row].watts;
    }

protected:
    grid::GridControl* MakeGrid() override { return new StandInGrid(*this); }

private:
    struct Load
    {
        const char* name;
        double watts;
        const char* profile;
    };
    static constexpr Load kLoads[] = {{"Personen", 420.0, "Büro 8-18 Uhr"},
                                      {"Beleuchtung", 180.0, "Büro 8-18 Uhr"},
                                      {"Arbeitsplatzrechner", 350.0, "Dauernd"}};
};

/// A tab page with a few labelled edits.
class FieldsPage : public KXZYTabPage
{
public:
    explicit FieldsPage(std::initializer_list<const char*> labels)
    {
        m_preferredWidth = 420;
        m_preferredHeight = 140;
        Create();
        auto* layout = new QGridLayout(this);
        int row = 0;
        for (const char* label : labels) {
            layout->addWidget(new QLabel(QString::fromUtf8(label), this), row, 0);
            // The row advances only here, once the label and its edit have been put side by side.
            layout->addWidget(new QLineEdit("22,0", this), row++, 1);
        }
        // After the loop row equals the number of labels, an empty row that takes the spare height
        // and keeps the fields at the top. With 2 labels that is row 2.
        layout->setRowStretch(row, 1);
    }
};

} // namespace

TEST(Render, ListDialogWithTwoGrids)
{
    SKIP_WITHOUT_SHOT_FOLDER();
    OpenProject project(false);
    LoadsListDlg dialog;
    dialog.SetData(&project.RoomRecord());
    dialog.Toggle(nullptr);
    dialog.ShowSecondGrid(true, "Infiltration und Lüftung");
    // Sized after the second grid is there, so the picture holds the final division of the area.
    dialog.resize(560, 380);
    dialog.UpdateData(false);
    SaveShot(dialog, "widgets-list-dialog");
}

TEST(Render, TabControlWithThreePages)
{
    SKIP_WITHOUT_SHOT_FOLDER();
    QWidget dialog;
    // The pages are declared before the tab control, so the control is destroyed first and lets go
    // of them while they still exist.
    FieldsPage general({"Raumtemperatur [°C]", "Relative Feuchte [%]"});
    FieldsPage loads({"Personen", "Beleuchtung [W/m²]", "Geräte [W]"});
    FieldsPage profiles({"Betriebszeit"});
    CZyTabCtrl tabs(&dialog);
    tabs.AddPage(&general, true, "Allgemein");
    tabs.AddPage(&loads, true, "Innere Lasten");
    tabs.AddPage(&profiles, true, "Profile");
    tabs.resize(tabs.GetPreferredSize());
    dialog.resize(tabs.size());
    tabs.SetCurSel(1);
    dialog.show();
    // The pointer rests on the third tab while the second is selected, so one picture shows a
    // plain, a selected and a hovered tab. The tab's rectangle is read after the dialog is shown.
    QTest::mouseMove(tabs.TabBar(), tabs.TabBar()->tabRect(2).center());
    SaveShot(dialog, "widgets-tabs");
}

TEST(Render, CheckBoxesInEveryState)
{
    SKIP_WITHOUT_SHOT_FOLDER();
    QWidget sheet;
    auto* layout = new QGridLayout(&sheet);
    const std::pair<int, int> strips[] = {{kPageCheckBoxStrip, 30}, {kPauseStrip, 23}, {kDepthLinkStrip, 13}};
    for (int row = 0; row < 3; ++row) {
        for (int state = 0; state < kCheckPictureCount; ++state) {
            auto* box = new CCheckBox(strips[row].first, strips[row].second, &sheet);
            box->setText(row == 0 ? "Eingebettet" : row == 1 ? "Pause" : "Tiefe 1 und 2 verbinden");
            // The column number sets the state: even is checked, 2 and 3 are held down, from 4 on
            // disabled. Column 3 is thus unchecked and held, column 4 checked and disabled.
            box->setChecked(state % 2 == 0);
            box->setDown(state == 2 || state == 3);
            box->setEnabled(state < 4);
            if (row == 0)
                box->SetBackgroundColour(Qt::white);
            layout->addWidget(box, row, state);
        }
    }
    sheet.show();
    SaveShot(sheet, "widgets-check-boxes");
}

TEST(Render, BitmapButtons)
{
    SKIP_WITHOUT_SHOT_FOLDER();
    QWidget sheet;
    auto* layout = new QGridLayout(&sheet);
    auto* rewind = new ZYButton(kRewindBitmap, &sheet);
    auto* forward = new ZYButton(kFastForwardBitmap, &sheet);
    auto* hovered = new ZYButton(kFastForwardBitmap, &sheet);
    auto* pressed = new ZYButton(kRewindBitmap, &sheet);
    auto* text = new ZYButton(0, &sheet);
    text->setText("Zurücksetzen");
    // Gives the held look without a mouse press that would need a release.
    pressed->setDown(true);
    int column = 0;
    for (QWidget* button :
         {static_cast<QWidget*>(rewind), static_cast<QWidget*>(forward), static_cast<QWidget*>(hovered),
          static_cast<QWidget*>(pressed), static_cast<QWidget*>(text)})
        layout->addWidget(button, 0, column++);
    sheet.show();
    // Sent by hand, so the hover look does not depend on where the real pointer is. sendEvent
    // handles the event before it returns, hence the picture is taken afterwards.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(hovered, &enter);
    SaveShot(sheet, "widgets-buttons");
}
