// The program as a new user meets it: the window with the module library loaded as the program loads
// it, and a first project made with the mouse and the keyboard only, step by step as the README's
// first calculation tells it and in its words, from an empty project to a printed report; saved,
// closed and opened again, it gives the same peak load.
//
// With COOLLOAD_SCREENSHOT_DIR set, each step leaves a picture there ("walk-NN-step.png").

#include "ProgramDriver.h"
#include "Tutorial.h"
#include "WeatherFiles.h"

#include "../dialogs/DialogDriver.h"
#include "../window/WindowFixture.h"
#include "BuildingTreeModel.h"
#include "CDialog.h"
#include "CNavPageFramework.h"
#include "CProElex.h"
#include "CQnDocument.h"
#include "ChoiceDialog.h"
#include "ConstructionEditor.h"
#include "ControlIds.h"
#include "DialogParts.h"
#include "HostWindow.h"
#include "PageFrame.h"
#include "QnHost.h"
#include "RoomDialog.h"
#include "TestDialogs.h"
#include "setpoints/SetpointControls.h"
#include "shading/CShadowViewDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The climate dialog's controls (CClimateDlg) and its own design day's (CCustomDDDataDlg).
constexpr int kClimateDayTree = 1079;
constexpr int kClimateYearRadio = 1160;
constexpr int kClimateFirstExceedance = 1145;
constexpr int kClimateOwnDayRadio = 1156;
constexpr int kOwnDayMaxAir = 1153;
constexpr int kOwnDayMinAir = 1154;
constexpr int kOwnDayMaxDew = 1163;
constexpr int kOwnDayMinDew = 1164;
constexpr int kOwnDayHumidityColumn = 3;

/// The steps of the README's first calculation, in its order; each is one function below.
const QStringList kSteps = {"A project.", "Weather.",   "Humidity.",      "Constructions.",
                            "A room.",    "Its faces.", "People.",        "Air.",
                            "Set point.", "Calculate.", "Read the peak.", "Save and print."};

// The steps below use what Says and Mentions return as the README's own words: they click, type
// and compare with it. A caption or number therefore has one source, and a changed README shows up
// here.
const Tutorial::Step& Step(const QString& title)
{
    return Tutorial::OfReadme()[title];
}

/// A number as the grid and the edits show it: a decimal comma.
double Number(QString text)
{
    return text.replace(',', '.').toDouble();
}

