// The reports of the example office, built, laid out and read back from their PDF: the figures are
// the project's hourly results, and a second print gives the same pages and leaves no file behind.
// With COOLLOAD_REPORT_PAGES set to a folder, every page is also written there as PNG (100 dpi).

#include "ReportProject.h"

#include "CoolingBalanceReport.h"
#include "LevelLoadsReport.h"
#include "RoomListReport.h"

#include "HourlyArrays.h"
#include "PrintJob.h"
#include "TempFiles.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

const std::filesystem::path kOffice = COOLLOAD_SOURCE_DIR "/examples/office.clproj";
constexpr int kPreviewDpi = 100;

struct Report
{
    const char* name;
    PrintCallback callback;
};
const Report kReports[] = {{"Abschnitte", PrintSectionsReport},
                           {"Raumliste", PrintRoomListReport},
                           {"Kuehlbilanz", PrintCoolingBalanceReport}};

bool HasPdfToText()
{
    return std::system("pdftotext -v >/dev/null 2>&1") == 0;
}

/// The text of a PDF, laid out as on the page.
std::string PdfText(const std::filesystem::path& pdf)
{
    const std::string command = "pdftotext -layout \"" + pdf.string() + "\" -";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

/// The line of the text that holds the part; empty when none does.
std::string LineWith(const std::string& text, const std::string& part)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(part) != std::string::npos)
            return line;
    return {};
}

std::vector<std::string> Words(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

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
        auto job = print::PrintJob::FromEngine(project.Build(callback));
        const auto pdf = project.DataFolder() / "report.pdf";
        std::string problem;
        EXPECT_TRUE(std::get<print::PrintJob>(job).WritePdf(pdf.string(), problem)) << problem;
        return PdfText(pdf);
    }

    ReportProject project{kOffice};
};

TEST_F(OfficeReports, PrintingTwiceGivesEqualPagesAndLeavesNoFile)
{
    const char* folder = std::getenv("COOLLOAD_REPORT_PAGES");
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
    }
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

TEST_F(OfficeReports, AUsersNamePrintsAsItIs)
{
    if (!HasPdfToText())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    CProElement& room = *project.Document().GetElementsOfType(ElementType::Room).front();
    room.SetName("A<sub>%s");
    for (const PrintCallback callback : {PrintRoomListReport, PrintCoolingBalanceReport})
        EXPECT_NE(Text(callback).find("A<sub>%s"), std::string::npos);
}

} // namespace
