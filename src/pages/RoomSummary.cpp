// The room's result summary under its page: the load components at the peak hour, the cooling,
// latent and heating results with their specific values, and the highest temperatures.

#include "KXRaumPage.h"

#include "CProElement.h"
#include "FormatText.h"
#include "HourlyArrays.h"
#include "ModuleTranslation.h"
#include "NumberText.h"
#include "QnHost.h"
#include "Translation.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/ProjectLookups.h"

#include <QStringList>

#include <algorithm>

namespace {

constexpr double kHoursPerDay = 24.0;

/// The value formats of one rebuild: a number format and the translated unit; "$" stands for the
/// host's display as it is.
struct ValueFormats
{
    std::string load, temperature, perArea, perVolume;
};

ValueFormats MakeFormats()
{
    const CTranslationModule& texts = ModuleTranslation();
    return {"%.0f $ " + texts.TranslateUnits("W"), "%.1f $ " + texts.TranslateUnits("°C"),
            "%6.0f $ " + texts.TranslateUnits("W/m²"), "%6.0f $ " + texts.TranslateUnits("W/m³")};
}

/// "label \t value", aligned by the host at the tab.
std::string Line(const std::string& label, const std::string& format, double value)
{
    return label + " \t " + WithoutNegativeZero(FormatText(format, {value}));
}

/// A translated label with the shown hour in place of its "%d".
std::string HourLabel(std::string_view key, int shownHour)
{
    return FormatText(TranslateText(key), {shownHour});
}

/// The specific value of a peak: 0 for a size of 0 or below.
double PerSize(float peak, double size)
{
    return size > 0.0 ? double(peak) / size : 0.0;
}

struct Component
{
    std::string_view label;
    ResultArray series;
};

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

/// The peak hours of one rebuild, as calculation hours 0 … 23.
struct Peaks
{
    int cooling, heating, air, operative, components;
};

Peaks FindPeaks(const HourlyLoadResults& results, bool freeFloating)
{
    Peaks peaks{};
    peaks.cooling = ArgMaxFloat(results[ResultArray::CoolingLoad]);
    peaks.heating = ArgMinFloat(results[ResultArray::HeatingLoad]);
    peaks.air = ArgMaxFloat(results[ResultArray::AirTemperature]);
    peaks.operative = ArgMaxFloat(results[ResultArray::OperativeTemperature]);
    peaks.components = freeFloating ? peaks.air : peaks.cooling;
    return peaks;
}

void AddLoadResults(const KXRaumDaten& room, const KXGebDaten& building, const Peaks& peaks,
                    const ValueFormats& formats, std::vector<std::string>& lines)
{
    const HourlyLoadResults& results = room.m_results;
    const std::string month = building.GetClimateSetting().m_designDay.GetMonthName();
    const auto shown = [&building](int hour) { return CalcHourToDisplayHour(&building, hour) + 1; };
    const auto title = [&month](std::string_view key, int hour) {
        return FormatText(TranslateText(key), {month, hour});
    };
    const float peak = std::max(results[ResultArray::CoolingLoad][std::size_t(peaks.cooling)], 0.0f);
    lines.push_back(Line(title("Kühllastergebnis (%s, %dUhr)", shown(peaks.components)), formats.load, peak));
    lines.push_back(
        Line(TranslateText("- Kühllast pro m²"), formats.perArea, PerSize(peak, results.m_floorArea)));
    lines.push_back(
        Line(TranslateText("- Kühllast pro m³"), formats.perVolume, PerSize(peak, results.m_volume)));
    lines.emplace_back();
    if (room.IsHumidityBalanceEnabled()) {
        int hour = 0;
        float latent = 0.0f;
        results.GetPeakLatentLoad(hour, latent);
        lines.push_back(
            Line(title("Feuchte Kühllast (%s, %dUhr)", shown(hour)), formats.load, std::max(latent, 0.0f)));
        lines.emplace_back();
    }
    const float heat = std::max(-results[ResultArray::HeatingLoad][std::size_t(peaks.heating)], 0.0f);
    lines.push_back(Line(title("Heizlastergebnis (%s, %dUhr)", shown(peaks.heating)), formats.load, heat));
    lines.push_back(
        Line(TranslateText("- Heizlast pro m²"), formats.perArea, PerSize(heat, results.m_floorArea)));
    lines.push_back(
        Line(TranslateText("- Heizlast pro m³"), formats.perVolume, PerSize(heat, results.m_volume)));
}

/// The mean cooling load over the day, for the room of the EN 15255 validation example.
double MeanLoadOverDay(const HourlyLoadResults& results)
{
    double sum = 0.0;
    for (std::size_t hour = 0; hour < kResultHours; ++hour)
        sum +=
            double(results[ResultArray::CoolingLoad][hour]) + double(results[ResultArray::HeatingLoad][hour]);
    return sum / kHoursPerDay;
}

} // namespace

