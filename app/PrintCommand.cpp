/*
 * Runs the print command from the opened project to the PDF and the exit status. PrintReport opens
 * the project, looks the title up among the entries from MenuReports, asks the report whether it
 * is available and lets WriteReport build and write it. The report's callback fills the engine
 * that belongs to its menu entry, and the print job is then made from that engine. MakeApplication
 * has to run before this, since the layout needs Qt.
 */
#include "PrintCommand.h"

#include "CQnExtensionModule.h"
#include "ConsoleDialogs.h"
#include "PrintEngine.h"
#include "PrintJob.h"
#include "PrintMenuEntry.h"
#include "QnHost.h"

#include <QApplication>

#include <iostream>
#include <string_view>

namespace {

constexpr int kBuildMode = 1; // any mode but 0 builds the report

// Cuts blanks only, not tabs or line ends; a text of nothing but blanks gives an empty view. The
// result points into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

int Unusable(const std::string& problem)
{
    std::cerr << "coolload: " << problem << '\n';
    return int(ExitStatus::Unusable);
}

std::string KnownTitles(const std::vector<PrintMenuEntry*>& reports)
{
    std::string list;
    for (const PrintMenuEntry* report : reports)
        list += "\n  " + std::string(Trimmed(report->title));
    return list;
}

// Both titles are trimmed, so " Raumliste" finds "Raumliste "; otherwise they must match exactly,
// case included. Of equal titles the first in menu order is taken.
PrintMenuEntry* FindReport(const std::vector<PrintMenuEntry*>& reports, std::string_view title)
{
    for (PrintMenuEntry* report : reports)
        if (Trimmed(report->title) == Trimmed(title))
            return report;
    return nullptr;
}

/// Builds the report into its engine and writes the PDF; the problem when that fails.
std::optional<std::string> WriteReport(PrintMenuEntry& report, const std::filesystem::path& output)
{
    // The callback has to succeed first: it fills the engine that FromEngine reads below.
    if (!report.callback(kBuildMode, nullptr, report.engine))
        return "the report \"" + std::string(Trimmed(report.title)) + "\" could not be built";
    auto job = print::PrintJob::FromEngine(*report.engine);
    if (const auto* error = std::get_if<print::LayoutError>(&job))
        return "the layout " + error->ToText();
    std::string problem;
    if (!std::get<print::PrintJob>(job).WritePdf(output.string(), problem))
        return problem;
    return std::nullopt;
}

} // namespace

// Qt keeps the reference to argc and the argv pointer, so both must live as long as the
// application.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv, Command command)
{
    if (command != Command::Print)
        return std::make_unique<QCoreApplication>(argc, argv);
    // Has to be set before QApplication is constructed, which picks its platform there. A platform
    // that the user named is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen"); // no display needed
    return std::make_unique<QApplication>(argc, argv);
}

std::vector<PrintMenuEntry*> MenuReports(const HostRegistry& registry)
{
    std::vector<PrintMenuEntry*> reports;
    for (PrintMenuEntry* entry : registry.PrintEntries()) {
        if (!entry->isGroup)
            reports.push_back(entry);
        for (PrintMenuEntry* child : entry->children)
            reports.push_back(child);
    }
    return reports;
}

int PrintReport(QnHost& host, const Options& options, const ConsoleDialogs& dialogs)
{
    if (auto error = host.OpenProject(options.project))
        return Unusable(error->ToText());
    const std::vector<PrintMenuEntry*> reports = MenuReports(host.Registry());
    PrintMenuEntry* report = FindReport(reports, options.report);
    if (!report || !report->callback || !report->engine)
        return Unusable("no report is titled \"" + options.report +
                        "\"; the reports are:" + KnownTitles(reports));
    // Mode 0 asks whether the report is available; the build follows in WriteReport.
    if (!report->callback(0, nullptr, report->engine))
        return Unusable("the report \"" + options.report + "\" is not available for " +
                        options.project.string() + ": the project holds nothing that it prints");
    CQnDocument& document = *host.GetDocument();
    // Taken before the build, so it reflects what opening the project raised. Errors do not stop
    // the PDF from being written; they only change the exit status.
    const bool calculationFailed = document.Messages().ErrorCount() > 0 || dialogs.SupportReportCount() > 0;
    const auto problem = WriteReport(*report, options.output);
    // The clean-up runs whether or not the PDF was written, which is why the problem is looked at
    // only afterwards.
    document.RemoveTemporaryFiles();
    for (CQnExtensionModule* module : host.Modules())
        module->ReleasePrintData();
    // A failed PDF outweighs a failed calculation: with both, the status is 2, not 1.
    if (problem)
        return Unusable(*problem);
    return int(calculationFailed ? ExitStatus::CalculationFailed : ExitStatus::Done);
}
