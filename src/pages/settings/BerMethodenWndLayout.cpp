// The method tab's enabling rules and its layout from the design's measures.

#include "settings/BerMethodenWnd.h"

#include "DialogItems.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

namespace {

using Konfig = CalculationKonfigData;

/// What is enabled only for the method with limited power.
constexpr int kLimitControls[] = {
    BerMethodenWnd::kCoolingAbsoluteEdit, BerMethodenWnd::kCoolingSpecificEdit,
    BerMethodenWnd::kHeatingAbsoluteEdit, BerMethodenWnd::kHeatingSpecificEdit,
    BerMethodenWnd::kCoolingSpecificUnit, BerMethodenWnd::kCoolingAbsoluteUnit,
    BerMethodenWnd::kHeatingSpecificUnit, BerMethodenWnd::kHeatingAbsoluteUnit,
    BerMethodenWnd::kCoolingCaption,      BerMethodenWnd::kHeatingCaption,
};

} // namespace

// For a room the exchanged member decides, not the record, so the enabling follows the state of
// the box. Of the other records only the project is open to editing; a null node counts as locked.
bool BerMethodenWnd::IsLocked() const
{
    if (IsRoom())
        return m_bOwnMethod == 0;
    return dynamic_cast<const KXGebDaten*>(m_node) == nullptr;
}

void BerMethodenWnd::EnableControls()
{
    if (!HasWindow())
        return;
    // The box is shown for rooms alone and is not disabled below, since it is the way to unlock a
    // locked room.
    ShowDlgItem(this, kOwnMethodBox, IsRoom());
    const bool unlocked = !IsLocked();
    const bool limited = m_nMethod == int(Konfig::Method::LimitedPower);
    // Limited power counts as a load calculation too, so target and profile stay available with
    // it. Free-floating temperatures leave both flags false, which disables target, profile and
    // limits but not the weighting.
    const bool loads = limited || m_nMethod == int(Konfig::Method::LoadCalculation);
    for (const int id : kLimitControls)
        EnableDlgItem(this, id, unlocked && limited);
    for (const int id : {kAirTargetRadio, kOperativeTargetRadio, kOperatingProfileBox})
        EnableDlgItem(this, id, unlocked && loads);
    EnableDlgItem(this, kOperatingProfileButton, unlocked && loads && m_bUseOperatingProfile != 0);
    for (const int id :
         {kWeightingEdit, kWeightingButton, kWeightingCaption, kLoadRadio, kFreeFloatingRadio, kLimitedRadio})
        EnableDlgItem(this, id, unlocked);
}

void BerMethodenWnd::ComputePreferredSize()
{
    const RowMeasures m = MeasureRows(*this, 7);
    const int c = ScaledDown(150);
    // Two columns of a caption, four edit widths and four gaps of 4, plus three margins of 7.
    m_preferredWidth = 2 * (c + 4 * m.edit + 16) + 21;
    // Three radio rows and two limit rows with six spaces of 7 between and around them; a room
    // adds its own box and one more space.
    m_preferredHeight = 3 * m.checkRow + 2 * m.row + 42 + (IsRoom() ? m.checkRow + 7 : 0);
}

void BerMethodenWnd::LayOut(int cx)
{
    const RowMeasures m = MeasureRows(*this, 7);
    const int c = ScaledDown(150);
    const int half = int(0.5 * (cx - 7));
    // With cx = 1007, half is 500: the left column runs from 7 to 500 and the right one from 507
    // to 1000, both 493 wide.
    const int leftWidth = (cx - 7) - half - 7;
    const int right = 7 + half;
    const int rightWidth = cx - 7 - right;
    // The factor is 1 at the preferred width and shrinks or stretches the columns otherwise. With
    // c = 150 and edits of 50 the design width is 366; a column of 183 gives 0.5, hence edits of
    // 25 and gaps of 2.
    const double f = double(leftWidth) / (c + 4 * m.edit + 16);
    const int gap = int(4 * f);
    const int edit = int(f * m.edit);
    int y = 7;
    if (IsRoom()) {
        MoveDlgItem(this, kOwnMethodBox, 7, y, leftWidth, m.checkRow);
        y += m.checkRow + 7;
    }
    // The right column starts here, beside the first radio button and below the room's box.
    const int top = y;
    for (const int id : {kLoadRadio, kLimitedRadio}) {
        MoveDlgItem(this, id, 7, y, leftWidth, m.checkRow);
        y += m.checkRow + 7;
    }
    const auto limitRow = [&](std::array<int, 5> ids) {
        int x = 7 + int(f * c);
        MoveDlgItem(this, ids[0], 7, y, int(f * c), m.row);
        // x moves by the gap inside the call and by the edit width after it. At factor 1 with the
        // same measures, the first edit stands at 161 and its unit at 215.
        for (std::size_t i = 1; i < ids.size(); ++i, x += edit)
            MoveDlgItem(this, ids[i], x += gap, y, edit, m.row);
        y += m.row + 7;
    };
    limitRow({kCoolingCaption, kCoolingAbsoluteEdit, kCoolingAbsoluteUnit, kCoolingSpecificEdit,
              kCoolingSpecificUnit});
    limitRow({kHeatingCaption, kHeatingAbsoluteEdit, kHeatingAbsoluteUnit, kHeatingSpecificEdit,
              kHeatingSpecificUnit});
    MoveDlgItem(this, kFreeFloatingRadio, 7, y, leftWidth, m.checkRow);

    const int button = PickButtonSize();
    const int buttonTop = (m.row - button) / 2;
    y = top;
    for (const int id : {kAirTargetRadio, kOperativeTargetRadio}) {
        MoveDlgItem(this, id, right, y, rightWidth, m.checkRow);
        y += m.checkRow + 7;
    }
    const int caption = int((c + m.edit) * f);
    MoveDlgItem(this, kWeightingCaption, right, y, caption, m.row);
    MoveDlgItem(this, kWeightingEdit, right + caption + 4, y, edit, m.row);
    MoveDlgItem(this, kWeightingButton, right + caption + 8 + edit, y + buttonTop, button, button);
    y += m.row + 7;
    // Caption, gap and edit of the row above taken together, so that both buttons line up, apart
    // from rounding.
    const int box = int((c + 2 * m.edit) * f) + 4;
    MoveDlgItem(this, kOperatingProfileBox, right, y, box, m.row);
    MoveDlgItem(this, kOperatingProfileButton, right + box + 4, y + buttonTop, button, button);
    ComputePreferredSize();
}
