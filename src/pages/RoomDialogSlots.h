#pragma once
// The room page's tool dialogs, one slot per command of its buttons (1300 to 1312). A dialog plugs
// in with its one line in RoomDialogSlots.cpp.

#include "DialogSlots.h"

#include <array>

using RoomDialogFactory = DialogFactory;
using RoomDialogSlot = DialogSlot;

/// The slots in the order in which the page builds its dialogs: results, usage profile, set
/// temperatures, configuration, faces, infiltration, people, lighting, machines.
using RoomDialogSlots = std::array<RoomDialogSlot, 9>;
const RoomDialogSlots& RoomDialogTable();
