#pragma once
// The parts that the project results and the room-by-room report print alike: the calculation
// method and its target, the loads at the hour of the peak cooling load broken down by source, the
// hourly table of the design day and the limits of the humidity balance.

#include "records/HourlyLoadResults.h"

#include <string>
#include <string_view>

class CDataTree;
class CalculationKonfigData;
class HumidityKonfigData;
class KXGebDaten;
class temperature;

/// X_BER_1 … X_BER_3 (the method marked "X") and BER_ZUS1 … BER_ZUS3 (the power limit of method 1).
void AddMethodKeys(CDataTree& node, const CalculationKonfigData& method);
/// BER_ZIEL0 … ZIEL_ZUS2: the target of the calculation, or "entfällt" for free-floating rooms.
void AddTargetKeys(CDataTree& node, const CalculationKonfigData& method);
/// "Max. Kühlleistung: …": the absolute limit in W when it is 0 or more, else the specific one in
/// W/m² when that is 0 or more, else 0 W.
std::string PowerLimitText(const CalculationKonfigData& method);

/// The load node at the peak hour: MAX_ZEIT, seven rows of radiant, convective and total loads, an
/// empty row and the total row with its peak blocks (dry, humid and total with the humidity
/// balance, else one). `noLoad` is the text of a day without cooling load.
void AddPeakLoads(CDataTree& node, const HourlyLoadResults& results, const KXGebDaten& building,
                  bool humidity, std::string_view noLoad);

/// 24 rows in shown hours: VAR_STUNDE, the outside temperature (with a design day), the set point
/// and the loads, each of the calculation hour that the row shows.
void AddHourlyRows(CDataTree& table, const KXGebDaten& building, const HourlyLoadResults& results,
                   const temperature& setpoint);

/// Three notes (ZUS_INFO) with the limits of the humidity balance in g/kg and %.
void AddHumidityLimitNotes(CDataTree& notes, const HumidityKonfigData& humidity);
