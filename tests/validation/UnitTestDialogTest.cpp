/*
 * Clicks through the dialog that starts the solar and climate checks and reads the outcome in its
 * status bar and in the log files of the user's standards folder. Each test first makes a
 * ValidationProject, whose temporary data folder takes the logs, and then opens the dialog on its
 * building record. A button that opens a further modal dialog keeps Click from returning until
 * that dialog is closed, so WhenModal or PickFile has to queue the answer before the click.
 */
#include "ClimateFileCheck.h"
#include "KXSolarTestInputDlg.h"
#include "KXUnitTestDlg.h"
#include "SolarReferenceTest.h"
#include "SolarTests.h"

#include "DialogDriving.h"
#include "ValidationFixtures.h"
#include "WeatherFiles.h"

#include "climate/ClimateData.h"

#include "TestDialogs.h"

#include <QFileDialog>
#include <QStatusBar>

namespace {

// The tests declare this after the project, so the dialog is destroyed before the project's
// document and folder go.
struct OpenTests
{
    explicit OpenTests(const KXGebDaten& building) : dialog(building)
    {
        EXPECT_TRUE(dialog.Create());
        ShowActive(dialog);
    }
    KXUnitTestDlg dialog;
};

/// The width of a text in the status bar's font, with the pane's margins.
int TextWidth(const KXUnitTestDlg& dialog, const QString& text)
{
    return dialog.fontMetrics().horizontalAdvance(text);
}

/// Picks the file in the file dialog that the climate check opens, by typing its path.
void PickFile(const std::filesystem::path& file)
{
    // This only queues the answer, which runs when the chooser's event loop turns. By then
    // PickFile has returned, so the path is captured by value.
    WhenModal<QFileDialog>([file](QFileDialog& chooser) {
        // This is the object name of the name field in Qt's own file dialog; a native dialog of
        // the platform would have no such child.
        auto* name = chooser.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        // Set at once: typed, the path's completer would take the Enter.
        name->setText(QString::fromStdString(file.string()));
        QTest::keyClick(name, Qt::Key_Return);
    });
}

} // namespace

TEST(UnitTestDialog, TheSolarUnitTestPassesWithTheDefaultsAndSaysWhereItsLogIs)
{
    ValidationProject project;
    OpenTests open(project.Building());
    KXUnitTestDlg& dialog = open.dialog;
    EXPECT_EQ(dialog.windowTitle(), "Tests und Unittests Projekt- bzw. Gebäudeebene");
    EXPECT_EQ(dialog.StatusPaneWidth(), 200) << "the first pane before any test";
    // The click is delivered before Click returns, so the whole comparison has run and the status
    // can be read without waiting.
    Click(dialog.GetDlgItem(KXUnitTestDlg::kReferenceButton));
    EXPECT_EQ(dialog.StatusText(0), "Test erfolgreich!");
    const std::filesystem::path log = project.UserStandards() / kSolarReferenceLogName;
    EXPECT_EQ(dialog.StatusText(1).toStdString(), "siehe " + log.string());
    EXPECT_EQ(CountOf(ReadFile(log), "Alles OK!!"), 20);
    EXPECT_GE(dialog.StatusPaneWidth(), TextWidth(dialog, "Test erfolgreich!"));
    EXPECT_GE(dialog.StatusPaneWidth(), 50);
}

TEST(UnitTestDialog, TheSolarUnitTestFailsWithTheOlderModelAndTheStatusFitsTheWarning)
{
    ValidationProject project;
    project.Building().m_solarModel = int(SolarModel::Ashrae2005);
    OpenTests open(project.Building());
    KXUnitTestDlg& dialog = open.dialog;
    Click(dialog.GetDlgItem(KXUnitTestDlg::kReferenceButton));
    EXPECT_EQ(dialog.StatusText(0), "Test nicht erfolgreich! Log prüfen!");
    EXPECT_GE(dialog.StatusPaneWidth(), TextWidth(dialog, "Test nicht erfolgreich! Log prüfen!"));
    const std::string log = ReadFile(project.UserStandards() / kSolarReferenceLogName);
    EXPECT_GT(CountOf(log, "Zum Vergleich: die Referenzdaten:"), 0);
}

