// The solar tab's layout from the design's measures: the model (and in diagnostic mode the instant
// and its steps) on the left, the reflectance, shading and switches on the right.

#include "settings/SolConfigTab.h"

#include "DialogItems.h"

#include <cmath>
#include <tuple>

// The two columns are placed independently, both from y = 7. The diagnostic flag must be set
// beforehand, because it decides both the left column's rows and the preferred height.
void SolConfigTab::LayOut(int cx)
{
    const RowMeasures m = MeasureRows(*this, 4);
    const int h = std::max(ScaledRound(23), m.row);
    const int r = std::max(ScaledRound(17), m.checkRow);
    const int e = m.edit;
    // The design's label width, or what the longest caption needs.
    int l = ScaledRound(240);
    // The steps caption counts even when it is not placed, so the label width is the same in both
    // modes.
    for (const int id : {kReflectanceLabel, kConvectiveBox, kIacBox, kIacThresholdBox, kStepsLabel})
        l = std::max(l, GetDlgItem(id)->sizeHint().width());
    int wide = e + l + 4;
    for (const int id : {kInstantLabel, kModelLabel})
        wide = std::max(wide, GetDlgItem(id)->sizeHint().width());
    int y = 7;
    if (m_diagnostic) {
        MoveDlgItem(this, kInstantLabel, 7, y, wide, r);
        MoveDlgItem(this, kInstantCombo, 7, y += r + 4, wide, h);
        MoveDlgItem(this, kStepsLabel, 7, y += h + 4, l, h);
        // y stays as the label's call left it, which puts the field on the same row.
        MoveDlgItem(this, kStepsEdit, 7 + l + 4, y, e, h);
        y += h + 7;
    }
    MoveDlgItem(this, kModelLabel, 7, y, wide, r);
    MoveDlgItem(this, kModelCombo, 7, y + r + 4, wide, std::max(r, h));
    const int right = 7 + int(std::lround((cx - 7) / 2.0));
    const int button = PickButtonSize();
    y = 7;
    for (const auto& [first, field, last] :
         {std::tuple{kReflectanceLabel, kReflectanceEdit, kReflectanceButton},
          std::tuple{kConvectiveBox, kConvectiveEdit, kConvectiveButton},
          std::tuple{kIacBox, kIacEdit, kIacButton},
          std::tuple{kIacThresholdBox, kIacThresholdEdit, kIacThresholdUnit}}) {
        MoveDlgItem(this, first, right, y, l, h);
        MoveDlgItem(this, field, right + l + 4, y, e, h);
        const bool unit = last == kIacThresholdUnit;
        // A pick button is centred in its row, so 17 px in a row of 23 start 3 px lower. The unit
        // is text and takes the full row height.
        MoveDlgItem(this, last, right + l + e + 8, unit ? y : y + (h - button) / 2, unit ? 3 * e / 2 : button,
                    unit ? h : button);
        y += h + 4;
    }
    MoveDlgItem(this, kSolarOffBox, right, y, wide, r);
    m_preferredWidth = 2 * (l + 2 * e) + 23;
    const int left = m_diagnostic ? 14 + 2 * h + r + 21 + 2 * r + 14 : 14 + 2 * r + 14;
    // At h = 23 and r = 17 the right column asks for 158, the left for 146 in diagnostic mode and
    // 62 otherwise.
    m_preferredHeight = std::max(14 + r + 4 * h + 35, left);
}
