/*
 * Drives one room from its checked inputs to its stored results. The shading is assigned first,
 * then Prepare builds the zone, CalculateInTreeOrder registers its walls, RunZoneCalculation
 * solves it and StoreResults hands the results out. The steps are tied together by shared state:
 * m_surfaceComponents matches the zone's surfaces index by index, m_wallsPending carries a
 * successful build to the registration, and m_hasResults marks both a usable result and a possible
 * warm start for the next run.
 */
#include "calculation/RoomCalculation.h"

#include "calculation/HumidCoolingLoad.h"
#include "calculation/SurfaceBuilder.h"
#include "calculation/WindowShading.h"
#include "calculation/ZoneSetup.h"
#include "elements/ComponentGeometry.h"
#include "records/CalculationContext.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/ProfileCheck.h"
#include "records/ProjectLookups.h"
#include "records/RoomLoads.h"
#include "records/RoomSizes.h"
#include "settings/KXAusPageInfo.h"

#include "CProElement.h"
#include "Checks.h"
#include "FormatText.h"
#include "LogRegistry.h"
#include "ModuleTranslation.h"
#include "NumberText.h"
#include "solar/WdRadiation.h"
#include "zone/WdZone.h"

namespace {

// m_procedure is copied from the building in Prepare, so the answer is current only after that
// assignment.
bool IsHeatBalance(const KXRaumDaten& room)
{
    return room.m_procedure == int(CalculationProcedure::HeatBalance);
}

void Log(const std::string& channel, std::string_view text)
{
    LogRegistry().Write(channel, text);
}

} // namespace

// Room and loads are held by reference and must outlive this object; the zone is owned and lives
// through all phases.
RoomCalculation::RoomCalculation(KXRaumDaten& room, RoomLoads& loads)
    : m_room(room), m_loads(loads), m_zone(std::make_unique<WdZone>())
{}

// Defined here because destroying the unique_ptr needs the complete WdZone, which the header only
// declares.
RoomCalculation::~RoomCalculation() = default;

void RoomCalculationDeleter::operator()(RoomCalculation* calculation) const
{
    delete calculation;
}

// Uses new directly because std::make_unique cannot return a pointer with a custom deleter.
RoomCalculationPtr MakeRoomCalculation(KXRaumDaten& room, RoomLoads& loads)
{
    return RoomCalculationPtr(new RoomCalculation(room, loads));
}

WdZone& KXRaumDaten::GetZone()
{
    return m_calculation->GetZone();
}

bool KXRaumDaten::Calculate(CalculationPhase phase)
{
    // The room's own driver, not the levels' sums: it clears the results only after it has built the
    // faces, some of which take the air of the last results as their back side.
    return m_calculation->Calculate(phase);
}

void KXRaumDaten::BeginCalculation()
{
    m_calculation->AssignShadingInTreeOrder();
}

void KXRaumDaten::CalculateInTreeOrder(CalculationPhase phase)
{
    m_calculation->CalculateInTreeOrder(phase);
}

bool RoomCalculation::Calculate(CalculationPhase phase)
{
    // An inactive room counts as a success in every phase, so it does not hold up the others.
    if (!m_room.IsActive())
        return true;
    switch (phase) {
    case CalculationPhase::Prepare:
        Prepare();
        return true;
    case CalculationPhase::Rooms:
        // With another procedure there is no zone to solve, and the phase succeeds without doing
        // anything.
        return IsHeatBalance(m_room) ? RunZoneCalculation() : true;
    case CalculationPhase::Sums:
        StoreResults();
        return true;
    }
    return true;
}

void RoomCalculation::OpenPreparationLog()
{
    Raum* room = m_room.GetRoomElement();
    // One channel per room: rooms may share a number.
    m_room.m_logChannel = FormatNumber(room->GetId());
    // Opened before the first Log call on this channel, which the line above has just set.
    LogRegistry().OpenLog(m_room.m_logChannel, m_room.MakeLogFileName(kPreparationLogTitle));
    Log(m_room.m_logChannel, "---===### Berechnung Raum ###===---\n\nRaum-Nr.: " + room->GetNumber() +
                                 "\nKurzbez.: " + room->GetShortName() + "\nRaum-Bez.:" + room->GetName() +
                                 "\n");
}

