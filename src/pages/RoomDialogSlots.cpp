#include "RoomDialogSlots.h"

#include "CNavPageFramework.h"
#include "ModelessBaseDlg.h"
#include "RQResultDlg.h"
#include "faces/CFacesDlg.h"
#include "infiltration/CInfiltrationDlg.h"
#include "loads/CInnerLoadsDlg.h"
#include "loads/CInternalLoad.h"
#include "setpoints/RQOperatingTempDlg.h"
#include "settings/CKonfigDlg.h"

namespace {

/// The list of the room's internal loads of one kind.
template <LoadType kind> std::unique_ptr<CModelessBaseDlg> MakeLoadsList()
{
    auto list = std::make_unique<CInnerLoadsDlg>();
    list->SetLoadType(int(kind));
    return list;
}

/// The list of the room's air flows (upper grid) and mass flows (lower grid).
std::unique_ptr<CModelessBaseDlg> MakeInfiltrationList()
{
    auto list = std::make_unique<CInfiltrationDlg>();
    list->SetLoadTypes(int(LoadType::Infiltration), int(LoadType::MassFlows));
    return list;
}

// Each dialog takes its slot with one line: `&MakeDialog<CFacesDlg>` for a dialog without set-up,
// else a function of its own, such as one that makes the list of internal loads of type 0 for the
// people. Until then a slot is null and its button opens nothing.
const RoomDialogSlots kSlots = {{
    {kResultsCommand, &MakeDialog<RQResultDlg>},
    {kUsageProfileCommand, &MakeUsageProfileEditor},
    {kSetpointsCommand, &MakeDialog<RQOperatingTempDlg>},
    {kMethodCommand, &MakeKonfigDlg},
    {kFacesCommand, &MakeDialog<CFacesDlg>},
    {kInfiltrationCommand, &MakeInfiltrationList},
    {kPeopleCommand, &MakeLoadsList<LoadType::People>},
    {kLightingCommand, &MakeLoadsList<LoadType::Lighting>},
    {kMachinesCommand, &MakeLoadsList<LoadType::Machines>},
}};

} // namespace

const RoomDialogSlots& RoomDialogTable()
{
    return kSlots;
}
