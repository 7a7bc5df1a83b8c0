#pragma once
// The bulk modifiers of component data: five values of building components that the host's bulk
// editor shows and sets on many components at once, each known by its translated name. The glass
// share lives in the host's component; SHGC, IAC, a(konv) and the shading configuration in the
// component record's glazing. All but the glass share apply to transparent outside components only.

#include <string>
#include <string_view>
#include <vector>

class CProElement;
class HostRegistry;

/// The German names of the modifiers, in the order of registration.
namespace ComponentModifierNames {
inline constexpr std::string_view kGlassShare = "Ff (Glasflaechenanteil)";
inline constexpr std::string_view kShgc = "G-Wert (SHGC)";
inline constexpr std::string_view kInteriorAttenuation = "IAC (Interne Verschattung)";
inline constexpr std::string_view kConvectiveShare = "a(konv)";
inline constexpr std::string_view kShadingConfiguration = "EAC (Externe Verschattung)";
} // namespace ComponentModifierNames

/// Registers the five modifiers of host element type 6 with the host.
void RegisterElementDataModifiers(HostRegistry& registry);

/// The value of a modifier of one component: its text and number, and whether it may be edited.
/// 1 when the modifier applies to the component; 0 when it does not (empty text, value 0, not
/// editable) and for an unknown name (text untouched, value the largest double).
int GetComponentModifierValue(CProElement& element, const std::string& name, std::string& text, double& value,
                              bool& editable);

/// Sets the modifier's value from the text on each component that it applies to; the number of
/// components changed.
int SetComponentModifierValue(const std::vector<CProElement*>& elements, const std::string& name,
                              const std::string& text);

/// A choice for the current text: the values offered ("<10><20>..."), the value picked in a
/// catalogue, or an empty text when there is nothing to choose or nothing was chosen.
std::string GetComponentModifierChoices(int elementType, const std::string& name, const std::string& current);

/// The glass share from a percent (0..100) of a transparent component; false (nothing changed) for
/// an opaque component and for a text that is no percent.
bool SetComponentGlassShareFromText(CProElement& element, const std::string& text);

/// A constant SHGC of the percent in the text (limited to 0..100) for a transparent outside
/// component; its angle-dependent optics are reset. False for any other component.
bool SetComponentShgcFromText(CProElement& element, const std::string& text);
