#pragma once
// A shaded window's hourly fractions from the shading cache: the window's key from its component,
// the project's site, sub-step count and shading configurations for the cache's scene.

#include "ShadingProject.h"

#include <map>

class CQnBauteil;
class KXBauteilDaten;
class KXGebDaten;
struct ShadowConfig;

/// The project as the shading scene sees it: its site, daylight saving and sub-steps, and copies of
/// its stored configurations. The calculation only reads them; the shading dialog, where the elements
/// are edited, stores what its scene normalised (StoreNormalizedElements).
class ProjectShading : public ShadingProject
{
public:
    explicit ProjectShading(KXGebDaten& building);

    ShadingSite GetSite() const override;
    int GetSubSteps() const override;
    ShadingHourShift GetHourShift() const override;
    /// A fresh copy of the stored configuration at every call; null when there is none.
    const ShadingConfiguration* FindConfiguration(int number) const override;
    /// The stored elements of the configuration's number take its depths and wall distances.
    void StoreNormalizedElements(const ShadingConfiguration& normalized);

private:
    KXGebDaten& m_building;
    mutable std::map<int, ShadingConfiguration> m_configurations;
};

/// The window's shading key: width and height (at least 0.01 m), tilt and azimuth from the element,
/// the configuration number from its component record; without a record the number stays as it is.
void FillFromWindow(ShadowConfig& key, const CQnBauteil& window);

/// Fills the record's hourly shading series from the window's size, orientation and shading
/// configuration, through the building's shading cache; false when the cache gave none. The
/// building's configurations are read, never written.
bool AssignWindowShading(KXGebDaten& building, const CQnBauteil& window, KXBauteilDaten& record);
