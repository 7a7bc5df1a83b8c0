#pragma once
// Turns a room's components into the surfaces of its zone: area, orientation, tilt, what lies behind
// each, film and radiation coefficients, hourly back-side temperatures and shading fractions, start
// temperatures and the layers of its construction. A shaded window's hourly fractions come from the
// shading cache.

#include <vector>

class KXBauteilDaten;
class KXRaumDaten;
class Raum;
class WdZone;

/// The room's component checks; false stops the build (their messages are posted).
bool CheckRoomComponents(Raum* room, KXRaumDaten& record);

/// True when every surface got usable layers; on false the zone holds no surfaces. `components`, when
/// given, receives the component record of each surface in the zone's order.
bool BuildZoneSurfaces(Raum* room, KXRaumDaten& record, WdZone& zone,
                       std::vector<KXBauteilDaten*>* components = nullptr);
