// The building's part of a calculation: phase 0 checks the project's climate and site data before any
// room calculates, phase 2 adds up the sections and writes the project's result summary.

#include "records/KXGebDaten.h"
#include "records/KXZoneDaten.h"
#include "records/ProfileCheck.h"
#include "records/RoomSizes.h"
#include "settings/KXAusPageInfo.h"

#include "elements/ModuleFolders.h"

#include "climate/DesignDayCheck.h"

#include "CQnDocument.h"
#include "FormatText.h"
#include "HourlyArrays.h"
#include "ModuleTranslation.h"
#include "UserDialogs.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// Serves twice in CheckClimateData: as the limit for a change between hours and as the limit for a
// value that counts as 0 °C.
constexpr double kNoTemperatureStep = 0.001; // K
constexpr float kUndefinedDepth = 0.001f;    // clear-sky optical depths below this are not set

/// Posts a finding of the climate check on the project element.
void PostClimateMessage(CProElement& project, std::string text, MessageKind kind = MessageKind::Error)
{
    PostElementMessage(
        {kind, project, project, std::move(text), KXAusPageInfo::Topic::ClimateAndSite, kNoControl, 0, 0});
}

/// The translated first line, then each remedy translated on a line of its own.
std::string WithRemedies(std::string_view first, std::initializer_list<std::string_view> remedies)
{
    // Only the first line has placeholders. Each becomes a τ in front of its letter, so "1!%sb"
    // reads "τb" and "2!%sd" reads "τd".
    std::string text = FormatText(TranslateText(first), {"τ", "τ"});
    for (const std::string_view remedy : remedies)
        text += "\n" + TranslateText(remedy);
    return text;
}

bool HasRoomWithComponents(const CQnDocument& document)
{
    const auto rooms = document.GetElementsOfType(ElementType::Room);
    // One room with a component is enough. Until then CheckClimateData stays silent, so an empty
    // project gets no climate errors.
    return std::any_of(rooms.begin(), rooms.end(), [](const CProElement* room) {
        return !room->GetChildrenOfType(ElementType::Component).empty();
    });
}

/// The finding about the design day's clear-sky optical depths, if any.
std::string CheckOpticalDepths(const ClimateDay& day)
{
    const float beam = day.GetStoredTauBeam();
    const float diffuse = day.GetStoredTauDiffuse();
    // The negated comparisons also catch NaN, which a plain "beam < 0" would let through. A stored
    // -1 is reported as not found here, while a stored 0 goes on to the next test.
    if (!(beam >= 0.0f) || !(diffuse >= 0.0f))
        return WithRemedies(
            "Orts-/Klimadaten: Trübungsfaktoren 1!%sb und 2!%sd wurden nicht gefunden.",
            {"Abhilfe 1: Verwenden Sie andere Klimadaten.",
             "Abhilfe 2: Stellen Sie in den Berechnungsoptionen das solare Berechnungsmodell nach "
             "ASHRAE 2005 ein.",
             "Abhilfe 3: Legen Sie einen benutzerdefinierten Auslegungstag mit den selben "
             "Orts-/Klimadaten an und verwenden Sie die Trübungsfaktoren eines ähnlichen Ortes."});
    if (day.GetTauDiffuse() < kUndefinedDepth || day.GetTauBeam() < kUndefinedDepth)
        return WithRemedies(
            "Orts-/Klimadaten: Trübungsfaktoren 1!%sb und 2!%sd wurden noch nicht definiert.",
            {"Abhilfe 1: Verwenden Sie einen Auslegungstag aus Klimadaten.",
             "Abhilfe 2: Stellen Sie in den Berechnungsoptionen das solare Berechnungsmodell nach "
             "ASHRAE 2005 ein."});
    return {};
}

} // namespace

