#include "RoomDialogSlots.h"

#include "CNavPageFramework.h"
#include "ModelessBaseDlg.h"

namespace {

// Each dialog takes its slot with one line: `&MakeDialog<CFacesDlg>` for a dialog without set-up,
// else a function of its own, such as one that makes the list of internal loads of type 0 for the
// people. Until then a slot is null and its button opens nothing.
const RoomDialogSlots kSlots = {{
    {kResultsCommand, nullptr},      // results dialog
    {kUsageProfileCommand, nullptr}, // usage profile, edits the zone's usage profile (kind 1)
    {kSetpointsCommand, nullptr},    // set temperatures
    {kMethodCommand, nullptr},       // calculation configuration of the room
    {kFacesCommand, nullptr},        // enclosing faces
    {kInfiltrationCommand, nullptr}, // infiltration (load type 3) and mass flows (load type 4)
    {kPeopleCommand, nullptr},       // internal loads of type 0
    {kLightingCommand, nullptr},     // internal loads of type 1
    {kMachinesCommand, nullptr},     // internal loads of type 2
}};

} // namespace

const RoomDialogSlots& RoomDialogTable()
{
    return kSlots;
}
