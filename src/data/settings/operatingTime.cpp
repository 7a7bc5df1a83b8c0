/*
 * Keeps a profile in one of two states: m_hours is empty and m_constant holds for the whole day,
 * or m_hours holds hourly percents. The setters expand a constant when an hour has to differ, and
 * Compact folds equal hours back. The text form tells the two states apart by its comma, and
 * Describe compacts before it turns the hours into runs of use. The setters clear m_unreadFields,
 * so reading has to set it last.
 */
#include "settings/operatingTime.h"

#include "Checks.h"
#include "DataTree.h"
#include "FormatText.h"
#include "Hours.h"
#include "NumberText.h"
#include "TextFields.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kMinPercent = 0;
constexpr int kMaxPercent = 100;

int ClampPercent(int percent)
{
    return std::clamp(percent, kMinPercent, kMaxPercent);
}

/// The whole number of a field; a field that is no number, or none that a percent could be, reads as
/// 0 and sets `unread`.
int WholeNumber(std::string_view field, bool& unread)
{
    // The limits keep the number within int, beyond which the cast is undefined. A fraction is cut
    // off, so 49.9 reads as 49.
    const std::optional<double> number = ParseEditNumber(field);
    if (!number || *number < -1e9 || *number > 1e9) {
        unread = true;
        return 0;
    }
    return static_cast<int>(*number);
}

/// A run of shown hours in use, with the smallest and the largest percent in it.
struct UsedHours
{
    int start; ///< the first shown hour's number, 1 … 24
    int smallest = kMaxPercent;
    int largest = kMinPercent;

    void Take(int percent)
    {
        smallest = std::min(smallest, percent);
        largest = std::max(largest, percent);
    }

    /// "8-17h", "4h (40%)" or "8-17h (50-100%)".
    std::string Describe(int end, bool withPercent) const
    {
        if (smallest != largest)
            return FormatText("%d-%dh (%d-%d%%)", {start, end, smallest, largest});
        std::string text = start == end ? FormatText("%dh", {start}) : FormatText("%d-%dh", {start, end});
        return withPercent ? text + FormatText(" (1!%d%)", {largest}) : text;
    }
};

} // namespace

operatingTime& operatingTime::operator=(const operatingTime& other)
{
    if (this != &other) {
        m_constant = other.m_constant;
        m_hours = other.m_hours;
        m_unreadFields = other.m_unreadFields;
    }
    // Runs for a self-assignment too, and since the copy constructor assigns, a copy is compacted
    // as well.
    Compact();
    return *this;
}

void operatingTime::Reset(int percent)
{
    m_constant = percent;
    m_hours.clear();
    m_unreadFields = false;
}

void operatingTime::ExpandToHours(int percent)
{
    // Each expansion leaves the same constant behind, so operator==, which compares it too, does
    // not tell equal hours apart by the constant they came from.
    m_constant = kMaxPercent;
    m_hours.assign(kHours, ClampPercent(percent));
    m_unreadFields = false;
}

int operatingTime::GetHour(int hour) const
{
    if (m_hours.empty())
        return m_constant;
    // Append can make the profile longer than a day, so the limit is the size held: with 48
    // values, hour 30 is known.
    const bool known = hour >= 0 && hour < static_cast<int>(m_hours.size());
    ReportUnintendedRoutine(known);
    return known ? m_hours[static_cast<std::size_t>(hour)] : 0;
}

void operatingTime::SetHour(int hour, int percent)
{
    percent = ClampPercent(percent);
    if (hour < 0 || hour >= kHours)
        return ReportUnintendedRoutine(false);
    if (m_hours.empty()) {
        if (percent == m_constant)
            return;
        // Expanding to the constant's own value keeps the other 23 hours as they were, whereas
        // SetRange sets them to 0.
        ExpandToHours(m_constant);
    }
    m_hours[static_cast<std::size_t>(hour)] = percent;
    m_unreadFields = false;
}

void operatingTime::SetRange(int from, int to, int percent)
{
    from = std::max(from, 0);
    to = std::min(to, kHours - 1);
    // A range past the day arrives here crossed: 30 to 40 becomes 30 to 23, is reported, and the
    // loop sets nothing.
    ReportUnintendedRoutine(from <= to);
    if (m_hours.empty())
        ExpandToHours(0);
    for (int hour = from; hour <= to; ++hour)
        m_hours[static_cast<std::size_t>(hour)] = percent;
    m_unreadFields = false;
}

