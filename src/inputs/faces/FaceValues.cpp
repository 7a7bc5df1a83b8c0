/*
 * Converts between the texts of the faces list and numbers, and carries a component's settings to
 * another component by way of a node. Parsing returns an empty optional for unusable text, so
 * callers can tell it from a real zero. One table of getters and setters drives both writing and
 * reading of the plain numeric values; area, kind, medium, outside flag and U-value text have
 * rules of their own and are handled separately. Reading checks the node's name before it changes
 * anything, then treats each value on its own, so one damaged value does not stop the rest.
 */
#include "FaceValues.h"

#include "settings/RecordKeys.h"

#include "CProElement.h"
#include "DataTree.h"
#include "FormatText.h"
#include "NumberText.h"
#include "StoredRanges.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

struct OrientationCode
{
    std::string_view code;
    std::string_view keypad; ///< the number-pad digit that points that way
    double degrees;
};

constexpr std::array<OrientationCode, 8> kCodes{{
    {"N", "8", 0.0},
    {"NO", "9", 45.0},
    {"O", "6", 90.0},
    {"SO", "3", 135.0},
    {"S", "2", 180.0},
    {"SW", "1", 225.0},
    {"W", "4", 270.0},
    {"NW", "7", 315.0},
}};
constexpr double kFullCircle = 360.0;

// Skips leading blanks and cuts at the next blank or slash: " so / 135°" becomes "SO". Text of
// blanks alone gives an empty word.
std::string UpperFirstWord(std::string_view text)
{
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return {};
    text.remove_prefix(begin);
    text = text.substr(0, text.find_first_of(" /"));
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return upper;
}

// The host values that pass with a component's settings, each under its attribute name.
struct HostValue
{
    std::string_view name;
    double (CQnBauteil::*get)() const;
    void (CQnBauteil::*set)(double);
    /// What the project file can read back; none where the module's checks name a wrong value.
    const StoredRange* range = nullptr;
};

// A calculated area is passed on as 0, so the receiving component does not take it for one that
// was typed in.
double AreaAsEntered(const CQnBauteil& c)
{
    return c.HasEnteredArea() ? c.GetArea() : 0.0;
}

constexpr std::string_view kSettingsNode = "BAUTEIL";
constexpr std::string_view kArea = "AREA";
constexpr std::string_view kKind = "KIND";
constexpr std::string_view kMedium = "MEDIUM";
constexpr std::string_view kUValue = "UTEXT";
constexpr std::string_view kOutside = "OUTSIDE";

// An entry added here is both written and read. Reading applies the entries in this order.
const std::array<HostValue, 6> kHostValues{{
    {"WIDTH", &CQnBauteil::GetWidth, &CQnBauteil::SetWidth, &StoredRanges::kComponentSize},
    {"HEIGHT", &CQnBauteil::GetHeight, &CQnBauteil::SetHeight, &StoredRanges::kComponentSize},
    {"COUNT", &CQnBauteil::GetCount, &CQnBauteil::SetCount},
    {"ORIENT", &CQnBauteil::GetOrientation, &CQnBauteil::SetOrientation},
    {"TILT", &CQnBauteil::GetTilt, &CQnBauteil::SetTilt},
    {"GLASS", &CQnBauteil::GetGlassShare, &CQnBauteil::SetGlassShare, &StoredRanges::kGlassShare},
}};

