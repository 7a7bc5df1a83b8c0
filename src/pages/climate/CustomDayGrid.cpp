// The user-defined design day's grid of 24 hours and the dialog's layout.

#include "CCustomDDDataDlg.h"

#include "ClimateHours.h"

#include "DialogItems.h"
#include "ModuleTranslation.h"
#include "Physics.h"
#include "ScaleHelper.h"
#include "TranslateWindow.h"
#include "Translation.h"
#include "UserDialogs.h"
#include "air/MoistAir.h"
#include "climate/DesignDayCheck.h"
#include "climate/DewPointLimit.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTableView>

#include <algorithm>
#include <cmath>

using namespace grid;

namespace {

// Describes one grid column. The temperature flag marks the columns whose style depends on the
// chosen profile; the others are for display.
struct GridColumn
{
    ColumnKind kind;
    const char* name;
    const char* unit;
    const char* format;
    int width; ///< characters
    bool temperature;
};

// The order must match kHourColumn, kDryBulbColumn, kDewPointColumn and kHumidityColumn, by which
// the cell handlers tell the columns apart.
constexpr GridColumn kColumns[] = {
    {ColumnKind::Text, "@Spalte@Uhrzeit", "@Stunde@h", "", 8, false},
    {ColumnKind::Number, "@Spalte Außentemperatur@Außentemp.", "°C", "%.2f", 10, true},
    {ColumnKind::Number, "@Spalte Taupunkttemperatur@Taupunkttemp.", "°C", "%.2f", 10, true},
    {ColumnKind::Number, "@Spalte relative Feuchte@rel. Feuchte", "%", "%5.1f", 10, false},
};

constexpr unsigned kShownOnly = kReadOnly | kCentred;    // hours and humidities
constexpr unsigned kTyped = kCentred;                    // temperatures of an own profile
constexpr unsigned kGenerated = kChoicesOnly | kCentred; // temperatures of a generated profile
constexpr double kHourlyLimit = DesignDayLimits::kHourlyTemperature;
constexpr const char* kHourlyRangeMessage = "Es sind nur Werte zwischen -100.0 und 100.0 erlaubt.";
constexpr const char* kDewPointAboveAirMessage =
    "Die Taupunkttemperatur kann nicht über der Außentemperatur derselben Stunde liegen.";
constexpr int kRows = 24;

/// The layout's measures at 96 dpi, in pixels.
constexpr double kRowHeight = 23, kButtonWidth = 75, kGap = 7, kRadioHeight = 17, kEditWidth = 50;

} // namespace

// Reading and committing cells both go through this mapping, so a typed value lands in the same
// stored hour that the row displays.
int CCustomDDDataDlg::StoredHour(int row) const
{
    return StoredHourOfShown(m_hourShift, row);
}

// Builds the columns anew each time, because their style depends on the own-profile radio:
// temperatures can be typed for an own profile and are restricted to choices for a generated one.
void CCustomDDDataDlg::SetupGrid()
{
    if (!HasWindow() || !m_grid)
        return;
    const bool own = IsDlgItemChecked(this, kOwnProfile);
    m_grid->Reset();
    for (const GridColumn& column : kColumns) {
        // The hour's "unit" is a text of its own; the others are units.
        const QString unit = column.kind == ColumnKind::Text
                                 ? Tr(column.unit, Translations())
                                 : QString::fromStdString(ModuleTranslation().TranslateUnits(column.unit));
        const QString header = Tr(column.name, Translations()) + "\n" + unit;
        const unsigned style = column.temperature ? (own ? kTyped : kGenerated) : kShownOnly;
        m_grid->AddColumn(column.kind, header, column.format, column.width, style);
    }
    m_grid->FinishSetup(0, 1, 1);
    m_grid->ApplyColours(m_gridColours, 0);
    m_grid->RefreshCell(-1, -1);
}

void CCustomDDDataDlg::OnGridNotify(GridNotification& notification)
{
    if (notification.controlId != kGrid)
        return;
    switch (notification.code) {
    case Code::CellText:
        return OnGridCellText(notification);
    case Code::CellCommitted:
        return OnGridCellCommit(notification);
    case Code::CellTooltip:
        notification.text = HelpText(kGrid, notification.column).toStdString();
        // A column without help text leaves the notification unhandled.
        notification.handled = !notification.text.empty();
        return;
    default:
        return;
    }
}

// Supplies cell contents on request, so the grid keeps no second copy of the day. Rows outside
// 0..23 and a day without dry bulbs are left unhandled.
void CCustomDDDataDlg::OnGridCellText(GridNotification& notification) const
{
    const ClimateDay& day = m_ownSetting.m_designDay;
    if (notification.row < 0 || notification.row >= kRows || !day.HasDryBulbs())
        return;
    notification.handled = 1;
    const int hour = StoredHour(notification.row);
    switch (notification.column) {
    case kHourColumn:
        // The label is the clock hour and is not shifted: row 0 shows 1 and row 23 shows 24,
        // whatever stored hour the values come from.
        notification.text = std::to_string(notification.row + 1);
        return;
    case kDryBulbColumn:
        notification.number = day.GetDryBulb(hour);
        return;
    case kDewPointColumn:
        notification.number = day.GetDewPoint(hour);
        return;
    case kHumidityColumn: {
        // Humidity is not stored but worked out from both temperatures at the standard pressure of
        // the site's elevation, so it follows each edit. The factor turns a fraction into percent:
        // 0.5 becomes 50.
        const CMoistAir air(StandardAtmospherePressure(m_ownSetting.m_site.m_elevation));
        notification.number = 100.0 * air.GetPhiFromTempDewPoint(day.GetDryBulb(hour), day.GetDewPoint(hour));
        return;
    }
    default:
        return;
    }
}

