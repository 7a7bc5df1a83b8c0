/*
 * Turns the item keys of catalogue sets into captions, units and visibility for the selection
 * dialog. Captions and visibility come from one fixed table, while units follow from rules on the
 * key's text. Keys of angle-dependent curves have no table row and are recognised by their pattern
 * instead. GetItemLine joins the results with a value.
 */
#include "catalogues/CatalogueItems.h"

#include "Checks.h"
#include "ModuleTranslation.h"
#include "Translation.h"

#include <algorithm>
#include <array>

namespace {

struct ItemKey
{
    std::string_view key;
    std::string_view caption; ///< translation key
    // False keeps an item out of the dialog, though its caption and unit can still be asked for.
    bool shown = true;
};

// The size must follow the number of rows: one row too many does not compile, but one too few
// leaves an entry with an empty key.
constexpr std::array<ItemKey, 28> kItemKeys = {{
    {"NAME", "Bezeichnung"},
    {"CNT_ABS", "Anzahl absolut"},
    {"CNT_SPZ", "Anzahl spezifisch"},
    {"HEAT_S", "Sensible Last"},
    {"HEAT_M", "Spezifische Last"},
    {"HEAT_C", "Konvektive Last"},
    {"HEAT_V", "Radiative Last"},
    {"FRAC_R", "Radiativer Anteil"},
    {"FRAC_C", "Konvektiver Anteil"},
    {"FRAC_U", "Nutzungsfaktor"},
    {"VAP", "Wasserdampfabgabe"},
    {"SHGC_0°", "@SHGC@g-Wert bei 0°"},
    {"SHGC_40°", "@SHGC@g-Wert bei 40°"},
    {"SHGC_50°", "@SHGC@g-Wert bei 50°"},
    {"SHGC_60°", "@SHGC@g-Wert bei 60°"},
    {"SHGC_70°", "@SHGC@g-Wert bei 70°"},
    {"SHGC_80°", "@SHGC@g-Wert bei 80°"},
    {"SHGC_Diff", "@SHGC@g-Wert diffus"},
    {"RHOG", "Reflexionskoeffizient %cg"},
    {"AKON", "Anteil konvektiv"},
    {"GTOT", "g-Wert total", false},
    {"GDIR", "g-Wert direkte Strahlung", false},
    {"GDIF", "g-Wert diffuse Strahlung", false},
    {"TDIR", "Lichttransmission direkte Strahlung", false},
    {"TDIF", "Lichttransmission diffuse Strahlung", false},
    {"TAUE", "tau_e", false},
    {"RHOE", "rho_e", false},
    {"IAC", "Verschattungskoeffizient"},
}};

const ItemKey* FindKey(std::string_view key)
{
    const auto found = std::find_if(kItemKeys.begin(), kItemKeys.end(),
                                    [key](const ItemKey& item) { return item.key == key; });
    // Points into the constant table, so it stays valid for the whole run.
    return found != kItemKeys.end() ? &*found : nullptr;
}

bool Contains(std::string_view key, std::string_view part)
{
    return key.find(part) != std::string_view::npos;
}

/// The angle-dependent optics of a glazing in a version-2 set ("SHGC_DIR", "T_Diff", "AF1_DIR", ...):
/// lists of angle:value pairs in percent that the selection dialog does not list.
bool IsOpticsCurveKey(std::string_view key)
{
    // "AF1_DIR" fits by its start "AF" and its end "_DIR", whereas "SHGC_40°" has no fitting end.
    // "SHGC_Diff" fits both tests but has its own table row, hence the exception.
    for (const std::string_view prefix : {"SHGC_", "T_", "RF_", "RB_", "AF"})
        if (key.starts_with(prefix) &&
            (key.ends_with("_DIR") || key.ends_with("_Diff") || key.ends_with("_DIFF")))
            return key != "SHGC_Diff";
    return false;
}

bool IsOneOf(std::string_view key, std::initializer_list<std::string_view> keys)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

std::string GetItemCaption(std::string_view key)
{
    const ItemKey* item = FindKey(key);
    // A curve key is no error although it has no row; its caption is the key itself.
    ReportUnintendedRoutine(item != nullptr || IsOpticsCurveKey(key));
    if (!item)
        return std::string(key);
    if (IsOneOf(key, {"TAUE", "RHOE"}))
        return std::string(item->caption); // names of symbols, not translated
    std::string caption = TranslateText(item->caption);
    // Replaced after translation, so the translated text decides where the symbol stands:
    // "Reflexionskoeffizient %cg" turns into "Reflexionskoeffizient ρg".
    if (const std::size_t mark = caption.find("%c"); mark != std::string::npos)
        caption.replace(mark, 2, "ρ");
    return caption;
}

std::string GetItemUnit(std::string_view key)
{
    const CTranslationModule& texts = ModuleTranslation();
    if (key == "NAME" || Contains(key, "CNT") || IsOneOf(key, {"RHOG", "TAUE", "RHOE"}))
        return {};
    // Must be tested before the general HEAT rule, which would give this key W instead of W/m².
    if (key == "HEAT_M")
        return texts.TranslateUnits("W/m²");
    if (Contains(key, "HEAT"))
        return texts.TranslateUnits("W");
    if (key == "VAP")
        return texts.TranslateUnits("g/h"); // a vapour release, as the loads hold it
    if (Contains(key, "FRAC") || Contains(key, "SHGC") || key == "IAC" || IsOpticsCurveKey(key) ||
        IsOneOf(key, {"AKON", "GTOT", "GDIR", "GDIF", "TDIR", "TDIF"}))
        return texts.TranslateUnits("%");
    ReportUnintendedRoutine(false);
    return std::string(key);
}

bool IsItemShown(std::string_view key)
{
    const ItemKey* item = FindKey(key);
    // A key without a table row is listed unless it is a curve, so unknown items stay visible.
    return item ? item->shown : !IsOpticsCurveKey(key);
}

std::string GetItemLine(std::string_view key, std::string_view value)
{
    // A key without a unit, such as NAME, leaves a blank at the end of the line.
    return GetItemCaption(key) + ": " + std::string(value) + " " + GetItemUnit(key);
}
