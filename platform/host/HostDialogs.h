#pragma once
// The host's own choosers that the modules call: a layered component (construction), a component
// designation, a number, an entry of a list, a variable of a kind, and a length or area measured in
// a drawing. The window installs its dialogs; without a window nothing is chosen.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CProElement;

class HostDialogs
{
public:
    virtual ~HostDialogs() = default;

    /// A construction of the project, the one named `current` preselected; its name, or nothing.
    virtual std::optional<std::string> ChooseLayeredComponent(std::string_view current);
    /// A designation (short code) for a component of the element's type; nothing when cancelled.
    virtual std::optional<std::string> ChooseDesignation(const CProElement& component,
                                                         std::string_view current);
    /// A number, entered in a small dialog with the title and the current value.
    virtual std::optional<double> ChooseNumber(std::string_view title, double current);
    /// One entry of the list (its index), `current` preselected.
    virtual std::optional<int> ChooseFromList(std::string_view title, const std::vector<std::string>& entries,
                                              int current);
    /// A variable of the kind ("T" temperature, "H" height), `current` preselected; its name.
    virtual std::optional<std::string> ChooseVariable(std::string_view kind, std::string_view current);
    /// Whether the host takes lengths and areas from a drawing; without it the lists neither offer
    /// the key for it nor name it in their hints.
    virtual bool OffersInteractiveInput() const;
    /// A length (m) or, with `area`, an area (m²) measured in a drawing.
    virtual std::optional<double> MeasureInDrawing(bool area);

    /// The host's editors, opened on the construction of that name (or the first), or on the
    /// variables of a kind. Without a window nothing happens.
    virtual void OpenConstructionEditor(std::string_view name);
    virtual void OpenVariableEditor(std::string_view kind);
    /// The host's dialog of the room's geometry (sizes and heights); true when it changed them.
    virtual bool EditRoomGeometry(CProElement& room);
};

/// The choosers in force: the window's when it has installed them, else ones that choose nothing.
HostDialogs& CurrentHostDialogs();
/// Installs the window's choosers; null restores the default. The caller keeps ownership.
void InstallHostDialogs(HostDialogs* dialogs);