// Checks the range first, then the dew point against the air, and stores the value last. Refused
// input never reaches the day; refreshing the cell brings back the stored value.
void CCustomDDDataDlg::OnGridCellCommit(GridNotification& notification)
{
    ClimateDay& day = m_ownSetting.m_designDay;
    if (notification.row < 0 || notification.row >= kRows || !day.HasDryBulbs())
        return;
    notification.handled = 1;
    if (notification.column != kDryBulbColumn && notification.column != kDewPointColumn)
        return;
    // Written as a negated "within the limit" so that NaN is refused too; a plain "greater than"
    // would let it through. The limit itself is accepted.
    if (!(std::abs(notification.number) <= kHourlyLimit)) {
        CurrentUserDialogs().ShowMessage(windowTitle().toStdString(), TranslateText(kHourlyRangeMessage),
                                         MessageIcon::NoIcon);
        m_grid->RefreshCell(notification.column, notification.row);
        return;
    }
    const int hour = StoredHour(notification.row);
    const bool dryBulb = notification.column == kDryBulbColumn;
    // Pairs the typed value with the stored one of the same hour: typing air 10 over a stored dew
    // point of 12 checks 10 against 12.
    const double air = dryBulb ? notification.number : day.GetDryBulb(hour);
    const double dewPoint = dryBulb ? day.GetDewPoint(hour) : notification.number;
    // A new air temperature is checked just when the day has dew points to compare with; a typed
    // dew point is checked in any case.
    if ((!dryBulb || day.HasDewPoints()) && !IsPossibleDewPoint(air, dewPoint)) {
        CurrentUserDialogs().ShowMessage(windowTitle().toStdString(), TranslateText(kDewPointAboveAirMessage),
                                         MessageIcon::NoIcon);
        m_grid->RefreshCell(notification.column, notification.row);
        return;
    }
    if (dryBulb)
        day.SetDryBulb(hour, float(notification.number));
    else
        day.SetDewPoint(hour, float(notification.number));
    // The four extremes and the humidity follow.
    UpdateData(false);
}

QSize CCustomDDDataDlg::sizeHint() const
{
    const CScaleHelper& scale = ScaleHelper();
    const int g = scale.Scale(int(kGap)), e = scale.Scale(int(kEditWidth));
    int label = 0;
    for (const QLabel* text : m_labels)
        if (text)
            label = std::max(label, text->sizeHint().width());
    // Each half holds the widest row of edits, or the whole grid without scrolling sideways.
    const int column = std::max(e + g + label, GridWidth());
    const int rowHeight =
        std::max(scale.Scale(int(kRowHeight)), m_edits[0] ? m_edits[0]->sizeHint().height() : 0);
    // Two halves and five gaps wide: halves of 300 and gaps of 7 give 635. The height is thirteen
    // rows and fifteen gaps, the same sum LayoutControls uses for the minimum.
    return {std::max(m_sizeMin.width(), 2 * column + 3 * g + 2 * g),
            std::max(m_sizeMin.height(), 13 * rowHeight + 15 * g)};
}

// Adds up what surrounds the columns too: row header, vertical scroll bar and both frame edges,
// plus two spare pixels. Without a table view it gives 0, and the edits alone decide the width in
// sizeHint.
int CCustomDDDataDlg::GridWidth() const
{
    const auto* view = m_grid ? qobject_cast<const QTableView*>(m_grid->Widget()) : nullptr;
    if (!view)
        return 0;
    return view->horizontalHeader()->length() + view->verticalHeader()->sizeHint().width() +
           view->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2 * view->frameWidth() + 2;
}

void CCustomDDDataDlg::LayoutControls(int cx, int cy)
{
    // A resize can arrive before the controls exist; there is nothing to place then.
    if (!HasWindow() || !m_edits[0])
        return;
    const double s = ScaleHelper().GetFactor();
    const auto px = [s](double pixels) { return int(std::lround(pixels * s)); };
    // Rows grow with the edit's own size hint, so a large font is not cut off; sizeHint reckons
    // with the same height.
    const int h = std::max(px(kRowHeight), m_edits[0]->sizeHint().height()), w = px(kButtonWidth),
              g = px(kGap);
    const int r = px(kRadioHeight), e = px(kEditWidth);
    // Takes off both margins and the middle gap, then halves. With cx 635 and g 7 a half is 307:
    // the left one ends at 314, the right one starts at 321.
    const int half = int(std::lround((cx - 2 * g - g) / 2.0));
    const int leftRight = g + half, rightLeft = cx - g - half;
    for (int i = 0; i < kEditRows; ++i) {
        const int y = g + i * (h + g);
        m_edits[i]->setGeometry(g, y, e, h);
        m_labels[i]->setGeometry(g + e + g, y, leftRight - (g + e + g), h);
    }
    MoveDlgItem(this, kAshraeProfile, rightLeft, g, cx - g - rightLeft, r);
    MoveDlgItem(this, kOwnProfile, rightLeft, g + r + g, cx - g - rightLeft, r);
    const int gridTop = g + 2 * (r + g);
    // The grid takes the height left between the radios and the buttons. With cy 404, h 23, g 7
    // and r 17 it starts at 55 and is 312 high, ending at 367, one gap above the buttons at 374.
    MoveDlgItem(this, kGrid, rightLeft, gridTop, cx - g - rightLeft, cy - 2 * g - h - gridTop);
    MoveDlgItem(this, kCancelButton, cx - g - w, cy - g - h, w, h);
    MoveDlgItem(this, kOkButton, cx - 2 * g - 2 * w, cy - g - h, w, h);
    // The minimum height is renewed here because the row height depends on scale and font.
    m_sizeMin.setHeight(13 * h + 15 * g);
    setMinimumSize(m_sizeMin);
    update();
}
