#pragma once
// What the room page's tests stand on: an open project as the host makes it, with one room of
// 20 m² behind a heavy outer wall on a design day of constant 32 °C without sun, held at 22 °C, and
// the host's data folder with the page's pictures in the module's Support folder. The document's
// update runs a requested calculation, as the host does after an edit.

#include "RecordBuilding.h"

#include <filesystem>
#include <memory>

class CInternalHeatLoad;

class RoomProject
{
public:
    RoomProject();
    ~RoomProject();
    RoomProject(const RoomProject&) = delete;
    RoomProject& operator=(const RoomProject&) = delete;

    CQnDocument& Document() const { return *m_document; }
    KXGebDaten& Building() const;
    Raum& Room() const { return *m_room; }
    KXRaumDaten& RoomRecord() const;
    CQnBauteil& Wall() const { return *m_wall; }

    /// A people load of the room: a count of people of a sensible load each (W), all convective.
    CInternalHeatLoad& AddPeople(float count, float watts);
    /// Runs the host's calculation of the whole project.
    bool Calculate();

private:
    CQnDocument* m_document;
    Raum* m_room;
    CQnBauteil* m_wall;
    std::unique_ptr<CQnDocument> m_previous;
    std::filesystem::path m_savedDataFolder;
    std::filesystem::path m_dataFolder;
};
