#pragma once
// The summary of a page's element that the host shows under the page: the level list (the element's
// name and the load components at the peak hour) and the result list (cooling, latent and heating
// results). A line "label \t value" is aligned at the tab by the host's display; an empty line
// separates groups.

#include <QString>

#include <string>
#include <vector>

class HourlyLoadResults;
class KXGebDaten;

struct PageSummary
{
    std::vector<std::string> levelLines;
    std::vector<std::string> resultLines;
};

/// Both lists as the host's plain label shows them, one line each.
QString SummaryText(const PageSummary& summary);

/// The summary of the project or of a section, storey or dwelling: the project's name, the load
/// components at the hour of the peak cooling load, the peaks of cooling, latent and heating load
/// with their specific values. The hours follow the project's daylight saving and its design day's
/// month; the latent load is shown while the project balances humidity.
PageSummary BuildLevelSummary(const HourlyLoadResults& results, const KXGebDaten& building,
                              const std::string& projectName);
