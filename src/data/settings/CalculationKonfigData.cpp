/*
 * Stores and loads the calculation settings as one attribute, and words them for the log. Writing
 * and reading both hand the whole object to the record helpers, so the two directions share the
 * field order of VisitStoredFields. The description is put together from translated texts chosen
 * by method and target.
 */
#include "settings/CalculationKonfigData.h"

#include "Checks.h"
#include "FormatText.h"
#include "ModuleTranslation.h"
#include "Translation.h"

void CalculationKonfigData::WriteToNode(CProNodeBase& node, std::string_view attributeName) const
{
    WriteRecordFields(*this, node, attributeName);
}

void CalculationKonfigData::ReadFromText(std::string_view value)
{
    ReadRecordFields(*this, value);
}

namespace {

std::string MethodText(CalculationKonfigData::Method method)
{
    using Method = CalculationKonfigData::Method;
    switch (method) {
    case Method::LoadCalculation:
        return TranslateText("Kühllastberechnung");
    case Method::LimitedPower:
        return TranslateText("Kühllastberechnung mit beschränkter Leistung");
    case Method::FreeFloating:
        return TranslateText("Freischwingende Temperaturermittlung");
    }
    // Each enumerator returns above, so only a number outside 0 to 2 gets here. It is reported and
    // shown as a question mark.
    ReportUnintendedRoutine(false);
    return "?";
}

std::string TargetText(CalculationKonfigData::Target target, int weight)
{
    using Target = CalculationKonfigData::Target;
    switch (target) {
    case Target::AirTemperature:
        return TranslateText("Raumlufttemperatur");
    case Target::OperativeTemperature:
        return TranslateText("Operative Temperatur") + "\n" +
               FormatText(TranslateText("Gewichtsfaktor Lufttemperatur: 1!%d2!%s"),
                          {weight, ModuleTranslation().TranslateUnits("%")}) +
               "\n";
    }
    // A target outside the enumeration gives an empty text and, unlike an unknown method, no
    // report.
    return {};
}

} // namespace

void CalculationKonfigData::GetDescription(std::string& text) const
{
    text = TranslateText("Berechnungsmethode") + ": " + MethodText(method);
    // A free-floating calculation holds no temperature, so its target is left out even though the
    // field still has a value.
    if (method != Method::FreeFloating)
        text += "\n" + TranslateText("Berechnungsziel") + ": " + TargetText(target, airTemperatureWeight);
}
