#pragma once
// The host's temperature variables as a choice for a temperature that the user enters: the value
// then follows the variable (a neighbour's temperature, a set point shared by many rooms).

#include <string>

class CQnDocument;
class CTemperatur;

/// Asks the host's chooser for a temperature variable, the value's own preselected, and binds the
/// value to the one chosen. The variable's name; an empty text when none was chosen or the document
/// has no temperature variable of that name, and the value is then unchanged.
std::string PickTemperatureVariable(CTemperatur& temperature, const CQnDocument& document);
