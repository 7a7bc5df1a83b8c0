#pragma once
// The room page's tool dialogs, one slot per command of its buttons (1300 to 1312). A slot holds the
// factory that makes its dialog without a parent window; a slot without a factory opens nothing. A
// dialog plugs in with its one line in RoomDialogSlots.cpp.

#include <array>
#include <memory>

class CModelessBaseDlg;

/// The first command of the room page's tool dialogs and the number of slots from there.
inline constexpr int kFirstToolCommand = 1300;
inline constexpr int kToolSlotCount = 13;

/// Makes one tool dialog, without a parent window.
using RoomDialogFactory = std::unique_ptr<CModelessBaseDlg> (*)();

struct RoomDialogSlot
{
    int commandId;
    RoomDialogFactory make; ///< null while the dialog is not there
};

/// The factory of a dialog that needs no set-up: `{kFacesCommand, &MakeDialog<CFacesDlg>}`.
template <class Dialog> std::unique_ptr<CModelessBaseDlg> MakeDialog()
{
    return std::make_unique<Dialog>();
}

/// The slots in the order in which the page builds its dialogs: results, usage profile, set
/// temperatures, configuration, faces, infiltration, people, lighting, machines.
using RoomDialogSlots = std::array<RoomDialogSlot, 9>;
const RoomDialogSlots& RoomDialogTable();

/// Whether a command falls into the room page's table of tool dialogs.
constexpr bool IsToolCommand(int commandId)
{
    return commandId >= kFirstToolCommand && commandId < kFirstToolCommand + kToolSlotCount;
}
