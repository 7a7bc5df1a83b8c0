/*
 * Connects windows to the shading cache. AssignWindowShading builds a key from the window and
 * hands it over with a ProjectShading, which answers questions about site, sub-steps and
 * configurations from the building's data. Stored configurations are copied into the scene's own
 * structures on the way out, and StoreNormalizedElements is the one path that writes back.
 */
#include "calculation/WindowShading.h"

#include "elements/ComponentGeometry.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"

#include "CProElement.h"

#include "CShadowManager.h"

namespace {

constexpr double kSmallestSide = 0.01; ///< m

ShadingElement ToShadingElement(const verschattungsElement& stored)
{
    ShadingElement element;
    element.position = static_cast<int>(stored.position);
    element.lateralDistance = stored.edgeDistance;
    element.absoluteLength = stored.absoluteLength;
    element.relativeLength = stored.relativeLength;
    element.absoluteShift = stored.absoluteShift;
    element.relativeShift = stored.relativeShift;
    element.depth1 = stored.depth1;
    element.depth2 = stored.depth2;
    element.wallDistance = stored.wallDistance;
    element.tilt = stored.tilt;
    element.thickness = stored.thickness;
    return element;
}

/// The normalised values of a scene's element in the stored element (stored as floats).
void StoreNormalized(const ShadingElement& element, verschattungsElement& stored)
{
    stored.depth1 = static_cast<float>(element.depth1);
    stored.depth2 = static_cast<float>(element.depth2);
    stored.wallDistance = static_cast<float>(element.wallDistance);
}

} // namespace

// Keeps a reference, so the building must outlive this object.
ProjectShading::ProjectShading(KXGebDaten& building) : m_building(building) {}

ShadingSite ProjectShading::GetSite() const
{
    const ClimateSetting& climate = m_building.GetClimateSetting();
    return {climate.m_site.m_latitude, climate.m_site.m_longitude, climate.m_site.m_timeZone,
            climate.m_designDay.GetMonth(), climate.m_designDay.GetDay()};
}

int ProjectShading::GetSubSteps() const
{
    return m_building.m_shadingStepsPerHour;
}

ShadingHourShift ProjectShading::GetHourShift() const
{
    const HourShift shift = m_building.GetHourShift();
    return {shift.daylightSaving, shift.offset};
}

const ShadingConfiguration* ProjectShading::FindConfiguration(int number) const
{
    const verschattungsKonfig* stored = m_building.m_shadingConfigs.FindByNumber(number);
    if (!stored)
        return nullptr;
    // Map entries keep their address when others are added, so pointers for different numbers stay
    // valid side by side. A second call for the same number overwrites what the earlier pointer
    // shows.
    ShadingConfiguration& configuration = m_configurations[number];
    // The empty element list also discards the elements of an earlier call, which push_back would
    // otherwise extend.
    configuration = {stored->number, stored->GetRevealDepth(), {}};
    for (const verschattungsElement& element : stored->elements)
        configuration.elements.push_back(ToShadingElement(element));
    return &configuration;
}

void ProjectShading::StoreNormalizedElements(const ShadingConfiguration& normalized)
{
    verschattungsKonfig* stored = m_building.m_shadingConfigs.FindByNumber(normalized.number);
    // Elements are paired by index, so with 3 normalised against 2 stored elements nothing is
    // written at all.
    if (!stored || stored->elements.size() != normalized.elements.size())
        return;
    for (std::size_t i = 0; i < normalized.elements.size(); ++i)
        StoreNormalized(normalized.elements[i], stored->elements[i]);
}

void FillFromWindow(ShadowConfig& key, const CQnBauteil& window)
{
    key.width = GetComponentWidth(&window, kSmallestSide);
    key.height = GetComponentHeight(&window, kSmallestSide);
    key.azimuth = GetComponentAzimuth(&window);
    key.tilt = GetComponentTilt(&window);
    if (const auto* record = dynamic_cast<const KXBauteilDaten*>(window.GetRecord(KX_BT_DATEN)))
        key.configurationNumber = record->m_glazing.m_shadingConfigNumber;
}

bool AssignWindowShading(KXGebDaten& building, const CQnBauteil& window, KXBauteilDaten& record)
{
    ShadowConfig key;
    // Must come before FillFromWindow, which sets no configuration number for a window without a
    // record.
    key.Reset();
    FillFromWindow(key, window);
    // Lives for this call only, and so do the configuration copies it hands out.
    const ProjectShading project(building);
    return building.GetShadingCache().AssignWindowShading(project, key, &record.m_hourlyShading);
}
