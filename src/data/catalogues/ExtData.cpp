/*
 * Reads catalogue files into a tree of owned entries and looks entries up in it. LoadFromFile
 * works out the two paths, LoadFromFiles empties the container, and each file then goes through
 * ReadFile and ReadFromNode to ReadChildren, which calls itself for nested themes. Both files
 * append to the same container. Lookups return pointers into the tree, and the next load makes
 * them invalid.
 */
#include "catalogues/ExtData.h"

#include "elements/ModuleFolders.h"

#include "CLocalizer.h"
#include "Checks.h"
#include "DataTree.h"
#include "ModuleTranslation.h"
#include "Translation.h"

#include <algorithm>
#include <system_error>

namespace {

constexpr std::string_view kContainerNode = "DATA_CONTAINER";
constexpr std::string_view kThemeNode = "DATA_THEME";
constexpr std::string_view kSetNode = "DATA_SET";
constexpr std::string_view kVersionAttribute = "DATAVERSION";
constexpr std::string_view kNameAttribute = "NAME";
constexpr std::string_view kItemAttribute = "D";

/// The shown name of a container, theme or set: its "NAME" through the module's data texts.
std::string ShownName(const CProNodeBase& node)
{
    std::string name;
    if (const CProAttBase* attribute = node.findAttr(kNameAttribute))
        SubStringReader(attribute->GetValue()).Get(name);
    return CTranslationManager::GetInstance().GetDataText(name, ModuleTranslation());
}

std::unique_ptr<DATA_SET> ReadSet(const CProNodeBase& node, int version)
{
    auto set = std::make_unique<DATA_SET>(ShownName(node));
    set->version = version;
    for (std::size_t i = 0; i < node.GetAttrCount(); ++i) {
        const CProAttBase& item = node.GetAttr(i);
        // The items of a set all share one attribute name, so they are walked by index and not
        // searched by name.
        if (item.GetName() != kItemAttribute)
            continue;
        SubStringReader reader(item.GetValue());
        std::string key, value;
        // The reader moves on with each call, so the key must be read before the value.
        reader.Get(key);
        reader.Get(value);
        // An item with an empty key is dropped.
        if (!key.empty())
            set->Add(std::make_unique<DATA_ITEM>(std::move(key), std::move(value)));
    }
    return set;
}

/// Appends the node's themes (each read the same way), then its sets. By position rather than by
/// repeated searches, so that a long catalogue reads in one pass.
void ReadChildren(DATA_SET& parent, const CProNodeBase& node, int version)
{
    // Two passes put themes before sets whatever their order in the file: set A, theme B, set C
    // become B, A, C.
    for (std::size_t i = 0; i < node.GetChildCount(); ++i)
        if (const CProNodeBase& child = node.GetChild(i); child.GetName() == kThemeNode) {
            auto theme = std::make_unique<DATA_THEME>(ShownName(child));
            theme->version = version;
            ReadChildren(*theme, child, version);
            parent.Add(std::move(theme));
        }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i)
        if (const CProNodeBase& child = node.GetChild(i); child.GetName() == kSetNode)
            parent.Add(ReadSet(child, version));
}

void CollectSets(const DATA_SET& parent, std::vector<const DATA_SET*>& sets)
{
    for (std::size_t i = 0; i < parent.GetSize(); ++i) {
        const DATA_BASE* child = parent.GetAt(i);
        // The kind decides the cast; a theme is itself a DATA_SET, so the recursion can take it as
        // a parent.
        if (child->kind == DATA_BASE::Set)
            sets.push_back(static_cast<const DATA_SET*>(child));
        else if (child->kind == DATA_BASE::Theme)
            CollectSets(*static_cast<const DATA_SET*>(child), sets);
    }
}

} // namespace

DATA_BASE* DATA_SET::GetAt(std::size_t index) const
{
    return index < m_children.size() ? m_children[index].get() : nullptr;
}

DATA_BASE& DATA_SET::Add(std::unique_ptr<DATA_BASE> entry)
{
    // The entry must not be null, as it is dereferenced here. The reference stays valid while
    // further entries are added, because the vector moves only the owning pointers.
    return *m_children.emplace_back(std::move(entry));
}

const DATA_BASE* DATA_SET::FindItem(std::string_view key) const
{
    // Looks at direct children only and does not descend into themes.
    const auto found = std::find_if(m_children.begin(), m_children.end(),
                                    [key](const auto& child) { return child->name == key; });
    return found != m_children.end() ? found->get() : nullptr;
}

const std::string* DATA_SET::FindValue(std::string_view key) const
{
    const DATA_BASE* found = FindItem(key);
    // A set or theme can bear the same name as the key, so the kind is checked before the cast.
    return found && found->kind == Item ? &static_cast<const DATA_ITEM*>(found)->value : nullptr;
}

bool DATA_CONTAINER::LoadFromFile(std::string_view fileName)
{
    const CLocalizer& localizer = CLocalizer::instance();
    return LoadFromFiles(localizer.GetLocalizedFile(GetSupportFolder() / fileName),
                         localizer.GetLocalizedFile(GetUserStandardsFolder() / fileName));
}

bool DATA_CONTAINER::LoadFromFiles(const std::filesystem::path& programFile,
                                   const std::filesystem::path& userFile)
{
    RemoveAll();
    m_version = 0;
    // Lets the first file of this load set the container's version again.
    m_versionRead = false;
    m_programPath = programFile;
    m_userPath = userFile;
    const bool programRead = ReadFile(programFile, Source::Program);
    // Both files are read before the results are combined; calling ReadFile inside the || would
    // skip the user's file whenever the program's was read.
    const bool userRead = ReadFile(userFile, Source::User);
    return programRead || userRead;
}

bool DATA_CONTAINER::ReadFile(const std::filesystem::path& file, Source source)
{
    std::error_code error;
    // With the error code, a failing check does not throw and counts as a missing file.
    if (source == Source::User && !std::filesystem::exists(file, error))
        return false; // the user need not have a catalogue of his own
    CProNodeBase tree;
    // ReadFromFile returns a true value on failure, hence the negation.
    const bool read = !tree.ReadFromFile(file) && ReadFromNode(tree);
    ReportUnintendedRoutine(read);
    return read;
}

bool DATA_CONTAINER::ReadFromNode(const CProNodeBase& node)
{
    const CProAttBase* versionAttribute = node.findAttr(kVersionAttribute);
    if (node.GetName() != kContainerNode || !versionAttribute)
        return false;
    int version = 0;
    SubStringReader(versionAttribute->GetValue()).Get(version);
    // The flag, not the number, marks the first file, so a version of 0 counts too. With 2 in the
    // program's file and 1 in the user's, the container keeps 2 while the user's sets carry 1.
    if (!m_versionRead) {
        m_version = version;
        m_versionRead = true;
    }
    this->version = m_version;
    // Set again for each file, so the user's file, read second, decides the container's name.
    name = ShownName(node);
    ReadChildren(*this, node, version);
    return true;
}

std::vector<const DATA_SET*> DATA_CONTAINER::GetAllSets() const
{
    std::vector<const DATA_SET*> sets;
    CollectSets(*this, sets);
    return sets;
}
