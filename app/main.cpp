// coolload: the host program. It prepares the user's data folder, loads the module, and runs the
// command that the arguments name.

#include "CalcReport.h"
#include "CommandLine.h"
#include "ConsoleDialogs.h"
#include "DataFolders.h"
#include "HostWindow.h"
#include "ModuleLoader.h"
#include "PrintCommand.h"
#include "QnHost.h"
#include "RuntimeFolder.h"

#include <QApplication>
#include <QSettings>

#include <cstdlib>
#include <iostream>
#include <optional>

namespace {

int Fail(const std::string& problem)
{
    std::cerr << "coolload: " << problem << '\n';
    return int(ExitStatus::Unusable);
}

std::filesystem::path ProgramFolder()
{
    return QCoreApplication::applicationDirPath().toStdString();
}

/// Resources installed beside the program, else those of the source tree it was built from.
std::filesystem::path ResourceFolder()
{
    const std::filesystem::path installed = ProgramFolder() / "resources";
    return std::filesystem::is_directory(installed) ? installed
                                                    : std::filesystem::path(COOLLOAD_RESOURCES_DIR);
}

// A missing or broken module is said once; the host goes on without it.
void LoadAndRegisterModule(QnHost& host)
{
    const auto loaded = LoadModule(ProgramFolder() / kModuleFileName);
    if (const auto* problem = std::get_if<std::string>(&loaded)) {
        std::cerr << "coolload: " << *problem << '\n';
        return;
    }
    CQnExtensionModule& module = *std::get<CQnExtensionModule*>(loaded);
    module.RegisterWithHost(host.Registry());
    module.RegisterPrintEntries(host.Registry());
    host.AddModule(module);
}

int Calc(QnHost& host, const Options& options, const ConsoleDialogs& dialogs)
{
    if (auto error = host.OpenProject(options.project))
        return Fail(error->ToText());
    const CQnDocument& document = *host.GetDocument();
    PrintRooms(document, std::cout);
    PrintSummary(document, std::cout);
    PrintMessages(document, std::cout);
    const bool failed = document.Messages().ErrorCount() > 0 || dialogs.SupportReportCount() > 0;
    return int(failed ? ExitStatus::CalculationFailed : ExitStatus::Done);
}

/// The threads of the rooms phase in the program's settings ("Calculation/Threads"): 0, for one per
/// core, when none is set; nothing when what is set is no whole number from 1 to 1024.
std::optional<int> ThreadsOfProfile()
{
    const HostSettings& host = QnHost::Instance().Settings();
    const QSettings profile(QString::fromStdString(host.companyKey),
                            QString::fromStdString(host.applicationKey));
    const QVariant value = profile.value("Calculation/Threads");
    if (!value.isValid())
        return 0;
    bool number = false;
    const int threads = value.toString().trimmed().toInt(&number);
    if (!number || threads < 1 || threads > 1024)
        return std::nullopt;
    return threads;
}

int Run(const Options& options, const ConsoleDialogs& dialogs)
{
    QnHost& host = QnHost::Instance();
    host.Settings().diagnostic = options.diagnostic;
    if (options.threads)
        host.Settings().threads = *options.threads;
    else if (const auto threads = ThreadsOfProfile())
        host.Settings().threads = *threads;
    else
        return Fail("Calculation/Threads in coolload.conf needs a whole number from 1 to 1024, or none for "
                    "one thread per core");
    host.Settings().dataFolder = options.dataFolder.value_or(DefaultDataFolder());
    host.Settings().resourceFolder = ResourceFolder();
    host.Settings().iconFolder = host.Settings().resourceFolder / "icons";
    if (auto problem = PrepareDataFolder(host.Settings().dataFolder, host.Settings().resourceFolder))
        return Fail(*problem);
    LoadAndRegisterModule(host);
    const int status = options.command == Command::Window  ? RunHostWindow(host, options.project)
                       : options.command == Command::Print ? PrintReport(host, options, dialogs)
                                                           : Calc(host, options, dialogs);
    host.Shutdown();
    return status;
}

std::vector<std::string> Arguments(int argc, char** argv)
{
    return {argv + 1, argv + argc};
}

/// Whether the window has somewhere to show: a display, or a platform that Qt was told to use.
bool HasDisplay()
{
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (const char* value = std::getenv(name); value && *value)
            return true;
    return false;
}

/// The window needs a display; the other commands run without one.
/// Its settings (window places, column widths) go to the host's company and application keys.
std::unique_ptr<QCoreApplication> CreateApplication(int& argc, char** argv, const Options& options)
{
    std::unique_ptr<QCoreApplication> application = options.command == Command::Window
                                                        ? std::make_unique<QApplication>(argc, argv)
                                                        : MakeApplication(argc, argv, options.command);
    const HostSettings& host = QnHost::Instance().Settings();
    QCoreApplication::setOrganizationName(QString::fromStdString(host.companyKey));
    QCoreApplication::setApplicationName(QString::fromStdString(host.applicationKey));
    return application;
}

} // namespace

// NOLINTNEXTLINE(bugprone-exception-escape): its only throws are std::get of an alternative just checked
int main(int argc, char** argv)
{
    const auto parsed = ParseCommandLine(Arguments(argc, argv));
    if (const auto* problem = std::get_if<std::string>(&parsed))
        return Fail(*problem);
    const Options& options = std::get<Options>(parsed);
    if (options.command == Command::Window && !HasDisplay())
        return Fail(
            "the window needs a display; without one use coolload calc PROJECT (see coolload --help)");
    PrepareRuntimeFolder();
    const auto application = CreateApplication(argc, argv, options); // sets the process locale
    switch (options.command) {
    case Command::Help:
        std::cout << UsageText();
        return int(ExitStatus::Done);
    case Command::Version:
        std::cout << "coolload " << COOLLOAD_VERSION << '\n';
        return int(ExitStatus::Done);
    case Command::Window:
    case Command::Calc:
    case Command::Print:
        break;
    }
    ConsoleDialogs dialogs;
    InstallUserDialogs(&dialogs);
    const int status = Run(options, dialogs);
    InstallUserDialogs(nullptr);
    return status;
}
