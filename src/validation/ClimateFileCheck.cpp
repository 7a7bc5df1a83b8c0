/*
 * Loads the named climate files one after another into a single ClimateData object and logs one
 * result for each. The channel is opened before the header, because texts reach the log by channel
 * name, and closed after the last row.
 */
#include "ClimateFileCheck.h"

#include "SolarTestLog.h"

#include "climate/ClimateData.h"
#include "elements/ModuleFolders.h"

#include "FormatText.h"
#include "LogRegistry.h"

#include <memory>

namespace {

std::string Rule()
{
    // Texts here start with their line feed instead of ending with one, so the extra "\n" after
    // the header's last rule leaves a blank line before the first result.
    return "\n" + std::string(kLogRuleLength, '/');
}

void Write(const std::string& text)
{
    LogRegistry().Write(kClimateLogChannel, text);
}

void WriteHeader(const std::filesystem::path& folder, int count)
{
    Write(Rule());
    Write("\nPrüfung der epw- und zugehöriger stat-Dateien");
    Write(Rule());
    // FormatText puts an argument in as it stands: a "%" in the folder's name stays a "%".
    Write(FormatText("\nPfad:\n%s", {FolderText(folder)}));
    Write(FormatText("\nAnzahl zu prüfender Dateipaare: %d", {count}));
    Write(Rule() + "\n");
}

std::string LoadRow(ClimateData& climate, const std::filesystem::path& folder, const std::string& name)
{
    // A failed load becomes a row of its own, and the run goes on with the next name.
    if (!climate.LoadClimateFiles(folder / name))
        return "\n" + name + "\t->\tFehler beim Laden. Fehlertext: " + climate.GetErrorMessage();
    std::string row = "\n" + name + "\t->\tLaden erfolgreich!";
    for (const std::string& repair : climate.GetRepairs())
        row += "\n\tAusgebessert: " + repair;
    return row;
}

} // namespace

std::string FolderText(const std::filesystem::path& folder)
{
    std::string text = folder.string();
    // "/a" becomes "/a/", "/a/" stays, and an empty path becomes "/".
    if (text.empty() || text.back() != '/')
        text += '/';
    return text;
}

int CheckClimateFolder(const std::filesystem::path& folder, const std::vector<std::string>& names,
                       const std::function<void(const std::string&)>& onFile)
{
    const std::filesystem::path logFile = GetUserStandardsFolder() / kClimateLogName;
    std::error_code ignored; // a folder that cannot be made leaves the log without effect
    std::filesystem::create_directories(logFile.parent_path(), ignored);
    LogRegistry().OpenLog(kClimateLogChannel, logFile);
    const int count = static_cast<int>(names.size());
    WriteHeader(folder, count);
    const auto climate = std::make_unique<ClimateData>(); // one for all pairs
    for (const std::string& name : names) {
        onFile(name);
        Write(LoadRow(*climate, folder, name));
    }
    // Closing also drops the log from the registry, so the next run opens the file afresh and
    // empties it.
    LogRegistry().CloseLog(kClimateLogChannel);
    return count;
}
