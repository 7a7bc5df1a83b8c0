#include "RoomDialogSlots.h"

#include "CNavPageFramework.h"
#include "ModelessBaseDlg.h"
#include "RQResultDlg.h"
#include "faces/CFacesDlg.h"
#include "loads/CInnerLoadsDlg.h"
#include "loads/CInternalLoad.h"
#include "profiles/COperatingTimeDlg.h"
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

/// The editor of the zone's usage profile.
std::unique_ptr<CModelessBaseDlg> MakeUsageProfileEditor()
{
    auto editor = std::make_unique<COperatingTimeDlg>();
    editor->Editor().SetProfileKind(ProfileKind::LevelUsage);
    return editor;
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
    {kInfiltrationCommand, nullptr}, // infiltration (load type 3) and mass flows (load type 4)
    {kPeopleCommand, &MakeLoadsList<LoadType::People>},
    {kLightingCommand, &MakeLoadsList<LoadType::Lighting>},
    {kMachinesCommand, &MakeLoadsList<LoadType::Machines>},
}};

} // namespace

const RoomDialogSlots& RoomDialogTable()
{
    return kSlots;
}
