#pragma once
// `coolload print PROJECT REPORT -o FILE.pdf`: one report of the print menu, built by its module and
// written as PDF. The report is named by its title in the menu; a blank at either end of the title
// does not count.

#include "CommandLine.h"

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

class ConsoleDialogs;
class HostRegistry;
class PrintMenuEntry;
class QnHost;

/// The application that the command needs: printing lays out text and draws charts, which takes
/// Qt's widgets (on the offscreen platform unless one is named); the rest needs only the core.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv, Command command);

/// The reports of the print menu, groups opened, in menu order.
std::vector<PrintMenuEntry*> MenuReports(const HostRegistry& registry);

/// Opens the project, builds the report and writes the PDF. The exit status as for calc.
int PrintReport(QnHost& host, const Options& options, const ConsoleDialogs& dialogs);
