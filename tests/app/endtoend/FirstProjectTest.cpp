// The program as a new user meets it: the window with the module library loaded as the program loads
// it, and a first project made with the mouse and the keyboard only, from an empty project to a
// printed report; saved, closed and opened again, it gives the same peak load.
//
// With COOLLOAD_SCREENSHOT_DIR set, each step leaves a picture there ("walk-NN-step.png").

#include "ProgramDriver.h"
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
#include "faces/CFacesDlg.h"
#include "loads/InnerLoadColumns.h"
#include "setpoints/SetpointControls.h"
#include "shading/CShadowViewDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The climate dialog's controls (CClimateDlg).
constexpr int kClimateLoadButton = 5;
constexpr int kClimateDayTree = 1079;

const QString kConstruction = QStringLiteral("Außenwand Beton");

int Column(FacesColumn column)
{
    return int(column);
}

int Column(LoadColumn column)
{
    return int(column);
}

/// The pages of a PDF file: the objects of type /Page.
int PdfPageCount(const std::filesystem::path& file)
{
    QFile pdf(QString::fromStdString(file.string()));
    if (!pdf.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = pdf.readAll();
    return int(QString::fromLatin1(bytes).count(QRegularExpression("/Type\\s*/Page(?![s\\w])")));
}

class FirstProject : public testing::Test
{
protected:
    void SetUp() override
    {
        folder = std::filesystem::temp_directory_path() /
                 ("coolload-first-project-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::create_directories(folder / "data");
        weather = WalkWeatherFile();
        if (weather) {
            place = "Phoenix";
        } else { // a year of our own, where the real files are not at hand
            weather = ownWeather.WritePair("Eigenes Jahr", WeatherFiles::Year());
            place = "Düsseldorf";
        }
        LoadBuiltModule(QnHost::Instance(), folder / "data");
        ASSERT_FALSE(HasFatalFailure());
        window = std::make_unique<HostWindow>(QnHost::Instance());
        window->resize(1400, 900);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override
    {
        if (window && window->GetDocument())
            window->GetDocument()->SetModified(false);
        window.reset();
        QnHost::Instance().Shutdown();
        std::filesystem::remove_all(folder);
    }

    CQnDocument& Document() const { return *window->GetDocument(); }
    Raum& TheRoom() const
    {
        return static_cast<Raum&>(*Document().GetElementsOfType(ElementType::Room).front());
    }

    /// The room's peak cooling load in W as its record gives it to the host's lists.
    double RecordedPeak() const
    {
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
        QApplication::processEvents();
        SaveShot(*window, QString("walk-%1-%2").arg(++m_step, 2, 10, QChar('0')).arg(step));
    }
    void PictureOf(QWidget& widget, const QString& step) { SaveShot(widget, "walk-" + step); }

    /// Clicks the element's name in the tree.
    void ClickInTree(const CProElement& element)
    {
        const QModelIndex index = static_cast<BuildingTreeModel*>(window->Tree().model())->IndexOf(&element);
        window->Tree().scrollTo(index);
        const QRect cell = window->Tree().visualRect(index);
        QTest::mouseClick(window->Tree().viewport(), Qt::LeftButton, {},
                          cell.center() + QPoint(cell.width() / 4, 0));
        QApplication::processEvents();
        ASSERT_EQ(window->SelectedElement(), &element);
    }

    /// The selected element's new name, typed into the editor that F2 opens in the tree.
    void RenameSelected(const QString& name)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        window->Tree().setFocus();
        QTest::keyClick(&window->Tree(), Qt::Key_F2);
        QLineEdit* editor = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            for (auto* open : window->Tree().findChildren<QLineEdit*>())
                if (open->isVisible())
                    editor = open;
            return editor != nullptr;
        })) << "no editor opened for the name";
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        TypeKeys(name, editor);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents();
    }

    void StartEmptyProject();
    void ChooseWeatherFile();
    void MakeConstruction();
    void AddStoreyAndRoom();
    void GiveTheRoomExampleFaces();
    void ShadeTheWindow(QAbstractItemView& faces);
    void AddPeople();
    void SetCoolingSetpoint();
    QString PeakInResults();
    void PrintReport(const std::filesystem::path& pdf);
    void SaveCloseAndReopen(const std::filesystem::path& project);

    std::optional<std::filesystem::path> weather;
    TemporaryFolder ownWeather;
    QString place; // the weather file's site, as the climate button names it
    std::filesystem::path folder;
    std::unique_ptr<HostWindow> window;

