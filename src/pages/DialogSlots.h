#pragma once
// The tool dialogs of a navigation page, one slot per command of its buttons (1300 to 1312). A slot
// holds the factory that makes its dialog without a parent window; a slot without a factory opens
// nothing. A page's table lists its slots in the order in which the page builds its dialogs, and a
// dialog plugs in with its one line in its page's table (RoomDialogSlots.cpp, LevelDialogSlots.cpp).

#include <memory>

class CModelessBaseDlg;

/// The first command of the pages' tool dialogs and the number of slots from there.
inline constexpr int kFirstToolCommand = 1300;
inline constexpr int kToolSlotCount = 13;

/// Makes one tool dialog, without a parent window.
using DialogFactory = std::unique_ptr<CModelessBaseDlg> (*)();

struct DialogSlot
{
    int commandId;
    DialogFactory make; ///< null while the dialog is not there
};

/// The factory of a dialog that needs no set-up: `{kFacesCommand, &MakeDialog<CFacesDlg>}`.
template <class Dialog> std::unique_ptr<CModelessBaseDlg> MakeDialog()
{
    return std::make_unique<Dialog>();
}

/// The editor of a zone's usage profile ("Nutzungsprofil", 0 to 100 %), as every page has it.
std::unique_ptr<CModelessBaseDlg> MakeUsageProfileEditor();

/// Whether a command falls into the pages' table of tool dialogs.
constexpr bool IsToolCommand(int commandId)
{
    return commandId >= kFirstToolCommand && commandId < kFirstToolCommand + kToolSlotCount;
}
