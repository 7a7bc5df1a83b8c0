/*
 * Answers which media a component may border and turns media into short names, texts and back. The
 * table kAllowedMedia, indexed by component type, is the only source of the rules. The tree
 * queries start from the type's own row and narrow it by what the inserted components allow,
 * recursively. For the grid, GetAllowedAdjacenciesText joins these results into choice-list lines,
 * and ParseAdjacencyShortName finds the code again by comparing against GetAdjacencyShortName, so
 * the writing and reading sides must stay in step.
 */
#include "elements/Adjacency.h"

#include "CProElement.h"
#include "Media.h"
#include "ModuleTranslation.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kOutsideAir = int(Medium::OutsideAir);
constexpr int kGround = int(Medium::Ground);
constexpr int kOtherRoom = int(Medium::OtherRoom);
constexpr int kUndefined = int(Medium::Undefined);
constexpr int kSameRoom = int(Medium::SameRoom);

// GetAdjacencyText writes this and ParseAdjacencyShortName recognises it, so the undefined medium
// survives the round trip.
constexpr std::string_view kUndefinedText = "--";

/// The media allowed by component type 0 to 13.
const std::array<std::vector<int>, 14> kAllowedMedia = {{
    {},
    {kOutsideAir},                                 // outer window
    {kOutsideAir},                                 // outer door
    {kOutsideAir, kGround},                        // outer wall
    {kOutsideAir},                                 // roof
    {kOtherRoom, kSameRoom},                       // inner window
    {kOtherRoom, kSameRoom},                       // inner door
    {kOtherRoom, kSameRoom},                       // inner wall
    {kOutsideAir, kGround, kOtherRoom, kSameRoom}, // floor
    {kOutsideAir, kOtherRoom, kSameRoom},          // ceiling
    {kUndefined, kOtherRoom},                      // other
    {kOutsideAir, kGround, kOtherRoom},            // conservatory
    {kOutsideAir},                                 // roof window
    {kUndefined},                                  // deduction
}};

/// The components inserted into this one that take part in the adjacency rules.
std::vector<const CQnBauteil*> RuledChildren(const CQnBauteil& component)
{
    // Deductions must stay out: their row holds only the undefined medium, so a single one in an
    // outer wall would rule out both outside air and ground. The list holds plain pointers and
    // owns nothing.
    std::vector<const CQnBauteil*> children;
    for (const CQnBauteil* child : component.GetInsertedComponents())
        if (child->GetComponentType() != ComponentType::Deduction)
            children.push_back(child);
    return children;
}

/// A choice-list line cut down to the short name in it: "'i,j' - grenzt an ..." gives "i,j".
std::string_view ShortNameOfLine(std::string_view text)
{
    // A text this short is taken as a bare name and kept whole; otherwise the cut at a hyphen
    // below would empty "--".
    if (text.size() <= 3)
        return text;
    if (const auto open = text.find('\''); open != std::string_view::npos)
        text.remove_prefix(open + 1);
    if (const auto close = text.find('\''); close != std::string_view::npos)
        text = text.substr(0, close);
    // This also handles a line without apostrophes: "i,j - text" is cut at the first space and
    // gives "i,j".
    return text.substr(0, text.find_first_of(" -"));
}

} // namespace

std::string GetAdjacencyShortName(int medium)
{
    if (medium == kOtherRoom)
        return "i,j";
    if (medium == kSameRoom)
        return "i,i";
    return MediumShortName(medium);
}

std::string GetAdjacencyText(int medium, bool withShortName)
{
    // Tested before the prefix is built, so the undefined medium gets no apostrophes.
    if (medium == kUndefined)
        return std::string(kUndefinedText);
    std::string text = withShortName ? "'" + GetAdjacencyShortName(medium) + "' - " : std::string();
    switch (medium) {
    case kOutsideAir:
        return text + TranslateText("grenzt an Außenluft");
    case kGround:
        return text + TranslateText("grenzt an Erdreich (ground)");
    case kOtherRoom:
        return text + TranslateText("grenzt an einen anderen Raum");
    case kSameRoom:
        return text + TranslateText("grenzt beidseitig an diesen Raum");
    default:
        return text + MediumLongName(medium);
    }
}

int ParseAdjacencyShortName(std::string_view text)
{
    const std::string_view name = ShortNameOfLine(text);
    if (name.empty() || name == kUndefinedText)
        return kUndefined;
    // Searches by generating each medium's short name, so no second table is needed; if two media
    // shared a name, the lower code would win.
    for (int medium = 0; medium < kMediumCount; ++medium)
        if (GetAdjacencyShortName(medium) == name)
            return medium;
    return kUndefined;
}

std::vector<int> GetAllowedAdjacencyTypes(ComponentType type)
{
    // A negative type turns into a huge index here, so the one comparison below catches both ends
    // and gives an empty list.
    const auto index = static_cast<std::size_t>(type);
    return index < kAllowedMedia.size() ? kAllowedMedia[index] : std::vector<int>();
}

bool IsAdjacencyTypeAllowed(const CQnBauteil* component, int medium, bool withChildren)
{
    if (!component)
        return false;
    const std::vector<int> allowed = GetAllowedAdjacencyTypes(component->GetComponentType());
    if (std::find(allowed.begin(), allowed.end(), medium) == allowed.end())
        return false;
    if (!withChildren)
        return true;
    const std::vector<const CQnBauteil*> children = RuledChildren(*component);
    // With no inserted components this is true. For ground, an outer wall holding an outer window
    // fails, because the window allows outside air only.
    return std::all_of(children.begin(), children.end(), [medium](const CQnBauteil* child) {
        return IsAdjacencyTypeAllowed(child, medium, true);
    });
}

std::vector<int> GetAllowedAdjacencyTypesInTree(const CQnBauteil* component, bool withChildren)
{
    if (!component)
        return {};
    std::vector<int> allowed = GetAllowedAdjacencyTypes(component->GetComponentType());
    // Erasing keeps the order of the table row. An outer wall starts with outside air and ground;
    // an outer window in it leaves outside air.
    if (withChildren)
        for (const CQnBauteil* child : RuledChildren(*component))
            std::erase_if(allowed,
                          [child](int medium) { return !IsAdjacencyTypeAllowed(child, medium, true); });
    return allowed;
}

std::string GetAllowedAdjacenciesText(const CQnBauteil* component)
{
    std::string text;
    for (const int medium : GetAllowedAdjacencyTypesInTree(component, true))
        text += "|" + GetAdjacencyText(medium, true);
    return text;
}