/// The pages of a PDF file: the objects of type /Page.
int PdfPageCount(const std::filesystem::path& file)
{
    QFile pdf(QString::fromStdString(file.string()));
    // A file that can't be opened counts as no pages, which fails the caller's check for at least
    // one.
    if (!pdf.open(QIODevice::ReadOnly))
        return 0;
    // Latin-1 maps each byte to one character, so the binary streams in the file can't upset the
    // decoding.
    const QByteArray bytes = pdf.readAll();
    // The lookahead keeps the page tree's nodes out: "/Type /Page /Parent" counts, "/Type /Pages"
    // does not.
    return int(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page(?![s\\w])")));
}

// Holds the window and the data that the steps hand on to one another. The steps are methods
// rather than tests of their own because each works on the project as the step before left it.
class FirstProject : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() /
                 ("coolload-first-project-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::create_directories(folder / "data");
        weather = WalkWeatherFile();
        if (weather) {
            place = "Phoenix";
        } else { // a year of our own, where the real files are not at hand
            // ownWeather is a member so that the written files stay in place until the test is
            // over, not just until SetUp returns.
            weather = ownWeather.WritePair("Eigenes Jahr", WeatherFiles::Year());
            place = "Düsseldorf";
        }
        LoadBuiltModule(QnHost::Instance(), folder / "data");
        // A failed ASSERT in a called function leaves only that function, so SetUp has to ask
        // before it builds a window on a host without its module.
        ASSERT_FALSE(HasFatalFailure());
        window = std::make_unique<HostWindow>(QnHost::Instance());
        window->resize(1600, 1000);
        window->show();
        window->activateWindow();
        // Key presses and focus depend on the active window, and activation may arrive some events
        // after the request.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        // A test that stops halfway leaves a changed project; clearing the mark lets the window go
        // with nothing left to save. The window is null if SetUp ended before making it.
        if (window && window->GetDocument())
            window->GetDocument()->SetModified(false);
        // The window was built on the host, so it has to go before the host shuts down, and the
        // folder with the module's data goes last.
        window.reset();
        QnHost::Instance().Shutdown();
        std::filesystem::remove_all(folder);
    }

    // Needs an open document: valid from StartEmptyProject on.
    CQnDocument& Document() const { return *window->GetDocument(); }
    Raum& TheRoom() const
    {
        // front() needs at least one room, so this is for use after AddRoom or after the saved
        // project is open again. The cast holds because the list was asked for rooms only.
        return static_cast<Raum&>(*Document().GetElementsOfType(ElementType::Room).front());
    }

    /// The room's peak cooling load in W as its record gives it to the host's lists.
    double RecordedPeak() const
    {
        // The first record that knows the value id wins. A missing value is reported with
        // ADD_FAILURE, since the ASSERT macros can't be used in a function that returns a value.
        double peak = 0.0;
        for (const CProElex* record : TheRoom().GetRecords())
            if (record->GetValue(kPeakCoolingLoadValueId, peak))
                return peak;
        ADD_FAILURE() << "the room has no peak load";
        return peak;
    }

    /// A picture of the window after a step.
    void Took(const QString& step)
    {
        // Lets pending repaints and page changes happen first, so that the picture shows the
        // finished step.
        QApplication::processEvents();
        // The number is padded to two digits so that the pictures sort in the order of the steps:
        // the first is "01-new-project", and a tenth would start with "10", not sort before "2".
        const QString name = QString("%1-%2").arg(++m_step, 2, 10, QChar('0')).arg(step);
        SaveShot(*window, "walk-" + name);
        // On a desktop, the whole screen too: the tool windows beside the main window.
        const QString folder = ShotFolder();
        // The local folder is that of the pictures and hides the test's own folder of the same
        // name; it is empty when no pictures are wanted.
        if (!folder.isEmpty() && QGuiApplication::platformName() == "xcb") {
            EXPECT_TRUE(
                QGuiApplication::primaryScreen()->grabWindow(0).save(folder + "/screen-" + name + ".png"));
        }
    }
    // Pictures of single dialogs carry no number and leave the step count as it is.
    static void PictureOf(QWidget& widget, const QString& step) { SaveShot(widget, "walk-" + step); }

    /// Clicks the element's name in the tree.
    void ClickInTree(const CProElement& element)
    {
        const QModelIndex index = static_cast<BuildingTreeModel*>(window->Tree().model())->IndexOf(&element);
        // An item outside the visible part has a rectangle outside the viewport, and the click
        // would miss it.
        window->Tree().scrollTo(index);
        const QRect cell = window->Tree().visualRect(index);
        // The point lies three quarters across the cell: in one 200 pixels wide, about 150 from
        // its left edge.
        QTest::mouseClick(window->Tree().viewport(), Qt::LeftButton, {},
                          cell.center() + QPoint(cell.width() / 4, 0));
        QApplication::processEvents();
        // The page and its buttons follow the selection, so the steps after this rely on it.
        ASSERT_EQ(window->SelectedElement(), &element);
    }

    /// The selected element's new name, typed into the editor that F2 opens in the tree.
    void RenameSelected(const QString& name)
    {
        // The menu click before may have left the focus elsewhere, and F2 has to reach the tree.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // The new element's page comes with the next events; on a desktop it would take the focus
        // from the editor that F2 opens before.
        QTest::qWait(100);
        window->Tree().setFocus();
        QTest::keyClick(&window->Tree(), Qt::Key_F2);
        QLineEdit* editor = nullptr;
        // The editor is created while events run, so the wait keeps them going. Hidden line edits
        // among the tree's children are passed over, as they take no typing.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (auto* open : window->Tree().findChildren<QLineEdit*>())
                if (open->isVisible())
                    editor = open;
            return editor != nullptr;
        })) << "no editor opened for the name";
        editor->setFocus();
        // Selects the present name, so that the typing replaces it instead of adding to it; Return
        // then commits the new one.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        TypeKeys(name, editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

    // The order matters. StartEmptyProject makes the document; ChooseWeatherFile and
    // MakeOwnDesignDay are two ways through the same step; MakeConstruction sets the name that
    // GiveTheRoomExampleFaces picks; AddRoom makes the room whose page the later steps use;
    // CloseAndReopen reads the file that PrintAndSave wrote.
    void StartEmptyProject();
    void ChooseWeatherFile();
    void MakeOwnDesignDay();
    void SwitchOnTheHumidityBalance();
    void MakeConstruction();
    void AddRoom();
    void GiveTheRoomExampleFaces();
    void ChooseTheGlazing(QAbstractItemView& faces, int row);
    void ShadeTheWindow(QAbstractItemView& faces, int row);
    // Returns the grid with its new row, or null, with a failure recorded, when the dialog did not
    // appear.
    QAbstractItemView* OpenListWithANewRow(const Tutorial::Step& step, const QString& button,
                                           const char* dialogClass);
    void AddPeople();
    void LetAirIn();
    void SetCoolingSetpoint();
    void Calculate();
    QString PeakInResults();
    void PrintAndSave(const std::filesystem::path& pdf, const std::filesystem::path& project);
    void CloseAndReopen(const std::filesystem::path& project);

    // Filled in either branch of SetUp, so the steps use it without asking whether it is set.
    std::optional<std::filesystem::path> weather;
    TemporaryFolder ownWeather;
    QString place; // the weather file's site, as the climate button names it
    std::filesystem::path folder;
    std::unique_ptr<HostWindow> window;
    // Empty until MakeConstruction has run.
    QString construction; // the name of the tutorial's construction

private:
    int m_step = 0;
};

void FirstProject::StartEmptyProject()
{
    ClickMenuPath(*window, Step("A project.").Says({"Datei", "Neu"}));
    ASSERT_NE(window->GetDocument(), nullptr);
    EXPECT_TRUE(Document().GetElementsOfType(ElementType::Room).empty());
    // The storey is there from the start, so AddRoom can add a room without making one first.
    EXPECT_EQ(Document().GetElementsOfType(ElementType::Storey).size(), 1u);
    Took("new-project");
}

