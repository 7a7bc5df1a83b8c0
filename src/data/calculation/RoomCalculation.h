#pragma once
// A room's calculation through the host's three phases. Phase 0 checks the room's inputs, takes over
// its components and builds its zone; phase 1 runs the zone over the design day, retrying once from
// initial values after a warm start that did not converge, and posts a failure with the dialog that
// mends it; phase 2 writes the hourly gains and the zone's results into the room's result record,
// hands the surface results back to the components and computes the humid cooling load.
//
// The room record holds one RoomCalculation beside its RoomLoads and forwards its calculate call.

#include "HostTypes.h"
#include "conduction/ResultCode.h"

#include <memory>
#include <string>
#include <vector>

class CAusPageInfo;
class CProElement;
class KXBauteilDaten;
class KXRaumDaten;
class RoomLoads;
class WdZone;

/// Where a failure of the zone is shown: the element, the list and its cell, and the dialog.
struct ResultTarget
{
    CProElement* element = nullptr;
    int controlId = 0;
    int topic = -1; ///< none below 0
    int column = 0;
    int row = 0;
};

class RoomCalculation
{
public:
    RoomCalculation(KXRaumDaten& room, RoomLoads& loads);
    ~RoomCalculation();
    RoomCalculation(const RoomCalculation&) = delete;
    RoomCalculation& operator=(const RoomCalculation&) = delete;

    bool Calculate(CalculationPhase phase);
    /// Before the preparation, in the order of the tree: the windows that the preparation will take
    /// over get their hourly external shading from the building's cache now, so that the cache fills
    /// in the tree's order whichever thread prepares the room.
    void AssignShadingInTreeOrder();
    /// After the preparation, in the order of the tree: registers the walls of the zone's surfaces,
    /// so that of two walls alike the first in the tree is kept.
    void CalculateInTreeOrder(CalculationPhase phase);

    /// 1 when the set points are consistent; 0 after posting the message.
    int CheckSetpoints();
    /// Takes over the windows' hourly external shading from the shading cache, unless it was
    /// assigned in the tree's order before. A window without a configuration loses its configuration
    /// number.
    void TransferComponents(CProElement& room);
    /// False only when the zone has no surfaces.
    bool RunZoneCalculation();
    ResultTarget ReportResultCode(ResultCode code) const;
    void AddHourlyInternalGains();
    void LogResults(const std::string& channel) const;

    WdZone& GetZone() { return *m_zone; }

private:
    void Prepare();
    void StoreResults();
    void OpenPreparationLog();
    bool BuildSurfaces();
    ResultCode LoadAndRun();
    void PostFailure(ResultCode code);
    void TakeZoneResults();
    void CloseLogs();
    bool SetpointsCross() const;

    KXRaumDaten& m_room;
    RoomLoads& m_loads;
    std::unique_ptr<WdZone> m_zone;
    std::vector<KXBauteilDaten*> m_surfaceComponents; ///< the component of each zone surface
    bool m_shadingAssigned = false; ///< by AssignShadingInTreeOrder, for the next preparation
    bool m_wallsPending = false;    ///< surfaces built whose walls are not registered yet
};

/// The text that a room's log channel writes between its steps: 74 slashes.
inline const std::string kLogRule(74, '/');
