// The summary of the project and of the levels between it and the rooms: the load components at the
// peak hour and the peaks of cooling, latent and heating load, summed over the level's rooms.

#include "PageSummary.h"
#include "SummaryLines.h"

#include "ModuleTranslation.h"
#include "records/KXGebDaten.h"

#include <QStringList>

PageSummary BuildLevelSummary(const HourlyLoadResults& results, const KXGebDaten& building,
                              const std::string& projectName)
{
    PageSummary summary;
    const LoadPeaks peaks = FindLoadPeaks(results);
    const ValueFormats formats = MakeSummaryFormats();
    summary.levelLines.push_back(TranslateText("Projekt:") + " " + projectName);
    AddComponentLines(results, peaks.cooling, building, formats, summary.levelLines);
    summary.resultLines.emplace_back();
    AddLoadResults(results, building, peaks, building.m_humidityKonfig.enabled != 0, formats,
                   summary.resultLines);
    return summary;
}

QString SummaryText(const PageSummary& summary)
{
    // The host's plain label shows the lines as they stand; the marker "$" of its aligned display
    // has no meaning there.
    QStringList lines;
    for (const auto* list : {&summary.levelLines, &summary.resultLines})
        for (const std::string& line : *list)
            lines << QString::fromStdString(line).replace(QStringLiteral(" $ "), QStringLiteral(" "));
    return lines.join('\n');
}
