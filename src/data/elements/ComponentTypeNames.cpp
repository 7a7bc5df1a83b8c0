/*
 * Looks up a component's type in a fixed table of German names and returns the singular or plural
 * in translation.
 */
#include "elements/ComponentTypeNames.h"

#include "CProElement.h"
#include "ModuleTranslation.h"

#include <array>
#include <string_view>

namespace {

// Both texts are passed to TranslateText as they stand, so editing one also changes what is looked
// up there.
struct TypeName
{
    std::string_view singular;
    std::string_view plural;
};

/// By component type 0 to 13.
constexpr std::array<TypeName, 14> kTypeNames = {{
    {"", ""},
    {"Außenfenster", "Außenfenster"},
    {"Außentür", "Außentüren"},
    {"Außenwand", "Außenwände"},
    {"Dach", "Dächer"},
    {"Innenfenster", "Innenfenster"},
    {"Innentür", "Innentüren"},
    {"Innenwand", "Innenwände"},
    {"Fußboden", "Fußböden"},
    {"Decke", "Decken"},
    {"", ""},
    {"Wintergarten", "Wintergarten"},
    {"Dachfenster", "Dachfenster"},
    {"Abzugsfläche", "Abzugsflächen"},
}};

} // namespace

std::string GetComponentTypeName(const CQnBauteil* component, bool plural)
{
    if (!component)
        return {};
    const auto type = static_cast<std::size_t>(component->GetComponentType());
    // The range test must come first, since it guards the table access after it. An empty singular
    // marks a type without a name, whichever form was asked for.
    if (type >= kTypeNames.size() || kTypeNames[type].singular.empty())
        return {};
    return TranslateText(plural ? kTypeNames[type].plural : kTypeNames[type].singular);
}