void RoomCalculation::Prepare()
{
    Raum* room = m_room.GetRoomElement();
    ReportNullPointer(room);
    KXGebDaten* building = m_loads.GetBuilding();
    if (!room || !building)
        return;
    // Has to come before the IsHeatBalance test further down, which reads this copy.
    m_room.m_procedure = building->m_procedure;
    // The calculation's walls, and a solar calculator of the room's own for this calculation.
    CalculationContext& context = building->GetCalculationContext();
    // The walls belong to the context and are shared by the calculation's rooms, while the
    // radiation calculator is made anew for this room and takes only the sun positions from the
    // context.
    m_zone->UseWalls(context.walls);
    m_zone->UseSun(std::make_shared<WdRadiation>(context.sunPositions));
    if (m_room.m_diagnostic)
        OpenPreparationLog();
    m_loads.Validate();
    // The fault is posted but does not stop the preparation; only crossing set points do that.
    if (const std::optional<std::string_view> fault = RoomSizeFault(*room))
        PostElementMessage(
            {MessageKind::Error, *room, *room, TranslateText(*fault), std::nullopt, kNoControl, 0, 0});
    PostImpossibleProfile(*room, m_room.m_usageProfile, "Nutzungsprofil");
    // A room's own profile and its own humidity limits are checked only when the room is set to
    // use them, so leftovers in unused settings raise no message.
    if (m_room.m_ownMethod == 1)
        PostImpossibleProfile(*room, m_room.GetOperatingProfileConst(), "Betriebsprofil");
    if (m_room.m_ownHumidity != 0)
        PostImpossibleHumidityLimits(*room, m_room.m_ownHumidityKonfig);
    // Reset first, so that a preparation that builds no surfaces leaves nothing to register.
    m_wallsPending = false;
    if (!CheckSetpoints()) {
        // Without surfaces RunZoneCalculation returns false at once. The component list is emptied
        // along with them to keep the two in step.
        m_zone->DeleteSurfaces();
        m_surfaceComponents.clear();
        m_room.m_hasResults = false;
    } else {
        TransferComponents(*room);
        // Surfaces are built for the heat balance only, and the flag is set only if that
        // succeeded.
        m_wallsPending = IsHeatBalance(m_room) && BuildSurfaces();
    }
    // An assignment made in advance serves one preparation; the next one needs a new one.
    m_shadingAssigned = false;
    m_room.m_results.Clear();
    for (CQnBauteil* component : room->GetComponents())
        if (auto* record = dynamic_cast<KXBauteilDaten*>(component->GetRecord(KX_BT_DATEN)))
            record->m_surfaceResults.Clear();
}

bool RoomCalculation::BuildSurfaces()
{
    // Fills the zone and m_surfaceComponents together, which is what lets results and failures be
    // traced back by index.
    if (BuildZoneSurfaces(m_room.GetRoomElement(), m_room, *m_zone, &m_surfaceComponents)) {
        Log(m_room.m_logChannel, "\n\n...Initialwerte Hüllflächen:\n");
        if (m_room.m_diagnostic)
            m_zone->LogSurfaceTable(m_room.m_logChannel);
        return true;
    }
    // A failed build must not leave the room marked as having results, or the next run would count
    // as a warm start.
    m_room.m_hasResults = false;
    Log(m_room.m_logChannel,
        "\n\nFehler in der Bauteilübernahme führt zum Abbruch. Siehe Fehlermeldungen des Programms.\n");
    return false;
}

void RoomCalculation::CalculateInTreeOrder(CalculationPhase phase)
{
    if (phase == CalculationPhase::Prepare && m_wallsPending)
        m_zone->RegisterWalls();
    // Cleared in any case, so a repeated call does not register the same walls again.
    m_wallsPending = false;
}

// Compares the two set points hour by hour. Equal values are allowed: 24 and 24 pass, while
// cooling at 22 with heating at 23 crosses. Without an active heating set point nothing can cross.
bool RoomCalculation::SetpointsCross() const
{
    if (!m_room.GetRoomElement() || !m_room.IsHeatingSetpointActive())
        return false;
    const temperature cooling = m_room.GetCoolingSetpoint();
    const temperature heating = m_room.GetHeatingSetpoint();
    for (int h = 0; h < 24; ++h)
        if (cooling.GetHourValue(h) < heating.GetHourValue(h))
            return true;
    return false;
}

int RoomCalculation::CheckSetpoints()
{
    if (!SetpointsCross())
        return 1;
    // The element cannot be null here, since SetpointsCross answers false for a room without one.
    Raum& room = *m_room.GetRoomElement();
    PostElementMessage({MessageKind::Error, room, room,
                        TranslateText("Fehler Solltemperaturen: Die untere Temperaturgrenze darf die obere "
                                      "Temperaturgrenze zu keinem Zeitpunkt überschreiten."),
                        KXAusPageInfo::Topic::SetTemperatures, kNoControl, -1, -1});
    return 0;
}

