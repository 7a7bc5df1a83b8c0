/*
 * Turns a failed condition into a beep and a dialog, unless the user has opted out. The three
 * checks hand the caller's source location to Report, which drops the message while g_silenced is
 * set and otherwise passes it to ShowSupportInformation. The dialog's answer sets that same flag,
 * so one tick mutes the later checks of every kind until SetChecksSilenced clears it.
 */
#include "Checks.h"

#include "ModulePath.h"
#include "UserDialogs.h"

#include <string>

namespace {

bool g_silenced = false;

void Report(std::string_view message, const std::source_location& where)
{
    if (!g_silenced)
        ShowSupportInformation(message, SourceFileName(where.file_name()), int(where.line()));
}

} // namespace

std::string_view SourceFileName(std::string_view path)
{
    if (const auto slash = path.find_last_of("/\\"); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    // Only the last dot counts: "src/a.b.cpp" gives "a.b", while ".cpp" stays whole because its
    // dot is at index 0. The result is a view into the caller's text and must not outlive it.
    if (const auto dot = path.rfind('.'); dot != std::string_view::npos && dot > 0)
        path = path.substr(0, dot);
    return path;
}

bool AreChecksSilenced()
{
    return g_silenced;
}

void SetChecksSilenced(bool silenced)
{
    g_silenced = silenced;
}

void ReportUnintendedRoutine(bool condition, std::source_location where)
{
    if (!condition)
        Report("Non-intended routine is being used", where);
}

void ReportNullPointer(const void* pointer, std::source_location where)
{
    if (!pointer)
        Report("Unexpected Null Pointer (Invalid Memory)", where);
}

void ReportFailedCheck(bool condition, std::string_view message, std::source_location where)
{
    if (!condition)
        Report(message, where);
}

void ShowSupportInformation(std::string_view message, std::string_view sourceFile, int line)
{
    UserDialogs& dialogs = CurrentUserDialogs();
    dialogs.Beep(200, 100);

    SupportReport report;
    report.caption = "Exception, Support Information";
    report.checkBoxText = "Don't show again...";
    report.message = std::string(message) + "\r\n\r\nModule: " + ModuleFilePath().string() +
                     "\r\nSource: " + std::string(sourceFile) + "\r\nLine: " + std::to_string(line);
    // A report of a calculating thread is shown after the phase: the box ticked on an earlier one
    // still silences it, and ticked on it silences the rest.
    report.stillWanted = [] { return !g_silenced; };
    // The "or" keeps an earlier tick, so an unticked answer to a later report cannot switch the
    // checks on again. Neither callback captures anything, so both can run after this function has
    // returned.
    report.answered = [](bool ticked) { g_silenced = g_silenced || ticked; };
    if (dialogs.ShowSupportReport(report))
        g_silenced = true;
}
