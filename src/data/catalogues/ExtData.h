#pragma once
// Catalogues: read-only tables of ready-made values that the user picks from instead of typing
// (windows and glazings, interior shading, ground reflectance, internal loads). Each is a data-tree
// file (*.cld); the program's copy lies in "Support/", the user's own in "User-Standards/", and both
// are read into one tree of themes and data sets, the program's entries first.
//
// File form: a root node "DATA_CONTAINER" with "DATAVERSION" and "NAME", child nodes "DATA_THEME"
// (with "NAME" and nested themes and sets) and "DATA_SET" (with "NAME" and one "D" per item, key and
// value).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CProNodeBase;

struct DATA_BASE
{
    enum Kind : int
    {
        Item = 1,
        Set = 2,
        Theme = 3,
        Container = 4,
    };

    DATA_BASE(Kind kind, std::string name) : kind(kind), name(std::move(name)) {}
    virtual ~DATA_BASE() = default;

    Kind kind;
    std::string name; ///< an item's key; the shown name of a set, theme or container
};

struct DATA_ITEM : DATA_BASE
{
    DATA_ITEM(std::string key, std::string value) : DATA_BASE(Item, std::move(key)), value(std::move(value))
    {}
    const std::string& GetKey() const { return name; }
    std::string value;
};

/// A data set: its items, in file order. Base of themes and containers, whose children are themes
/// first, then sets.
struct DATA_SET : DATA_BASE
{
    explicit DATA_SET(std::string name = {}, Kind kind = Set) : DATA_BASE(kind, std::move(name)) {}

    virtual void RemoveAll() { m_children.clear(); }
    virtual DATA_BASE* GetAt(std::size_t index) const;
    virtual std::size_t GetSize() const { return m_children.size(); }
    virtual DATA_BASE& Add(std::unique_ptr<DATA_BASE> entry);

    /// The first child whose name is exactly the key (case-sensitive); null when there is none.
    const DATA_BASE* FindItem(std::string_view key) const;
    /// The value of that item; null when there is none.
    const std::string* FindValue(std::string_view key) const;

    /// The "DATAVERSION" of the file the set was read from: a set of the user's file keeps the user
    /// file's layout even where the program's file has another.
    int version = 0;

private:
    std::vector<std::unique_ptr<DATA_BASE>> m_children;
};

struct DATA_THEME : DATA_SET
{
    explicit DATA_THEME(std::string name = {}) : DATA_SET(std::move(name), Theme) {}
};

struct DATA_CONTAINER : DATA_SET
{
    DATA_CONTAINER() : DATA_SET({}, Container) {}

    /// Empties the container and reads the program's file of that name from the support folder,
    /// then the user's of the same name from the user-standards folder, both localised. The user's
    /// file is optional. True when either file was read.
    bool LoadFromFile(std::string_view fileName);
    /// The same for two given files.
    bool LoadFromFiles(const std::filesystem::path& programFile, const std::filesystem::path& userFile);
    /// Adds the themes and sets of a "DATA_CONTAINER" node; false for any other node or one without
    /// "DATAVERSION".
    bool ReadFromNode(const CProNodeBase& node);

    /// Every data set in the tree, depth first in the order of the tree.
    std::vector<const DATA_SET*> GetAllSets() const;

    int GetVersion() const { return m_version; }
    const std::filesystem::path& GetProgramPath() const { return m_programPath; }
    const std::filesystem::path& GetUserPath() const { return m_userPath; }

private:
    enum class Source
    {
        Program,
        User,
    };
    bool ReadFile(const std::filesystem::path& file, Source source);

    int m_version = 0; ///< "DATAVERSION" of the first file read
    bool m_versionRead = false;
    std::filesystem::path m_programPath;
    std::filesystem::path m_userPath;
};
