#include "RoomDialogSlots.h"

#include "CNavPageFramework.h"
#include "ModelessBaseDlg.h"

namespace {

// Each dialog takes its slot with one line, for example
//     {kPeopleCommand, [] -> std::unique_ptr<CModelessBaseDlg> { return InnerLoadsDialog(0); }},
// where the people dialog is a list of internal loads of type 0.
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