// Relies on the order of the phases: Prepare empties the results, the sections then need their
// own, and Sums adds those up. Findings are posted as messages and do not stop the run, since the
// result is true in every case.
bool KXGebDaten::Calculate(CalculationPhase phase)
{
    if (phase == CalculationPhase::Prepare) {
        // Sums adds to m_results without resetting it; without this, a second run would show twice
        // the load.
        m_results.Clear();
        if (m_diagnostic && m_noticePending) {
            const std::string folder = GetUserStandardsFolder().string();
            CurrentUserDialogs().ShowMessage(
                "Diagnosemodus",
                FormatText(
                    "Der Diagnosemodus ist aktiv.\nDie Protokolldateien werden im Ordner 1!%s gespeichert.",
                    {folder}),
                MessageIcon::Information);
            // Later calculations with this record do not interrupt the user again.
            m_noticePending = 0;
        }
        if (CProElement* project = GetElement()) {
            PostImpossibleProfile(*project, m_usageProfile, "Nutzungsprofil");
            PostImpossibleProfile(*project, m_operatingProfile, "Betriebsprofil");
            CheckStoredSettings(*project);
        }
        // Stands outside the block above because it looks up the element itself and returns when
        // there is none.
        CheckClimateData();
    } else if (phase == CalculationPhase::Sums && GetElement()) {
        for (const CProElement* section : GetElement()->GetChildrenOfType(ElementType::Section))
            if (const auto* record = dynamic_cast<const KXZoneDaten*>(section->GetRecord(KX_BAUAB)))
                m_results.Add(record->m_results);
        // Must follow the loop, as the summary reads the peak, area and volume just added up.
        BuildResultSummary();
    }
    return true;
}

void KXGebDaten::CheckStoredSettings(CProElement& project) const
{
    const auto post = [&project](std::string_view text) {
        PostElementMessage({MessageKind::Error, project, project, TranslateText(text),
                            KXAusPageInfo::Topic::CalculationSettings, kNoControl, 0, 0});
    };
    // The checks here do not exclude one another; one run can post a message for each.
    if (!m_convectionCoefficients.HoldsPossibleValues())
        post("Die Wärmeübergangskoeffizienten liegen nicht alle zwischen 0.001 und 1000 W/(m²K).");
    if (!m_surfaceResistances.HoldsPossibleValues())
        post("Die Wärmeübergangswiderstände liegen nicht alle zwischen 0.01 und 1 m²K/W.");
    PostImpossibleHumidityLimits(project, m_humidityKonfig);
}

// Goes from the coarse to the fine: missing temperatures, all zero, impossible values, optical
// depths. The first stage with an error ends the check, so that a single cause does not bring a
// string of follow-up messages. The sky temperature warnings are therefore reached only when no
// error was posted.
void KXGebDaten::CheckClimateData()
{
    CProElement* project = GetElement();
    if (!project || !HasRoomWithComponents(project->GetDocument()))
        return;
    const ClimateDay& day = m_climateSetting.m_designDay;
    if (!day.HasDryBulbs())
        return PostClimateMessage(
            *project,
            TranslateText("Noch keine Orts-/Klimadaten gefunden. Bitte Orts- und Klimadaten einstellen"));
    DayProfile dryBulbs{};
    day.GetDryBulbProfile(dryBulbs);
    // Both conditions are needed. A constant day at 20 °C has no step but fails the second one,
    // and a day that merely starts at 0 °C fails the first; neither is reported.
    if (MaxAbsStepFloat(dryBulbs) < kNoTemperatureStep && std::fabs(dryBulbs[0]) < kNoTemperatureStep)
        return PostClimateMessage(
            *project,
            TranslateText(
                "Alle Temperaturen des eingestellten Auslegungstages liegen bei Null. Bitte prüfen."));
    if (const std::vector<std::string> findings = FindImpossibleDesignDayValues(m_climateSetting);
        !findings.empty()) {
        // Within this stage all findings are posted, so the user can correct them in one go.
        for (const std::string& finding : findings)
            PostClimateMessage(*project, finding);
        return;
    }
    // The optical depths are checked only for the model that is set to use them; with the other
    // one, a day without them passes.
    if (m_solarModel == int(SolarModel::Ashrae2013Tau))
        if (std::string finding = CheckOpticalDepths(day); !finding.empty())
            return PostClimateMessage(*project, std::move(finding));
    for (const ClimateNote& note : day.GetSkyTemperatureNotes())
        PostClimateMessage(*project, note.Text(), MessageKind::Warning);
}