// The window's close box cancels the input: no log, and the status says which test it was.
TEST(UnitTestDialog, ClosingTheInputByItsCloseBoxWritesNoFile)
{
    ValidationProject project;
    OpenTests open(project.Building());
    KXUnitTestDlg& dialog = open.dialog;
    // Click blocks in the input's modal loop until this queued action closes it. The action fires
    // once, so the second button below needs its own.
    WhenModal<KXSolarTestInputDlg>([](KXSolarTestInputDlg& input) { input.close(); });
    Click(dialog.GetDlgItem(KXUnitTestDlg::kAllDirectionsButton));
    EXPECT_FALSE(std::filesystem::exists(project.UserStandards() / kSolarTestAllDirectionsLogName));
    EXPECT_EQ(dialog.StatusText(0), "Solare Testfunktion:");
    EXPECT_EQ(dialog.StatusText(1), "Alle Richtungen");

    WhenModal<KXSolarTestInputDlg>([](KXSolarTestInputDlg& input) { input.close(); });
    Click(dialog.GetDlgItem(KXUnitTestDlg::kDetailedButton));
    EXPECT_FALSE(std::filesystem::exists(project.UserStandards() / kSolarTestDetailedLogName));
    EXPECT_EQ(dialog.StatusText(1), "Detailliert");
}

// Closed with "Schließen", the tests leave the calculator's rows of each surface.
TEST(UnitTestDialog, TheSolarTestFunctionsLogEverySurface)
{
    ValidationProject project;
    OpenTests open(project.Building());
    KXUnitTestDlg& dialog = open.dialog;
    const auto close = [](KXSolarTestInputDlg& input) {
        Click(input.GetDlgItem(KXSolarTestInputDlg::kCloseButton));
    };

    WhenModal<KXSolarTestInputDlg>(close);
    Click(dialog.GetDlgItem(KXUnitTestDlg::kAllDirectionsButton));
    const std::string all = ReadFile(project.UserStandards() / kSolarTestAllDirectionsLogName);
    EXPECT_EQ(CountOf(all, "\nFläche:"), 50);
    EXPECT_EQ(CountOf(all, "\nsol. Einfallswinkel:"), 50);
    EXPECT_EQ(CountOf(all, "Latitude:     \t  50.5000"), 1) << "the dialog's default site";

    WhenModal<KXSolarTestInputDlg>(close);
    Click(dialog.GetDlgItem(KXUnitTestDlg::kDetailedButton));
    const std::string detailed = ReadFile(project.UserStandards() / kSolarTestDetailedLogName);
    EXPECT_EQ(CountOf(detailed, "\nFläche:"), 4);
    // There are four surfaces, so more than four of these rows means that at least one surface
    // logs several steps.
    EXPECT_GT(CountOf(detailed, "Einstrahlwinkel:"), 4) << "the rows of every step";
}

// A folder whose name looks like a format: every weather file is logged, the lone one and the one
// with an impossible hour with the loader's error and its place, the one with a missing value with
// what was mended, and the folder stands in the log as it is.
TEST(UnitTestDialog, TheClimateCheckLogsEveryWeatherFileOfAFolderNamedLikeAFormat)
{
    ValidationProject project;
    const std::filesystem::path folder = project.Root() / "100%s";
    std::filesystem::create_directories(folder);
    const WeatherFiles year = WeatherFiles::Year();
    const auto write = [&](const std::string& name, const WeatherFiles& files, bool withStat = true) {
        std::string epw, stat;
        for (const std::string& line : files.epw)
            epw += line + "\n";
        for (const std::string& line : files.stat)
            stat += line + "\n";
        project.Write("100%s/" + name + ".epw", epw);
        if (withStat)
            project.Write("100%s/" + name + ".stat", stat);
    };
    // The files are written in another order than the log lists them: there Einzeln%d comes first
    // and Teststadt last.
    write("Teststadt", year);
    write("Einzeln%d", year, false);
    WeatherFiles mended = year;
    // Field 7 of an EPW record, counted from 1, is the dry-bulb temperature, and 99.9 is the
    // format's mark for a missing one. The loader mends it and still accepts the file.
    WeatherFiles::SetField(mended.epw[mended.RecordIndex(7, 21, 15)], 7, "99.9");
    write("Lücke", mended);
    WeatherFiles refused = year;
    // Field 4 is the hour, which runs from 1 to 24, so 25 is the first value past the range.
    WeatherFiles::SetField(refused.epw[refused.RecordIndex(3, 1, 7)], 4, "25");
    write("Stunde25", refused);
    // The two files are also loaded directly, so that the expected log can take the loader's own
    // wording for the error and the repair.
    ClimateData lone;
    ASSERT_FALSE(lone.LoadClimateFiles(folder / "Einzeln%d.epw"));
    ClimateData gap;
    ASSERT_TRUE(gap.LoadClimateFiles(folder / "Lücke.epw"));
    ASSERT_EQ(gap.GetRepairs().size(), 1u);

    OpenTests open(project.Building());
    KXUnitTestDlg& dialog = open.dialog;
    // The choice only gives the folder: one picked .stat file has all four .epw files checked.
    PickFile(folder / "Teststadt.stat");
    Click(dialog.GetDlgItem(KXUnitTestDlg::kClimateCheckButton));
    EXPECT_EQ(dialog.StatusText(0), "4 Klimadateien geprüft.");
    EXPECT_EQ(dialog.StatusText(1), "Log in Klimadatentest V1.txt");

    const std::string rule(74, '/');
    const std::string expected =
        "\n" + rule + "\nPrüfung der epw- und zugehöriger stat-Dateien\n" + rule + "\nPfad:\n" +
        folder.string() + "/\nAnzahl zu prüfender Dateipaare: 4\n" + rule +
        "\n\nEinzeln%d.epw\t->\tFehler beim Laden. Fehlertext: " + lone.GetErrorText() +
        "\nLücke.epw\t->\tLaden erfolgreich!\n\tAusgebessert: " + gap.GetRepairs()[0] +
        "\nStunde25.epw\t->\tFehler beim Laden. Fehlertext: Die Stunde eines Stundenwerts liegt nicht "
        "zwischen 1 und 24. (Wetterdatei, Zeile " +
        std::to_string(year.RecordIndex(3, 1, 7) + 1) + ", Feld 4)" +
        "\nTeststadt.epw\t->\tLaden erfolgreich!";
    EXPECT_EQ(ReadFile(project.UserStandards() / kClimateLogName), expected);
    EXPECT_TRUE(Dialogs().messages.empty());
}

