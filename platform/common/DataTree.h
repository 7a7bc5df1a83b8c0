#pragma once
// The data tree: named nodes with ordered attributes and child nodes. Every record of the module is
// stored as one node; an attribute's value is a list of sub-strings, each closed by ":".
//
// Sub-strings: numbers are written without the process locale, in the shortest form that reads back
// exactly and without exponent ("-0.1", "0.02", "15"); inside a text, ":" and "\" are each preceded
// by "\". Reading past the last sub-string: with the flag set, 0 or empty; without it the target
// stays. A number that does not parse leaves the target as it is and reports false.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Collects sub-strings into one attribute value.
class SubStringWriter
{
public:
    void Reset() { m_text.clear(); }
    void Add(int value);
    void Add(unsigned value);
    void Add(long long value);
    void Add(float value);
    void Add(double value);
    void Add(std::string_view text);
    void Add(const char* text) { Add(std::string_view(text)); }
    const std::string& Text() const { return m_text; }

private:
    std::string m_text;
};

/// Takes sub-strings off an attribute value, one after the other. Each Get returns whether a
/// sub-string was there and parsed; see the file comment for the flag.
class SubStringReader
{
public:
    SubStringReader() = default;
    explicit SubStringReader(std::string_view value) { Reset(value); }
    void Reset(std::string_view value);

    bool Get(int& value, bool zeroPastEnd = false);
    bool Get(unsigned& value, bool zeroPastEnd = false);
    bool Get(long long& value, bool zeroPastEnd = false);
    bool Get(float& value, bool zeroPastEnd = false);
    bool Get(double& value, bool zeroPastEnd = false);
    bool Get(bool& value, bool zeroPastEnd = false); ///< stored as the integer 0 or 1
    bool Get(std::string& text, bool zeroPastEnd = false);

    /// Whether every sub-string has been taken.
    bool AtEnd() const { return m_position >= m_value.size(); }

private:
    std::optional<std::string> Next();

    std::string m_value;
    std::size_t m_position = 0;
};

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
    std::string message; ///< what is wrong, in plain words
};

/// A named node with attributes (ordered, names may repeat) and child nodes (ordered).
class CProNodeBase
{
public:
    /// Deepest nesting that reading accepts.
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
    std::unique_ptr<CProNodeBase> RemoveChild(const CProNodeBase* child);
    std::size_t GetChildCount() const { return m_children.size(); }
    CProNodeBase& GetChild(std::size_t index) { return *m_children[index]; }
    const CProNodeBase& GetChild(std::size_t index) const { return *m_children[index]; }

    // The text form that a person can write and read (see DataTreeText.cpp for its grammar).
    std::string WriteToString() const;
    /// Replaces this node by the tree of the text; on failure the node stays as it was.
    std::optional<DataTreeError> ReadFromString(std::string_view text);
    std::optional<DataTreeError> ReadFromFile(const std::filesystem::path& path);

    bool operator==(const CProNodeBase& other) const;

private:
    std::string m_name;
    std::vector<std::unique_ptr<CProAttBase>> m_attributes;
    std::vector<std::unique_ptr<CProNodeBase>> m_children;
};
