#pragma once
// A stored profile or setting that cannot be right is named as an error of the element that holds it.

#include "settings/KXAusPageInfo.h"

#include "settings/HumidityKonfigData.h"
#include "settings/operatingTime.h"

#include "FormatText.h"
#include "ModuleTranslation.h"

/// Posts "1!%s enthält Werte, die keine Prozentangaben sind." with the profile's name (its translation
/// key, "Nutzungsprofil" or "Betriebsprofil") when the profile has impossible values.
inline void PostImpossibleProfile(CProElement& element, const operatingTime& profile, std::string_view name)
{
    if (profile.HasImpossibleValues())
        PostElementMessage({MessageKind::Error, element, element,
                            FormatText(TranslateText("1!%s enthält Werte, die keine Prozentangaben sind."),
                                       {TranslateText(name)}),
                            std::nullopt, kNoControl, 0, 0});
}

/// Posts the finding about humidity limits beyond those that the humidity dialog takes.
inline void PostImpossibleHumidityLimits(CProElement& element, const HumidityKonfigData& limits)
{
    if (!limits.HoldsPossibleValues())
        PostElementMessage({MessageKind::Error, element, element,
                            TranslateText("Die Grenzen der Feuchtebilanz liegen nicht alle zwischen 0 und "
                                          "100 % beziehungsweise 0 und 20 g/kg."),
                            std::nullopt, kNoControl, 0, 0});
}
