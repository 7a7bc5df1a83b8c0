#pragma once
// The project's shading configurations, in the order of creation or reading, stored as the child
// node KX_GEB_VECONT of the project's node.

#include "settings/verschattungsKonfig.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CProElement;
class CProNodeBase;

class veKonfigContainer
{
public:
    static constexpr std::string_view kNodeName = "KX_GEB_VECONT";
    static constexpr int kNoConfiguration = -1;

    veKonfigContainer() = default;
    veKonfigContainer(const veKonfigContainer& other);
    veKonfigContainer& operator=(const veKonfigContainer& other);
    virtual ~veKonfigContainer() = default;

    std::size_t GetCount() const { return m_configurations.size(); }
    verschattungsKonfig* GetAt(std::size_t index) const;

    /// A new, empty configuration numbered one above the largest number in the list (0 for an empty
    /// list). Given an element, its reveal depth follows from the room that holds the element.
    verschattungsKonfig& AddNew(const CProElement* element = nullptr);
    /// The first configuration of that number; null when there is none.
    verschattungsKonfig* FindByNumber(int number) const;
    /// Removes every configuration of that number.
    void RemoveByNumber(int number);
    void RemoveAll() { m_configurations.clear(); }

    /// The choices of a drop-down cell: "|--", then "|VK<number> (<name>)" for each configuration.
    std::string GetChoiceListText() const;

    /// Adds KX_GEB_VECONT with one child per configuration to the project's node.
    void WriteToNode(CProNodeBase& node) const;
    /// Appends the configurations of KX_GEB_VECONT (the node itself or its child).
    void ReadFromNode(const CProNodeBase& node);

private:
    /// The smallest number of 0 or more that no configuration holds.
    int SmallestFreeNumber() const;
    std::vector<std::unique_ptr<verschattungsKonfig>> m_configurations;
};

/// Appends the two ready-made configurations "Außenjalousien" and "Lamellarer Überhang".
void CreateDefaultShadingConfigs(veKonfigContainer& container);