void FirstProject::ChooseWeatherFile()
{
    const Tutorial::Step& step = Step("Weather.");
    // The climate button belongs to the project's page, which shows once the project's element is
    // selected.
    ClickInTree(Document().GetProjectElement());
    // Queued before the click that opens the dialog, because a modal dialog holds that click until
    // it is closed. The handler runs within the click, so the step captured by reference is still
    // alive.
    OnNextModal<CDialog>([this, &step](CDialog& dialog) {
        ASSERT_STREQ(dialog.metaObject()->className(), "CClimateDlg");
        // The answer has to wait ready as well: the button on the next line opens the file dialog.
        AnswerFileDialog(*weather);
        ClickButton(dialog, step.Says("Klimadaten laden"));
        auto& days = Item<QTreeWidget>(dialog, kClimateDayTree);
        // The days appear only when the file has been read and evaluated, so the list is polled
        // rather than read at once.
        ASSERT_TRUE(QTest::qWaitFor([&days] { return days.topLevelItemCount() > 0; }));
        EXPECT_TRUE(Shows(dialog, step.Says("Ermittlungszeitraum Auslegungstag")));
        EXPECT_TRUE(Shows(dialog, step.Says("max. Überschreitungshäufigkeit")));
        EXPECT_TRUE(Item<QRadioButton>(dialog, kClimateYearRadio).isChecked());
        EXPECT_EQ(Item<QRadioButton>(dialog, kClimateYearRadio).text(), step.Says("Jahr"));
        EXPECT_TRUE(Item<QRadioButton>(dialog, kClimateFirstExceedance).isChecked());
        EXPECT_EQ(Item<QRadioButton>(dialog, kClimateFirstExceedance).text(), step.Says("0.4%"));
        // The day in the list, with the mouse.
        ASSERT_EQ(days.topLevelItem(0)->childCount(), 1);
        QTreeWidgetItem* day = days.topLevelItem(0)->child(0);
        // visualItemRect is in the viewport's coordinates, so the click has to go to the viewport
        // and not to the tree itself.
        QTest::mouseClick(days.viewport(), Qt::LeftButton, {}, days.visualItemRect(day).center());
        EXPECT_EQ(days.currentItem(), day);
        PictureOf(dialog, "climate-dialog");
        ClickButton(dialog, step.Says("OK"));
    });
    ClickPageButton(*window, step.Says("Orts-/Klimadaten"));
    // The caption holds more than the site, so only the part that names the chosen file's place is
    // looked for.
    EXPECT_TRUE(PageButtonCaption(*window, kClimateCommand).contains(place))
        << PageButtonCaption(*window, kClimateCommand).toStdString();
    Took("weather");
}

// Without a weather file: the own design day, with dew points that fit a summer day.
void FirstProject::MakeOwnDesignDay()
{
    const Tutorial::Step& step = Step("Weather.");
    ClickInTree(Document().GetProjectElement());
    OnNextModal<CDialog>([this, &step](CDialog& climate) {
        ASSERT_STREQ(climate.metaObject()->className(), "CClimateDlg");
        // A second modal dialog opens over the first. Its handler is queued from inside the first
        // one's, just before the click that needs it, and has finished by the time that click
        // returns.
        OnNextModal<CDialog>([this, &step](CDialog& day) {
            ASSERT_STREQ(day.metaObject()->className(), "CCustomDDDataDlg");
            // It opens on the Part's day: 35 °C and 25 °C, dew points of 0 °C, a desert's air.
            for (const auto& [id, label, value] :
                 {std::tuple{kOwnDayMaxAir, "maximale Lufttemperatur [°C]", 35.0},
                  {kOwnDayMinAir, "minimale Lufttemperatur [°C]", 25.0},
                  {kOwnDayMaxDew, "maximale Taupunkttemperatur [°C]", 0.0},
                  {kOwnDayMinDew, "minimale Taupunkttemperatur [°C]", 0.0}}) {
                SCOPED_TRACE(label);
                EXPECT_TRUE(Shows(day, step.Says(label)));
                EXPECT_TRUE(Item<QLineEdit>(day, id).isEnabled());
                EXPECT_DOUBLE_EQ(Number(Item<QLineEdit>(day, id).text()), value);
            }
            step.Mentions("35 °C");
            step.Mentions("25 °C");
            step.Mentions("dew points of 0 °C");
            QAbstractItemView& hours = GridOf(day);
            // Only the start is compared, because the heading may go on after the name.
            EXPECT_TRUE(hours.model()
                            ->headerData(kOwnDayHumidityColumn, Qt::Horizontal)
                            .toString()
                            .startsWith(step.Says("rel. Feuchte")));
            // The driest hour is the one to watch: relative humidity is lowest where the air is
            // warmest against its dew point. The search starts at 100 %, the most it can be.
            const auto driest = [&hours] {
                double lowest = 100.0;
                for (int row = 0; row < 24; ++row)
                    lowest = std::min(lowest, Number(CellText(hours, kOwnDayHumidityColumn, row)));
                return lowest;
            };
            // Air at 35 °C with a dew point of 0 °C holds about 6.1 of the 56 hPa it could, which
            // is 11 %. section cuts "11 %" down to "11", and half a percent is left for rounding.
            EXPECT_NEAR(driest(), step.Mentions("11 %").section(' ', 0, 0).toDouble(), 0.5);
            // The dew points of the README, typed; the relative humidities follow.
            const QStringList dewPoints = step.Mentions("e.g. 18 and 16").mid(5).split(" and ");
            for (const auto& [id, text] :
                 {std::pair{kOwnDayMaxDew, dewPoints[0]}, {kOwnDayMinDew, dewPoints[1]}}) {
                auto& edit = Item<QLineEdit>(day, id);
                edit.setFocus();
                QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
                TypeKeys(text, &edit);
                // Leaving the field with Tab ends the edit, and the grid's humidities are read
                // after that.
                QTest::keyClick(&edit, Qt::Key_Tab);
            }
            // A dew point of 18 °C in air of 35 °C gives about 37 %; the old 11 % would show that
            // the typed values did not reach the grid.
            EXPECT_GT(driest(), 35.0);
            PictureOf(day, "own-design-day");
            ClickButton(day, step.Says("OK"));
        });
        ClickButton(climate, step.Says("Auslegungstag erstellen"));
        // Closing the inner dialog with OK must have switched the climate dialog to the own day
        // and selected it, with no further click.
        auto& own = Item<QRadioButton>(climate, kClimateOwnDayRadio);
        EXPECT_EQ(own.text(), step.Says("eigenen Auslegungstag auswählen"));
        EXPECT_TRUE(own.isChecked());
        auto& days = Item<QTreeWidget>(climate, kClimateDayTree);
        ASSERT_EQ(days.topLevelItemCount(), 1);
        ASSERT_EQ(days.topLevelItem(0)->childCount(), 1);
        EXPECT_EQ(days.currentItem(), days.topLevelItem(0)->child(0));
        PictureOf(climate, "climate-own-day");
        ClickButton(climate, step.Says("OK"));
    });
    ClickPageButton(*window, step.Says("Orts-/Klimadaten"));
    Took("own-design-day");
}

