#pragma once
// The lines that the summaries of the pages share: the value formats, the load components at the
// peak hour, and the cooling, latent and heating results with their specific values.

#include <string>
#include <string_view>
#include <vector>

class HourlyLoadResults;
class KXGebDaten;

/// The value formats of one rebuild: a number format and the translated unit; "$" stands for the
/// host's display as it is.
struct ValueFormats
{
    std::string load, temperature, perArea, perVolume;
};
ValueFormats MakeSummaryFormats();

/// "label \t value", aligned by the host at the tab.
std::string SummaryLine(const std::string& label, const std::string& format, double value);
/// A translated label with the shown hour in place of its "%d".
std::string HourLabel(std::string_view key, int shownHour);

/// The calculation hours 0 … 23 of the largest cooling load and of the largest heating load (the
/// most negative), the first on ties.
struct LoadPeaks
{
    int cooling, heating;
};
LoadPeaks FindLoadPeaks(const HourlyLoadResults& results);

/// The loads of lighting, machines, infiltration, mass flows and people, an empty line, and the
/// solar gains of the outer walls and through the windows, at the calculation hour.
void AddComponentLines(const HourlyLoadResults& results, int hour, const KXGebDaten& building,
                       const ValueFormats& formats, std::vector<std::string>& lines);
/// The cooling peak with its specific values, an empty line, the latent peak and an empty line
/// while the humidity balance is on, and the heating peak with its specific values.
void AddLoadResults(const HourlyLoadResults& results, const KXGebDaten& building, LoadPeaks peaks,
                    bool humidityBalance, const ValueFormats& formats, std::vector<std::string>& lines);