namespace {

/// The figures of the summary, over the rooms of the project.
struct RoomFigures
{
    int rooms = 0;
    int considered = 0;
    double floorArea = 0.0;   ///< m², of all rooms of usable sizes
    double volume = 0.0;      ///< m³
    // DBL_MIN is the smallest positive normal number, not the most negative one. It doubles as the
    // mark for "no peak above 0 yet", which ZeroWithoutPeak looks for.
    double largest = DBL_MIN; ///< W, of the considered rooms' peaks
    double smallest = DBL_MAX;
    double largestSpecific = 0.0; ///< W/m²
    double smallestSpecific = DBL_MAX;

    void AddConsidered(double peak, double area)
    {
        ++considered;
        largest = std::max(largest, peak);
        smallest = std::min(smallest, peak);
        // A peak of 1500 W in 20 m² gives 75 W/m²; without an area the figure is 0 instead of a
        // division by zero.
        const double specific = area > 0.0 ? peak / area : 0.0;
        largestSpecific = std::max(largestSpecific, specific);
        smallestSpecific = std::min(smallestSpecific, specific);
    }
    /// No considered room with a peak above 0 gives zeros.
    void ZeroWithoutPeak()
    {
        // The exact comparison holds because largest keeps its start value until a greater peak
        // replaces it. Without the reset, a project with no considered room would show DBL_MAX as
        // its smallest load.
        if (largest == DBL_MIN)
            largest = smallest = largestSpecific = smallestSpecific = 0.0;
    }
};

RoomFigures CollectRoomFigures(const CQnDocument& document)
{
    RoomFigures figures;
    for (const CProElement* element : document.GetElementsOfType(ElementType::Room)) {
        // The cast is unchecked and relies on elements of type Room being Raum objects.
        const auto& room = static_cast<const Raum&>(*element);
        // Counted before the sizes are tested, so the total in "von" includes rooms that add no
        // area.
        ++figures.rooms;
        if (!HasUsableSizes(room)) // named in the messages; its sizes are none to add
            continue;
        figures.floorArea += room.GetFloorArea();
        figures.volume += room.GetVolume();
        // A room that is switched off has already added its area and volume to the totals; it is
        // left out only of the considered count and the peaks.
        const auto* record = dynamic_cast<const KXZoneDaten*>(room.GetRecord(KX_RAUM));
        if (record && record->IsActiveFor(kCoolingLoadModuleId))
            figures.AddConsidered(record->m_results.GetPeakCoolingLoad(), room.GetFloorArea());
    }
    // Has to wait until the last room has been added.
    figures.ZeroWithoutPeak();
    return figures;
}

} // namespace

void KXGebDaten::BuildResultSummary()
{
    // Cleared before the early returns, so that no lines of an earlier calculation remain when the
    // module is switched off.
    m_summary = {};
    const CProElement* project = GetElement();
    if (!project)
        return;
    if (!IsActiveFor(kCoolingLoadModuleId)) {
        m_summary.notes.push_back(TranslateText("Modul ist deaktiviert"));
        return;
    }
    const RoomFigures rooms = CollectRoomFigures(project->GetDocument());
    const double peak = m_results.GetPeakCoolingLoad();
    // The number before "!" in a format names the argument it takes, so the arguments must be
    // given in that order.
    const auto line = [this](std::string_view format, std::vector<FmtPar> arguments) {
        m_summary.lines.push_back(FormatText(TranslateText(format), arguments));
    };
    line("Berücksichtigte Räume: 1!%d von 2!%d", {rooms.considered, rooms.rooms});
    // The first figure comes from the summed section results, the second from all rooms of usable
    // sizes, whether active or not.
    line("Gekühlte Fläche: 1!%.1f m² von 2!%.1f m²", {m_results.m_floorArea, rooms.floorArea});
    line("Gekühltes Volumen: 1!%.1f m³ von 2!%.1f m³", {m_results.m_volume, rooms.volume});
    line("Trockene Raumkühllast (min, max): 1!%.1f W/m² ... 2!%.1f W/m²",
         {rooms.smallestSpecific, rooms.largestSpecific});
    line("Trockene Raumkühllast (min, max): 1!%.0f W ... 2!%.0f W", {rooms.smallest, rooms.largest});
    // A peak of 12500 W appears as "12500 W (12.5 kW)".
    line("Trockene Gebäudekühllast: 1!%.0f W (2!%.1f kW)", {peak, peak * 0.001});
}