private:
    int m_step = 0;
};

void FirstProject::StartEmptyProject()
{
    ClickMenuPath(*window, {"Datei", "Neu"});
    ASSERT_NE(window->GetDocument(), nullptr);
    EXPECT_TRUE(Document().GetElementsOfType(ElementType::Room).empty());
    Took("new-project");
}

void FirstProject::ChooseWeatherFile()
{
    ClickInTree(Document().GetProjectElement());
    OnNextModal<CDialog>([this](CDialog& dialog) {
        ASSERT_STREQ(dialog.metaObject()->className(), "CClimateDlg");
        AnswerFileDialog(*weather);
        Click(dialog, kClimateLoadButton);
        auto& days = Item<QTreeWidget>(dialog, kClimateDayTree);
        ASSERT_TRUE(QTest::qWaitFor([&days] { return days.topLevelItemCount() > 0; }));
        PictureOf(dialog, "climate-dialog");
        Click(dialog, kOkButton);
    });
    ClickPageButton(*window, kClimateCommand);
    EXPECT_TRUE(PageButtonCaption(*window, kClimateCommand).contains(place))
        << PageButtonCaption(*window, kClimateCommand).toStdString();
    Took("weather");
}

void FirstProject::MakeConstruction()
{
    OnNextModal<ConstructionEditor>([this](ConstructionEditor& editor) {
        Click(editor, ConstructionEditor::kNewButton);
        Type(editor, ConstructionEditor::kNameEdit, kConstruction);
        auto& layers = Item<QTableWidget>(editor, ConstructionEditor::kLayerTable);
        TypeCells(layers, 0, 0, {"Beton", "0,2", "2", "2400", "1000"});
        Click(editor, ConstructionEditor::kInsertLayerButton);
        TypeCells(layers, 1, 0, {"EPS", "0,1", "0,04", "20", "1500"});
        PictureOf(editor, "construction-editor");
        Click(editor, kOkButton);
    });
    ClickMenuPath(*window, {"Projekt", "Konstruktionen …"});
    ASSERT_EQ(Document().Constructions().size(), 1u);
    EXPECT_EQ(Document().Constructions().front().name, kConstruction.toStdString());
}

void FirstProject::AddStoreyAndRoom()
{
    ClickInTree(Document().GetProjectElement());
    ClickMenuPath(*window, {"Gebäude", "Neues Geschoss"});
    RenameSelected("Erdgeschoss");
    ClickMenuPath(*window, {"Gebäude", "Neuer Raum"});
    RenameSelected("Büro");
    ASSERT_EQ(Document().GetElementsOfType(ElementType::Room).size(), 1u);
    EXPECT_EQ(TheRoom().GetName(), "Büro");
    EXPECT_EQ(TheRoom().GetParent()->GetParent()->GetName(), "Erdgeschoss");
    OnNextModal<RoomDialog>([](RoomDialog& dialog) {
        Type(dialog, RoomDialog::kLengthEdit, "5");
        Type(dialog, RoomDialog::kWidthEdit, "4");
        Type(dialog, RoomDialog::kHeightEdit, "3");
        Click(dialog, kOkButton);
    });
    ClickMenuPath(*window, {"Gebäude", "Eigenschaften …"});
    EXPECT_EQ(TheRoom().GetFloorArea(), 20.0);
    Took("room");
}