bool BuildRoomSummary(const KXRaumDaten& room, const CProElement* element, const KXGebDaten* building,
                      RoomSummary& summary)
{
    summary.roomLines.clear();
    summary.resultLines.clear();
    if (!room.m_hasResults) {
        summary.roomLines.push_back(
            TranslateText("Berechnung war nicht erfolgreich. Bitte Fehlermeldungen beachten."));
        summary.resultLines.emplace_back();
        return true;
    }
    if (!building) // the shown hours follow the project's daylight saving
        return false;
    const HourlyLoadResults& results = room.m_results;
    const bool freeFloating =
        room.GetCalculationKonfigConst().method == CalculationKonfigData::Method::FreeFloating;
    const Peaks peaks = FindPeaks(results, freeFloating);
    const std::string name = element ? element->GetName() : std::string();
    summary.roomLines.push_back(FormatText(TranslateText("Raum: 1!%s (Nr. 2!%s, Kurzbez. 3!%s)"),
                                           {name, element ? element->GetNumber() : std::string(),
                                            element ? element->GetShortName() : std::string()}));
    summary.resultLines.emplace_back();
    const ValueFormats formats = MakeFormats();
    const int componentHour = CalcHourToDisplayHour(building, peaks.components) + 1;
    for (const Component& component : kComponents) {
        if (component.label.empty())
            summary.roomLines.emplace_back();
        else
            summary.roomLines.push_back(Line(HourLabel(component.label, componentHour), formats.load,
                                             results[component.series][std::size_t(peaks.components)]));
    }
    if (freeFloating)
        summary.resultLines.push_back(TranslateText("Ermittlung freischwingender Temperaturen"));
    else
        AddLoadResults(room, *building, peaks, formats, summary.resultLines);
    summary.resultLines.emplace_back();
    const auto temperatureLine = [&](std::string_view key, int hour, ResultArray series) {
        summary.resultLines.push_back(Line(HourLabel(key, CalcHourToDisplayHour(building, hour) + 1),
                                           formats.temperature, results[series][std::size_t(hour)]));
    };
    temperatureLine("Höchste Lufttemperatur (%dUhr)", peaks.air, ResultArray::AirTemperature);
    temperatureLine("Höchste operative Temperatur (%dUhr)", peaks.operative,
                    ResultArray::OperativeTemperature);
    if (room.m_diagnostic && name.find("EN15255") != std::string::npos)
        summary.resultLines.push_back(
            Line("Mittlere Kühllast über 24h", formats.load, MeanLoadOverDay(results)));
    return true;
}

void KXRaumPage::UpdateResultText()
{
    if (!m_room)
        return;
    const CQnDocument* document =
        m_roomElement ? &m_roomElement->GetDocument() : QnHost::Instance().GetDocument();
    const KXGebDaten* building = document ? KXGebDaten::Of(*document) : nullptr;
    RoomSummary summary;
    if (BuildRoomSummary(*m_room, m_roomElement, building, summary))
        m_summary = std::move(summary);
}

QString KXRaumPage::GetSummaryText() const
{
    // The host's plain label shows the lines as they stand; the marker "$" of its aligned display
    // has no meaning there.
    QStringList lines;
    for (const auto* list : {&m_summary.roomLines, &m_summary.resultLines})
        for (const std::string& line : *list)
            lines << QString::fromStdString(line).replace(QStringLiteral(" $ "), QStringLiteral(" "));
    return lines.join('\n');
}
