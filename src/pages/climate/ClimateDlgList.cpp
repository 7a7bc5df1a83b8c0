// The climate dialog's list of days: one root entry that names the site, below it the days of the
// chosen source and period, and the search for the warmest and the coldest of them.

#include "CClimateDlg.h"

#include "FormatText.h"
#include "ModuleTranslation.h"
#include "Rounding.h"
#include "TranslateWindow.h"
#include "climate/ClimateData.h"

#include <QTreeWidget>

#include <algorithm>

namespace {

// Each entry keeps the address of its ClimateDay as an integer under this role; the root entry
// keeps 0.
constexpr int kDayRole = Qt::UserRole;
constexpr int kExceedanceDecimals = 6;

/// The texts of the annual design days by the checked exceedance radio.
constexpr std::pair<int, const char*> kAnnualDayTexts[] = {
    {CClimateDlg::kExceedanceFirst, "@Annual 0.4% design conditions@Jahresauslegung mit 0.4%"},
    {CClimateDlg::kExceedanceSecond, "@Annual 1% design conditions@Jahresauslegung mit 1%"},
    {CClimateDlg::kExceedanceThird, "@Annual 2% design conditions@Jahresauslegung mit 2%"},
};

// Gives null for a missing item and also for the root, whose stored address is 0, so callers need
// a single null check. The entry does not own the day: the pointer holds just as long as the day
// stays where it was when AddDay took its address.
ClimateDay* DayOf(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<ClimateDay*>(item->data(0, kDayRole).value<quintptr>()) : nullptr;
}

QString FromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

struct ExtremeItems
{
    QTreeWidgetItem* warmest = nullptr;
    QTreeWidgetItem* coldest = nullptr;
};

/// The entries holding the highest and the lowest hourly dry bulb of all listed days; on equal
/// values the first met.
ExtremeItems FindExtremeDays(const QTreeWidgetItem* root)
{
    // The start values lie beyond the temperatures expected, so the first ordinary hour sets both
    // extremes: 12.5 is above -200 and below 200. A NaN fails both comparisons and is passed over.
    float maximum = -200.0f, minimum = 200.0f;
    ExtremeItems found;
    for (int i = 0; root && i < root->childCount(); ++i) {
        QTreeWidgetItem* item = root->child(i);
        const ClimateDay* day = DayOf(item);
        if (!day || !day->HasDryBulbs())
            continue;
        for (const float t : day->GetDryBulbs()) {
            if (t > maximum) {
                maximum = t;
                found.warmest = item;
            }
            if (t < minimum) {
                minimum = t;
                found.coldest = item;
            }
        }
    }
    return found.warmest && found.coldest ? found : ExtremeItems{};
}

} // namespace

void CClimateDlg::RebuildDesignDayList()
{
    if (!m_pClimateData)
        return;
    // While this is set, OnTreeSelChanged returns at once, so a half-built list cannot change the
    // selected day.
    m_rebuilding = true;
    {
        const QSignalBlocker blocker(m_tree);
        m_tree->clear();
        // The entry behind the old selection is gone. Null also makes SelectItem see the next day
        // as a change and refresh the dialog.
        m_pSelectedDay = nullptr;
        // The root has to exist before any day is added, because AddDay hangs its entry below
        // top-level item 0.
        UpdateRootItem(true);
        if (m_nSource == kLoadedSource) {
            if (m_nPeriod == kYearPeriod)
                AddAnnualDesignDay();
            else if (m_nPeriod == kMonthPeriod)
                AddMonthlyDesignDays();
            else if (m_nPeriod == kDayPeriod)
                AddDailyDays();
        } else if (m_nSource == kUserDefinedSource) {
            AddUserDefinedDay();
        }
        m_tree->expandAll();
    }
    // Dropped before the selections below, which have to get through OnTreeSelChanged.
    m_rebuilding = false;
    if (m_nSource == kUserDefinedSource && m_tree->topLevelItemCount() > 0 &&
        m_tree->topLevelItem(0)->childCount() > 0)
        SelectItem(m_tree->topLevelItem(0)->child(0));
    OnWarmestDay();
}

// The prompt remains as long as there is no location or the chosen source has no usable day. The
// country is appended to a real name as well as to the two substitute texts.
QString CClimateDlg::RootText() const
{
    QString text = Tr("Bitte Wetterdaten laden oder einen Auslegungstag erstellen.", Translations());
    if (!m_pLocation)
        return text;
    if (m_nSource == kLoadedSource && HasValidLoadedData()) {
        const std::string& name = m_pLocation->GetDisplayName();
        text = name.empty() ? Tr("Bitte eine Ortsbezeichnung festlegen", Translations()) : FromUtf8(name);
    } else if (m_nSource == kUserDefinedSource && m_ownSetting.m_designDay.HasDryBulbs()) {
        text = m_pLocation->m_ownName.empty() ? Tr("Benutzerdefinierter Auslegungstag", Translations())
                                              : FromUtf8(m_pLocation->GetDisplayName());
    } else {
        return text;
    }
    if (!m_pLocation->m_country.empty())
        text += " (" + FromUtf8(m_pLocation->m_country) + ")";
    return text;
}