bool operatingTime::GetConstantPercent(float& percent) const
{
    if (m_hours.empty()) {
        percent = static_cast<float>(m_constant);
        return true;
    }
    const auto [smallest, largest] = std::minmax_element(m_hours.begin(), m_hours.end());
    // The percents are whole numbers, so a difference of 1 already fails, and the caller's percent
    // is then left untouched.
    if (*largest - *smallest >= 0.001)
        return false;
    percent = static_cast<float>(*largest);
    return true;
}

void operatingTime::Compact()
{
    if (!m_hours.empty() &&
        std::adjacent_find(m_hours.begin(), m_hours.end(), std::not_equal_to<>()) == m_hours.end()) {
        m_constant = m_hours.front(); // the same profile: what was read stays marked
        m_hours.clear();
    }
}

void operatingTime::Append(const operatingTime& other)
{
    m_hours.insert(m_hours.end(), other.m_hours.begin(), other.m_hours.end());
}

bool operatingTime::operator==(const operatingTime& other) const
{
    return m_constant == other.m_constant && m_hours == other.m_hours;
}

std::string operatingTime::ToString() const
{
    if (m_hours.empty())
        return FormatNumber(m_constant);
    std::string text;
    for (const int percent : m_hours)
        text += FormatNumber(percent) + ",";
    return text;
}

void operatingTime::FromString(std::string_view text)
{
    if (text.empty())
        return;
    bool unread = false;
    if (text.find(',') == std::string_view::npos) {
        // A lone number is taken unclamped, so -5 stays and HasImpossibleValues reports it, while
        // -5 among hourly fields becomes 0 in SetHour.
        Reset(WholeNumber(text, unread));
        m_unreadFields = unread;
        return;
    }
    for (int hour = 0; hour < kHours; ++hour) {
        const std::string field = tevStrUtil::GetSubStr(text, static_cast<std::size_t>(hour) + 1, ',');
        // An empty field ends the reading, and the hours from there on keep their values.
        if (field.empty())
            break;
        SetHour(hour, WholeNumber(field, unread));
    }
    Compact();
    // Has to follow the loop, because SetHour clears the mark.
    m_unreadFields = unread;
}

void operatingTime::ReadAttr(std::string_view value)
{
    SubStringReader reader(value);
    std::string text;
    reader.Get(text, true);
    FromString(text);
}

void operatingTime::WriteAttr(CProNodeBase& node, std::string_view name) const
{
    CProAttBase& attribute = node.AddAttr(std::string(name));
    attribute.setSubStringReset();
    attribute.setSubString(ToString());
    attribute.setSubStringFlush();
}

std::string operatingTime::Describe(bool withPercent, HourShift shift)
{
    Compact();
    if (m_hours.empty())
        return m_constant == kMaxPercent && !withPercent ? std::string("24h")
                                                         : FormatText("24h (%d%%)", {m_constant});
    // DescribeHours indexes a full day, so a profile of another length gets an empty text.
    if (m_hours.size() != kHours)
        return {};
    const std::string text = DescribeHours(withPercent, shift);
    return text.empty() ? std::string("24h (0%)") : text;
}

std::string operatingTime::DescribeHours(bool withPercent, HourShift shift) const
{
    std::string text;
    std::optional<UsedHours> range;
    for (int shown = 0; shown < kHours; ++shown) {
        const int hour = SubtractHourOffset(shift.daylightSaving, shift.offset, shown);
        const int percent = m_hours[static_cast<std::size_t>(hour)];
        if (!range && percent <= 0)
            continue;
        if (!range)
            range = UsedHours{shown + 1};
        range->Take(percent);
        // A run ends at the last shown hour or before an hour without use. Where shown and
        // calculation hours coincide, use in hours 7 to 16 opens a run at 8 and closes it at 17;
        // use across midnight gives two runs.
        if (shown < kHours - 1 && m_hours[static_cast<std::size_t>((hour + 1) % kHours)] > 0)
            continue;
        text += (text.empty() ? "" : ", ") + range->Describe(shown + 1, withPercent);
        range.reset();
    }
    return text;
}
