/*
 * Builds the usage profile editor and sets its profile kind before handing it over.
 */
#include "DialogSlots.h"

#include "profiles/COperatingTimeDlg.h"

std::unique_ptr<CModelessBaseDlg> MakeUsageProfileEditor()
{
    auto editor = std::make_unique<COperatingTimeDlg>();
    editor->Editor().SetProfileKind(ProfileKind::LevelUsage);
    return editor;
}
