#include "loads/LoadListRows.h"

#include "profiles/COperatingTimeDlg.h"

#include "elements/Ancestors.h"
#include "loads/CInternalLoads.h"
#include "records/KXRaumDaten.h"
#include "records/RecordKeys.h"

#include "CProElement.h"
#include "DataTree.h"

namespace {

/// The node of a row on the clipboard.
constexpr const char* kClipboardNode = "CLIPBOARD";

/// The levels whose records may hide their usage-source entry, with the entry's source.
struct LevelEntry
{
    SettingSource source;
    ElementType type;
    std::string_view key;
};
constexpr LevelEntry kLevels[] = {
    {SettingSource::Section, ElementType::Section, KX_BAUAB},
    {SettingSource::Storey, ElementType::Storey, KX_GESCH},
    {SettingSource::Dwelling, ElementType::Dwelling, KX_WOHN},
};

bool IsSourceOffered(int source, const CProElement* element)
{
    for (const LevelEntry& level : kLevels) {
        if (int(level.source) != source)
            continue;
        const auto* record =
            dynamic_cast<const KXZoneDaten*>(GetAncestorData(element, level.type, level.key));
        return !record || record->m_setpointSource != int(SettingSource::Building);
    }
    return true;
}

} // namespace

std::string UsageSourceChoices(const CInternalLoad& load, const CProElex* data)
{
    std::string text = load.GetUsageSourceText(-1);
    const CProElement* element = data ? data->GetElement() : nullptr;
    for (int source = int(SettingSource::Building); source <= int(SettingSource::Individual); ++source)
        if (IsSourceOffered(source, element))
            text += "|" + load.GetUsageSourceText(source);
    return text;
}

std::string LoadRowText(const CInternalLoad& load, const std::string& typeKey)
{
    CProNodeBase node(kClipboardNode);
    CProAttBase& attribute = node.AddAttr(typeKey);
    attribute.setSubStringReset();
    load.WriteToText(attribute);
    attribute.setSubStringFlush();
    return node.WriteToString();
}

bool PasteLoadRow(CInternalLoad& load, const std::string& typeKey, std::string_view text)
{
    CProNodeBase node;
    if (node.ReadFromString(text) || node.GetName() != kClipboardNode || node.GetAttrCount() == 0 ||
        node.GetAttr(0).GetName() != typeKey)
        return false;
    CProAttBase& attribute = node.GetAttr(0);
    load.ResetDefaults();
    attribute.getSubStringReset();
    load.ReadFromText(attribute);
    return true;
}

bool RemoveLoadRows(CInternalLoads& loads, int row, int count)
{
    bool removed = false;
    for (int left = count; left > 0 && loads.RemoveAt(row); --left)
        removed = true;
    return removed;
}

bool EditLoadUsageProfile(QWidget& parent, KXRaumDaten* room, CInternalLoad& load)
{
    const operatingTime before = load.GetUsageProfile();
    const int sourceBefore = load.m_usageSource;
    COperatingTimeDlg editor(&parent);
    editor.SetData(room);
    editor.SetLoad(&load);
    editor.Editor().SetProfileKind(ProfileKind::RoomLoad);
    editor.RunModal();
    return load.GetUsageProfile() != before || load.m_usageSource != sourceBefore;
}
