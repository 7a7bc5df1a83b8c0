// The level pages' captions and hints follow the level's set temperatures and usage profile, which
// it may take from the project, and the project's calculation method.

#include "ButtonTextParts.h"
#include "KXEbenenPage.h"

#include "ModuleTranslation.h"
#include "records/KXGebDaten.h"
#include "records/KXZoneDaten.h"

// The base call must come first: it resets the captions and hints of all buttons, and
// BuildUsageTexts appends to the caption it finds. Without m_pData the general texts stay.
void KXEbenenPage::BuildButtonTexts()
{
    CNavPageFramework::BuildButtonTexts();
    if (!m_pData)
        return;
    static constexpr ButtonTextBuilder<KXEbenenPage> kBuilders[] = {
        {kSetpointsCommand, &KXEbenenPage::BuildSetpointTexts},
        {kUsageProfileCommand, &KXEbenenPage::BuildUsageTexts},
        {kMethodCommand, &KXEbenenPage::BuildMethodTexts},
    };
    BuildTextsByCommand(*this, kBuilders);
}

void KXEbenenPage::BuildSetpointTexts(emfbutton& button)
{
    const temperature& cooling = m_pData->GetCoolingSetpointRef();
    const temperature& heating = m_pData->GetHeatingSetpointRef();
    // Caption and hint get the same flag and the same two temperatures, so they cannot disagree
    // about whether heating is in use.
    const bool heatingInUse = m_pData->IsHeatingSetpointActive() != 0;
    button.caption = SetpointCaption(cooling, heating, heatingInUse);
    button.hint = SetpointHint(m_pData->m_setpointSource == int(SettingSource::Building)
                                   ? "Folgende Solltemperaturen werden verwendet (Projekteinstellung):"
                                   : "Folgende Solltemperaturen werden verwendet:",
                               cooling, heating, heatingInUse);
}

void KXEbenenPage::BuildUsageTexts(emfbutton& button)
{
    operatingTime& profile = m_pData->GetUsageProfile();
    const KXGebDaten* building = OpenProjectBuilding();
    // Without an open project the profile is described with a default shift instead of being left
    // out.
    const HourShift shift = building ? building->GetHourShift() : HourShift{};
    // The full description serves twice: whole in the hint, one item per line, and together with
    // the short one to form the caption's suffix.
    const std::string full = profile.Describe(true, shift);
    button.caption += UsageCaptionSuffix(full, profile.Describe(false, shift));
    button.hint = TranslateText(m_pData->m_usageSource == int(SettingSource::Building)
                                    ? "Folgendes Lastprofil wird verwendet (Projekteinstellung):"
                                    : "Folgendes Lastprofil wird verwendet:") +
                  "\n\n" + OneItemPerLine(full);
}

void KXEbenenPage::BuildMethodTexts(emfbutton& button)
{
    // Only the hint is replaced; the caption keeps the framework's text.
    button.hint = TranslateText("Berechnungsmethode (Projekteinstellung):") + "\n" +
                  MethodLines(m_pData->GetCalculationKonfigConst());
}