void FirstProject::GiveTheRoomExampleFaces()
{
    ClickPageButton(*window, kFacesCommand);
    QWidget* faces = WaitForShown("CFacesDlg");
    ASSERT_NE(faces, nullptr);
    Click(*faces, CFacesDlg::kExampleFacesButton);
    QAbstractItemView& grid = GridOf(*faces);
    // The outer wall with its window, three inner walls, ceiling and floor.
    ASSERT_EQ(TheRoom().GetComponents().size(), 7u);
    EXPECT_EQ(CellText(grid, Column(FacesColumn::Designation), 0), "AW");
    EXPECT_EQ(CellText(grid, Column(FacesColumn::Designation), 1), "AF");

    // The construction for every opaque face (the window has its U-value): F8 in its U-value cell.
    for (const int row : {0, 2, 3, 4, 5, 6}) {
        SCOPED_TRACE(row);
        OnNextModal<ChoiceDialog>([](ChoiceDialog& chooser) {
            auto& list = Item<QTreeWidget>(chooser, ChoiceDialog::kChoiceList);
            list.setFocus();
            QTest::keyClick(&list, Qt::Key_Home);
            EXPECT_EQ(list.currentItem()->text(0), kConstruction);
            QTest::keyClick(&list, Qt::Key_Return);
        });
        PressInCell(grid, Column(FacesColumn::UValue), row, Qt::Key_F8);
        EXPECT_EQ(TheRoom().GetComponents()[row]->GetUValueText(), kConstruction.toStdString());
    }
    // The window's glass share, typed: 70 %.
    TypeIntoCell(grid, Column(FacesColumn::GlassShare), 1, "70");
    EXPECT_DOUBLE_EQ(TheRoom().GetComponents()[1]->GetGlassShare(), 0.7);
    ShadeTheWindow(grid);
    PictureOf(*faces, "faces");
    Took("faces");
}

void FirstProject::ShadeTheWindow(QAbstractItemView& faces)
{
    OnNextModal<CDialog>([this](CDialog& dialog) {
        ASSERT_STREQ(dialog.metaObject()->className(), "CShadowViewDlg");
        auto& list = Item<QComboBox>(dialog, kShadowConfigurationList);
        list.setFocus();
        QTest::keyClick(&list, Qt::Key_Home);
        QTest::keyClick(&list, Qt::Key_Down);
        EXPECT_EQ(list.currentText(), "VK0 (Außenjalousien)");
        PictureOf(dialog, "shading");
        Click(dialog, kShadowCloseButton);
    });
    PressInCell(faces, Column(FacesColumn::ExternalShading), 1, Qt::Key_F8);
    EXPECT_EQ(CellText(faces, Column(FacesColumn::ExternalShading), 1), "VK0");
}

void FirstProject::AddPeople()
{
    ClickPageButton(*window, kPeopleCommand);
    QWidget* loads = WaitForShown("CInnerLoadsDlg");
    ASSERT_NE(loads, nullptr);
    QAbstractItemView& grid = GridOf(*loads);
    PressInCell(grid, 0, 0, Qt::Key_F5);
    TypeIntoCell(grid, Column(LoadColumn::Count), 0, "2");
    TypeIntoCell(grid, Column(LoadColumn::LoadPerUnit), 0, "80");
    TypeIntoCell(grid, Column(LoadColumn::Name), 0, "Büroarbeit");
    EXPECT_EQ(CellText(grid, Column(LoadColumn::Count), 0), "2,0");
    EXPECT_EQ(CellText(grid, Column(LoadColumn::Name), 0), "Büroarbeit");
    PictureOf(*loads, "people");
    EXPECT_TRUE(PageButtonCaption(*window, kPeopleCommand).startsWith("Personen (2.0St, 160W)"))
        << PageButtonCaption(*window, kPeopleCommand).toStdString();
    Took("people");
}

void FirstProject::SetCoolingSetpoint()
{
    ClickPageButton(*window, kSetpointsCommand);
    QWidget* setpoints = WaitForShown("RQOperatingTempDlg");
    ASSERT_NE(setpoints, nullptr);
    QWidget* editor = nullptr;
    for (auto* child : setpoints->findChildren<QWidget*>())
        if (child->inherits("TempProfilWnd"))
            editor = child;
    ASSERT_NE(editor, nullptr);
    // The room's own set points in place of the project's, then 25 °C above.
    auto& sources = Item<QComboBox>(*editor, kSourceList);
    sources.setFocus();
    QTest::keyClick(&sources, Qt::Key_End);
    ASSERT_EQ(sources.currentText(), "Temperaturvorgabe (Raum)");
    auto& upper = Item<QLineEdit>(*editor, kUpperEdit);
    ASSERT_TRUE(upper.isEnabled());
    upper.setFocus();
    QTest::keyClick(&upper, Qt::Key_A, Qt::ControlModifier);
    TypeKeys("25", &upper);
    QTest::keyClick(&upper, Qt::Key_Tab);
    PictureOf(*setpoints, "setpoints");
    EXPECT_EQ(PageButtonCaption(*window, kSetpointsCommand), "Solltemp. 24h (25.0°C)");
    Took("setpoint");
}

