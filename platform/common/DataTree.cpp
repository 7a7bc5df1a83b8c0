/*
 * Implements a tree of named nodes that own their attributes and children through unique pointers,
 * so references to them stay valid while the lists grow. Look-ups go through one shared search
 * that can resume after an earlier match, and removal finds an entry by its address, not its name.
 * Copying and comparing descend through the whole subtree.
 */
#include "DataTree.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace {

// With the names A, B, A a search for A gives the first item, then the third when that result is
// passed as after, then null. A loop can thus visit each match in order.
template <class Item, class Predicate>
Item* FindAfter(const std::vector<std::unique_ptr<Item>>& items, const Item* after, Predicate matches)
{
    auto from = items.begin();
    if (after) {
        from = std::find_if(items.begin(), items.end(),
                            [after](const auto& item) { return item.get() == after; });
        // An item that is not in the list ends the search rather than restarting it. A loop that
        // removes matches must therefore fetch the next one first.
        if (from == items.end())
            return nullptr;
        ++from;
    }
    const auto found = std::find_if(from, items.end(), [&](const auto& item) { return matches(*item); });
    return found == items.end() ? nullptr : found->get();
}

template <class Item> auto Position(std::vector<std::unique_ptr<Item>>& items, const Item* item)
{
    return std::find_if(items.begin(), items.end(), [item](const auto& own) { return own.get() == item; });
}

} // namespace

CProNodeBase::CProNodeBase(const CProNodeBase& other) : m_name(other.m_name)
{
    // Only name and value are copied; a sub-string read or write in progress does not carry over
    // to the copy.
    for (const auto& attribute : other.m_attributes)
        m_attributes.push_back(std::make_unique<CProAttBase>(attribute->GetName(), attribute->GetValue()));
    for (const auto& child : other.m_children)
        m_children.push_back(std::make_unique<CProNodeBase>(*child));
}

CProNodeBase& CProNodeBase::operator=(const CProNodeBase& other)
{
    // The temporary selects the move assignment, so this does not call itself. If copying throws,
    // the node is unchanged.
    if (this != &other)
        *this = CProNodeBase(other);
    return *this;
}

CProNodeBase::~CProNodeBase() = default;

CProAttBase& CProNodeBase::AddAttr(std::string name, std::string value)
{
    return AppendAttr(std::make_unique<CProAttBase>(std::move(name), std::move(value)));
}

CProAttBase* CProNodeBase::findAttr(std::string_view name, const CProAttBase* after)
{
    return FindAfter(m_attributes, after, [name](const CProAttBase& a) { return a.GetName() == name; });
}

const CProAttBase* CProNodeBase::findAttr(std::string_view name, const CProAttBase* after) const
{
    return FindAfter(m_attributes, after, [name](const CProAttBase& a) { return a.GetName() == name; });
}

bool CProNodeBase::DeleteAttr(const CProAttBase* attribute)
{
    const auto found = Position(m_attributes, attribute);
    if (found == m_attributes.end())
        return false;
    m_attributes.erase(found);
    return true;
}

// Ownership passes to the caller. Handing the object back through AppendAttr puts it at the end of
// the list, still the same object at the same address.
std::unique_ptr<CProAttBase> CProNodeBase::TakeFirstAttr()
{
    if (m_attributes.empty())
        return nullptr;
    std::unique_ptr<CProAttBase> first = std::move(m_attributes.front());
    m_attributes.erase(m_attributes.begin());
    return first;
}

CProAttBase& CProNodeBase::AppendAttr(std::unique_ptr<CProAttBase> attribute)
{
    m_attributes.push_back(std::move(attribute));
    return *m_attributes.back();
}

CProNodeBase& CProNodeBase::AddChild(std::unique_ptr<CProNodeBase> child)
{
    m_children.push_back(std::move(child));
    return *m_children.back();
}

CProNodeBase& CProNodeBase::AddChild(std::string name)
{
    return AddChild(std::make_unique<CProNodeBase>(std::move(name)));
}

CProNodeBase* CProNodeBase::findChild(std::string_view name, const CProNodeBase* after)
{
    return FindAfter(m_children, after, [name](const CProNodeBase& c) { return c.GetName() == name; });
}

const CProNodeBase* CProNodeBase::findChild(std::string_view name, const CProNodeBase* after) const
{
    return FindAfter(m_children, after, [name](const CProNodeBase& c) { return c.GetName() == name; });
}

std::unique_ptr<CProNodeBase> CProNodeBase::RemoveChild(const CProNodeBase* child)
{
    const auto found = Position(m_children, child);
    if (found == m_children.end())
        return nullptr;
    std::unique_ptr<CProNodeBase> removed = std::move(*found);
    m_children.erase(found);
    return removed;
}

std::optional<DataTreeError> CProNodeBase::ReadFromFile(const std::filesystem::path& path)
{
    std::error_code error;
    std::ifstream file;
    // On some systems a directory can be opened like a file and would read as empty; left
    // unopened, it is reported by the is_open test below.
    if (!std::filesystem::is_directory(path, error))
        file.open(path, std::ios::binary);
    std::string content(std::istreambuf_iterator<char>(file), {});
    if (!file.is_open() || file.bad())
        return DataTreeError{0, "Die Datei „" + path.string() + "“ kann nicht gelesen werden."};
    return ReadFromString(content);
}

bool CProNodeBase::operator==(const CProNodeBase& other) const
{
    const auto sameAttribute = [](const auto& a, const auto& b) {
        return a->GetName() == b->GetName() && a->GetValue() == b->GetValue();
    };
    const auto sameChild = [](const auto& a, const auto& b) { return *a == *b; };
    // std::equal with both end iterators also compares the lengths, so a node with extra
    // attributes or children at the end differs.
    return m_name == other.m_name &&
           std::equal(m_attributes.begin(), m_attributes.end(), other.m_attributes.begin(),
                      other.m_attributes.end(), sameAttribute) &&
           std::equal(m_children.begin(), m_children.end(), other.m_children.begin(), other.m_children.end(),
                      sameChild);
}
