#pragma once
// The tree of named values that fills a print layout. Each node holds an ordered list of values
// (key and text) and an ordered list of children; the keys are the field names of the layout, and
// the children follow the blocks that the layout repeats (one child per sheet, per table, per row).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CDataTree
{
public:
    struct Value
    {
        std::string key;
        std::string text;
    };

    CDataTree() = default;
    CDataTree(const CDataTree& other);
    CDataTree& operator=(const CDataTree& other);
    CDataTree(CDataTree&&) noexcept = default;
    CDataTree& operator=(CDataTree&&) noexcept = default;
    ~CDataTree();

    /// A new last child, owned by this node.
    CDataTree& AddChild();

    void AddValue(std::string key, std::string text);
    void AddValue(std::string key, const char* text)
    {
        AddValue(std::move(key), std::string(text ? text : ""));
    }
    void AddValue(std::string key, int value);
    /// The number as a printf format such as "%.1f" gives it (FormatText: a decimal point, whatever
    /// the process locale).
    void AddValue(std::string key, double value, std::string_view format);

    /// Removes all values and children.
    void cleanUp();

    const std::vector<Value>& GetValues() const { return m_values; }
    /// The text of the first value of that key; null when the node has none.
    const std::string* FindValue(std::string_view key) const;
    std::size_t GetChildCount() const { return m_children.size(); }
    const CDataTree& GetChild(std::size_t index) const { return *m_children[index]; }
    CDataTree& GetChild(std::size_t index) { return *m_children[index]; }

private:
    std::vector<Value> m_values;
    std::vector<std::unique_ptr<CDataTree>> m_children;
};
