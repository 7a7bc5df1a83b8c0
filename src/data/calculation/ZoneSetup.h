#pragma once
// Loads a room's zone model from the project right before it is calculated: the building's precision
// and switches, the solar options, the site and design day, the calculation method with its targets
// and power limits, the hourly set points, the operating hours and the hourly internal gains. The
// zone's surfaces must be built already, since the radiant gains are spread over their area.

#include <string>

class KXRaumDaten;
class RoomLoads;
class WdZone;

/// The title of the radiation calculator's diagnostic log of a room.
inline constexpr const char* kSolarLogTitle = "Solare Strahlungsberechnung detailliert.txt";

/// The log channel of the radiation calculator's diagnostic log of a room: "SOL" and the room's own
/// channel, so that each room opens and closes its own.
std::string SolarLogChannel(const KXRaumDaten& room);

void LoadZoneSiteAndClimate(KXRaumDaten* room, RoomLoads& loads, WdZone& zone);

/// A threshold of the hour sweep that the room stored after its last run, as the next run starts
/// from it: at most 0.1, at least 1e-15 (also for a value that is no number).
double StartThreshold(double stored);
