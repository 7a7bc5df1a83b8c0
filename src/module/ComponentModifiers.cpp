#include "ComponentModifiers.h"

#include "catalogues/CatalogueFiles.h"
#include "catalogues/CataloguePickers.h"
#include "catalogues/ExtData.h"
#include "catalogues/LeadingNumbers.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "settings/veKonfigContainer.h"
#include "shading/CShadowViewDlg.h"

#include "CProElement.h"
#include "DataExchange.h"
#include "FormatText.h"
#include "HostRegistry.h"
#include "HostTypes.h"
#include "ModuleTranslation.h"
#include "NumberText.h"
#include "StoredRanges.h"

#include <QApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace {

enum class Modifier
{
    GlassShare,
    Shgc,
    InteriorAttenuation,
    ConvectiveShare,
    ShadingConfiguration,
};

/// A row of the bulk editor. Unit code and option are the host's; they are passed as they stand.
struct ModifierRow
{
    Modifier modifier;
    std::string_view name; ///< German; the host gets its translation
    int unitCode;
    int option;
};
constexpr ModifierRow kModifiers[] = {
    {Modifier::GlassShare, ComponentModifierNames::kGlassShare, 1000003, 7},
    {Modifier::Shgc, ComponentModifierNames::kShgc, 1000003, 1},
    {Modifier::InteriorAttenuation, ComponentModifierNames::kInteriorAttenuation, 1000003, 7},
    {Modifier::ConvectiveShare, ComponentModifierNames::kConvectiveShare, 1000003, 7},
    {Modifier::ShadingConfiguration, ComponentModifierNames::kShadingConfiguration, 1000001, 1},
};

constexpr int kFullPercent = 100;
constexpr int kShgcChoiceStep = 10; ///< %, the SHGC values offered
constexpr std::string_view kShadingConfigurationText = "@Verschattungskonfiguration@VK1!%d";
constexpr std::size_t kShadingConfigurationPrefix = 2; ///< "VK" before the number
constexpr std::string_view kNoShadingText = "--";

std::optional<Modifier> FindModifier(const std::string& name)
{
    for (const ModifierRow& row : kModifiers)
        if (TranslateText(row.name) == name)
            return row.modifier;
    return std::nullopt;
}

CQnBauteil* AsComponent(CProElement& element)
{
    return dynamic_cast<CQnBauteil*>(&element);
}

/// The glazing record of a transparent outside component; null for any other element.
BtElementData* OutsideGlazing(CProElement& element)
{
    const CQnBauteil* component = AsComponent(element);
    if (!component || !component->HasGlassShare() || !component->IsOutside())
        return nullptr;
    auto* record = dynamic_cast<KXBauteilDaten*>(element.GetRecord(KX_BT_DATEN));
    return record ? &record->m_glazing : nullptr;
}

std::string ShadingConfigurationText(int number)
{
    if (number == veKonfigContainer::kNoConfiguration)
        return {};
    return FormatText(TranslateText(kShadingConfigurationText), {number});
}

/// "VK12" or "VK3 (Süd)": the number after the two letters, all its digits; none for an empty text
/// or "--", which the shading dialog's choice of no shading gives.
int ShadingConfigurationNumber(const std::string& text)
{
    if (text.empty() || text == kNoShadingText)
        return veKonfigContainer::kNoConfiguration;
    return LeadingInteger(std::string_view(text).substr(std::min(text.size(), kShadingConfigurationPrefix)));
}

/// The glass share in percent as the windows show numbers, to the hundredth that a typed share
/// keeps, and as the fraction that the host keeps.
bool ReadGlassShare(CProElement& element, std::string& text, double& value)
{
    const CQnBauteil* component = AsComponent(element);
    if (!component || !component->HasGlassShare())
        return false;
    const double percent = std::round(component->GetGlassShare() * kFullPercent * 100.0) / 100.0;
    text = DisplayNumber(percent).toStdString();
    value = component->GetGlassShare();
    return true;
}

void ReadGlazingValue(Modifier modifier, const BtElementData& glazing, std::string& text, double& value)
{
    switch (modifier) {
    case Modifier::Shgc:
        text = glazing.GetSHGCRangeText();
        value = glazing.GetSHGC(0);
        return;
    case Modifier::InteriorAttenuation:
        text = std::to_string(glazing.m_iac);
        value = glazing.m_iac;
        return;
    case Modifier::ConvectiveShare:
        text = std::to_string(glazing.m_convectiveShare);
        value = glazing.m_convectiveShare;
        return;
    default:
        text = ShadingConfigurationText(glazing.m_shadingConfigNumber);
        value = 0;
    }
}

/// Text and number of a modifier that applies to the element; false when it does not.
bool ReadValue(Modifier modifier, CProElement& element, std::string& text, double& value)
{
    if (modifier == Modifier::GlassShare)
        return ReadGlassShare(element, text, value);
    const BtElementData* glazing = OutsideGlazing(element);
    if (glazing)
        ReadGlazingValue(modifier, *glazing, text, value);
    return glazing != nullptr;
}

/// Sets the value on one element; false when the modifier does not apply or the text is refused.
/// An empty text takes the configuration away; another text must name one of the project's, as in the faces
/// list: a number that no configuration has would show the window shaded while the calculation takes it
/// unshaded.
bool SetShadingConfiguration(const CProElement& element, BtElementData& glazing, const std::string& text)
{
    const int number = ShadingConfigurationNumber(text);
    if (number != veKonfigContainer::kNoConfiguration) {
        const KXGebDaten* building = KXGebDaten::Of(element.GetDocument());
        if (!building || !building->m_shadingConfigs.FindByNumber(number))
            return false;
    }
    glazing.m_shadingConfigNumber = number;
    return true;
}

