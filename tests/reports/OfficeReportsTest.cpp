// The reports of the example office, built, laid out and read back from their PDF: the figures are
// the project's hourly results, and a second print gives the same pages and leaves no file behind.
// With COOLLOAD_REPORT_PAGES set to a folder, every page is also written there as PNG (100 dpi).

#include "PdfText.h"
#include "ReportProject.h"

#include "CoolingBalanceReport.h"
#include "LevelLoadsReport.h"
#include "ProjectResultsReport.h"
#include "RoomListReport.h"
#include "RoomReport.h"

#include "RoomReportParts.h"

#include "loads/CInternalLoad.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include "HourlyArrays.h"
#include "PrintJob.h"
#include "TempFiles.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

namespace {

const std::filesystem::path kOffice = COOLLOAD_SOURCE_DIR "/examples/office.clproj";
constexpr int kPreviewDpi = 100;

struct Report
{
    const char* name;
    PrintCallback callback;
};
const Report kReports[] = {{"Projektergebnisse", PrintProjectResultsReport},
                           {"Abschnitte", PrintSectionsReport},
                           {"Raumliste", PrintRoomListReport},
                           {"Raumweise-mit-Grafik", PrintRoomReportWithCharts},
                           {"Raumweise-ohne-Grafik", PrintRoomReportWithoutCharts},
                           {"Kuehlbilanz", PrintCoolingBalanceReport}};

std::size_t KeptChartFiles()
{
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PrivateTempFolder()))
        count += entry.path().filename().string().starts_with(kChartFilePrefix);
    return count;
}

class OfficeReports : public testing::Test
{
protected:
    /// The pages of the report, each rendered at 100 dpi.
    std::vector<QImage> Pages(const Report& report)
    {
        auto job = print::PrintJob::FromEngine(project.Build(report.callback));
        if (auto* error = std::get_if<print::LayoutError>(&job)) {
            ADD_FAILURE() << error->ToText();
            return {};
        }
        const auto& pages = std::get<print::PrintJob>(job);
        std::vector<QImage> images;
        for (int page = 0; page < pages.PageCount(); ++page)
            images.push_back(pages.RenderPage(page, kPreviewDpi));
        return images;
    }

    /// The report written as PDF and read back.
    std::string Text(PrintCallback callback)
    {
        return PrintedText(project.Build(callback), project.DataFolder());
    }

    ReportProject project{kOffice};
};

TEST_F(OfficeReports, PrintingTwiceGivesEqualPagesAndLeavesNoFile)
{
    const char* folder = std::getenv("COOLLOAD_REPORT_PAGES");
    std::vector<QImage> withCharts;
    for (const Report& report : kReports) {
        const std::vector<QImage> first = Pages(report);
        const std::vector<QImage> second = Pages(report);
        ASSERT_FALSE(first.empty()) << report.name;
        ASSERT_EQ(first.size(), second.size()) << report.name;
        for (std::size_t page = 0; page < first.size(); ++page) {
            EXPECT_TRUE(first[page] == second[page]) << report.name << " page " << page + 1;
            if (folder)
                first[page].save(QString("%1/%2-%3.png").arg(folder, report.name).arg(page + 1));
        }
        if (report.callback == PrintRoomReportWithCharts)
            withCharts = first;
    }
    // The room report with charts again, after the one without: its trees were freed and rebuilt.
    const std::vector<QImage> again = Pages({"Raumweise-mit-Grafik", PrintRoomReportWithCharts});
    ASSERT_EQ(again.size(), withCharts.size());
    for (std::size_t page = 0; page < again.size(); ++page)
        EXPECT_TRUE(again[page] == withCharts[page]) << "page " << page + 1;
    project.Document().RemoveTemporaryFiles();
    EXPECT_EQ(KeptChartFiles(), 0u);
}

