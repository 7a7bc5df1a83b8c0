// The room page's captions and hints follow the room's inputs: the loads' counts and powers, the
// air flows, the enclosing components, the set temperatures, the usage profile and the method.

#include "ButtonTextParts.h"
#include "KXRaumPage.h"

#include "CProElement.h"
#include "FormatText.h"
#include "ModuleTranslation.h"
#include "Translation.h"
#include "elements/ComponentTypeNames.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

namespace {

constexpr float kNoCount = 1e-5f;           ///< a total count at or below this is no load
constexpr char32_t kTreeCorner = U'\u2514'; ///< marks a component inserted into the one above

// These numbers are passed to GetInternalLoadsOfType and GetHeatSplit, so they must stay in step
// with the record's own numbering.
enum LoadTypeId : int
{
    kPeople = 0,
    kLighting = 1,
    kMachines = 2,
    kInfiltration = 3,
    kMassFlow = 4,
};

std::string Units(std::string_view units)
{
    return ModuleTranslation().TranslateUnits(units);
}

std::string Number(std::string_view format, double value)
{
    return FormatText(format, {value});
}

// The total is computed from the two parts on demand, so it cannot drift from them.
struct HeatSplit
{
    double convective = 0.0, sensible = 0.0;
    double Sum() const { return convective + sensible; }
};

HeatSplit SplitOf(CInternalLoads& loads, int type)
{
    HeatSplit split;
    loads.GetHeatSplit(type, split.convective, split.sensible);
    return split;
}

/// The three lines of a load sum and its parts; the last ends without a line break.
std::string SplitLines(std::string_view sumKey, const HeatSplit& split)
{
    // Each value is rounded on its own, so the shown parts need not add up to the shown sum: 10.4
    // W and 10.4 W appear as 10 and 10 under a sum of 21.
    return TranslateText(sumKey) + Number(" 1!%.0f", split.Sum()) + Units("W") + "\n" +
           TranslateText("davon konvektiver Anteil:") + Number(" 1!%.0f", split.convective) + Units("W") +
           "\n" + TranslateText("davon sensibler Anteil:") + Number(" 1!%.0f", split.sensible) + Units("W");
}

double PerSize(double value, double size)
{
    // A size of zero or less gives 0 instead of a division by zero. A flow of 60 m³/h in a room of
    // 20 m² and 50 m³ gives 3.00 per m² and 1.20 per m³.
    return size > 0.0 ? value / size : 0.0;
}

/// The three lines of an air flow in m³/h, absolute and per floor area and volume of the room.
std::string FlowLines(double flow, const Raum* room)
{
    // Without a room, area and volume are 0, so the absolute flow is still shown and both specific
    // values read 0.00.
    const double area = room ? room->GetFloorArea() : 0.0;
    const double volume = room ? room->GetVolume() : 0.0;
    return TranslateText("Luftvolumenstrom absolut:") + Number(" 1!%.0f", flow) + Units("m³/h") + "\n" +
           TranslateText("pro m²:") + Number(" 1!%.2f", PerSize(flow, area)) +
           TranslateText("@Spezifischer Volumenstrom@m³/(hm²)") + "\n" + TranslateText("pro m³:") +
           Number(" 1!%.2f", PerSize(flow, volume)) + TranslateText("@Spezifischer Volumenstrom@m³/(hm³)") +
           "\n";
}

/// The count's label in the hint of a load button.
std::string_view CountKey(int loadType)
{
    // Only machines, people and lighting come here, so the default case stands for lighting.
    // Infiltration and mass flow have their own builder.
    switch (loadType) {
    case kMachines:
        return "Anzahl Geräte-Lasten:";
    case kPeople:
        return "Anzahl Personen:";
    default:
        return "Anzahl Beleuchtungen:";
    }
}

} // namespace

// The base call must come first, because most builders append to the captions it sets. Without a
// room record the general texts stay.
void KXRaumPage::BuildButtonTexts()
{
    CNavPageFramework::BuildButtonTexts();
    if (!m_room)
        return;
    // The table needs member functions that take only the button. BuildLoadTextsOf fixes the load
    // type as a template argument, so that three commands can share BuildLoadTexts.
    static constexpr ButtonTextBuilder<KXRaumPage> kBuilders[] = {
        {kMachinesCommand, &KXRaumPage::BuildLoadTextsOf<kMachines>},
        {kPeopleCommand, &KXRaumPage::BuildLoadTextsOf<kPeople>},
        {kLightingCommand, &KXRaumPage::BuildLoadTextsOf<kLighting>},
        {kInfiltrationCommand, &KXRaumPage::BuildInfiltrationTexts},
        {kFacesCommand, &KXRaumPage::BuildFacesTexts},
        {kSetpointsCommand, &KXRaumPage::BuildSetpointTexts},
        {kUsageProfileCommand, &KXRaumPage::BuildUsageTexts},
        {kMethodCommand, &KXRaumPage::BuildMethodTexts},
    };
    BuildTextsByCommand(*this, kBuilders);
}

void KXRaumPage::BuildLoadTexts(emfbutton& button, int loadType)
{
    CInternalLoads& loads = m_room->GetInternalLoadsOfType(loadType);
    const float count = loads.GetTotalCount();
    // Counts are floats, hence the small threshold instead of a test for zero. Below it the button
    // keeps the general text that invites the user to add loads.
    if (count <= kNoCount)
        return;
    const HeatSplit split = SplitOf(loads, loadType);
    if (loadType == kMachines)
        button.caption = TranslateText("Maschinen und Geräte");
    // The count has one decimal and the power none: a count of 2.5 with 80 W convective and 120 W
    // sensible shows 2.5 and 200.
    button.caption +=
        Number(" (1!%.1f", count) + Units("St") + Number(", 1!%.0f", split.Sum()) + Units("W") + ")";
    button.hint = TranslateText(CountKey(loadType)) + Number(" 1!%.1f", count) + Units("St") + "\n" +
                  SplitLines("ungewichtete Lastsumme:", split);
}