bool WriteValue(Modifier modifier, CProElement& element, const std::string& text)
{
    if (modifier == Modifier::GlassShare)
        return SetComponentGlassShareFromText(element, text);
    if (modifier == Modifier::Shgc)
        return SetComponentShgcFromText(element, text);
    BtElementData* glazing = OutsideGlazing(element);
    if (!glazing)
        return false;
    const int number = LeadingInteger(text);
    switch (modifier) {
    case Modifier::InteriorAttenuation:
        // As in the faces list: more than all or less than none of the gain cannot be shaded off.
        glazing->m_iac = std::clamp(number, 0, kFullPercent);
        return true;
    case Modifier::ConvectiveShare:
        // A share outside 0..100 % would turn solar gains negative: it is not stored.
        if (number < 0 || number > kFullPercent)
            return false;
        glazing->m_convectiveShare = number;
        return true;
    default:
        return SetShadingConfiguration(element, *glazing, text);
    }
}

std::string ShgcChoices()
{
    std::string choices;
    for (int percent = kShgcChoiceStep; percent < kFullPercent; percent += kShgcChoiceStep)
        choices += "<" + std::to_string(percent) + ">";
    return choices;
}

using PercentPicker = bool (*)(const DATA_CONTAINER&, QWidget*, std::string_view, int&);

/// A percent picked in a catalogue, starting from the current one; empty when the catalogue cannot
/// be read or the user cancels.
std::string PickPercent(std::string_view file, PercentPicker pick, std::string_view title,
                        const std::string& current)
{
    DATA_CONTAINER catalogue;
    if (!catalogue.LoadFromFile(file))
        return {};
    int percent = LeadingInteger(current);
    if (!pick(catalogue, QApplication::activeWindow(), TranslateText(title), percent))
        return {};
    return std::to_string(percent);
}

} // namespace

void RegisterElementDataModifiers(HostRegistry& registry)
{
    for (const ModifierRow& row : kModifiers) {
        ElementDataModifier modifier;
        modifier.elementType = int(ElementType::Component);
        modifier.moduleId = kCoolingLoadModuleId;
        modifier.name = TranslateText(row.name);
        modifier.unitCode = row.unitCode;
        modifier.option = row.option;
        modifier.getValue = [name = modifier.name](CProElement& element, std::string& text, double& value,
                                                   bool& editable) {
            return GetComponentModifierValue(element, name, text, value, editable) != 0;
        };
        modifier.setValue = [name = modifier.name](const std::vector<CProElement*>& elements,
                                                   const std::string& text) {
            return SetComponentModifierValue(elements, name, text);
        };
        modifier.choose = [name = modifier.name](const std::string& current) {
            return GetComponentModifierChoices(int(ElementType::Component), name, current);
        };
        registry.AddElementDataModifier(std::move(modifier));
    }
}

int GetComponentModifierValue(CProElement& element, const std::string& name, std::string& text, double& value,
                              bool& editable)
{
    value = std::numeric_limits<double>::max();
    editable = true; // this host has no components that take their values from another element
    const std::optional<Modifier> modifier = FindModifier(name);
    if (!modifier)
        return 0;
    if (ReadValue(*modifier, element, text, value))
        return 1;
    editable = false;
    text.clear();
    value = 0;
    return 0;
}

int SetComponentModifierValue(const std::vector<CProElement*>& elements, const std::string& name,
                              const std::string& text)
{
    const std::optional<Modifier> modifier = FindModifier(name);
    if (!modifier)
        return 0;
    return static_cast<int>(std::count_if(elements.begin(), elements.end(), [&](CProElement* element) {
        return element && WriteValue(*modifier, *element, text);
    }));
}

std::string GetComponentModifierChoices(int, const std::string& name, const std::string& current)
{
    switch (FindModifier(name).value_or(Modifier::GlassShare)) {
    case Modifier::Shgc:
        return ShgcChoices();
    case Modifier::InteriorAttenuation:
        return PickPercent(kInteriorShadingCatalogue, PickInteriorAttenuation, "Verschattungskoeffizient",
                           current);
    case Modifier::ConvectiveShare:
        return PickPercent(kWindowCatalogue, PickConvectiveFraction,
                           "Anteil Konvektiv der Sonneneinstrahlung", current);
    case Modifier::ShadingConfiguration: {
        const int chosen = SelectShadingConfiguration(QApplication::activeWindow(),
                                                      ShadingConfigurationNumber(current), nullptr);
        return chosen == veKonfigContainer::kNoConfiguration ? std::string(kNoShadingText)
                                                             : ShadingConfigurationText(chosen);
    }
    default:
        return {}; // no choice for the glass share
    }
}

bool SetComponentGlassShareFromText(CProElement& element, const std::string& text)
{
    CQnBauteil* component = AsComponent(element);
    if (!component || !component->HasGlassShare())
        return false;
    const std::optional<double> percent = ParseEditNumber(text);
    if (!percent || !StoredRanges::kGlassShare.Contains(*percent / kFullPercent))
        return false;
    component->SetGlassShare(*percent / kFullPercent);
    return true;
}

bool SetComponentShgcFromText(CProElement& element, const std::string& text)
{
    BtElementData* glazing = OutsideGlazing(element);
    if (!glazing)
        return false;
    glazing->SetConstantSHGC(LeadingInteger(text));
    return true;
}
