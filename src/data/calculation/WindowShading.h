#pragma once
// A shaded window's hourly fractions from the shading cache: the window's key from its component,
// the project's site, sub-step count and shading configurations for the cache's scene.

class CQnBauteil;
class KXBauteilDaten;
class KXGebDaten;
struct ShadowConfig;

/// The window's shading key: width and height (at least 0.01 m), tilt and azimuth from the element,
/// the configuration number from its component record; without a record the number stays as it is.
void FillFromWindow(ShadowConfig& key, const CQnBauteil& window);

/// Fills the record's hourly shading series from the window's size, orientation and shading
/// configuration; false when the cache gave none. A configuration that the cache's scene builds has
/// its elements' depths and wall distances normalised in the building's list.
bool AssignWindowShading(KXGebDaten& building, const CQnBauteil& window, KXBauteilDaten& record);
