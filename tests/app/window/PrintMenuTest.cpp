// The print menu of the window: each report offers its preview, the printer and a PDF file; what
// was saved is named in the status bar, and a print that is cancelled says so.

#include "HostRegistry.h"
#include "PrintMenuBuilder.h"
#include "StandIns.h"
#include "WindowFixture.h"

#include "../../main/TestDialogs.h"

#include "CDataTree.h"
#include "PrintEngine.h"
#include "PrintMenuEntry.h"
#include "Translation.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <fstream>

namespace {

/// A report of two pages, its layout in the test's folder.
struct TwoPageReport
{
    // Static because the entry's callback is a plain function without access to the fixture. The
    // callback reads the path at each run, so a test that changes it here gets the new layout with
    // its next print.
    static inline std::filesystem::path layout;
    static inline CDataTree tree;
    static bool Callback(int mode, void*, CPrintEngine* engine)
    {
        // A call with mode 0 is agreed to without touching the engine; in any other mode the
        // layout and the data are handed over.
        if (mode == 0)
            return true;
        engine->SetMaskFilePath(layout);
        // The same tree serves each run, so it is emptied before the title goes in again. It is
        // static because the engine gets its address and may read it after the callback has
        // returned.
        tree.cleanUp();
        tree.AddValue("TITEL", "Probebericht");
        engine->SetDataPtr(&tree);
        return true;
    }
};

class PrintMenu : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        TwoPageReport::layout = folder / "Probe.prx";
        // The temporary stream is closed at the end of the statement, so the layout is complete on
        // disk before a report is made. The single page break gives the two pages that the tests
        // count: the title, then "Anhang".
        std::ofstream(TwoPageReport::layout)
            << "{{#footer}}Seite {{@page}} von "
               "{{@pages}}{{/footer}}<p>{{TITEL}}</p>{{pagebreak}}<p>Anhang</p>";
        entry.title = "Probebericht mit Seiten";
        entry.engine = engine.get();
        entry.callback = TwoPageReport::Callback;
        registry.RegisterPrintEntry(entry);
        FillPrintMenu(menu, registry, *window);
    }

    /// The action of the report's submenu.
    QAction* Action(const QString& text)
    {
        for (QAction* report : menu.actions())
            if (report->menu())
                for (QAction* action : report->menu()->actions())
                    if (action->text() == text)
                        return action;
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }

    /// "Als PDF speichern …", the file dialog answered with that file.
    void SavePdf(const std::filesystem::path& pdf)
    {
        // The answer has to be armed before the action is triggered, since trigger() comes back
        // only when the modal dialog has closed. The cast to a reference throws if a dialog of
        // another kind appears.
        WhenModal([pdf](QWidget& dialog) {
            auto& files = dynamic_cast<QFileDialog&>(dialog);
            files.selectFile(QString::fromStdString(pdf.string()));
            // The call goes through QDialog because accept() is protected in QFileDialog; being
            // virtual, it still runs the file dialog's own version.
            static_cast<QDialog&>(files).accept(); // QFileDialog::accept, as its button does
        });
        Action("Als PDF speichern …")->trigger();
    }

    CTranslationModule translation{"test"};
    // Owned here while the entry keeps only the bare pointer. Members go in reverse order, so
    // menu, registry and entry are gone before the engine.
    std::unique_ptr<CPrintEngine> engine = CPrintEngine::newInstance(translation);
    PrintMenuEntry entry;
    HostRegistry registry;
    QMenu menu;
};

TEST_F(PrintMenu, EachReportOffersPreviewPrinterAndPdf)
{
    ASSERT_EQ(menu.actions().size(), 1);
    QMenu* report = menu.actions().front()->menu();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(menu.actions().front()->text(), "Probebericht mit Seiten");
    QStringList texts;
    for (const QAction* action : report->actions())
        texts << action->text();
    EXPECT_EQ(texts, QStringList({"Druckvorschau …", "Drucken …", "Als PDF speichern …"}));
}

TEST_F(PrintMenu, ASavedPdfIsNamedInTheStatusBar)
{
    const std::filesystem::path pdf = folder / "Bericht.pdf";
    SavePdf(pdf);
    EXPECT_TRUE(std::filesystem::exists(pdf));
    const QString status = window->statusBar()->currentMessage();
    EXPECT_TRUE(status.contains(QString::fromStdString(pdf.string()))) << status.toStdString();
    EXPECT_TRUE(status.contains("(2 Seiten)")) << status.toStdString();

    // A layout without a page break makes one page, so the status must switch from "(2 Seiten)" to
    // the singular "(1 Seite)".
    TwoPageReport::layout = folder / "Eine.prx";
    std::ofstream(TwoPageReport::layout) << "<p>{{TITEL}}</p>";
    SavePdf(folder / "Eine.pdf");
    EXPECT_TRUE(window->statusBar()->currentMessage().endsWith("(1 Seite)"))
        << window->statusBar()->currentMessage().toStdString();
}

TEST_F(PrintMenu, ACancelledPrintSaysSoAndTheReportCanBeSavedAfterIt)
{
    WhenModal([](QWidget& dialog) { dynamic_cast<QPrintDialog&>(dialog).reject(); });
    Action("Drucken …")->trigger();
    EXPECT_TRUE(window->statusBar()->currentMessage().startsWith("Drucken abgebrochen"))
        << window->statusBar()->currentMessage().toStdString();
    // Cancelling is reported in the status bar alone; no message box may come with it.
    EXPECT_TRUE(Dialogs().messages.empty());

    const std::filesystem::path pdf = folder / "danach.pdf";
    SavePdf(pdf);
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST_F(PrintMenu, ThePreviewShowsThePagesOfThePdf)
{
    // Stays 0 if the preview widget is not found, so the check for 2 fails then too.
    int pages = 0;
    WhenModal([&](QWidget& dialog) {
        auto& preview = dynamic_cast<QPrintPreviewDialog&>(dialog);
        // Lets the preview handle its pending events before its pages are counted.
        QCoreApplication::processEvents();
        if (auto* widget = preview.findChild<QPrintPreviewWidget*>())
            pages = widget->pageCount();
        preview.reject();
    });
    Action("Druckvorschau …")->trigger();
    EXPECT_EQ(pages, 2);
}

TEST_F(PrintMenu, AReportThatCannotBeMadeSaysSo)
{
    // No file of this name is written, so the report has no layout. No dialog is armed either: the
    // preview must not open, and the message is found in the test's list.
    TwoPageReport::layout = folder / "fehlt.prx";
    Action("Druckvorschau …")->trigger();
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_NE(Dialogs().messages.front().text.find("nicht erstellt"), std::string::npos);
    Dialogs().messages.clear();
}

} // namespace
