/*
 * Builds and searches a tree of named text values in which each node owns its children. The
 * AddValue overloads turn their value into text and end in the one that appends, so a repeated key
 * is stored again and FindValue returns the first. Copying clones the whole subtree.
 */
#include "CDataTree.h"

#include "FormatText.h"
#include "NumberText.h"

#include <algorithm>

CDataTree::CDataTree(const CDataTree& other) : m_values(other.m_values)
{
    for (const auto& child : other.m_children)
        m_children.push_back(std::make_unique<CDataTree>(*child));
}

CDataTree& CDataTree::operator=(const CDataTree& other)
{
    // The copy is complete before the move assignment replaces this node, so a node can even be
    // assigned from its own descendant.
    if (this != &other)
        *this = CDataTree(other);
    return *this;
}

CDataTree::~CDataTree() = default;

CDataTree& CDataTree::AddChild()
{
    return *m_children.emplace_back(std::make_unique<CDataTree>());
}

void CDataTree::AddValue(std::string key, std::string text)
{
    m_values.push_back({std::move(key), std::move(text)});
}

void CDataTree::AddValue(std::string key, int value)
{
    AddValue(std::move(key), FormatNumber(value));
}

void CDataTree::AddValue(std::string key, double value, std::string_view format)
{
    // A value that rounds to zero prints as 0, never as "-0".
    AddValue(std::move(key), WithoutNegativeZero(FormatText(format, {value})));
}

void CDataTree::cleanUp()
{
    m_values.clear();
    m_children.clear();
}

const std::string* CDataTree::FindValue(std::string_view key) const
{
    const auto found =
        std::find_if(m_values.begin(), m_values.end(), [key](const Value& v) { return v.key == key; });
    return found == m_values.end() ? nullptr : &found->text;
}
