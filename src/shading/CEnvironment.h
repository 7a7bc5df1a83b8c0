#pragma once
// The 3-D model of one window with its external shading: the pane placed by its size, tilt and
// orientation, the four faces of its outer reveal and one body per shading element, with the site,
// the design day and the sun's shadows on the pane. Window frame: the wall surface is y = 0, outside
// towards -y, the pane centred on x = 0 at the reveal depth y = d; every body is then tilted,
// turned to the window's azimuth and lifted to the floor level. Scene frame x east, y north, z up.

#include "SceneObjects.h"
#include "ShadingProject.h"
#include "ShadowConfig.h"

#include <optional>
#include <vector>

/// Ids of the scene's objects.
enum SceneObjectId : int
{
    kGroundAndSkyId = 1,
    kWindowPaneId = 2000,
    kFirstShadingBodyId = 3000,
    kLastShadingBodyId = 3995,
    kFirstRevealFaceId = 3996,
    kLastRevealFaceId = 3999,
    kTreesId = kTreeRingId,
};

/// A storey of the building around the window, as the host gives it (m).
struct StoreyLevel
{
    double height = 2.7;        ///< from floor to floor, slab included
    double slabThickness = 0.2; ///< also the floor level inside the storey
};

/// The window's storey as the scene places the pane in it (m).
struct StoreyLevels
{
    double clearHeight = 2.5; ///< from the floor to the ceiling
    double floorLevel = 0.2;
    double lift = 0.2; ///< the storey's floor above the ground
};

class CEnvironment
{
public:
    CEnvironment();
    virtual ~CEnvironment() = default;

    // The calculation's road, in this order for each window.
    void SetSiteAndDate(const ShadingSite& site);
    void SetWindow(const ShadowConfig& window, const ShadingProject* project);
    /// Lets go of the project, which may end before the scene: the bodies and shadows stay, and the
    /// next SetWindow names a project again.
    void ReleaseProject() { m_project = nullptr; }
    void BuildShadingObjects();
    /// Fills the 24 hourly shaded fractions with n sun positions per hour (fewer than 1 counts as 1).
    void CalcHourlyShading(std::vector<float>& series, int n);

    /// Rebuilds the shadow list for the sun at that local standard time (hours; angles in radians).
    void SetSunTime(double time, double latitude, double longitude, int month, int day, double meridian);
    double GetShadowArea() const;
    /// The share of the pane covered by shadow, 0..100.
    double GetShadedPercent() const;

    void BuildWindow();
    /// Rewrites negative depths and keeps the element in front of the pane.
    static void NormalizeElement(ShadingElement& element, double revealDepth);
    void BuildShadingElement(int id, const ShadingElement& element);
    void BuildRevealObjects();

    /// The clear height, floor level and lift of the window's storey: without storeys, the defaults of
    /// 2.7 m storeys on 0.2 m slabs; for one storey or none chosen, the first storey's.
    StoreyLevels GetStoreyLevels() const;
    /// The storeys of the building around the window, lowest first, and the window's (SetWindow
    /// forgets both); the pane follows at the next BuildWindow.
    void SetStoreys(std::vector<StoreyLevel> storeys, int windowStorey);

    // The view's clock: a second of real time moves the time of day on by an hour.
    /// Time of day + dt h, wrapped once into 0..24.
    void AdvanceTime(double dt);
    void StepBackTime(double dt);
    /// Reads the steady millisecond clock; with advance set, moves the time of day on by the seconds
    /// since the last reading.
    void UpdateClock(bool advance);
    /// The same with a given clock reading (s); a reading that is not later counts as no time.
    void UpdateClock(bool advance, double readingSeconds);
    double GetElapsedTime() const { return m_elapsedTime; }
    /// The time of day as shown: shifted by the project's daylight saving, wrapped into 0..24.
    double GetDisplayTime() const;
    /// The shadows of the sun at the time of day, for the scene's site and date.
    void SetSunFromSceneTime();
    /// A ring of trees in the bodies list, for the view's orientation: trees cast no shadow.
    void AddTrees(double cx, double cy, double z, int count, double radius)
    {
        AddTreeRing(m_bodies, cx, cy, z, count, radius);
    }
    void Deselect(int id);
    void ToggleSelection(int id);
    void DeselectAllExcept(int id);

    const COGLObjectsContainer& GetBodies() const { return m_bodies; }
    const COGLObjectsContainer& GetWindows() const { return m_windows; }
    const COGLObjectsContainer& GetShadows() const { return m_shadows; }
    double GetTimeOfDay() const { return m_timeOfDay; }
    void SetTimeOfDay(double hours) { m_timeOfDay = hours; }
    double GetRevealDepth() const { return m_revealDepth; }

    // What the dialog's preview builds around the window and draws.
    COGLObjectsContainer& Bodies() { return m_bodies; }
    COGLObjectsContainer& Windows() { return m_windows; }
    const ShadingSite& GetSite() const { return m_site; }
    double GetWindowWidth() const { return m_width; }
    double GetWindowHeight() const { return m_height; }
    double GetTiltOffset() const { return m_tiltOffset; }
    double GetAzimuthTurn() const { return m_azimuthTurn; }
    int GetConfigurationNumber() const { return m_configurationNumber; }
    /// The scene's copy of the window's configuration, its elements normalised as the bodies are
    /// built; null without one.
    const ShadingConfiguration* GetConfiguration() const
    {
        return m_configuration ? &*m_configuration : nullptr;
    }
    /// Floor to floor (m), while the scene has no storeys.
    void SetStoreyHeight(double height) { m_storeyHeight = height; }
    int GetStoreyIndex() const { return m_storeyIndex; }
    const std::vector<StoreyLevel>& GetStoreys() const { return m_storeys; }

private:
    /// A copy of the project's configuration of the window's number, or none.
    void TakeConfiguration();
    /// Height of the pane's centre in the window frame.
    double CentreHeight() const;
    void AddPlacement(tagOGLOBJECT& object) const;
    void CastShadow(const tagOGLOBJECT& body, const tagPRIMITIVE& pane, const WdGeVector3d& sunRay);

    COGLObjectsContainer m_bodies;
    COGLObjectsContainer m_windows;
    COGLObjectsContainer m_shadows;
    ShadingSite m_site;
    double m_timeOfDay = 9.0;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_tiltOffset = 0.0;  ///< degrees, window tilt - 90
    double m_azimuthTurn = 0.0; ///< degrees about (0, 0, -1) from south
    int m_configurationNumber = -1;
    const ShadingProject* m_project = nullptr;
    std::optional<ShadingConfiguration> m_configuration;
    double m_revealDepth = 0.0;
    double m_storeyHeight = 2.7;
    double m_floorLevel = 0.2;
    std::vector<StoreyLevel> m_storeys;
    int m_storeyIndex = -1;
    double m_elapsedTime = 0.0;   ///< s, of the last UpdateClock
    double m_lastReading = 1e200; ///< s, of the clock

    tagPRIMITIVE m_glass;
    tagPRIMITIVE m_bodyMaterial;
    tagPRIMITIVE m_shadowMaterial;
};
