#pragma once
// What the tests of the room-group dialog stand on: the dialog over a project, shown as the project
// page shows it, and the loads of a room found by their ids.

#include "../InputFixtures.h"

#include "groups/CZuweisungsDlg.h"

#include "loads/CInternalLoads.h"

#include <QTest>

/// Three rooms of 20 m² and 60 m³ in the first dwelling, without calculation.
std::unique_ptr<CQnDocument> ThreeRooms();

/// The rooms of a project in tree order.
std::vector<Raum*> RoomsOf(const CQnDocument& document);

/// The loads of a type with the id in the room, in list order.
std::vector<CInternalLoad*> LoadsWithId(Raum& room, int type, unsigned id);

/// The room-group dialog over the project's record, shown and active.
class GroupDialog
{
public:
    explicit GroupDialog(OpenedProject& project);

    /// Toggles a room's (or a level's) tick with the space key, as the user does.
    void Tick(const CProElement& element);
    /// Shows the tab of the load type and returns it.
    AssignmentTab& Tab(int type);
    grid::GridControl& Grid(int type) { return *Tab(type).GetGrid(); }
    /// F5 in the tab's grid; the index of the new (last) row.
    int InsertRow(int type);
    /// F6 on the row.
    void DeleteRow(int type, int row);
    /// Clicks "+" and names the new group in the text input dialog.
    void NewGroup(const QString& name);
    /// Chooses the entry of the group list with that item value, as a click does.
    void Choose(int value);

    CZuweisungsDlg dialog;
};
