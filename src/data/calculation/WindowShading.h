#pragma once
// A shaded window's hourly fractions from the shading cache: the window's key from its component,
// the project's site, sub-step count and shading configurations for the cache's scene.

class CQnBauteil;
class KXBauteilDaten;
class KXGebDaten;

/// Fills the record's hourly shading series from the window's size, orientation and shading
/// configuration; false when the cache gave none.
bool AssignWindowShading(const KXGebDaten& building, const CQnBauteil& window, KXBauteilDaten& record);
