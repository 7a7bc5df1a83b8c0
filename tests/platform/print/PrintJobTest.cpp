/*
 * Prints small layouts filled from data trees and checks the result as a PDF or as an image of a
 * page. A layout text is parsed, joined with one or more trees into a PrintJob, and the job is
 * then counted, written, printed or rendered. Text is checked by running pdftotext on the written
 * PDF, and the tests that need this skip themselves where the tool is not installed. Pictures are
 * checked by the colour of single pixels. The trees belong to the tests and are passed to the job
 * as plain pointers, so they are kept until the job is done.
 */
#include "PrintJob.h"
#include "CDataTree.h"
#include "PrintEngine.h"
#include "Translation.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>

namespace {

using print::PrintJob;
using print::PrintLayout;

/// A table of 24 hourly rows per room, repeating its heading on every page.
constexpr const char* kHourlyLayout = R"({{page size=A4 top=20 bottom=20}}
{{#header}}<p>{{PROJEKT}}</p>{{/header}}
{{#footer}}<p align="right">Seite {{@page}} von {{@pages}}</p>{{/footer}}
<h2>Raum {{RAUM}}</h2>
<table border="1" cellpadding="2">
<thead><tr><th>Stunde</th><th>Kühllast [W]</th></tr></thead>
{{#each}}<tr><td>{{STUNDE}}</td><td align="right">{{LAST}}</td></tr>{{/each}}
</table>
{{pagebreak}}
<p>Anhang</p>
)";

// Builds the data for kHourlyLayout: project and room at the top, and one child per row for its
// {{#each}}. Row 3 has the hour 3 and the load 300.
std::unique_ptr<CDataTree> Room(const std::string& name, int rows)
{
    auto tree = std::make_unique<CDataTree>();
    tree->AddValue("PROJEKT", "Verwaltung Nord");
    tree->AddValue("RAUM", name);
    for (int hour = 1; hour <= rows; ++hour) {
        CDataTree& row = tree->AddChild();
        row.AddValue("STUNDE", hour);
        row.AddValue("LAST", 100.0 * hour, "%.0f");
    }
    return tree;
}

// The layout is a constant that must parse; if it did not, std::get would throw and the test would
// fail here.
PrintJob Job(const std::vector<const CDataTree*>& trees)
{
    auto parsed = PrintLayout::Parse(kHourlyLayout, "hourly.prx");
    return PrintJob(std::move(std::get<PrintLayout>(parsed)), trees);
}

/// The text of one page of a PDF (from 1), as pdftotext reads it.
std::string PdfPageText(const std::string& pdf, int page)
{
    // The same number as first and last page picks out one page, and the final "-" sends the text
    // to the pipe. The path stands in single quotes, so it may hold spaces but no single quote.
    const std::string command =
        "pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf + "' -";
    std::string text;
    // If the command cannot be started the text stays empty, and a search in it finds nothing.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        // fread gives 0 at the end of the output, which ends the loop.
        while (const std::size_t read = fread(buffer, 1, sizeof buffer, pipe))
            text.append(buffer, read);
        pclose(pipe);
    }
    return text;
}

// Counts places that do not overlap, as the search goes on behind each one found. The part must
// not be empty, or the search would stay where it is.
std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

TEST(PrintJob, EachTreeStartsAPageAndThePagesAreNumberedThroughTheWholeJob)
{
    // Asks for the version just to learn whether the tool can be run.
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const auto first = Room("1.01", 5);
    const auto second = Room("1.02", 5);
    const PrintJob job = Job({first.get(), second.get()});
    ASSERT_EQ(job.PageCount(), 4); // each room: its table, then the appendix after the break
    QTemporaryDir folder;
    const std::string pdf = folder.filePath("rooms.pdf").toStdString();
    std::string error;
    ASSERT_TRUE(job.WritePdf(pdf, error)) << error;
    // "von 4" on all pages shows that the total is that of the job, not of the two pages each tree
    // fills.
    for (int page = 1; page <= 4; ++page)
        EXPECT_NE(PdfPageText(pdf, page).find("Seite " + std::to_string(page) + " von 4"), std::string::npos)
            << PdfPageText(pdf, page);
    EXPECT_NE(PdfPageText(pdf, 3).find("Raum 1.02"), std::string::npos); // the second room's first page
}

TEST(PrintJob, ALongTableRepeatsItsHeadingAndThePagesAreNumbered)
{
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // 120 rows need more than one page, so page 2 begins inside the table.
    const auto room = Room("2.14 Großraumbüro", 120);
    const PrintJob job = Job({room.get()});
    ASSERT_GE(job.PageCount(), 4); // two pages of rows, at least, and the appendix
    QTemporaryDir folder;
    const std::string pdf = folder.filePath("hourly.pdf").toStdString();
    std::string error;
    ASSERT_TRUE(job.WritePdf(pdf, error)) << error;

    const std::string second = PdfPageText(pdf, 2);
    // Page 2 has no start of a table, so the column titles found there come from the repeated
    // heading; the project's name comes from the page header.
    EXPECT_NE(second.find("Stunde"), std::string::npos) << second;
    EXPECT_NE(second.find("Kühllast [W]"), std::string::npos);
    EXPECT_NE(second.find("Verwaltung Nord"), std::string::npos);
    EXPECT_NE(second.find("Seite 2 von " + std::to_string(job.PageCount())), std::string::npos);
    EXPECT_NE(PdfPageText(pdf, job.PageCount()).find("Anhang"), std::string::npos);
}

TEST(PrintJob, APrinterThatCannotPrintSaysWhyAndTheJobPrintsAfterwards)
{
    const auto room = Room("1.01", 5);
    const PrintJob job = Job({room.get()});
    QTemporaryDir folder;
    // The folder "fehlt" is not created, so the printer cannot open its output file.
    const QString lost = folder.filePath("fehlt/rooms.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(lost);
    std::string error;
    EXPECT_FALSE(job.PrintOn(printer, error));
    EXPECT_NE(error.find(lost.toStdString()), std::string::npos) << error; // names where it went

    // The same job and the same printer are used again, which shows that the failure left neither
    // of them unusable.
    printer.setOutputFileName(folder.filePath("rooms.pdf"));
    EXPECT_TRUE(job.PrintOn(printer, error)) << error;
    EXPECT_TRUE(QFile::exists(folder.filePath("rooms.pdf")));
}

TEST(PrintJob, APageRendersAtTheAskedResolution)
{
    const auto room = Room("1.01", 3);
    const PrintJob job = Job({room.get()});
    const QImage page = job.RenderPage(0, 96);
    // 210 mm / 25.4 * 96 = 793.7 and 297 mm / 25.4 * 96 = 1122.5, both rounded to the nearest
    // pixel.
    EXPECT_EQ(page.size(), QSize(794, 1123)); // A4 at 96 dpi
    bool inked = false;
    // Looks at a quarter of the pixels, which is enough to meet the strokes of the text, and stops
    // at the first that is not white.
    for (int y = 0; y < page.height() && !inked; y += 2)
        for (int x = 0; x < page.width() && !inked; x += 2)
            inked = page.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_TRUE(inked);
}

TEST(PrintJob, APictureOfEachSectionPrintsAtItsPlaceAndSize)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A different colour for each section, so that a picture printed in the wrong section is
    // noticed.
    const struct
    {
        const char* name;
        QColor colour;
    } pictures[] = {{"red.bmp", Qt::red}, {"blue.bmp", Qt::blue}};
    std::vector<std::unique_ptr<CDataTree>> trees;
    for (const auto& picture : pictures) {
        // 30 by 20 pixels, unlike the size the layout asks for, so the picture has to be scaled.
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(picture.colour);
        const QString path = folder.filePath(picture.name);
        ASSERT_TRUE(image.save(path, "BMP"));
        trees.push_back(std::make_unique<CDataTree>());
        trees.back()->AddValue("BILD", path.toStdString());
    }
    // 144 by 72 pixels of 1/96 inch from the top left of the body: 1.5 by 0.75 inches.
    auto parsed = PrintLayout::Parse(
        "{{page size=A4 top=20 left=20}}<img src=\"{{BILD}}\" width=\"144\" height=\"72\">", "picture.prx");
    const PrintJob job(std::move(std::get<PrintLayout>(parsed)), {trees[0].get(), trees[1].get()});
    ASSERT_EQ(job.PageCount(), 2);
    const double body = 20.0 / 25.4 * 100; // the margin in pixels at 100 dpi
    for (int page = 0; page < 2; ++page) {
        const QImage image = job.RenderPage(page, 100);
        // At 100 dpi the picture covers 150 by 75 pixels from the margin at 78.7. The point 145,
        // 70 lies just inside its lower right corner; 155 is just beyond the right edge and 80
        // just below the lower one. Drawn as 144 pixels without regard to the resolution, it would
        // miss the first point.
        EXPECT_EQ(image.pixelColor(int(body + 145), int(body + 70)), pictures[page].colour) << page;
        EXPECT_EQ(image.pixelColor(int(body + 155), int(body + 70)), QColor(Qt::white)) << page;
        EXPECT_EQ(image.pixelColor(int(body + 145), int(body + 80)), QColor(Qt::white)) << page;
    }
}

TEST(PrintJob, AMissingOrDamagedLayoutIsAnError)
{
    QTemporaryDir folder;
    const CTranslationModule translation("test");
    auto engine = CPrintEngine::newInstance(translation);
    const auto room = Room("1.01", 1);

    // This file is not created. Setting the path succeeds, and the error comes when the job is
    // made from the engine.
    engine->SetMaskFilePath(folder.filePath("fehlt.prx").toStdString());
    engine->SetDataPtr(room.get());
    auto missing = PrintJob::FromEngine(*engine);
    ASSERT_TRUE(std::holds_alternative<print::LayoutError>(missing));
    EXPECT_NE(std::get<print::LayoutError>(missing).ToText().find("cannot be read"), std::string::npos);

    const std::string damaged = folder.filePath("kaputt.prx").toStdString();
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // it is read.
    std::ofstream(damaged) << "<p>\n{{#each}}\n";
    engine->SetMaskFilePath(damaged); // a new job, without the trees of the last
    EXPECT_TRUE(engine->GetDataTrees().empty());
    engine->SetDataPtr(room.get());
    auto broken = PrintJob::FromEngine(*engine);
    ASSERT_TRUE(std::holds_alternative<print::LayoutError>(broken));
    // The {{#each}} that is not closed stands on the second line, and the error names the line
    // where it opens.
    EXPECT_EQ(std::get<print::LayoutError>(broken).line, 2);
}

TEST(PrintJob, AHeadingGoesOverToTheNextPageWithThePictureBelowIt)
{
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QTemporaryDir folder;
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    const QString picture = folder.filePath("chart.bmp");
    ASSERT_TRUE(image.save(picture, "BMP"));
    // The body is 257 mm (728 pt) high; the first picture takes 638 pt of it, with its caption below.
    const struct
    {
        const char* between; ///< between the caption of the first picture and the second picture
        // At 0.75 pt per pixel, 200 px are 150 pt and do not fit into the 90 pt or so left below
        // the first picture; 10 px are 7.5 pt and do.
        int secondHeight;    ///< px of 1/96 inch
        const char* text;
        int page; ///< where the text prints
    } cases[] = {
        {"<p>Lastverlauf</p>", 10, "Lastverlauf", 1},  // the second picture fits below
        {"<p>Lastverlauf</p>", 200, "Lastverlauf", 2}, // it does not: its heading follows it
        {"", 200, "Bild 1", 1},                        // the caption of the first stays with it
        {"<p>Lastverlauf</p><p>Raumfeuchte</p>", 200, "Lastverlauf", 1}, // only the line just above
        {"<p>Lastverlauf</p><p>Raumfeuchte</p>", 200, "Raumfeuchte", 2},
    };
    std::string tail; // enough text after the picture that Qt lays it out in steps
    for (int line = 0; line < 50; ++line)
        tail += "<p>Stunde " + std::to_string(line) + ": Kühllast, Heizlast und Feuchtebilanz des Raumes</p>";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.between) + " " + std::to_string(c.secondHeight));
        CDataTree tree;
        tree.AddValue("BILD", picture.toStdString());
        // The first picture of 850 px takes 637.5 pt, which leaves little room on page 1 for the
        // captions and the second picture.
        const std::string layout = "{{page size=A4 top=20 bottom=20}}<p><img src=\"{{BILD}}\" width=\"40\" "
                                   "height=\"850\"></p><p>Bild 1</p>" +
                                   std::string(c.between) +
                                   "<p><img src=\"{{BILD}}\" width=\"40\" height=\"" +
                                   std::to_string(c.secondHeight) + "\"></p>" + tail + "<p>Ende</p>";
        auto parsed = PrintLayout::Parse(layout, "pictures.prx");
        const PrintJob job(std::move(std::get<PrintLayout>(parsed)), {&tree});
        const std::string pdf = folder.filePath("pictures.pdf").toStdString();
        std::string error;
        ASSERT_TRUE(job.WritePdf(pdf, error)) << error;
        EXPECT_NE(PdfPageText(pdf, c.page).find(c.text), std::string::npos) << c.text;
        // Both pages are counted together: a line moved to page 2 must be gone from page 1, and a
        // line at the break must not show on both.
        EXPECT_EQ(Occurrences(PdfPageText(pdf, 1) + PdfPageText(pdf, 2), c.text), 1u) << "printed once";
        EXPECT_NE(PdfPageText(pdf, job.PageCount()).find("Ende"), std::string::npos); // all that follows
    }
}

/// A body of 253 mm (717.17 pt) is no whole number of Qt's layout steps (1/64 pt): its pages begin
/// a little higher each page than a multiple of the body's height.
TEST(PrintJob, ALineAtTheTopOfAPageIsPrintedOnThatPageAlone)
{
    if (std::system("pdftotext -v >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // 297 - 24 - 20 = 253 mm, or about 45898.6 layout steps. The part of a step that is lost adds
    // up from page to page, which is why the test takes several pages.
    std::string layout = "{{page size=A4 top=24 bottom=20}}<p>Deckblatt</p>";
    // Without a margin the line stands at the very top of its page, where a page cut at a slightly
    // wrong height would lose it or show it on the page before.
    for (int part = 1; part <= 8; ++part)
        layout += "{{pagebreak}}<p style=\"margin:0\">Teil " + std::to_string(part) + "</p>";
    auto parsed = PrintLayout::Parse(layout, "parts.prx");
    const CDataTree tree;
    const PrintJob job(std::move(std::get<PrintLayout>(parsed)), {&tree});
    QTemporaryDir folder;
    const std::string pdf = folder.filePath("parts.pdf").toStdString();
    std::string error;
    ASSERT_TRUE(job.WritePdf(pdf, error)) << error;
    // The cover and eight parts, with a page break before each part.
    ASSERT_EQ(job.PageCount(), 9);
    for (int page = 2; page <= 9; ++page) {
        SCOPED_TRACE(page);
        const std::string text = PdfPageText(pdf, page);
        // Any part counts here, so the line of a neighbouring page would make it two. The next
        // check tells that the one found is the page's own: page 2 holds "Teil 1".
        EXPECT_EQ(Occurrences(text, "Teil "), 1u) << text;
        EXPECT_EQ(Occurrences(text, "Teil " + std::to_string(page - 1)), 1u) << text;
    }
}

} // namespace
