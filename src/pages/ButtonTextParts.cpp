/*
 * Composes the texts for buttons and their hints from setpoints, usage and calculation method.
 * Captions are measured against kShortCaption and fall back step by step to shorter wordings,
 * while the hint spells out the full descriptions, one item per line. The functions keep no state
 * and return new strings.
 */
#include "ButtonTextParts.h"

#include "FormatText.h"
#include "ModuleTranslation.h"
#include "Translation.h"
#include "Utf8.h"
#include "settings/CalculationKonfigData.h"
#include "settings/temperature.h"

std::string OneItemPerLine(std::string text)
{
    // The search resumes right after the inserted line break: in "a, b, c" the comma at 1 is
    // replaced, the search goes on at 2, and the result has three lines.
    for (std::size_t at = text.find(", "); at != std::string::npos; at = text.find(", ", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

std::string SetpointCaption(const temperature& cooling, const temperature& heating, bool heatingInUse)
{
    const std::string prefix = TranslateText("Solltemp.") + " ";
    if (heatingInUse)
        return prefix + cooling.Describe(true, true) + "/" + heating.Describe(true, true);
    std::string caption = prefix + cooling.Describe(true, false);
    // The prefix counts towards the length, and a caption of exactly kShortCaption still fits. For
    // a constant setpoint the first cut drops what stands before the first parenthesis; without
    // one the text stays as it was.
    if (Utf8Length(caption) > kShortCaption && cooling.IsConstant()) {
        std::string text = cooling.Describe(true, false);
        if (const std::size_t open = text.find('('); open != std::string::npos)
            text = text.substr(open);
        caption = prefix + text;
    }
    // Last resort, also for setpoints that are not constant; its result is not measured again.
    if (Utf8Length(caption) > kShortCaption)
        caption = prefix + cooling.Describe(true, true);
    return caption;
}

std::string SetpointHint(std::string_view headingKey, const temperature& cooling, const temperature& heating,
                         bool heatingInUse)
{
    std::string hint = TranslateText(headingKey) + "\n\n" + TranslateText("obere Temperaturgrenze:") + "\n" +
                       OneItemPerLine(cooling.Describe(true, false));
    if (heatingInUse)
        hint += "\n" + TranslateText("untere Temperaturgrenze:") + "\n" +
                OneItemPerLine(heating.Describe(true, false));
    return hint;
}

std::string UsageCaptionSuffix(const std::string& longText, const std::string& shortText)
{
    // The long text is used if it fits, otherwise the short one; if that is too long as well, the
    // word in parentheses replaces both. The result begins with a blank so that it can be appended
    // directly to a caption.
    const std::string& text = Utf8Length(longText) > kShortCaption ? shortText : longText;
    return Utf8Length(text) > kShortCaption ? " (" + TranslateText("variabel") + ")" : " " + text;
}

std::string MethodLines(const CalculationKonfigData& method)
{
    using Method = CalculationKonfigData::Method;
    using Target = CalculationKonfigData::Target;
    std::string lines;
    // Only the two load calculations go on to the target below. Free floating returns its single
    // line, and an unknown method gives an empty text.
    switch (method.method) {
    case Method::LoadCalculation:
        lines += " - " + TranslateText("Lastberechnung") + "\n";
        break;
    case Method::LimitedPower:
        lines += " - " + TranslateText("Lastberechnung mit begrenzter Leistung") + "\n";
        break;
    case Method::FreeFloating:
        return lines + " - " + TranslateText("Freischwingende Temperatur ermitteln") + "\n";
    default:
        return lines;
    }
    lines += TranslateText("Berechnungsziel:") + "\n";
    if (method.target == Target::AirTemperature)
        lines += " - " + TranslateText("Lufttemperatur");
    else if (method.target == Target::OperativeTemperature)
        lines += " - " + TranslateText("Operative Temperatur") + "\n - " +
                 FormatText(TranslateText("Gewichtsfaktor Lufttemperatur: 1!%d2!%s"),
                            {method.airTemperatureWeight, ModuleTranslation().TranslateUnits("%")});
    return lines;
}
