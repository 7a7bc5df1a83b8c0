#pragma once
// "Kühlbilanz": room by room and storey by storey, the cooling load of each room against the cooling
// capacities that the host keeps with the room (cooling ceiling, surface cooling), with the load that
// remains and the share that the capacities cover.

class CPrintEngine;

inline constexpr const char* kCoolingBalanceLayout = "XKAKuehlbilanz.prx";

/// Modules whose presence decides whether the balance is offered.
inline constexpr int kHeatingLoadModuleId = 0x50;
inline constexpr int kCoolingCeilingModuleId = 0x81;
inline constexpr int kSurfaceCoolingModuleId = 0x61;

/// The print callback: mode 0 asks whether the balance can be printed; otherwise it is built into
/// the engine.
bool PrintCoolingBalanceReport(int mode, void* unused, CPrintEngine* engine);

/// Whether some element selected for print has a cooling load (0 W or more) or, unless only loads
/// count, a capacity above 0.
bool HasCoolingBalanceData(bool loadsOnly);

/// The remaining load and the covered share of a room, as the balance prints them.
struct CoolingBalance
{
    double remaining = 0.0;       ///< W: load less capacities; 0 within half a watt
    double coveredPercent = -1.0; ///< %, -1 without a load above 0; 0 within half a percent
};
CoolingBalance BalanceOf(double load, double ceilingCapacity, double surfaceCapacity);