TEST(UnitTestDialog, TheClimateCheckStopsWhenTheChoiceIsCancelledOrTheFolderHoldsNoWeatherFile)
{
    ValidationProject project;
    OpenTests open(project.Building());
    KXUnitTestDlg& dialog = open.dialog;
    WhenModal<QFileDialog>([](QFileDialog& chooser) { chooser.reject(); });
    Click(dialog.GetDlgItem(KXUnitTestDlg::kClimateCheckButton));
    EXPECT_EQ(dialog.StatusText(0), "Auswahl abgebrochen...");

    // The folder gets a .stat file but no .epw file, so there is something to pick and nothing to
    // check.
    const std::filesystem::path stat = project.Write("leer/Teststadt.stat", "");
    PickFile(stat);
    Click(dialog.GetDlgItem(KXUnitTestDlg::kClimateCheckButton));
    EXPECT_EQ(dialog.StatusText(0), "Fehler beim Sammeln der Dateien...");
    // The count covers both clicks, so the cancelled choice before must not have shown a message
    // either.
    EXPECT_EQ(Dialogs().messages.size(), 1u) << "the file search's own message";
    EXPECT_FALSE(std::filesystem::exists(project.UserStandards() / kClimateLogName));
}

TEST(UnitTestDialog, ResizingKeepsCloseAtTheLowerRightAndTheLinkAtTheLowerLeft)
{
    ValidationProject project;
    OpenTests open(project.Building());
    KXUnitTestDlg& dialog = open.dialog;
    dialog.resize(dialog.width() + 120, dialog.height() + 80);
    QWidget* close = dialog.GetDlgItem(KXUnitTestDlg::kCloseButton);
    QWidget* link = dialog.GetDlgItem(KXUnitTestDlg::kFolderLink);
    const QWidget* bar = dialog.findChild<QStatusBar*>();
    ASSERT_NE(bar, nullptr);
    // QRect::right() is left + width - 1, so the + 1 gives the true edge: left 10 and width 80
    // make right() 89 and the edge 90. The margin is 7 pixels.
    EXPECT_EQ(close->geometry().right() + 1, dialog.width() - 7);
    // The lower margin is measured from the top of the status bar, not from the dialog's lower
    // edge.
    EXPECT_EQ(close->geometry().bottom() + 1, bar->geometry().top() - 7);
    EXPECT_EQ(link->geometry().left(), 7);
    EXPECT_EQ(link->geometry().bottom() + 1, bar->geometry().top() - 7);
    EXPECT_EQ(bar->geometry().bottom() + 1, dialog.height());
    EXPECT_EQ(link->toolTip().toStdString(), project.UserStandards().string());
}
