// The shading dialog's configurations: the list with "keine Verschattung" first, adding and
// removing, and the name and reveal depth of the selected one. Every change drops the cached
// fractions of that configuration and tells the project.

#include "shading/CShadowGlView.h"
#include "shading/CShadowViewDlg.h"

#include "records/KXGebDaten.h"
#include "settings/veKonfigContainer.h"

#include "DataChanges.h"
#include "DialogItems.h"
#include "FormatText.h"
#include "TranslateWindow.h"

#include <QComboBox>

#include <cmath>

namespace {

constexpr double kPerMetre = 100.0; ///< cm

} // namespace

void CShadowViewDlg::FillConfigurationList()
{
    // Clearing and refilling move the box's current index. With its signals blocked this can't be
    // taken for a choice made by the user.
    const QSignalBlocker quiet(m_list);
    m_list->clear();
    m_list->addItem(Tr("keine Verschattung", Translations()), -1);
    if (m_building) {
        veKonfigContainer& configurations = m_building->m_shadingConfigs;
        // Filling the list can thus change the building: an empty container gets the default
        // configurations here.
        if (configurations.GetCount() == 0)
            CreateDefaultShadingConfigs(configurations);
        for (std::size_t i = 0; i < configurations.GetCount(); ++i) {
            const verschattungsKonfig& c = *configurations.GetAt(i);
            const std::string text =
                FormatText(T("@Verschattungskonfiguration@VK1!%d"), {c.number}) + " (" + c.name + ")";
            m_list->addItem(QString::fromStdString(text), c.number);
        }
    }
    // Entries are found by the configuration's number, not by position or text. If nothing is
    // selected or the number is missing, the first entry, "keine Verschattung", becomes current.
    const int index = m_selected ? m_list->findData(m_selected->number) : -1;
    m_list->setCurrentIndex(index >= 0 ? index : 0);
    EnableConfigurationEdits();
}

void CShadowViewDlg::EnableConfigurationEdits()
{
    for (int id : {kShadowNameEdit, kShadowRevealDepthEdit})
        EnableDlgItem(this, id, m_selected != nullptr);
}

void CShadowViewDlg::StoreEntries()
{
    if (m_selected) {
        // The sign of the entry is dropped and cm become metres: both 15 and -15 are stored as
        // 0.15.
        const float depth = std::abs(m_revealDepth) / float(kPerMetre);
        // Must be worked out before the assignments below, which would make both comparisons
        // equal. An unchanged entry then sends no notification.
        const bool changed = m_selected->name != m_name || m_selected->revealDepth != depth;
        m_selected->name = m_name;
        m_selected->revealDepth = depth;
        m_selectedNumber = m_selected->number;
        if (changed)
            ConfigurationChanged();
    } else {
        m_selectedNumber = -1;
    }
    if (m_view)
        m_view->SetPaused(m_paused);
}

void CShadowViewDlg::ConfigurationChanged()
{
    NotifyDataModified(m_building, this, true);
}

void CShadowViewDlg::ReloadTwice()
{
    // Writing to the controls has to come first: reading first could carry entries of the previous
    // selection into the new one.
    UpdateData(false);
    UpdateData(true);
    UpdateData(false);
}

void CShadowViewDlg::OnConfigurationChosen()
{
    const int index = m_list->currentIndex();
    if (index < 0)
        return;
    m_selectedNumber = m_list->itemData(index).toInt();
    // The first entry carries -1, which has to match no configuration, so that m_selected becomes
    // null and the edits are disabled.
    m_selected = m_building ? m_building->m_shadingConfigs.FindByNumber(m_selectedNumber) : nullptr;
    EnableConfigurationEdits();
    ReloadTwice();
}

void CShadowViewDlg::OnAdd()
{
    if (!m_building)
        return;
    veKonfigContainer& configurations = m_building->m_shadingConfigs;
    m_selected = &configurations.AddNew(m_windowElement);
    m_selectedNumber = m_selected->number;
    // Uses the count with the new configuration included, so the third is called "Konfiguration
    // Nr.3" whatever its own number is. The name must be set before the list is filled, as the
    // entries show it.
    m_selected->name = FormatText(T("Konfiguration Nr.%d"), {configurations.GetCount()});
    FillConfigurationList();
    ReloadTwice();
    ConfigurationChanged();
}

void CShadowViewDlg::OnRemove()
{
    if (!m_selected || !m_building)
        return;
    // The number is copied and the pointer cleared before the removal, so nothing reaches the
    // configuration through m_selected once it is gone.
    const int number = m_selected->number;
    m_selected = nullptr;
    m_building->m_shadingConfigs.RemoveByNumber(number);
    m_selectedNumber = -1;
    FillConfigurationList();
    UpdateData(false);
    ConfigurationChanged();
}

void CShadowViewDlg::OnEditLeft(int controlId)
{
    if (controlId == kShadowRevealDepthEdit)
        return OnRevealDepthLeft();
    // The list is refilled because its entries contain the name; if the entries can't be read,
    // everything stays as it is.
    if (UpdateData(true)) {
        UpdateData(false);
        FillConfigurationList();
    }
}

void CShadowViewDlg::OnRevealDepthLeft()
{
    if (!UpdateData(true) || !m_selected)
        return;
    // An element may reach into the reveal by its depth at most. At 15 cm the limit is -0.15 m: a
    // wall distance of -0.25 is raised to -0.15, while -0.10 stays.
    const float lowest = -std::abs(m_revealDepth) / float(kPerMetre);
    bool raised = false;
    for (verschattungsElement& element : m_selected->elements) {
        if (element.wallDistance < lowest) {
            element.wallDistance = lowest;
            raised = true;
        }
    }
    if (raised)
        ConfigurationChanged();
    UpdateData(false);
}