namespace {

// Outer windows, outer doors and roof windows take shading, and only if they have a configuration.
bool TakesExternalShading(const CQnBauteil& component)
{
    const ComponentType type = component.GetComponentType();
    return (type == ComponentType::OuterWindow || type == ComponentType::OuterDoor ||
            type == ComponentType::RoofWindow) &&
           GetComponentShadingConfig(&component);
}

/// The kind of the component that a window sits in, through every level of insertion.
ComponentKind HoldingKind(const CQnBauteil& component)
{
    // Climbs while the component is itself inserted in another: a window in a door in a roof ends
    // at the roof's kind. If the parent is no component, the kind stays Inserted.
    const CProElement* element = &component;
    ComponentKind kind = component.GetKind();
    while (kind == ComponentKind::Inserted && element->GetParent() &&
           element->GetParent()->GetType() == ElementType::Component) {
        element = element->GetParent();
        kind = static_cast<const CQnBauteil*>(element)->GetKind();
    }
    return kind;
}

void WarnOfShadingInHorizontalComponent(CQnBauteil& window, CProElement& room)
{
    const std::string text =
        TranslateText(
            "Fenster mit Verschattung in horizontalem Bauteil gefunden. Bitte beachten Sie, dass die "
            "Verschattung von der Ausrichtung des Bauteils abhängt.") +
        "\n" +
        FormatText(
            TranslateText("Es wird bei diesem Bauteil von einem Ausrichtungswinkel von %.0f° ausgegangen"),
            {FmtPar(GetComponentAzimuth(&window))});
    PostElementMessage({MessageKind::Warning, window, room, text, std::nullopt, kNoControl, 0, 0});
}

} // namespace

// The same windows in the same order as TransferComponents, of a room that the preparation will take
// over.
void RoomCalculation::AssignShadingInTreeOrder()
{
    // Cleared before the checks, so that an early return leaves the assignment to
    // TransferComponents.
    m_shadingAssigned = false;
    Raum* room = m_room.GetRoomElement();
    KXGebDaten* building = m_loads.GetBuilding();
    if (!m_room.IsActive() || !room || !building || SetpointsCross())
        return;
    const std::vector<CQnBauteil*> components = room->GetComponents();
    // Runs from the last component to the first, as TransferComponents does. When no shading can
    // be assigned, the old hourly values are dropped; components that take no shading are left to
    // the preparation.
    for (auto component = components.rbegin(); component != components.rend(); ++component)
        if (auto* record = dynamic_cast<KXBauteilDaten*>((*component)->GetRecord(KX_BT_DATEN));
            record && TakesExternalShading(**component) &&
            !AssignWindowShading(*building, **component, *record))
            record->m_hourlyShading.clear();
    m_shadingAssigned = true;
}

void RoomCalculation::TransferComponents(CProElement& room)
{
    const std::vector<CQnBauteil*> components = room.GetComponents();
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        auto* record = dynamic_cast<KXBauteilDaten*>((*component)->GetRecord(KX_BT_DATEN));
        if (!record)
            continue;
        if (TakesExternalShading(**component)) {
            // The warning is posted here even if the shading was assigned in advance, because
            // AssignShadingInTreeOrder posts none.
            if (HoldingKind(**component) == ComponentKind::Horizontal)
                WarnOfShadingInHorizontalComponent(**component, room);
            if (m_shadingAssigned)
                continue;
            KXGebDaten* building = m_loads.GetBuilding();
            if (!building || !AssignWindowShading(*building, **component, *record))
                record->m_hourlyShading.clear();
            continue;
        }
        // A component that takes no shading loses both its configuration number, with -1 for none,
        // and any hourly values of an earlier calculation.
        record->m_glazing.m_shadingConfigNumber = -1;
        record->m_hourlyShading.clear();
    }
}

ResultCode RoomCalculation::LoadAndRun()
{
    // Repeated for each attempt, so the retry loads the zone again after its surfaces were rebuilt
    // and m_hasResults was cleared.
    LoadZoneSiteAndClimate(&m_room, m_loads, *m_zone);
    return m_zone->Calculate();
}