std::optional<double> NumberOf(const CProNodeBase& node, std::string_view name)
{
    const CProAttBase* attribute = node.findAttr(name);
    double value = 0.0;
    // A missing attribute, unreadable text and an infinite value all give none, so callers need a
    // single fallback.
    if (!attribute || !ParseNumber(attribute->GetValue(), value) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

/// A whole number that an int holds; none for a fraction's digits past the range of int.
std::optional<int> WholeNumberOf(const CProNodeBase& node, std::string_view name)
{
    const std::optional<double> value = NumberOf(node, name);
    // Checked before the conversion, because casting a double outside the range of int is
    // undefined. 3000000000 gives none; 2.7 is cut to 2.
    if (!value || *value < double(std::numeric_limits<int>::min()) ||
        *value > double(std::numeric_limits<int>::max()))
        return std::nullopt;
    return int(*value);
}

} // namespace

std::optional<double> ParseOrientation(std::string_view text)
{
    const std::string word = UpperFirstWord(text);
    // The codes come before the number, so a lone "8" means north (0°) and "2" means south (180°).
    // To enter eight degrees, "8°" works, since it matches no code and is then read as a number.
    for (const OrientationCode& code : kCodes)
        if (word == code.code || word == code.keypad)
            return code.degrees;
    const std::optional<double> degrees = ParseEditNumber(word.substr(0, word.find("°")));
    if (!degrees || *degrees < 0.0 || *degrees > kFullCircle)
        return std::nullopt;
    // Folds the full circle onto north: 360 is accepted and returned as 0, so results stay below
    // 360.
    return std::fmod(*degrees, kFullCircle);
}

std::string OrientationText(double degrees)
{
    const std::string shown = FormatText("%.0f°", {degrees});
    // The tolerance absorbs rounding: 44.995 shows as "NO / 45°", while 100 shows as "100°" alone.
    // North is matched only near 0, so 360 appears without a code.
    for (const OrientationCode& code : kCodes)
        if (std::abs(code.degrees - degrees) < 0.01)
            return std::string(code.code) + " / " + shown;
    return shown;
}

std::string FormatDecimal(double value)
{
    std::string text = FormatNumber(value);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::optional<double> NumberAtStart(std::string_view text)
{
    // from_chars accepts neither leading blanks nor a plus sign, so both are removed first. It
    // also ignores the locale and stops at a comma: "12,5" gives 12.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0.0;
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The second test is needed because from_chars also reads "inf" and "nan" as numbers.
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::unique_ptr<CProNodeBase> WriteComponentSettings(const CQnBauteil& component)
{
    auto node = std::make_unique<CProNodeBase>(std::string(kSettingsNode));
    for (const HostValue& value : kHostValues)
        node->AddAttr(std::string(value.name), FormatNumber((component.*value.get)()));
    node->AddAttr(std::string(kArea), FormatNumber(AreaAsEntered(component)));
    node->AddAttr(std::string(kKind), FormatNumber(int(component.GetKind())));
    node->AddAttr(std::string(kMedium), FormatNumber(component.GetMedium()));
    node->AddAttr(std::string(kOutside), FormatNumber(component.IsOutside() ? 1 : 0));
    // Passed on as text, without conversion to a number, so it arrives as it was entered.
    node->AddAttr(std::string(kUValue), component.GetUValueText());
    if (const CProElex* record = component.GetRecord(KX_BT_DATEN))
        node->AddChild(record->WriteToNode());
    return node;
}

bool ReadComponentSettings(CQnBauteil& component, const CProNodeBase& node)
{
    if (node.GetName() != kSettingsNode)
        return false;
    // A value that the project file could not read back keeps the component's own.
    for (const HostValue& value : kHostValues)
        if (const std::optional<double> number = NumberOf(node, value.name);
            number && (!value.range || value.range->Contains(*number)))
            (component.*value.set)(*number);
    const std::optional<double> area = NumberOf(node, kArea);
    // Unlike the values above, a missing or out-of-range area does not keep the component's own;
    // it is set to 0.
    component.SetArea(area && StoredRanges::kComponentArea.Contains(*area) ? *area : 0.0);
    const auto kind = ComponentKind(WholeNumberOf(node, kKind).value_or(0));
    // Being inserted does not pass between components. An inserted target keeps its kind, and
    // settings taken from an inserted component make any other target Normal.
    if (component.GetKind() != ComponentKind::Inserted)
        component.SetKind(kind == ComponentKind::Inserted ? ComponentKind::Normal : kind);
    component.SetMedium(WholeNumberOf(node, kMedium).value_or(component.GetMedium()));
    // A missing flag counts as 1, so the component becomes an outside one.
    component.SetOutside(NumberOf(node, kOutside).value_or(1.0) != 0.0);
    if (const CProAttBase* text = node.findAttr(kUValue))
        component.SetUValueText(text->GetValue());
    CProElex* record = component.GetRecord(KX_BT_DATEN);
    CProNodeBase* stored = record ? const_cast<CProNodeBase&>(node).findChild(KX_BT_DATEN) : nullptr;
    // Reached only when the component has a record and the node holds a stored one; otherwise the
    // record stays as it is.
    if (stored)
        record->ReadFromNode(*stored, 0);
    return true;
}
