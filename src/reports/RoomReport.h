#pragma once
// "Kühllast raumweise detailliert mit Grafik" and "… ohne Grafik": one document for every room that
// is marked for print, with its geometry, temperatures and settings, its building components, the
// loads at the hour of its peak, its internal loads kind by kind and, with charts, a page of charts.
// Each room has a data tree of its own, kept by the module until the host has printed.

class CPrintEngine;

inline constexpr const char* kRoomReportLayout = "XKARaumweise.prx";

/// The two print callbacks: mode 0 asks whether some room can be printed; otherwise the report is
/// built into the engine.
bool PrintRoomReportWithCharts(int mode, void* unused, CPrintEngine* engine);
bool PrintRoomReportWithoutCharts(int mode, void* unused, CPrintEngine* engine);

/// Whether some room takes part in the calculation and is marked for print.
bool HasPrintableRooms();

/// Builds the trees of all printable rooms into the engine, freeing those of the last build first.
bool FillRoomReport(CPrintEngine& engine, bool withCharts);