void FirstProject::SwitchOnTheHumidityBalance()
{
    const Tutorial::Step& step = Step("Humidity.");
    step.Mentions("Still on the project's page");
    ClickPageButton(*window, step.Says("Berechnungsmethode"));
    // This dialog is not modal: the click returns while it is open, so it is fetched with a wait
    // instead of a queued handler.
    QWidget* settings = WaitForShown("CKonfigDlg");
    ASSERT_NE(settings, nullptr);
    QTabBar* tabs = nullptr;
    int humidity = -1;
    // The dialog may hold several tab bars, so each is searched for the caption, and bar and index
    // are kept together.
    for (auto* bar : settings->findChildren<QTabBar*>())
        for (int tab = 0; tab < bar->count(); ++tab)
            if (bar->tabText(tab) == step.Says("Feuchtebilanzoptionen"))
                std::tie(tabs, humidity) = std::pair(bar, tab);
    ASSERT_NE(tabs, nullptr) << "no tab of the humidity balance";
    // tabRect is relative to the bar that owns the tab, which is why that bar takes the click.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(humidity).center());
    QCheckBox* enabled = nullptr;
    for (auto* box : settings->findChildren<QCheckBox*>())
        if (box->isVisible() && box->text() == step.Says("Feuchtebilanz aktivieren"))
            enabled = box;
    ASSERT_NE(enabled, nullptr);
    EXPECT_FALSE(enabled->isChecked()) << "a new project calculates no latent load";
    // Aims at the check mark's square at the left end: in a box 20 pixels high, the point (10,
    // 10). The middle of a wide box could lie beyond its text, where a click does nothing.
    QTest::mouseClick(enabled, Qt::LeftButton, {}, QPoint(enabled->height() / 2, enabled->height() / 2));
    EXPECT_TRUE(enabled->isChecked());
    PictureOf(*settings, "humidity-balance");
    step.Mentions("a click on the page beside the dialog closes it");
    // A point near the page's corner; the click is meant for the page as such, to close the
    // dialog.
    QTest::mouseClick(window->Pages().GetPage(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(settings->isVisible());
    Took("humidity");
}

void FirstProject::MakeConstruction()
{
    const Tutorial::Step& step = Step("Constructions.");
    // Kept in the fixture, because the step with the faces looks for this name in the chooser.
    construction = step.Says("Außenwand");
    OnNextModal<ConstructionEditor>([this, &step](ConstructionEditor& editor) {
        EXPECT_EQ(editor.windowTitle(), step.Says("Schichtbauteile"));
        ClickButton(editor, step.Says("Neu"));
        EXPECT_TRUE(Shows(editor, step.Says("Name:")));
        Type(editor, ConstructionEditor::kNameEdit, construction);
        auto& layers = Item<QTableWidget>(editor, ConstructionEditor::kLayerTable);
        const QStringList concrete = {"Beton", "0,2", "2", "2400", "1000"};
        const QStringList insulation = {"EPS", "0,1", "0,04", "20", "1500"};
        // Rebuilds the README's wording from the cells to be typed, such as "Beton" in quotes
        // followed by 0,2 2 2400 1000, so that text and typing can't drift apart.
        step.Mentions("\"Beton\" " + concrete.mid(1).join(' '));
        step.Mentions("\"EPS\" " + insulation.mid(1).join(' '));
        TypeCells(layers, 0, 0, concrete);
        // A new construction offers one row, which the concrete fills; the second layer needs a
        // row of its own before it can be typed.
        ClickButton(editor, step.Says("Schicht einfügen"));
        TypeCells(layers, 1, 0, insulation);
        EXPECT_TRUE(Shows(editor, step.Says("U-Wert direkt:")));
        QApplication::processEvents();
        PictureOf(editor, "construction-editor");
        ClickButton(editor, step.Says("OK"));
    });
    ClickMenuPath(*window, step.Says({"Projekt", "Konstruktionen …"}));
    ASSERT_EQ(Document().Constructions().size(), 1u);
    EXPECT_EQ(Document().Constructions().front().name, construction.toStdString());
    Took("constructions");
}

void FirstProject::AddRoom()
{
    const Tutorial::Step& step = Step("A room.");
    ClickMenuPath(*window, step.Says({"Gebäude", "Neuer Raum"}));
    step.Mentions("F2 in the tree");
    // Renaming works on the selected element, so this relies on the new room being selected when
    // it is added.
    RenameSelected(step.Says("Büro"));
    ASSERT_EQ(Document().GetElementsOfType(ElementType::Room).size(), 1u);
    EXPECT_EQ(TheRoom().GetName(), "Büro");
    // chopped(2) removes " m", and the split needs a space after the optional comma. "5, 4 and
    // 2,75" therefore gives "5", "4" and "2,75", with the decimal comma left whole.
    const QStringList sizes =
        step.Mentions("5, 4 and 2,75 m").chopped(2).split(QRegularExpression(",? (and )?"));
    OnNextModal<RoomDialog>([&step, &sizes](RoomDialog& dialog) {
        for (const char* label : {"Länge:", "Breite:", "Lichte Raumhöhe:"})
            EXPECT_TRUE(Shows(dialog, step.Says(label))) << label;
        Type(dialog, RoomDialog::kLengthEdit, sizes.value(0));
        Type(dialog, RoomDialog::kWidthEdit, sizes.value(1));
        Type(dialog, RoomDialog::kHeightEdit, sizes.value(2));
        PictureOf(dialog, "room-dialog");
        Click(dialog, kOkButton);
    });
    ClickMenuPath(*window, step.Says({"Gebäude", "Eigenschaften …"}));
    // 5 m by 4 m; the height has no part in the floor area.
    EXPECT_EQ(TheRoom().GetFloorArea(), 20.0);
    Took("room");
}

void FirstProject::GiveTheRoomExampleFaces()
{
    const Tutorial::Step& step = Step("Its faces.");
    ClickPageButton(*window, step.Says("Hüllflächen"));
    QWidget* faces = WaitForShown("CFacesDlg");
    ASSERT_NE(faces, nullptr);
    ClickButton(*faces, step.Says("Beispielflächen generieren"));
    QAbstractItemView& grid = GridOf(*faces);
    // The outer wall with its window, three inner walls, ceiling and floor.
    ASSERT_EQ(TheRoom().GetComponents().size(), 7u);
    // From here on, window is the row of the window's face and hides the fixture's main window.
    const int window = 1;
    EXPECT_EQ(CellText(grid, 0, 0), "AW");
    EXPECT_EQ(CellText(grid, 0, window), "AF");

    // The construction for every face but the window, which has its U-value: F8 in its cell.
    const int uValue = ColumnOf(grid, step.Says("U"));
    // Rows of the grid and the room's components run in the same order, so one index serves both.
    // Row 1, the window, is left out.
    for (const int row : {0, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(row);
        OnNextModal<ChoiceDialog>([this](ChoiceDialog& chooser) {
            auto& list = Item<QTreeWidget>(chooser, ChoiceDialog::kChoiceList);
            list.setFocus();
            // The project has a single construction of its own, expected at the top of the list;
            // the text is checked before Return takes it.
            QTest::keyClick(&list, Qt::Key_Home);
            EXPECT_EQ(list.currentItem()->text(0), construction);
            QTest::keyClick(&list, Qt::Key_Return);
        });
        PressInCell(grid, uValue, row, Qt::Key_F8);
        // A face with a construction names it here in place of a number.
        EXPECT_EQ(TheRoom().GetComponents()[row]->GetUValueText(), construction.toStdString());
    }
    EXPECT_FALSE(CellText(grid, uValue, window).isEmpty());
    // The window's glass share, typed.
    TypeIntoCell(grid, ColumnOf(grid, step.Says("Glas")), window, step.Mentions("70 %").chopped(2));
    EXPECT_DOUBLE_EQ(TheRoom().GetComponents()[window]->GetGlassShare(), 0.7);
    ChooseTheGlazing(grid, window);
    ShadeTheWindow(grid, window);
    PictureOf(*faces, "faces");
    Took("faces");
}

// A glazing of the catalogue, whose g-value falls with the angle of incidence.
void FirstProject::ChooseTheGlazing(QAbstractItemView& faces, int row)
{
    const Tutorial::Step& step = Step("Its faces.");
    const int column = ColumnOf(faces, step.Says("g-Wert"));
    // The cell holds the bare number, so the README's words are added to it to compare both as one
    // text.
    EXPECT_EQ(CellText(faces, column, row) + " % at first", step.Mentions("100 % at first"));
    const QString glazing = step.Says("Zweifach-Wärmeschutzglas, ε=0.1 (21c)");
    OnNextModal<CDialog>([&step, &glazing](CDialog& dialog) {
        ASSERT_STREQ(dialog.metaObject()->className(), "KXSolarHeatGainCoeffDlg");
        EXPECT_EQ(dialog.windowTitle(), step.Says("Gesamtenergiedurchlassgrad"));
        // The catalogue opens over the g-value dialog, so its handler is queued inside this one,
        // ahead of the button that opens it.
        OnNextModal<CDialog>([&glazing](CDialog& catalogue) {
            ASSERT_STREQ(catalogue.metaObject()->className(), "CDataDlg");
            ChooseFromCatalogue(catalogue, glazing);
        });
        ClickButton(dialog, step.Says("Auswahl..."));
        PictureOf(dialog, "glazing");
        ClickButton(dialog, step.Says("OK"));
    });
    PressInCell(faces, column, row, Qt::Key_F8);
    // From 60 % at right angles to 22 % at 80°.
    const QStringList range = CellText(faces, column, row).split("...");
    ASSERT_EQ(range.size(), 2) << CellText(faces, column, row).toStdString();
    EXPECT_EQ(range[1].trimmed() + " % at 0°", step.Mentions("60 % at 0°"));
    EXPECT_EQ(range[0].trimmed() + " % at 80°", step.Mentions("22 % at 80°"));
}

void FirstProject::ShadeTheWindow(QAbstractItemView& faces, int row)
{
    const Tutorial::Step& step = Step("Its faces.");
    const QString blinds = step.Says("VK0 (Außenjalousien)");
    OnNextModal<CDialog>([&step, &blinds](CDialog& dialog) {
        ASSERT_STREQ(dialog.metaObject()->className(), "CShadowViewDlg");
        auto& list = Item<QComboBox>(dialog, kShadowConfigurationList);
        list.setFocus();
        // Home goes to the first entry and Down to the second, which must be the blinds whatever
        // was selected before.
        QTest::keyClick(&list, Qt::Key_Home);
        QTest::keyClick(&list, Qt::Key_Down);
        EXPECT_EQ(list.currentText(), blinds);
        PictureOf(dialog, "shading");
        ClickButton(dialog, step.Says("Schließen"));
    });
    PressInCell(faces, ColumnOf(faces, step.Says("EAC")), row, Qt::Key_F8);
    // The cell shows just the short name: section keeps what stands before the first space, "VK0".
    EXPECT_EQ(CellText(faces, ColumnOf(faces, "EAC"), row), blinds.section(' ', 0, 0));
}

/// Opens the list of the page's button that the step names, and adds a row there with F5.
QAbstractItemView* FirstProject::OpenListWithANewRow(const Tutorial::Step& step, const QString& button,
                                                     const char* dialogClass)
{
    ClickPageButton(*window, step.Says(button));
    QWidget* list = WaitForShown(dialogClass);
    // The function returns a value, so it can't use ASSERT; the callers check for null before they
    // touch the grid.
    if (!list) {
        ADD_FAILURE() << "no " << dialogClass;
        return nullptr;
    }
    QAbstractItemView& grid = GridOf(*list);
    step.Mentions("F5 adds a row");
    // The callers then fill row 0, which is where the new row has to be.
    PressInCell(grid, 0, 0, Qt::Key_F5);
    return &grid;
}

void FirstProject::AddPeople()
{
    const Tutorial::Step& step = Step("People.");
    QAbstractItemView* list = OpenListWithANewRow(step, "Personen", "CInnerLoadsDlg");
    ASSERT_NE(list, nullptr);
    QAbstractItemView& grid = *list;
    const int name = ColumnOf(grid, step.Says("Name"));
    const QString work = step.Says("Büroarbeit");
    // F8 in the name cell opens the catalogue, so the handler that picks the entry has to be
    // queued first.
    OnNextModal<CDialog>([&work](CDialog& catalogue) {
        ASSERT_STREQ(catalogue.metaObject()->className(), "CDataDlg");
        ChooseFromCatalogue(catalogue, work);
    });
    PressInCell(grid, name, 0, Qt::Key_F8);
    EXPECT_EQ(CellText(grid, name, 0), work);
    const int count = ColumnOf(grid, step.Says("Anzahl"));
    // mid(5) leaves the "2" of "type 2"; the cell formats it with one decimal, as "2,0".
    TypeIntoCell(grid, count, 0, step.Mentions("type 2").mid(5));
    EXPECT_EQ(CellText(grid, count, 0), "2,0");
    // Here window() is Qt's call for the top-level widget around the grid, the people dialog, and
    // not the fixture's main window.
    PictureOf(*grid.window(), "people");
    // Two people of 75 W sensible each.
    step.Mentions("75 W sensible, 79 g/h of vapour");
    // Two times 75 W makes the 150 W. The caption counts sensible heat only, and it writes a
    // decimal point where the grid has a comma.
    EXPECT_TRUE(PageButtonCaption(*window, kPeopleCommand).startsWith("Personen (2.0St, 150W)"))
        << PageButtonCaption(*window, kPeopleCommand).toStdString();
    Took("people");
}

void FirstProject::LetAirIn()
{
    const Tutorial::Step& step = Step("Air.");
    QAbstractItemView* list = OpenListWithANewRow(step, "Infiltration", "CInfiltrationDlg");
    ASSERT_NE(list, nullptr);
    QAbstractItemView& grid = *list;
    // The new row comes with this name already in it, so only the air change is left to type.
    EXPECT_EQ(CellText(grid, ColumnOf(grid, "Name"), 0), step.Says("Luftvolumenstrom"));
    const int change = ColumnOf(grid, step.Says("Luftwechsel"));
    TypeIntoCell(grid, change, 0, step.Mentions("e.g. 0,5").mid(5));
    EXPECT_DOUBLE_EQ(Number(CellText(grid, change, 0)), 0.5);
    PictureOf(*grid.window(), "air");
    Took("air");
}

void FirstProject::SetCoolingSetpoint()
{
    const Tutorial::Step& step = Step("Set point.");
    ClickPageButton(*window, step.Says("Solltemp."));
    QWidget* setpoints = WaitForShown("RQOperatingTempDlg");
    ASSERT_NE(setpoints, nullptr);
    // The editor is found by its class name among the dialog's children, which needs no header of
    // that class.
    QWidget* editor = nullptr;
    for (auto* child : setpoints->findChildren<QWidget*>())
        if (child->inherits("TempProfilWnd"))
            editor = child;
    ASSERT_NE(editor, nullptr);
    // A new room starts on its own set points, its cooling design temperature above.
    auto& sources = Item<QComboBox>(*editor, kSourceList);
    EXPECT_EQ(sources.currentText(), step.Says("Temperaturvorgabe (Raum)"));
    EXPECT_GE(sources.findText(step.Says("Temperaturvorgabe (Projekt)")), 0);
    auto& upper = Item<QLineEdit>(*editor, kUpperEdit);
    // Typing into a disabled field would be lost without a word, so the step ends here if the room
    // does not start on its own set points.
    ASSERT_TRUE(upper.isEnabled());
    // Goes through a number so that the field's decimals don't matter: "26,0" becomes "26".
    EXPECT_EQ(QString::number(Number(upper.text())) + " °C in the upper field",
              step.Mentions("26 °C in the upper field"));
    EXPECT_TRUE(Shows(*editor, step.Says("untere Temperaturgrenze aktivieren")));
    EXPECT_TRUE(Shows(*editor, step.Says("Temperaturgrenze erweitern")));
    // A click into the field, which brings its dialog to the front.
    QTest::mouseClick(&upper, Qt::LeftButton, {}, upper.rect().center());
    setpoints->activateWindow();
    upper.setFocus();
    // Focus may come some events after the request, and keys typed earlier would miss the field.
    EXPECT_TRUE(QTest::qWaitFor([&upper] { return upper.hasFocus(); }));
    QTest::keyClick(&upper, Qt::Key_A, Qt::ControlModifier);
    TypeKeys(step.Mentions("e.g. 25").mid(5), &upper);
    QTest::keyClick(&upper, Qt::Key_Return);
    PictureOf(*setpoints, "setpoints");
    Took("setpoint");
    // A click on the page beside the dialog closes it, as in the humidity step.
    QTest::mouseClick(window->Pages().GetPage(), Qt::LeftButton, {}, QPoint(10, 10));
    // The caption is rebuilt after the dialog has closed, so it is waited for. 25 typed for the
    // upper limit has to read as 25.0 for all 24 hours.
    EXPECT_TRUE(QTest::qWaitFor([this] {
        return PageButtonCaption(*window, kSetpointsCommand) == "Solltemp. 24h (25.0°C)";
    })) << PageButtonCaption(*window, kSetpointsCommand).toStdString();
}

void FirstProject::Calculate()
{
    ClickMenuPath(*window, Step("Calculate.").Says({"Projekt", "Berechnen"}));
    Took("calculated");
}

// Gives the largest hourly load as the text in the table, or an empty string, with a failure
// recorded, if the dialog or the table is missing. It is called before saving and again after
// reopening, so the two texts can be compared directly.
QString FirstProject::PeakInResults()
{
    const Tutorial::Step& step = Step("Read the peak.");
    EXPECT_EQ(window->Tree().model()->headerData(1, Qt::Horizontal).toString(), step.Says("Kühllast"));
    ClickPageButton(*window, step.Says("Ergebnis"));
    QWidget* results = WaitForShown("RQResultDlg");
    if (!results) {
        ADD_FAILURE() << "no results dialog";
        return {};
    }
    auto* tabs = results->findChild<QTabBar*>();
    if (!tabs) {
        ADD_FAILURE() << "the results dialog has no tabs";
        return {};
    }
    // Its tabs as the README names them, with the humidity balance on; a picture of each.
    QStringList shown;
    // Hidden tabs keep their index in the bar, so they are skipped rather than counted out, and
    // the picture's number is that index.
    for (int tab = 0; tab < tabs->count(); ++tab)
        if (tabs->isTabVisible(tab)) {
            shown << tabs->tabText(tab);
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            PictureOf(*results, "results-" + QString::number(tab));
        }
    QStringList named;
    for (const char* tab :
         {"Kühllast", "Temperaturen", "Tabelle", "Wandsimulation", "Feuchtebilanz", "h,x-Diagramm"})
        named << step.Says(tab);
    // Compares names and order at once. The tab "Feuchtebilanz" is among them because the humidity
    // balance was switched on earlier.
    EXPECT_EQ(shown, named);
    Took("results");
    QAbstractItemView* table = nullptr;
    for (int tab = 0; tab < tabs->count(); ++tab)
        if (tabs->tabText(tab) == step.Says("Tabelle"))
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    // Views on the other tabs exist as well but are hidden, so the visible one belongs to the tab
    // just clicked.
    for (auto* view : results->findChildren<QAbstractItemView*>())
        if (view->isVisible())
            table = view;
    if (!table) {
        ADD_FAILURE() << "no table of hourly results";
        return {};
    }
    // The largest hourly cooling load of the design day, as the table prints it.
    constexpr int kCoolingLoadColumn = 1;
    QString peak;
    // Starts far below any load, so that a table with only negative values would still yield its
    // largest.
    double largest = -1e300;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QString text = CellText(*table, kCoolingLoadColumn, row);
        bool number = false;
        // replace changes the string in place, so it works on a copy and the cell's own text stays
        // for peak. Cells that hold no number are skipped by the flag instead of counting as 0.
        const double value = QString(text).replace(',', '.').toDouble(&number);
        if (number && value > largest) {
            largest = value;
            peak = text;
        }
    }
    EXPECT_FALSE(peak.isEmpty()) << "the table shows no cooling load";
    return peak;
}

void FirstProject::PrintAndSave(const std::filesystem::path& pdf, const std::filesystem::path& project)
{
    const Tutorial::Step& step = Step("Save and print.");
    // The project has no file yet, so saving asks for one, and the answer must be ready before the
    // menu is clicked.
    AnswerFileDialog(project);
    ClickMenuPath(*window, step.Says({"Datei", "Speichern"}));
    ASSERT_TRUE(std::filesystem::exists(project));
    EXPECT_FALSE(Document().IsModified());
    AnswerFileDialog(pdf);
    ClickMenuPath(*window,
                  {step.Says("Drucken"), step.Says("Kühllastberechnung nach ASHRAE"),
                   step.Says("Kühllast raumweise detailliert mit Grafik"), step.Says("Als PDF speichern …")});
    // The report may be written after the menu click has returned, so the file is waited for.
    ASSERT_TRUE(QTest::qWaitFor([&pdf] { return std::filesystem::exists(pdf); }));
    EXPECT_GE(PdfPageCount(pdf), 1);
    Took("printed");
    // Beside the pictures, the report and the project, to be read again.
    if (const char* shots = std::getenv("COOLLOAD_SCREENSHOT_DIR"); shots && *shots)
        for (const auto& [file, name] : {std::pair{pdf, "walk-report.pdf"}, {project, "walk-project.clproj"}})
            std::filesystem::copy_file(file, std::filesystem::path(shots) / name,
                                       std::filesystem::copy_options::overwrite_existing);
}

void FirstProject::CloseAndReopen(const std::filesystem::path& project)
{
    // A new project first, so that whatever shows up afterwards can only come from the file.
    ClickMenuPath(*window, {"Datei", "Neu"});
    ASSERT_TRUE(Document().GetElementsOfType(ElementType::Room).empty());
    AnswerFileDialog(project);
    ClickMenuPath(*window, {"Datei", "Öffnen …"});
    ASSERT_EQ(window->GetFile(), project);
    ASSERT_EQ(Document().GetElementsOfType(ElementType::Room).size(), 1u);
    // The page shows the selected element, and the comparisons that follow are with the room's
    // page.
    ClickInTree(TheRoom());
    // Sent to the main window and not to a grid, where the same key adds a row in
    // OpenListWithANewRow.
    QTest::keyClick(window.get(), Qt::Key_F5);
    Took("reopened");
}

TEST_F(FirstProject, FollowsTheReadmeFromAnEmptyProjectToAPrintedReportAndBackWithTheSamePeakLoad)
{
    // A step added to the README, removed or moved stops the test here, before any of it is played
    // through.
    ASSERT_EQ(Tutorial::OfReadme().Titles(), kSteps);
    StartEmptyProject();
    ChooseWeatherFile();
    SwitchOnTheHumidityBalance();
    MakeConstruction();
    AddRoom();
    GiveTheRoomExampleFaces();
    AddPeople();
    LetAirIn();
    SetCoolingSetpoint();
    Calculate();
    // Taken with all inputs made and the room's page still showing, to be compared with the same
    // page once the file is open again.
    const QStringList inputs = PageButtonCaptions(*window);
    const QString summary = window->Pages().GetPage()->GetSummaryText();
    // With no picture folder the path would start at the root; the first condition fails then, and
    // open is not called.
    if (QFile text(ShotFolder() + "/walk-summary.txt");
        !ShotFolder().isEmpty() && text.open(QIODevice::WriteOnly))
        text.write(summary.toUtf8());
    // The summary's results, as the README names them: the dry and the latent load at their peaks.
    const Tutorial::Step& read = Step("Read the peak.");
    for (const QString& result :
         {read.Mentions("\"Kühllastergebnis ("), read.Mentions("\"Feuchte Kühllast (")}) {
        // mid(1) drops the quotation mark. The rest matches a line such as "Kühllastergebnis
        // (Juli, 16Uhr): 1250 W" and captures 1250; [^\n] keeps the search for the watts within
        // that line.
        const QRegularExpression line(QRegularExpression::escape(result.mid(1)) +
                                      "\\w+, \\d+Uhr\\)[^\\n]*?(\\d+) W");
        const auto match = line.match(summary);
        EXPECT_TRUE(match.hasMatch()) << result.toStdString() << " in " << summary.toStdString();
        EXPECT_GT(match.captured(1).toInt(), 0) << match.captured(0).toStdString();
    }
    const QString peak = PeakInResults();
    // A room held at 25 °C on a summer day gains more than its two people's 150 W.
    EXPECT_GT(peak.toDouble(), 150.0) << peak.toStdString();
    // The table prints whole watts and the record holds the exact load, so a peak of 1234.6 has to
    // appear as "1235".
    EXPECT_EQ(peak, QString::number(std::round(RecordedPeak()))) << RecordedPeak();
    PrintAndSave(folder / "Büro.pdf", folder / "Büro.clproj");

    CloseAndReopen(folder / "Büro.clproj");
    // Captions, summary and peak are compared as texts, so a value that lost digits on its way
    // through the file shows up as well.
    EXPECT_EQ(PageButtonCaptions(*window), inputs);
    EXPECT_EQ(window->Pages().GetPage()->GetSummaryText(), summary);
    EXPECT_EQ(PeakInResults(), peak);
    // Offscreen the shading dialog has no OpenGL for its 3-D view, and says so once.
    for (const auto& message : Dialogs().messages)
        if (!message.text.starts_with("Für die 3D-Ansicht steht kein OpenGL zur Verfügung."))
            ADD_FAILURE() << "a message box: " << message.text;
}

// The other way of the weather step: a design day of one's own, with dew points that fit.
TEST_F(FirstProject, MakesTheOwnDesignDayOfTheReadmeWithItsDewPoints)
{
    StartEmptyProject();
    MakeOwnDesignDay();
    // The own day has no site, so its caption is recognised by the start of the word for
    // user-defined.
    EXPECT_TRUE(PageButtonCaption(*window, kClimateCommand).contains("Benutzerdefi"))
        << PageButtonCaption(*window, kClimateCommand).toStdString();
}

} // namespace