bool RoomCalculation::RunZoneCalculation()
{
    if (m_zone->GetSurfaceCount() == 0)
        return false;
    // Remembered before the run, because the flag itself is overwritten below.
    const bool warmStart = m_room.m_hasResults;
    ResultCode code = LoadAndRun();
    // Only a warm start is retried: a run that began with initial values would begin the same way
    // again. Codes other than these two go straight to the failure message.
    if (warmStart && (code == ResultCode::NoResult || code == ResultCode::NoConvergence)) {
        const std::string rules = kLogRule + "\n" + kLogRule + "\n";
        Log(m_room.m_logChannel,
            "\n\n" + rules + "Berechnung des Raums nicht erfolgreich beim ersten Versuch." +
                "\nVerwerfe alte Ergebnisse und starte erneuten Versuch mit Initialwerten...\n" + rules +
                "\n");
        m_room.m_hasResults = false;
        // If the surfaces cannot be rebuilt, the code of the first attempt stands and is reported.
        if (BuildSurfaces())
            code = LoadAndRun();
    }
    const std::string text = m_zone->GetResultText(code);
    m_room.m_hasResults = Succeeded(code);
    if (!Succeeded(code))
        PostFailure(code);
    const std::string& channel = m_room.m_logChannel;
    Log(channel, "\n\n" + kLogRule);
    Log(channel, "\n" + kLogRule + "\n");
    Log(channel, "Berechnung des Raums beendet. Rückgabe:\n");
    Log(channel, text);
    Log(channel,
        "\nFür Details des Iterationsvorgangs siehe \"Ausgabe Berechnungsvorgang detailliert.txt\".");
    Log(channel, "\n" + kLogRule);
    Log(channel, "\n" + kLogRule + "\n\n");
    // A failed calculation also returns true; whether there are results is told by m_hasResults.
    return true;
}

void RoomCalculation::PostFailure(ResultCode code)
{
    Raum* room = m_room.GetRoomElement();
    ResultTarget target = ReportResultCode(code);
    std::string text = m_zone->GetResultText(code);
    // Null when the target is the room, so the U-value text and the error count apply only where a
    // component was identified.
    if (auto* component = dynamic_cast<CQnBauteil*>(target.element);
        component && code == ResultCode::NoTransferFunctions) {
        text += " (" + component->GetUValueText() + ")";
        component->IncErrorCount();
    }
    std::optional<KXAusPageInfo::Topic> topic;
    // The dialog stays unset for a negative topic, which is how ReportResultCode says that there
    // is none.
    if (target.topic >= 0)
        topic = KXAusPageInfo::Topic(target.topic);
    PostElementMessage({MessageKind::Error, *target.element, *room, std::move(text), topic, target.controlId,
                        target.column, target.row});
}

void RoomCalculation::StoreResults()
{
    // Written for every procedure, whereas the surface results and the humid load below need the
    // heat balance.
    AddHourlyInternalGains();
    if (IsHeatBalance(m_room)) {
        const std::vector<SurfaceResults> results = m_zone->StoreSurfaceResults();
        // Bounded by both lists, and surfaces without a component are skipped, so no result goes
        // to the wrong record.
        for (std::size_t i = 0; i < results.size() && i < m_surfaceComponents.size(); ++i)
            if (KXBauteilDaten* component = m_surfaceComponents[i]) {
                SurfaceResultSeries& series = component->m_surfaceResults;
                series.insideTemperature.assign(results[i].insideTemperature.begin(),
                                                results[i].insideTemperature.end());
                series.outsideTemperature.assign(results[i].outsideTemperature.begin(),
                                                 results[i].outsideTemperature.end());
                series.insideHeatFlux.assign(results[i].insideFlux.begin(), results[i].insideFlux.end());
                series.outsideHeatFlux.assign(results[i].outsideFlux.begin(), results[i].outsideFlux.end());
                // Without an adjacent temperature the component keeps the values it had.
                if (results[i].hasAdjacentTemperature)
                    component->m_adjacentTemperatures.assign(results[i].adjacentTemperature.begin(),
                                                             results[i].adjacentTemperature.end());
            }
        LogResults(m_room.m_logChannel);
        Log(m_room.m_logChannel, "\n\n...Werte der Hüllflächen nach der Berechnung:\n");
        if (m_room.m_diagnostic) {
            m_zone->LogSurfaceTable(m_room.m_logChannel);
            // Has to be open before CalcHumidLoad writes to it, and is closed right after.
            LogRegistry().OpenLog(HumidityLogChannel(m_room), m_room.MakeLogFileName(kHumidityLogTitle));
        }
        CalcHumidLoad(m_room, m_loads);
        if (m_room.m_diagnostic)
            LogRegistry().CloseLog(HumidityLogChannel(m_room));
    }
    CloseLogs();
}

void RoomCalculation::CloseLogs()
{
    // The channel is empty if no preparation log was ever opened for this room.
    if (!m_room.m_logChannel.empty())
        LogRegistry().CloseLog(m_room.m_logChannel);
    // The room's own solar log, not the calculator's channel of the moment: every room's zone has run
    // before the first room stores its results, so the calculator holds the last room's channel.
    LogRegistry().CloseLog(SolarLogChannel(m_room));
}
