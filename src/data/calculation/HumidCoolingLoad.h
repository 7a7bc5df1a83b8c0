#pragma once
// The humid cooling load of a room: after a successful heat-balance run, the humidity band of every
// hour of the design day, the humidity the room would reach with the vapour of its people and
// machines and the air that flows in, and the moisture to remove or add to stay inside the band with
// the latent loads that this takes. Only the room's air flows take part; mass flows do not, and the
// latent loads are not added to the sensible cooling load.

#include <string>

class KXRaumDaten;
class RoomLoads;

/// The diagnostic log channel of the room's humid cooling load: "FK" and the room's own channel, so
/// that rooms store their results side by side.
std::string HumidityLogChannel(const KXRaumDaten& room);

/// Fills the room's six humidity series (kg/kg, fractions and %) and the moisture and latent-load
/// arrays of its results (24 to 27). A room without results or with the balance off keeps zeros;
/// the stops for missing dew points, switched-off or missing air flows say why in the room's log "FK".
void CalcHumidLoad(KXRaumDaten& room, RoomLoads& loads);