// With create false an existing root gets its new text, while an empty tree stays empty.
void CClimateDlg::UpdateRootItem(bool create)
{
    QTreeWidgetItem* root = m_tree->topLevelItem(0);
    if (!root && !create)
        return;
    if (!root) {
        root = new QTreeWidgetItem(m_tree);
        root->setData(0, kDayRole, quintptr(0));
    }
    root->setText(0, RootText());
}

// Stores the address of the day passed in, so the argument must be the dialog's or the climate
// data's own object; a temporary copy would leave the entry pointing at nothing.
void CClimateDlg::AddDay(const QString& text, ClimateDay& day)
{
    auto* item = new QTreeWidgetItem(m_tree->topLevelItem(0), QStringList(text));
    item->setData(0, kDayRole, quintptr(&day));
}

// The position in kAnnualDayTexts is also the index into m_days, so both must keep the same order:
// kExceedanceSecond is found at level 1 and shows days[1]. An exceedance that is not in the table
// adds no entry.
void CClimateDlg::AddAnnualDesignDay()
{
    auto& days = m_pClimateData->m_designConditions.m_days;
    if (!std::all_of(days.begin(), days.end(), [](const ClimateDay& day) { return day.HasDryBulbs(); }))
        return;
    for (size_t level = 0; level < std::size(kAnnualDayTexts); ++level) {
        if (kAnnualDayTexts[level].first != m_nExceedance)
            continue;
        ClimateDay& day = days[level];
        const std::string month =
            FormatText(TranslateText("(wärmster Monat: %s)"), {ClimateDay::GetMonthName(day.GetMonth())});
        AddDay(Tr(kAnnualDayTexts[level].second, Translations()) + " " + FromUtf8(month), day);
    }
}

void CClimateDlg::AddMonthlyDesignDays()
{
    ClimateMonthlyDesignDays& monthly = m_pClimateData->m_monthlyDesignDays;
    // Build comes before the loop because the entries take the addresses of the days it prepares.
    // Rounding to six decimals drops binary noise, so 0.4000000060 is passed on as 0.4.
    monthly.Build(RoundToDecimals(m_fExceedance, kExceedanceDecimals));
    for (ClimateDay& day : monthly.m_days)
        AddDay(FromUtf8(day.GetMonthName()), day);
}

void CClimateDlg::AddDailyDays()
{
    for (ClimateDay& day : m_pClimateData->m_year.m_days)
        AddDay(FromUtf8(FormatText("%2d. %s", {day.GetDay(), day.GetMonthName()})), day);
}

void CClimateDlg::AddUserDefinedDay()
{
    if (m_ownSetting.m_designDay.HasDryBulbs())
        AddDay(FromUtf8(m_ownSetting.m_designDay.GetMonthName()), m_ownSetting.m_designDay);
}

void CClimateDlg::OnTreeSelChanged(QTreeWidgetItem* current)
{
    if (m_rebuilding)
        return;
    // Runs before m_pSelectedDay changes, so the location name is dealt with while the previous
    // day is still the selected one.
    OnLocationNameChanged();
    m_pSelectedDay = DayOf(current);
    UpdateData(false);
}

// If setCurrentItem has already led to OnTreeSelChanged, m_pSelectedDay equals the item's day and
// the second step does nothing.
void CClimateDlg::SelectItem(QTreeWidgetItem* item)
{
    m_tree->setCurrentItem(item);
    // The same entry again sends no change; the dialog still shows it.
    if (DayOf(item) != m_pSelectedDay) {
        m_pSelectedDay = DayOf(item);
        UpdateData(false);
    }
}

// Without a day that has dry bulbs there is no such entry, and selection and focus stay as they
// are.
void CClimateDlg::OnWarmestDay()
{
    if (QTreeWidgetItem* item = FindExtremeDays(m_tree->topLevelItem(0)).warmest) {
        SelectItem(item);
        m_tree->setFocus(Qt::OtherFocusReason);
        UpdateData(false);
    }
}

void CClimateDlg::OnColdestDay()
{
    if (QTreeWidgetItem* item = FindExtremeDays(m_tree->topLevelItem(0)).coldest) {
        SelectItem(item);
        m_tree->setFocus(Qt::OtherFocusReason);
        UpdateData(false);
    }
}
