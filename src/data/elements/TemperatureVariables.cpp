/*
 * Lets the user choose a temperature variable and binds the value to it; cancelling, an empty name
 * or a failed binding gives an empty text.
 */
#include "elements/TemperatureVariables.h"

#include "CTemperatur.h"
#include "Construction.h"
#include "HostDialogs.h"

std::string PickTemperatureVariable(CTemperatur& temperature, const CQnDocument& document)
{
    const std::optional<std::string> name =
        CurrentHostDialogs().ChooseVariable(kTemperatureVariable, temperature.GetVariable());
    if (!name || name->empty() || !temperature.BindToVariable(document, *name))
        return {};
    return temperature.GetVariable();
}
