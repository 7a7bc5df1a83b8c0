/*
 * Supplies the answers given when no window has installed choosers: each choice comes back empty
 * and each editor call does nothing. Callers reach either set through CurrentHostDialogs and need
 * no null check.
 */
#include "HostDialogs.h"

std::optional<std::string> HostDialogs::ChooseLayeredComponent(std::string_view)
{
    return std::nullopt;
}

std::optional<std::string> HostDialogs::ChooseDesignation(const CProElement&, std::string_view)
{
    return std::nullopt;
}

std::optional<double> HostDialogs::ChooseNumber(std::string_view, double)
{
    return std::nullopt;
}

std::optional<int> HostDialogs::ChooseFromList(std::string_view, const std::vector<std::string>&, int)
{
    return std::nullopt;
}

std::optional<std::string> HostDialogs::ChooseVariable(std::string_view, std::string_view)
{
    return std::nullopt;
}

bool HostDialogs::OffersInteractiveInput() const
{
    return false;
}

std::optional<double> HostDialogs::MeasureInDrawing(bool)
{
    return std::nullopt;
}

void HostDialogs::OpenConstructionEditor(std::string_view) {}

void HostDialogs::OpenVariableEditor(std::string_view) {}

bool HostDialogs::EditRoomGeometry(CProElement&)
{
    return false;
}

namespace {

HostDialogs g_noChoice;
HostDialogs* g_installed = nullptr;

} // namespace

HostDialogs& CurrentHostDialogs()
{
    // Decided anew at each call, so a reference kept across InstallHostDialogs may point to the
    // former choosers. Installed choosers must be replaced, or reset with null, before they are
    // destroyed.
    return g_installed ? *g_installed : g_noChoice;
}

void InstallHostDialogs(HostDialogs* dialogs)
{
    g_installed = dialogs;
}
