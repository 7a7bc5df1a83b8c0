#pragma once
// The data tree: named nodes with ordered attributes and child nodes. Every record of the module is
// stored as one node; an attribute's value is a list of sub-strings, each closed by ":" (see
// SubString.h for the encoding and for what a read past the last sub-string does).

#include "SubString.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An attribute: a name and a value text, with the sub-string operations of the stored records.
class CProAttBase
{
public:
    CProAttBase() = default;
    CProAttBase(std::string name, std::string value) : m_name(std::move(name)), m_value(std::move(value)) {}

    const std::string& GetName() const { return m_name; }
    const std::string& GetValue() const { return m_value; }
    void SetName(std::string name) { m_name = std::move(name); }
    void SetValue(std::string value) { m_value = std::move(value); }

    // Writing: reset, one setSubString per field, flush into the value.
    void setSubStringReset() { m_writer.Reset(); }
    template <class T> void setSubString(const T& field) { m_writer.Add(field); }
    void setSubStringFlush() { m_value = m_writer.Text(); }

    // Reading: reset to the own value (or a given text), then one getSubString per field.
    void getSubStringReset() { m_reader.Reset(m_value); }
    void getSubStringReset(std::string_view text) { m_reader.Reset(text); }
    template <class T> bool getSubString(T& field, bool zeroPastEnd = false)
    {
        return m_reader.Get(field, zeroPastEnd);
    }

private:
    std::string m_name;
    std::string m_value;
    SubStringWriter m_writer;
    SubStringReader m_reader;
};

/// The attribute objects of a node's list.
using CProNodeAttribut = CProAttBase;

/// Where and why a text could not be read as a data tree.
struct DataTreeError
{
    int line = 0;        ///< 1-based line of the text; 0 when the file could not be read at all
    std::string message; ///< what is wrong, in plain words (German, as the user reads it)
};

/// A named node with attributes (ordered, names may repeat) and child nodes (ordered).
///
/// Its text form, which a person can write (UTF-8, "#" starts a comment up to the end of the line):
///
///     DATA_CONTAINER {
///         DATAVERSION 1
///         NAME "Fenster und Verglasungen"
///         DATA_SET {
///             NAME "Zweifach: Wärmeschutz"
///             D SHGC_0° 62
///         }
///     }
///
/// A node is its name and "{" on one line, its items, and "}". An attribute is its name and its
/// fields up to the end of the line; each field becomes one sub-string, so the line `D SHGC_0° 62`
/// holds the value "SHGC_0°:62:". A field is a word (no blank, quote, brace, "#", "=", ":", "\",
/// "," or ";") or a text in double quotes, in which a quote is doubled and everything else, line
/// breaks included, stands as it is. `NAME = "text"` gives the value exactly as the text stands;
/// writing uses it only for values that are no list of sub-strings. A name may be quoted as well.
class CProNodeBase
{
public:
    /// Deepest nesting that reading accepts; the outermost node is level 1.
    static constexpr int kMaxDepth = 64;

    CProNodeBase() = default;
    explicit CProNodeBase(std::string name) : m_name(std::move(name)) {}
    CProNodeBase(const CProNodeBase& other);
    CProNodeBase& operator=(const CProNodeBase& other);
    CProNodeBase(CProNodeBase&&) noexcept = default;
    CProNodeBase& operator=(CProNodeBase&&) noexcept = default;
    ~CProNodeBase();

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // Attributes
    CProAttBase& AddAttr(std::string name, std::string value = {});
    /// The first attribute of that name after `after` (from the start when null); no wrapping.
    CProAttBase* findAttr(std::string_view name, const CProAttBase* after = nullptr);
    const CProAttBase* findAttr(std::string_view name, const CProAttBase* after = nullptr) const;
    /// Removes and destroys that attribute; false when it is not one of this node's.
    bool DeleteAttr(const CProAttBase* attribute);
    /// Takes the first attribute off the list (null when there is none).
    std::unique_ptr<CProAttBase> TakeFirstAttr();
    /// Appends an attribute object at the end of the list.
    CProAttBase& AppendAttr(std::unique_ptr<CProAttBase> attribute);
    std::size_t GetAttrCount() const { return m_attributes.size(); }
    CProAttBase& GetAttr(std::size_t index) { return *m_attributes[index]; }
    const CProAttBase& GetAttr(std::size_t index) const { return *m_attributes[index]; }

    // Children
    CProNodeBase& AddChild(std::unique_ptr<CProNodeBase> child);
    CProNodeBase& AddChild(std::string name);
    /// The first child of that name after `after` (from the start when null); no wrapping.
    CProNodeBase* findChild(std::string_view name, const CProNodeBase* after = nullptr);
    const CProNodeBase* findChild(std::string_view name, const CProNodeBase* after = nullptr) const;
    /// Takes that child out of the list; null when it is not one of this node's.
    std::unique_ptr<CProNodeBase> RemoveChild(const CProNodeBase* child);
    std::size_t GetChildCount() const { return m_children.size(); }
    CProNodeBase& GetChild(std::size_t index) { return *m_children[index]; }
    const CProNodeBase& GetChild(std::size_t index) const { return *m_children[index]; }

    /// The text form (see the class comment); reading it gives this node again.
    std::string WriteToString() const;
    /// Replaces this node by the tree of the text. Damaged text, more than one outermost node or
    /// deeper nesting than kMaxDepth is refused with its line, and the node stays as it was.
    std::optional<DataTreeError> ReadFromString(std::string_view text);
    /// ReadFromString of the file's content; a file that cannot be read is an error of line 0.
    std::optional<DataTreeError> ReadFromFile(const std::filesystem::path& path);

    /// Same name, same attributes (names and values) and same children, all in the same order.
    bool operator==(const CProNodeBase& other) const;

private:
    std::string m_name;
    std::vector<std::unique_ptr<CProAttBase>> m_attributes;
    std::vector<std::unique_ptr<CProNodeBase>> m_children;
};

// The print engine's tree of named values is a data tree too; its users include this header.
#include "CDataTree.h"