void KXRaumPage::BuildInfiltrationTexts(emfbutton& button)
{
    CInternalLoads& infiltration = m_room->GetInternalLoadsOfType(kInfiltration);
    CInternalLoads& massFlows = m_room->GetInternalLoadsOfType(kMassFlow);
    const float infiltrationCount = infiltration.GetTotalCount();
    const float massFlowCount = massFlows.GetTotalCount();
    // One button covers both kinds of load, so it keeps its general texts only when the two counts
    // together are negligible.
    if (infiltrationCount + massFlowCount <= kNoCount)
        return;
    double flow = 0.0; // m³/h
    infiltration.GetTotalVolumeFlow(flow);
    const HeatSplit split = SplitOf(massFlows, kMassFlow);
    std::string inParentheses;
    // The comma is added only when a power follows. A flow of 120 and a power of 300 give both
    // numbers with a comma between them; either one alone stands without it.
    if (flow != 0.0)
        inParentheses = Number("1!%.0f", flow) + Units("m³/h") + (split.Sum() != 0.0 ? ", " : "");
    if (split.Sum() != 0.0)
        inParentheses += Number("1!%.0f", split.Sum()) + Units("W");
    button.caption += " (" + inParentheses + ")";
    std::string hint;
    // The specific values need a real room. The cast gives null for a missing element or one of
    // another class, which FlowLines accepts.
    if (infiltrationCount > kNoCount && flow > 0.0)
        hint = FlowLines(flow, dynamic_cast<const Raum*>(m_roomElement));
    // FlowLines already ends with a line break, so the extra one leaves an empty line between the
    // two blocks.
    if (massFlowCount > kNoCount)
        hint += (infiltrationCount > kNoCount ? "\n" : "") +
                SplitLines("ungewichtete Lastsumme durch Stoffdurchsatz:", split);
    // When neither block was written, the framework's hint is kept.
    button.hint = hint.empty() ? button.hint : hint;
}

void KXRaumPage::BuildFacesTexts(emfbutton& button)
{
    // The components come from the element, not from the record, so this builder needs
    // m_roomElement in addition to the record that BuildButtonTexts has tested.
    if (!m_roomElement)
        return;
    const std::vector<CQnBauteil*> components = m_roomElement->GetComponents();
    if (components.empty())
        return;
    button.caption += FormatText(" (1!%i", {int(components.size())}) + Units("St") + ")";
    std::string hint =
        TranslateText("@ToolTip Hüllflächen@Folgende Bauteile hüllen diesen Raum ein:") + "\n\n";
    const CQnBauteil* before = nullptr;
    for (const CQnBauteil* component : components) {
        // The corner appears only directly below the parent. In the order wall, window A, window
        // B, with both windows inserted in the wall, A is marked but B is not, because the
        // component before B is A.
        if (before && component->GetKind() == ComponentKind::Inserted &&
            component->GetParentComponent() == before)
            hint += FormatText(" %c ", {kTreeCorner});
        hint += GetComponentTypeName(component, false) + " " + component->GetName() + "\n";
        before = component;
    }
    button.hint = hint;
}

void KXRaumPage::BuildSetpointTexts(emfbutton& button)
{
    // These getters supply the values for this room, whether they come from the room or the
    // project; m_setpointSource only selects the heading of the hint.
    const temperature& cooling = m_room->GetCoolingSetpointRef();
    const temperature& heating = m_room->GetHeatingSetpointRef();
    const bool heatingInUse = m_room->IsHeatingSetpointActive() != 0;
    button.caption = SetpointCaption(cooling, heating, heatingInUse);
    button.hint =
        SetpointHint(m_room->m_setpointSource == int(SettingSource::Building)
                         ? "Für diesen Raum werden folgende Solltemperaturen verwendet (Projekteinstellung):"
                         : "Für diesen Raum werden folgende Solltemperaturen verwendet:",
                     cooling, heating, heatingInUse);
}

void KXRaumPage::BuildUsageTexts(emfbutton& button)
{
    operatingTime& profile = m_room->GetUsageProfile();
    // The shift is taken from the project record of the element's own document. Without an element
    // or that record a default shift is used.
    const KXGebDaten* building = m_roomElement ? KXGebDaten::Of(m_roomElement->GetDocument()) : nullptr;
    const HourShift shift = building ? building->GetHourShift() : HourShift{};
    const std::string full = profile.Describe(true, shift);
    button.caption += UsageCaptionSuffix(full, profile.Describe(false, shift));
    button.hint =
        TranslateText(m_room->m_usageSource == int(SettingSource::Building)
                          ? "Für diesen Raum wird folgendes Lastprofil verwendet (Projekteinstellung):"
                          : "Für diesen Raum wird folgendes Lastprofil verwendet:") +
        "\n\n" + OneItemPerLine(full);
}

void KXRaumPage::BuildMethodTexts(emfbutton& button)
{
    // The flag m_ownMethod only selects the heading; the lines below it come from the room's
    // configuration in both cases. The caption is left alone.
    button.hint = TranslateText("Stellen sie hier ggf. eine raumspezifische Berechnungsmethode ein.") +
                  "\n\n" +
                  TranslateText(m_room->m_ownMethod
                                    ? "In diesem Raum aktive Berechnungsmethode (Raumeinstellung):"
                                    : "In diesem Raum aktive Berechnungsmethode (Projekteinstellung):") +
                  "\n" + MethodLines(m_room->GetCalculationKonfigConst());
}
