#pragma once
// "Kühllast Raumliste": the peak cooling loads of the building as tables, one line for the project,
// each building section, storey and dwelling and one per room, each at its own peak hour. One table
// per section where the project uses sections, else one per storey; each starts with the project.

#include <string>

class CPrintEngine;

inline constexpr const char* kRoomListLayout = "XKARaumliste.prx";
inline constexpr const char* kRoomListHumidityLayout = "XKARaumlistemitFeuchte.prx";

/// The print callback: mode 0 asks whether the project can be reported; otherwise the report is
/// built into the engine.
bool PrintRoomListReport(int mode, void* unused, CPrintEngine* engine);

/// A moisture flow in kg/h with the decimals that its size asks for: one from 100, two from 10,
/// else three (negative values too).
std::string FormatMoistureFlow(double kilogramsPerHour);
