#pragma once
// The parts of the buttons' captions and hints that the room, project and level pages share: the
// set temperatures, the usage profile and the calculation method, each by the page's own heading.

#include <string>
#include <string_view>

class CalculationKonfigData;
struct emfbutton;
class temperature;

/// A caption that fits beside its anchor has at most this many characters.
inline constexpr std::size_t kShortCaption = 24;

/// The text with every ", " replaced by a line break.
std::string OneItemPerLine(std::string text);

/// "Solltemp. " and the cooling set point: its full description, else the part in brackets of a
/// constant, else its compact form; while the heating set point is in use both compact forms.
std::string SetpointCaption(const temperature& cooling, const temperature& heating, bool heatingInUse);
/// The heading (a key, translated), the upper limit and, while in use, the lower limit, one hour
/// range per line.
std::string SetpointHint(std::string_view headingKey, const temperature& cooling, const temperature& heating,
                         bool heatingInUse);

/// What follows "Nutzungsprofil" in the caption: " " and the profile's long or short description,
/// or " (variabel)" when both are too long.
std::string UsageCaptionSuffix(const std::string& longText, const std::string& shortText);

/// The method's line and, unless the temperatures float freely, the target's lines.
std::string MethodLines(const CalculationKonfigData& method);

/// A page's builder of one button's caption and hint, for the buttons of one command.
template <class Page> struct ButtonTextBuilder
{
    int commandId;
    void (Page::*build)(emfbutton& button);
};

/// Runs the builder of each of the page's buttons that the table has; the others keep their texts.
template <class Page, std::size_t count>
void BuildTextsByCommand(Page& page, const ButtonTextBuilder<Page> (&builders)[count])
{
    for (const auto& button : page.Buttons())
        for (const ButtonTextBuilder<Page>& builder : builders)
            if (builder.commandId == button->commandId)
                (page.*builder.build)(*button);
}
