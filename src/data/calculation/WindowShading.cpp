#include "calculation/WindowShading.h"

#include "elements/ComponentGeometry.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"

#include "CShadowManager.h"

#include <map>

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

/// The project as the shading scene sees it.
class ProjectShading : public ShadingProject
{
public:
    explicit ProjectShading(const KXGebDaten& building) : m_building(building) {}

    ShadingSite GetSite() const override
    {
        const ClimateSetting& climate = m_building.GetClimateSetting();
        return {climate.m_site.m_latitude, climate.m_site.m_longitude, climate.m_site.m_timeZone,
                climate.m_designDay.GetMonth(), climate.m_designDay.GetDay()};
    }
    int GetSubSteps() const override { return m_building.m_shadingStepsPerHour; }
    ShadingConfiguration* FindConfiguration(int number) const override
    {
        const verschattungsKonfig* stored = m_building.m_shadingConfigs.FindByNumber(number);
        if (!stored)
            return nullptr;
        ShadingConfiguration& configuration = m_configurations[number];
        configuration = {stored->number, stored->GetRevealDepth(), {}};
        for (const verschattungsElement& element : stored->elements)
            configuration.elements.push_back(ToShadingElement(element));
        return &configuration;
    }

private:
    const KXGebDaten& m_building;
    mutable std::map<int, ShadingConfiguration> m_configurations;
};

} // namespace

bool AssignWindowShading(const KXGebDaten& building, const CQnBauteil& window, KXBauteilDaten& record)
{
    const ProjectShading project(building);
    const ShadowConfig key{GetComponentWidth(&window, kSmallestSide),
                           GetComponentHeight(&window, kSmallestSide),
                           GetComponentTilt(&window),
                           GetComponentAzimuth(&window),
                           record.m_glazing.m_shadingConfigNumber,
                           {}};
    return CShadowManager::GetInstance().AssignWindowShading(project, key, &record.m_hourlyShading);
}
