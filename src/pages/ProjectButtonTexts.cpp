// The project page's captions and hints follow the project's settings: the set temperatures, the
// climate location, the shading configurations, the usage profile and the method; and its result
// summary, summed over all rooms.

#include "ButtonTextParts.h"
#include "KXProjectPage.h"

#include "FormatText.h"
#include "ModuleTranslation.h"
#include "QnHost.h"
#include "Translation.h"
#include "Utf8.h"
#include "records/KXGebDaten.h"

namespace {

/// A location's name is shown whole up to this many characters, else cut to one fewer and "...".
constexpr std::size_t kLongestName = 13;

/// The name as the caption shows it.
std::string ShortName(const std::string& name)
{
    // The limit counts characters, not bytes, so an umlaut does not shorten the name further. A
    // name of 13 characters stays whole; "Friedrichshafen" with 15 becomes "Friedrichsha...", its
    // first 12 characters and the dots.
    if (Utf8Length(name) <= kLongestName)
        return name;
    return std::string(Utf8PrefixOfLength(name, kLongestName - 1)) + "...";
}

/// The text with its Windows line ends as plain line breaks.
std::string WithPlainLineBreaks(std::string text)
{
    // Erasing the "\r" moves the "\n" to the found position, so the search can resume there.
    // "\r\n\r\n" is found at 0, then at 1, and ends as "\n\n". A "\r" without a following "\n"
    // stays.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at, 1);
    return text;
}

} // namespace

// The base call must come first, because the climate, shading and usage builders append to the
// captions it sets. Without m_pData the general texts stay.
void KXProjectPage::BuildButtonTexts()
{
    CNavPageFramework::BuildButtonTexts();
    if (!m_pData)
        return;
    static constexpr ButtonTextBuilder<KXProjectPage> kBuilders[] = {
        {kSetpointsCommand, &KXProjectPage::BuildSetpointTexts},
        {kClimateCommand, &KXProjectPage::BuildClimateTexts},
        {kShadingCommand, &KXProjectPage::BuildShadingTexts},
        {kUsageProfileCommand, &KXProjectPage::BuildUsageTexts},
        {kMethodCommand, &KXProjectPage::BuildMethodTexts},
    };
    BuildTextsByCommand(*this, kBuilders);
}

void KXProjectPage::BuildSetpointTexts(emfbutton& button)
{
    const temperature& cooling = m_pData->GetEffectiveCoolingSetpoint();
    const temperature& heating = m_pData->GetHeatingSetpoint();
    const bool heatingInUse = m_pData->m_heatingLimitActive != 0;
    button.caption = SetpointCaption(cooling, heating, heatingInUse);
    button.hint = SetpointHint("Global eingestellte Solltemperaturen:", cooling, heating, heatingInUse);
}

void KXProjectPage::BuildClimateTexts(emfbutton& button)
{
    const ClimateLocation& site = m_pData->GetClimateSetting().m_site;
    const std::string& name = site.GetDisplayName();
    // A site without a name keeps the general caption and hint, which invite the user to choose
    // the climate data.
    if (name.empty())
        return;
    button.caption += " (" + ShortName(name) + ")";
    button.hint = WithPlainLineBreaks(site.GetDescription());
}

void KXProjectPage::BuildShadingTexts(emfbutton& button)
{
    const veKonfigContainer& configurations = m_pData->m_shadingConfigs;
    const std::size_t count = configurations.GetCount();
    // With no configuration the button keeps its general texts, so no count of zero is shown.
    if (count == 0)
        return;
    button.caption += " (" + FormatText("%d", {int(count)}) + ModuleTranslation().TranslateUnits("St") + ")";
    std::string hint =
        TranslateText("Verschattungssimulation") + "\n\n" + "vorhandene Verschattungskonfigurationen:";
    // The hint numbers the configurations from 1, while GetAt counts from 0: the first line shows
    // number 1 and the name at index 0.
    for (std::size_t i = 0; i < count; ++i)
        hint += "\n" + FormatText(TranslateText("@Verschattungskonfiguration@VK1!%d"), {int(i) + 1}) + ": " +
                configurations.GetAt(i)->name;
    button.hint = hint;
}

void KXProjectPage::BuildUsageTexts(emfbutton& button)
{
    operatingTime& profile = m_pData->GetUsageProfile();
    const HourShift shift = m_pData->GetHourShift();
    // The hint needs the full description and the suffix needs both forms; both are made with the
    // same hour shift, so their hours agree.
    const std::string full = profile.Describe(true, shift);
    button.caption += UsageCaptionSuffix(full, profile.Describe(false, shift));
    button.hint = TranslateText("Nutzungsprofil (Projekt)") + ":" + "\n\n" + OneItemPerLine(full);
}

void KXProjectPage::BuildMethodTexts(emfbutton& button)
{
    // Replaces the hint only, putting the invitation above the method now in force.
    button.hint =
        TranslateText("Stellen sie hier die Berechnungsmethode und weitere Berechnungsoptionen ein.") +
        "\n\n" + TranslateText("Berechnungsmethode (Projekteinstellung):") + "\n" +
        MethodLines(m_pData->GetCalculationKonfig());
}

void KXProjectPage::UpdateResultText()
{
    // Without a record the summary built last remains as it is.
    if (!m_pData)
        return;
    const CQnDocument* document = QnHost::Instance().GetDocument();
    // Without a document the summary is still built, with an empty project name.
    const std::string name = document ? document->GetProjectElement().GetName() : std::string();
    m_summary = BuildLevelSummary(m_pData->m_results, *m_pData, name);
}
