#pragma once
// What the set-point editor edits, by the kind of object: the cooling and heating set points of the
// project or of a level, the supply temperature of an air flow, or the adjacent temperature behind a
// component. Each answers for its targets (the temperatures edited), its flags, its source and
// whether it may be edited; where an object has no such thing the answer is "none" and a write
// does nothing.

#include "records/KXZoneDaten.h"

class CInternalInfLoad;
class CProElex;
class KXBauteilDaten;
class KXGebDaten;
class Raum;
class temperature;

class SetpointAccess
{
public:
    /// Without a record nothing is edited; a record of another class is reported.
    SetpointAccess(CProElex* record, CInternalInfLoad* load);

    bool HasRecord() const { return m_record != nullptr; }
    bool HasLoad() const { return m_load != nullptr; }
    bool IsComponent() const { return m_component != nullptr; }
    bool IsProject() const { return m_building != nullptr; }
    KXZoneDaten* Zone() const { return m_zone; }
    /// An air flow of the assignment tabs, matched across rooms by its id, edited with the project.
    bool IsSharedLoad() const;

    /// The source: a load's temperature source, a level's set-point source, a component's mode
    /// (an adiabatic one becomes the own temperature first), 0 for the project.
    int ReadSource();
    /// Writes a chosen source into the object; the project keeps none.
    void WriteSource(int source);

    temperature* UpperTarget(int source);
    temperature* LowerTarget();
    bool IsUpperExtended(int source);
    void SetUpperExtended(int source, bool extended);
    bool IsLowerExtended();
    void SetLowerExtended(bool extended);
    bool IsLowerActive();
    void SetLowerActive(bool active);

    /// The box "Editierbar auf Unterebene": the object's flag for the levels below.
    bool IsEditableBelow();
    /// Written only without a load, for the project and for a level that owns its set points.
    void WriteEditableBelow(bool editable);
    /// Whether a level's set points are its own (its source names itself).
    bool OwnsSetpoints() const;
    /// Whether the limits may be edited at the given source (the enable value of the editor).
    bool IsEditable(int source);

    /// The host room whose design temperatures the source "Raum" shows: a room's, or a component's
    /// room; null otherwise.
    Raum* DesignRoom() const;

private:
    /// A shared load takes targets and flags only from the project, its own value or the outside air.
    bool SharedLoadHasTarget(int source) const;

    CProElex* m_record = nullptr;
    CInternalInfLoad* m_load = nullptr;
    KXGebDaten* m_building = nullptr;
    KXZoneDaten* m_zone = nullptr;
    KXBauteilDaten* m_component = nullptr;
};
