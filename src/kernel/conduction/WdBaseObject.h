#pragma once
// The base of every object of the heat-balance kernel: a tree of owned children with a parent pointer
// and a kind, two calculation entry points that return a result code, and the texts of those codes.

#include "conduction/ResultCode.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// The concrete class of a kernel object.
enum class KernelType : std::int32_t
{
    Base = -1,
    Zone = 0,
    WallContainer = 1,
    Wall = 2,
    Surface = 3,
    Fenestration = 4,
    Slab = 5,
};

class WdBaseObject
{
public:
    explicit WdBaseObject(KernelType type = KernelType::Base) : m_type(type) {}
    /// Deletes every child, each through its own destructor.
    virtual ~WdBaseObject();
    WdBaseObject(const WdBaseObject&) = delete;
    WdBaseObject& operator=(const WdBaseObject&) = delete;

    WdBaseObject* SetParent(WdBaseObject* parent);
    WdBaseObject* GetParent() const { return m_parent; }
    /// The nearest ancestor of that type, starting at the parent; never the object itself.
    WdBaseObject* FindAncestorOfType(KernelType type) const;

    virtual ResultCode Calculate() { return ResultCode::Success; }
    virtual ResultCode PrepareCalculation() { return ResultCode::Success; }
    virtual std::string GetResultText(ResultCode code) const;

    KernelType GetType() const { return m_type; }
    bool IsType(KernelType type) const { return m_type == type; }

    /// Takes the child into this object's ownership and makes this object its parent.
    template <class T> T* AddChild(std::unique_ptr<T> child)
    {
        T* added = child.get();
        AddChildObject(std::move(child));
        return added;
    }

    std::size_t GetChildCount() const { return m_children.size(); }
    const WdBaseObject* GetChild(std::size_t index) const { return m_children[index].get(); }
    WdBaseObject* GetChild(std::size_t index) { return m_children[index].get(); }
    void DeleteChildren() { m_children.clear(); }
    void DeleteLastChild();

private:
    void AddChildObject(std::unique_ptr<WdBaseObject> child);

    WdBaseObject* m_parent = nullptr;
    KernelType m_type;
    std::vector<std::unique_ptr<WdBaseObject>> m_children;
};
