// The room's result summary under its page: the load components at the peak hour, the cooling,
// latent and heating results with their specific values, and the highest temperatures.

#include "KXRaumPage.h"
#include "SummaryLines.h"

#include "CProElement.h"
#include "FormatText.h"
#include "HourlyArrays.h"
#include "ModuleTranslation.h"
#include "QnHost.h"
#include "Translation.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/ProjectLookups.h"

namespace {

constexpr double kHoursPerDay = 24.0;

/// The peak hours of one rebuild, as calculation hours 0 … 23.
struct Peaks
{
    LoadPeaks loads;
    int air, operative, components;
};

// Picks the hours that the summary reports. With free-floating temperatures no load results are
// listed, so the load components are taken at the hour of the highest air temperature instead of
// the cooling peak. With the cooling peak at hour 14 and the air peak at hour 16, a load
// calculation shows the components of hour 14, a free-floating one those of hour 16.
Peaks FindPeaks(const HourlyLoadResults& results, bool freeFloating)
{
    Peaks peaks{FindLoadPeaks(results), 0, 0, 0};
    peaks.air = ArgMaxFloat(results[ResultArray::AirTemperature]);
    peaks.operative = ArgMaxFloat(results[ResultArray::OperativeTemperature]);
    peaks.components = freeFloating ? peaks.air : peaks.loads.cooling;
    return peaks;
}

/// The mean cooling load over the day, for the room of the EN 15255 validation example.
double MeanLoadOverDay(const HourlyLoadResults& results)
{
    // Heating loads are stored as negative values, so they reduce the mean: 12 hours of 200 W
    // cooling and 12 hours of -100 W heating give (2400 - 1200) / 24 = 50 W.
    double sum = 0.0;
    for (std::size_t hour = 0; hour < kResultHours; ++hour)
        sum +=
            double(results[ResultArray::CoolingLoad][hour]) + double(results[ResultArray::HeatingLoad][hour]);
    return sum / kHoursPerDay;
}

} // namespace

// Returns false when there are results but no building record; the lines are already cleared by
// then, so a caller that wants to keep its old text must pass a fresh summary. A room without
// results still returns true, with the message as its summary.
bool BuildRoomSummary(const KXRaumDaten& room, const CProElement* element, const KXGebDaten* building,
                      RoomSummary& summary)
{
    summary.levelLines.clear();
    summary.resultLines.clear();
    // Tested before the building, because the message needs no hour conversion and must appear
    // even without a building record.
    if (!room.m_hasResults) {
        summary.levelLines.push_back(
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
    // A room may come without its element: name, number and short name are then empty texts, and
    // the search for the validation example below finds nothing.
    const std::string name = element ? element->GetName() : std::string();
    summary.levelLines.push_back(FormatText(TranslateText("Raum: 1!%s (Nr. 2!%s, Kurzbez. 3!%s)"),
                                            {name, element ? element->GetNumber() : std::string(),
                                             element ? element->GetShortName() : std::string()}));
    summary.resultLines.emplace_back();
    const ValueFormats formats = MakeSummaryFormats();
    AddComponentLines(results, peaks.components, *building, formats, summary.levelLines);
    if (freeFloating)
        summary.resultLines.push_back(TranslateText("Ermittlung freischwingender Temperaturen"));
    else
        AddLoadResults(results, *building, peaks.loads, room.IsHumidityBalanceEnabled(), formats,
                       summary.resultLines);
    summary.resultLines.emplace_back();
    // The value is read at the calculation hour, the label shows the converted hour plus 1. If
    // hour 14 converts to 14, the line says 15 but still reads element 14.
    const auto temperatureLine = [&](std::string_view key, int hour, ResultArray series) {
        summary.resultLines.push_back(SummaryLine(HourLabel(key, CalcHourToDisplayHour(building, hour) + 1),
                                                  formats.temperature, results[series][std::size_t(hour)]));
    };
    temperatureLine("Höchste Lufttemperatur (%dUhr)", peaks.air, ResultArray::AirTemperature);
    temperatureLine("Höchste operative Temperatur (%dUhr)", peaks.operative,
                    ResultArray::OperativeTemperature);
    if (room.m_diagnostic && name.find("EN15255") != std::string::npos)
        summary.resultLines.push_back(
            SummaryLine("Mittlere Kühllast über 24h", formats.load, MeanLoadOverDay(results)));
    return true;
}

void KXRaumPage::UpdateResultText()
{
    if (!m_room)
        return;
    const CQnDocument* document =
        m_roomElement ? &m_roomElement->GetDocument() : QnHost::Instance().GetDocument();
    const KXGebDaten* building = document ? KXGebDaten::Of(*document) : nullptr;
    // Filled apart from m_summary and moved there on success, so a failed build leaves the last
    // summary on display.
    RoomSummary summary;
    if (BuildRoomSummary(*m_room, m_roomElement, building, summary))
        m_summary = std::move(summary);
}

QString KXRaumPage::GetSummaryText() const
{
    // Formats what UpdateResultText stored last and calculates nothing, so new results show up
    // here after that call.
    return SummaryText(m_summary);
}