QString FirstProject::PeakInResults()
{
    ClickPageButton(*window, kResultsCommand);
    QWidget* results = WaitForShown("RQResultDlg");
    if (!results) {
        ADD_FAILURE() << "no results dialog";
        return {};
    }
    PictureOf(*results, "results-loads");
    auto* tabs = results->findChild<QTabBar*>();
    for (int tab = 0; tabs && tab < tabs->count(); ++tab)
        if (tabs->tabText(tab) == "Tabelle")
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    QAbstractItemView* table = nullptr;
    for (auto* view : results->findChildren<QAbstractItemView*>())
        if (view->isVisible())
            table = view;
    if (!table) {
        ADD_FAILURE() << "no table of hourly results";
        return {};
    }
    PictureOf(*results, "results-table");
    // The largest hourly cooling load of the design day, as the table prints it.
    constexpr int kCoolingLoadColumn = 1;
    QString peak;
    double largest = -1e300;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        const QString text = CellText(*table, kCoolingLoadColumn, row);
        bool number = false;
        const double value = QString(text).replace(',', '.').toDouble(&number);
        if (number && value > largest) {
            largest = value;
            peak = text;
        }
    }
    EXPECT_FALSE(peak.isEmpty()) << "the table shows no cooling load";
    return peak;
}

void FirstProject::PrintReport(const std::filesystem::path& pdf)
{
    AnswerFileDialog(pdf);
    ClickMenuPath(*window, {"Drucken", "Kühllastberechnung nach ASHRAE", "Projektergebnisse"});
    ASSERT_TRUE(QTest::qWaitFor([&pdf] { return std::filesystem::exists(pdf); }));
    EXPECT_GE(PdfPageCount(pdf), 1);
    // The status bar says where the report went.
    EXPECT_EQ(window->statusBar()->currentMessage(),
              "Bericht gespeichert: " + QString::fromStdString(pdf.string()));
}

void FirstProject::SaveCloseAndReopen(const std::filesystem::path& project)
{
    AnswerFileDialog(project);
    ClickMenuPath(*window, {"Datei", "Speichern"});
    ASSERT_TRUE(std::filesystem::exists(project));
    EXPECT_FALSE(Document().IsModified());
    ClickMenuPath(*window, {"Datei", "Neu"});
    ASSERT_TRUE(Document().GetElementsOfType(ElementType::Room).empty());
    AnswerFileDialog(project);
    ClickMenuPath(*window, {"Datei", "Öffnen …"});
    ASSERT_EQ(window->GetFile(), project);
    ASSERT_EQ(Document().GetElementsOfType(ElementType::Room).size(), 1u);
    ClickInTree(TheRoom());
    QTest::keyClick(window.get(), Qt::Key_F5);
    Took("reopened");
}

TEST_F(FirstProject, FromAnEmptyProjectToAPrintedReportAndBackWithTheSamePeakLoad)
{
    StartEmptyProject();
    ChooseWeatherFile();
    MakeConstruction();
    AddStoreyAndRoom();
    GiveTheRoomExampleFaces();
    AddPeople();
    SetCoolingSetpoint();
    const QStringList inputs = PageButtonCaptions(*window);
    const QString summary = window->Pages().GetPage()->GetSummaryText();
    const QString peak = PeakInResults();
    // A room held at 25 °C on a summer day gains more than its two people's 160 W.
    EXPECT_GT(peak.toDouble(), 160.0) << peak.toStdString();
    EXPECT_EQ(peak, QString::number(std::round(RecordedPeak()))) << RecordedPeak();
    PrintReport(folder / "Projektergebnisse.pdf");

    SaveCloseAndReopen(folder / "Büro.clproj");
    EXPECT_EQ(PageButtonCaptions(*window), inputs);
    EXPECT_EQ(window->Pages().GetPage()->GetSummaryText(), summary);
    EXPECT_EQ(PeakInResults(), peak);
    // Offscreen the shading dialog has no OpenGL for its 3-D view, and says so once.
    for (const auto& message : Dialogs().messages)
        if (!message.text.starts_with("Für die 3D-Ansicht steht kein OpenGL zur Verfügung."))
            ADD_FAILURE() << "a message box: " << message.text;
}

} // namespace
