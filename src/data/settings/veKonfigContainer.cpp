/*
 * Owns a list of shading configurations, finds them by position or by number, and stores them
 * under one node of the data tree. Reading and the defaults both add through AddNew, so a new
 * entry starts with a number not yet in use. Pointers and references handed out survive later
 * additions, because the entries lie on the heap, but they end when their entry is removed or the
 * container is assigned to.
 */
#include "settings/veKonfigContainer.h"

#include "DataTree.h"
#include "FormatText.h"
#include "ModuleTranslation.h"

#include <algorithm>
#include <array>

namespace {

struct DefaultConfiguration
{
    // The views refer to string literals, which live as long as the program.
    std::string_view name;
    std::vector<std::string_view> elements; ///< stored texts of the elements
};

// Six slats above the window, 15° tilted, from 0.1 to 1.1 m above its edge; and five slats of a
// louvred canopy, 80° tilted, 0.1 to 0.5 m off the wall, held by two side plates of 0.52 m depth.
const std::array<DefaultConfiguration, 2>& DefaultConfigurations()
{
    static const std::array<DefaultConfiguration, 2> configurations = {{
        {"Außenjalousien",
         {"1:VE1:2:-0.1:0:0:-0.1:-0.1:0:15:0.02:1:0:", "1:VE2:2:-0.3:0:0:-0.1:-0.1:0:15:0.02:1:0:",
          "1:VE3:2:-0.5:0:0:-0.1:-0.1:0:15:0.02:1:0:", "1:VE4:2:-0.7:0:0:-0.1:-0.1:0:15:0.02:1:0:",
          "1:VE5:2:-0.9:0:0:-0.1:-0.1:0:15:0.02:1:0:", "1:VE6:2:-1.1:0:0:-0.1:-0.1:0:15:0.02:1:0:"}},
        {"Lamellarer Überhang",
         {"1:VE1:2:0.1:0:0:0.1:0.1:0.1:80:0.02:1:0:", "1:VE2:2:0.1:0:0:0.1:0.1:0.2:80:0.02:1:0:",
          "1:VE3:2:0.1:0:0:0.1:0.1:0.3:80:0.02:1:0:", "1:VE4:2:0.1:0:0:0.1:0.1:0.4:80:0.02:1:0:",
          "1:VE5:2:0.1:0:0:0.1:0.1:0.5:80:0.02:1:0:", "1:VE6:2:0:0.02:0:0.52:0.52:0:0:0.1:0:-0.5:",
          "1:VE7:2:0:0.02:0:0.52:0.52:0:0:0.1:0:0.5:"}},
    }};
    return configurations;
}

} // namespace

veKonfigContainer::veKonfigContainer(const veKonfigContainer& other)
{
    *this = other;
}

veKonfigContainer& veKonfigContainer::operator=(const veKonfigContainer& other)
{
    // Without this test, clear would destroy the very entries that are to be copied.
    if (this == &other)
        return *this;
    m_configurations.clear();
    // Each entry is cloned, since a unique_ptr cannot be copied and each container deletes its own
    // entries.
    for (const auto& configuration : other.m_configurations)
        m_configurations.push_back(std::make_unique<verschattungsKonfig>(*configuration));
    return *this;
}

verschattungsKonfig* veKonfigContainer::GetAt(std::size_t index) const
{
    // The index is the place in the list, not the configuration's number. The container stays the
    // owner of what it returns.
    return index < m_configurations.size() ? m_configurations[index].get() : nullptr;
}

verschattungsKonfig& veKonfigContainer::AddNew(const CProElement* /*element*/)
{
    // The reveal depth of a configuration made for a window would follow from two lengths of the
    // room that holds it; this host keeps neither, so every new configuration starts at 0 m.
    int largest = kNoConfiguration;
    for (const auto& configuration : m_configurations)
        largest = std::max(largest, configuration->number);
    auto configuration = std::make_unique<verschattungsKonfig>();
    // One above the largest number held: 1, 2 and 5 lead to 6, and the gap stays. Once the largest
    // is removed, its number can be given again.
    configuration->number = largest + 1;
    m_configurations.push_back(std::move(configuration));
    return *m_configurations.back();
}

verschattungsKonfig* veKonfigContainer::FindByNumber(int number) const
{
    const auto found =
        std::find_if(m_configurations.begin(), m_configurations.end(),
                     [number](const auto& configuration) { return configuration->number == number; });
    return found != m_configurations.end() ? found->get() : nullptr;
}

void veKonfigContainer::RemoveByNumber(int number)
{
    // Erases each entry with this number, whereas FindByNumber returns the first; the others are
    // not renumbered.
    std::erase_if(m_configurations,
                  [number](const auto& configuration) { return configuration->number == number; });
}

std::string veKonfigContainer::GetChoiceListText() const
{
    const std::string entry = TranslateText("@Verschattungskonfiguration Nr (Bezeichnung)@VK1!%i (2!%s)");
    // The entry "--" comes first, so the configuration at index 0 is the second choice.
    std::string text = "|--";
    for (const auto& configuration : m_configurations)
        text += "|" + FormatText(entry, {configuration->number, configuration->name});
    return text;
}

void veKonfigContainer::WriteToNode(CProNodeBase& node) const
{
    CProNodeBase& own = node.AddChild(std::string(kNodeName));
    for (const auto& configuration : m_configurations)
        configuration->WriteToNode(own);
}

void veKonfigContainer::ReadFromNode(const CProNodeBase& node)
{
    // Takes either the container's own node or the parent that holds it.
    const CProNodeBase* own = node.GetName() == kNodeName ? &node : node.findChild(kNodeName);
    if (!own)
        return;
    // Nothing is cleared first: the entries join those already held, so reading the same node
    // twice adds them twice.
    for (std::size_t i = 0; i < own->GetChildCount(); ++i)
        if (own->GetChild(i).GetName() == verschattungsKonfig::kNodeName)
            AddNew().ReadFromNode(own->GetChild(i));
}

void CreateDefaultShadingConfigs(veKonfigContainer& container)
{
    for (const DefaultConfiguration& preset : DefaultConfigurations()) {
        // In a container whose largest number is 3, the two presets start with 4 and 5.
        verschattungsKonfig& configuration = container.AddNew();
        configuration.name = TranslateText(preset.name);
        for (const std::string_view text : preset.elements)
            configuration.AppendElement().ReadFromText(text);
    }
}
