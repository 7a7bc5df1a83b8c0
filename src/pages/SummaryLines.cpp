/*
 * Builds the text lines with which a page reports hourly load results, each made of a label, a tab
 * and a formatted value. A caller makes the formats once, finds the peak hours and hands both on;
 * the functions append to the caller's vector, so the order of the calls is the order of the
 * lines. Calculation hours index the result arrays, while the printed hour is first converted for
 * display and then raised by 1. Heating loads are negative in the arrays and are turned positive
 * for their result lines.
 */
#include "SummaryLines.h"

#include "FormatText.h"
#include "HourlyArrays.h"
#include "ModuleTranslation.h"
#include "NumberText.h"
#include "Translation.h"
#include "records/KXGebDaten.h"
#include "records/ProjectLookups.h"

#include <algorithm>

namespace {

/// The specific value of a peak: 0 for a size of 0 or below.
double PerSize(float peak, double size)
{
    // 1200 W on 20 m² give 60 W/m². A room without an area or volume gets 0 here rather than an
    // infinite or undefined quotient.
    return size > 0.0 ? double(peak) / size : 0.0;
}

struct Component
{
    // An empty label makes AddComponentLines write an empty line; the series of such an entry is
    // not read.
    std::string_view label;
    ResultArray series;
};

// The order here is the order on the page. Texts before the last "@" belong to the translation
// key, so a changed label needs its translation changed too.
constexpr Component kComponents[] = {
    {"- Kühllast Beleuchtung (%dUhr)", ResultArray::LightingGain},
    {"- Maschinen (%dUhr)", ResultArray::MachinesGain},
    {"- Infiltration (%dUhr)", ResultArray::InfiltrationLoad},
    {"- Stoffdurchsatz (%dUhr)", ResultArray::MassFlowGain},
    {"- Personen (%dUhr)", ResultArray::PeopleGain},
    {{}, ResultArray::CoolingLoad}, // an empty line
    {"- Solare Leistung auf Außenwände (%dUhr)", ResultArray::SolarAbsorbedOutside},
    {"@Fenster ist Plural@- Transmittierte solare Leistung durch Fenster (%dUhr)",
     ResultArray::SolarTransmitted},
};

/// A peak's line and its values per floor area and per volume.
void AddPeakLines(const std::string& title, float peak, const HourlyLoadResults& results,
                  std::string_view perAreaKey, std::string_view perVolumeKey, const ValueFormats& formats,
                  std::vector<std::string>& lines)
{
    lines.push_back(SummaryLine(title, formats.load, peak));
    lines.push_back(
        SummaryLine(TranslateText(perAreaKey), formats.perArea, PerSize(peak, results.m_floorArea)));
    lines.push_back(
        SummaryLine(TranslateText(perVolumeKey), formats.perVolume, PerSize(peak, results.m_volume)));
}

} // namespace

ValueFormats MakeSummaryFormats()
{
    const CTranslationModule& texts = ModuleTranslation();
    return {"%.0f $ " + texts.TranslateUnits("W"), "%.1f $ " + texts.TranslateUnits("°C"),
            "%6.0f $ " + texts.TranslateUnits("W/m²"), "%6.0f $ " + texts.TranslateUnits("W/m³")};
}

std::string SummaryLine(const std::string& label, const std::string& format, double value)
{
    // The sign is handled on the finished text, since rounding can create it: -0.3 printed with
    // "%.0f" gives "-0".
    return label + " \t " + WithoutNegativeZero(FormatText(format, {value}));
}

std::string HourLabel(std::string_view key, int shownHour)
{
    // Translation comes first because the key is looked up with its "%d" still in place; a key
    // with the number filled in would not match.
    return FormatText(TranslateText(key), {shownHour});
}

LoadPeaks FindLoadPeaks(const HourlyLoadResults& results)
{
    // Heating is searched for its minimum because it is stored negative: of -800 W at hour 6 and
    // -300 W at hour 12, hour 6 is the peak.
    return {ArgMaxFloat(results[ResultArray::CoolingLoad]), ArgMinFloat(results[ResultArray::HeatingLoad])};
}

void AddComponentLines(const HourlyLoadResults& results, int hour, const KXGebDaten& building,
                       const ValueFormats& formats, std::vector<std::string>& lines)
{
    // One shown hour serves all the lines, as they describe the same moment; the values below are
    // still read at the unconverted hour.
    const int shownHour = CalcHourToDisplayHour(&building, hour) + 1;
    for (const Component& component : kComponents) {
        if (component.label.empty())
            lines.emplace_back();
        else
            lines.push_back(SummaryLine(HourLabel(component.label, shownHour), formats.load,
                                        results[component.series][std::size_t(hour)]));
    }
}

void AddLoadResults(const HourlyLoadResults& results, const KXGebDaten& building, LoadPeaks peaks,
                    bool humidityBalance, const ValueFormats& formats, std::vector<std::string>& lines)
{
    const std::string month = building.GetClimateSetting().m_designDay.GetMonthName();
    const auto title = [&](std::string_view key, int hour) {
        // The arguments follow the placeholders of the keys: first the month for "%s", then the
        // hour for "%d".
        return FormatText(TranslateText(key), {month, CalcHourToDisplayHour(&building, hour) + 1});
    };
    // Without a design day every load is 0 W in an unknown month: that is said before the values.
    if (!building.GetClimateSetting().m_designDay.HasDryBulbs())
        lines.push_back(
            TranslateText("Noch keine Orts-/Klimadaten gefunden. Bitte Orts- und Klimadaten einstellen"));
    // A largest cooling value below 0 is shown as 0 W, and its specific values become 0 with it.
    const float cooling = std::max(results[ResultArray::CoolingLoad][std::size_t(peaks.cooling)], 0.0f);
    AddPeakLines(title("Kühllastergebnis (%s, %dUhr)", peaks.cooling), cooling, results, "- Kühllast pro m²",
                 "- Kühllast pro m³", formats, lines);
    lines.emplace_back();
    if (humidityBalance) {
        int hour = 0;
        float latent = 0.0f;
        // The latent peak brings its own hour, which may differ from that of the cooling peak, so
        // its title is made from this hour and not from peaks.
        results.GetPeakLatentLoad(hour, latent);
        lines.push_back(
            SummaryLine(title("Feuchte Kühllast (%s, %dUhr)", hour), formats.load, std::max(latent, 0.0f)));
        lines.emplace_back();
    }
    // The sign is turned for display: -1500 W becomes 1500 W, and a smallest value above 0 becomes
    // 0. A stored 0 turns into -0, which std::max keeps because both compare equal; SummaryLine
    // deals with that sign in the text.
    const float heating = std::max(-results[ResultArray::HeatingLoad][std::size_t(peaks.heating)], 0.0f);
    AddPeakLines(title("Heizlastergebnis (%s, %dUhr)", peaks.heating), heating, results, "- Heizlast pro m²",
                 "- Heizlast pro m³", formats, lines);
}