TEST_F(OfficeReports, TheRoomListShowsEachRoomsPeakAtItsHourWithAndWithoutDaylightSaving)
{
    if (!HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    for (const int daylightSaving : {1, 0}) {
        project.Building().m_daylightSaving = daylightSaving;
        project.Document().Calculate();
        const std::string text = Text(PrintRoomListReport);
        for (CProElement* room : project.Document().GetElementsOfType(ElementType::Room)) {
            const auto& cooling = ReportProject::RoomRecord(*room).m_results[ResultArray::CoolingLoad];
            const int peak = ArgMaxFloat(cooling);
            const int shift = daylightSaving ? project.Building().m_daylightSavingHours : 0;
            const std::vector<std::string> words =
                Words(LineWith(text, room->GetNumber() + ", " + room->GetName()));
            ASSERT_GE(words.size(), 10u) << room->GetName() << "\n" << text;
            // The humidity layout: ... load, per m², per m³, hour, latent, total, moisture.
            const std::size_t load = words.size() - 7;
            char expected[32];
            std::snprintf(expected, sizeof expected, "%.0f", double(cooling[std::size_t(peak)]));
            EXPECT_EQ(words[load], expected) << room->GetName();
            EXPECT_EQ(words[load + 3], std::to_string((peak + shift) % 24 + 1)) << room->GetName();
        }
    }
}

/// The pages of a text that pdftotext read: each page ends with a form feed.
std::size_t PageCountOf(const std::string& text)
{
    return std::size_t(std::count(text.begin(), text.end(), '\f'));
}

TEST_F(OfficeReports, EveryReportIsNumberedThroughAndPrintsNoNegativeZero)
{
    if (!HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::regex negativeZero(R"((^|[^\w.,-])-0([.,]0*)?([^\d.,]|$))");
    for (const Report& report : kReports) {
        SCOPED_TRACE(report.name);
        const std::string text = Text(report.callback);
        const std::size_t pages = PageCountOf(text);
        ASSERT_GT(pages, 0u);
        // Every page, in order, of one count: "Seite 1 von 49" once, on the first page.
        const std::regex number(R"(Seite (\d+) von (\d+))");
        std::vector<std::string> numbers;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator();
             ++it)
            numbers.push_back((*it)[1].str() + "/" + (*it)[2].str());
        std::vector<std::string> expected;
        for (std::size_t page = 1; page <= pages; ++page)
            expected.push_back(std::to_string(page) + "/" + std::to_string(pages));
        EXPECT_EQ(numbers, expected);
        std::smatch found;
        EXPECT_FALSE(std::regex_search(text, found, negativeZero)) << "\"" << found.str() << "\"";
    }
}

TEST_F(OfficeReports, ThePrinterPrintsThePagesOfThePdf)
{
    if (!HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    auto made = print::PrintJob::FromEngine(project.Build(PrintRoomReportWithCharts));
    ASSERT_TRUE(std::holds_alternative<print::PrintJob>(made));
    const auto& job = std::get<print::PrintJob>(made);
    const auto saved = project.DataFolder() / "saved.pdf";
    const auto printed = project.DataFolder() / "printed.pdf";
    std::string problem;
    ASSERT_TRUE(job.WritePdf(saved.string(), problem)) << problem;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(printed.string()));
    ASSERT_TRUE(job.PrintOn(printer, problem)) << problem;

    const std::string fromPdf = PdfText(saved);
    const std::string fromPrinter = PdfText(printed);
    EXPECT_EQ(PageCountOf(fromPdf), std::size_t(job.PageCount()));
    EXPECT_EQ(PageCountOf(fromPrinter), PageCountOf(fromPdf));
    EXPECT_EQ(fromPrinter, fromPdf); // the same text at the same places
}

std::string Whole(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", double(value));
    return text;
}

TEST_F(OfficeReports, TheProjectsPeakItsHourAndItsHoursAreTheHourlyResults)
{
    if (!HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    KXGebDaten& building = project.Building();
    for (const int daylightSaving : {1, 0}) {
        SCOPED_TRACE(daylightSaving);
        building.m_daylightSaving = daylightSaving;
        project.Document().Calculate();
        const std::string text = Text(PrintProjectResultsReport);
        const HourlyLoadResults& results = building.m_results;
        const auto& cooling = results[ResultArray::CoolingLoad];
        const int peak = ArgMaxFloat(cooling);
        const int shift = daylightSaving ? building.m_daylightSavingHours : 0;
        EXPECT_NE(text.find("Höchste Kühllast um " + std::to_string((peak + shift) % 24 + 1) + "Uhr"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("= " + Whole(cooling[std::size_t(peak)])), std::string::npos);
        // The rows of the hourly table: hour, outside, set point, people ... cooling load.
        int rows = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const std::vector<std::string> words = Words(line);
            if (words.size() != 11 || words[1].find('.') == std::string::npos)
                continue;
            const int shown = std::stoi(words[0]);
            const std::size_t calc = std::size_t((shown - 1 - shift + 24) % 24);
            EXPECT_EQ(words[3], Whole(results[ResultArray::PeopleGain][calc])) << line;
            EXPECT_EQ(words[10], Whole(cooling[calc])) << line;
            EXPECT_EQ(shown, ++rows);
        }
        EXPECT_EQ(rows, 24);
    }
}

TEST_F(OfficeReports, ARoomsConvectiveGainsAddUpToItsCoolingLoad)
{
    const CDataTree& first = *project.Build(PrintRoomReportWithoutCharts).GetDataTrees().front();
    CProElement& room = *project.Document().GetElementsOfType(ElementType::Room).front();
    const auto& cooling = ReportProject::RoomRecord(room).m_results[ResultArray::CoolingLoad];
    const CDataTree& total = first.GetChild(2).GetChild(0).GetChild(0).GetChild(8);
    EXPECT_NEAR(std::stod(*total.FindValue("LAST_KONV")), cooling[std::size_t(ArgMaxFloat(cooling))], 1.0);
}

TEST_F(OfficeReports, TheChartsOfTheInternalLoadsShowTheGainsThatTheRoomsWereCalculatedWith)
{
    using R = ResultArray;
    const std::pair<LoadType, R> kinds[] = {{LoadType::People, R::PeopleGain},
                                            {LoadType::Lighting, R::LightingGain},
                                            {LoadType::Machines, R::MachinesGain},
                                            {LoadType::Infiltration, R::InfiltrationLoad},
                                            {LoadType::MassFlows, R::MassFlowGain}};
    for (CProElement* element : project.Document().GetElementsOfType(ElementType::Room)) {
        KXRaumDaten& record = ReportProject::RoomRecord(*element);
        const RoomContext room{project.Document(), project.Building(), static_cast<Raum&>(*element), record,
                               nullptr};
        for (const auto& [type, array] : kinds) {
            const HourlyLoadResults::Series flow = KindHeatFlow(room, int(type));
            for (std::size_t h = 0; h < kResultHours; ++h)
                EXPECT_NEAR(flow[h], record.m_results[array][h], 0.5 + 1e-4 * std::fabs(flow[h]))
                    << element->GetName() << ", load type " << int(type) << ", hour " << h;
        }
    }
}

TEST_F(OfficeReports, EachRoomPrintsItsChartsWithTheirHeadings)
{
    if (!HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string text = Text(PrintRoomReportWithCharts);
    const auto count = [&](const std::string& what) {
        std::size_t found = 0;
        for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++found;
        return found;
    };
    const std::size_t rooms = project.Document().GetElementsOfType(ElementType::Room).size(); // each with air
    for (const char* line : {"Summe des Wärmestroms durch In", "max. Lufttemperatur", "max. Kühllast trocken",
                             "max. Kühllast ges.", "max. abzuführende Feuchte"})
        EXPECT_EQ(count(line), rooms) << line;
}

TEST_F(OfficeReports, EveryChartPrintsLargeEnoughToReadAndTheLevelSheetsKeepTwoChartsToAPage)
{
    // The charts are drawn 743 px wide with the lettering of the screen; printed narrower than about
    // 540 px (1/96 in) their axis numbers and legend fall below 6 pt.
    constexpr int kNarrowestChart = 540;
    const std::regex chart(R"re(<img src="\{\{VAR_GRAFIK\}\}" width="([0-9]+)")re");
    const std::filesystem::path layouts = COOLLOAD_SOURCE_DIR "/resources/layouts/PrintLayouts";
    int charts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(layouts)) {
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator at(text.begin(), text.end(), chart), end; at != end; ++at, ++charts)
            EXPECT_GE(std::stoi((*at)[1]), kNarrowestChart) << entry.path().filename();
    }
    EXPECT_GT(charts, 0);
    // Each storey of the office: its table, a page of two charts, a page of one.
    const std::size_t storeys = project.Document().GetElementsOfType(ElementType::Storey).size();
    EXPECT_EQ(Pages({"Abschnitte", PrintSectionsReport}).size(), 3 * storeys);
}

TEST_F(OfficeReports, AnOfficeRoomsInternalLoadsAndTheirChartsShareOnePage)
{
    // Each room: its data, one page of people, lighting, machines and infiltration with their charts
    // (a mass flow takes one more), two pages of charts; no load chart is left alone on a page.
    const auto rooms = project.Document().GetElementsOfType(ElementType::Room);
    std::size_t expected = 0;
    for (CProElement* room : rooms)
        expected +=
            ReportProject::RoomRecord(*room).GetLoads().Get(LoadType::MassFlows).GetCount() > 0 ? 5 : 4;
    EXPECT_EQ(Pages({"Raumweise-mit-Grafik", PrintRoomReportWithCharts}).size(), expected);
}

TEST_F(OfficeReports, OnlyTheReportWithChartsPointsToTheInfiltrationsChart)
{
    if (!HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::string legend = "stündlich veränderlich, siehe Diagramm.";
    EXPECT_NE(Text(PrintRoomReportWithCharts).find(legend), std::string::npos);
    const std::string without = Text(PrintRoomReportWithoutCharts);
    EXPECT_EQ(without.find(legend), std::string::npos);
    EXPECT_NE(without.find("stündlich veränderlich."), std::string::npos);
}

TEST(ReportLayouts, NoParagraphLeansOnATopMarginDirectlyBelowATable)
{
    // The text layout drops the top margin of a paragraph that follows a table, so a heading there
    // would touch the table's last row; the layouts put a spacer paragraph between them instead.
    const std::regex marginAfterTable(R"re(</table>\s*<p style="[^"]*margin-top:([0-9.]+)pt)re");
    constexpr double kLargestMarginThatMayGoUnseen = 2.0; // pt
    for (const auto& entry :
         std::filesystem::directory_iterator(COOLLOAD_SOURCE_DIR "/resources/layouts/PrintLayouts")) {
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator at(text.begin(), text.end(), marginAfterTable), end; at != end; ++at)
            EXPECT_LE(std::stod((*at)[1]), kLargestMarginThatMayGoUnseen)
                << entry.path().filename() << " at " << at->position();
    }
}

TEST(ReportLayouts, NoParagraphLeansOnABottomMarginDirectlyAboveATable)
{
    // A paragraph's margin given in points does not show (the text layout reads margins in pixels
    // only), so a title or a heading above a table would sit on the table's first row; a spacer
    // paragraph keeps them apart.
    const std::regex marginAboveTable(
        R"re(<p style="[^"]*margin-bottom:([0-9.]+)pt[^"]*">[^\n]*?</p>\s*(?:\{\{[^}]*\}\}\s*)*<table)re");
    constexpr double kLargestMarginThatMayGoUnseen = 2.0; // pt
    for (const auto& entry :
         std::filesystem::directory_iterator(COOLLOAD_SOURCE_DIR "/resources/layouts/PrintLayouts")) {
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator at(text.begin(), text.end(), marginAboveTable), end; at != end; ++at)
            EXPECT_LE(std::stod((*at)[1]), kLargestMarginThatMayGoUnseen)
                << entry.path().filename() << " at " << at->position();
    }
}

TEST(ReportLayouts, ADesignationIsSetOffByPaddingThatItsSecondLineKeepsToo)
{
    // Blanks before a long designation indent only its first line; the second would stand out to
    // the left under the column's heading.
    const std::regex blanksBeforeName(R"re(<td[^>]*>(&nbsp;)+\{\{(BEZEICHNUNG|BEZ|RAUMBEZ)\}\})re");
    for (const auto& entry :
         std::filesystem::directory_iterator(COOLLOAD_SOURCE_DIR "/resources/layouts/PrintLayouts")) {
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator at(text.begin(), text.end(), blanksBeforeName), end; at != end; ++at)
            ADD_FAILURE() << entry.path().filename() << " at " << at->position() << ": " << at->str();
    }
}

TEST_F(OfficeReports, AUsersNamePrintsAsItIs)
{
    if (!HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    CProElement& room = *project.Document().GetElementsOfType(ElementType::Room).front();
    room.SetName("A<sub>%s");
    for (const PrintCallback callback : {PrintRoomListReport, PrintCoolingBalanceReport,
                                         PrintRoomReportWithCharts, PrintRoomReportWithoutCharts})
        EXPECT_NE(Text(callback).find("A<sub>%s"), std::string::npos);
}

} // namespace
