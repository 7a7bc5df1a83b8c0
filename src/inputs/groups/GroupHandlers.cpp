// What the room-group dialog does when the user chooses, creates, renames, locks or deletes a group
// or ticks rooms. A group changes only while it is the chosen entry; the free selection is never
// stored. Every stored change marks the project modified, without a recalculation: the loads of the
// rooms stay as they are.

#include "groups/CEditBoxDlg.h"
#include "groups/CZuweisungsDlg.h"

#include "records/KXGebDaten.h"

#include "CProElement.h"
#include "DataChanges.h"
#include "FormatText.h"
#include "TranslateWindow.h"

#include <QListWidget>

namespace {

std::vector<const CProElement*> Elements(const std::vector<Raum*>& rooms)
{
    return {rooms.begin(), rooms.end()};
}

} // namespace

void CZuweisungsDlg::MarkModified()
{
    NotifyDataModified(m_project, this, false);
}

void CZuweisungsDlg::OnGroupSelected()
{
    if (!m_project || !m_groups || !UpdateData(true) || m_groups->selectedItems().isEmpty())
        return;
    ApplyChoice();
}

void CZuweisungsDlg::ApplyChoice()
{
    const int value = ChosenValue();
    if (value == kFreeSelectionEntry) {
        m_lock = 0; // the selection and its ticks stay
    } else if (value == kNewGroupEntry) {
        m_lock = 0;
        m_tree.CheckAll(false);
        m_tree.GetCheckedRooms(m_selection);
    } else if (const Raumgruppe* group = m_project->m_roomGroups.GetGroup(std::size_t(value));
               group && m_project->GetElement()) {
        std::vector<CProElement*> rooms;
        m_project->m_roomGroups.CollectGroupRooms(rooms, std::size_t(value), *m_project->GetElement());
        m_selection.clear();
        for (CProElement* room : rooms)
            m_selection.push_back(static_cast<Raum*>(room));
        m_lock = group->IsSelectionLocked() ? 1 : 0;
        m_tree.SetCheckedRooms(m_selection);
    }
    UpdateData(false);
}

void CZuweisungsDlg::OnTreeItemChanged(QTreeWidgetItem* item)
{
    const CProElement* element = item ? CGebTreeCtrl::ElementOf(*item) : nullptr;
    if (!element || element->GetType() != ElementType::Room)
        return;
    m_tree.GetCheckedRooms(m_selection);
    if (const int value = ChosenValue(); value >= 0)
        StoreGroupRooms(value);
    UpdateData(false);
}

void CZuweisungsDlg::StoreGroupRooms(int index)
{
    if (m_project && m_project->m_roomGroups.SetGroupRooms(Elements(m_selection), std::size_t(index)))
        MarkModified();
}

void CZuweisungsDlg::OnNewGroup()
{
    if (!m_project || !m_groups)
        return;
    const std::size_t count = m_project->m_roomGroups.GetCount();
    CEditBoxDlg ask(this);
    ask.m_caption = Tr("Name der neuen Raumgruppe", Translations()).toStdString();
    ask.m_value = FormatText(Tr("Raumgruppe Nr.%d", Translations()).toStdString(), {count + 1});
    if (ask.DoModal() == QDialog::Rejected)
        return;
    const std::size_t index = m_project->m_roomGroups.AddGroup(Elements(m_selection), ask.m_value);
    FillGroupList();
    ChooseValue(int(index));
    MarkModified();
    UpdateData(false);
    Layout(width(), height());
}

void CZuweisungsDlg::RenameGroup()
{
    if (!m_project || !UpdateData(true))
        return;
    const int value = ChosenValue();
    std::string name;
    if (value < 0 || !m_project->m_roomGroups.GetGroupName(std::size_t(value), name))
        return;
    CEditBoxDlg ask(this);
    ask.m_caption = Tr("Anpassen des Namens der Raumgruppe", Translations()).toStdString();
    ask.m_value = name;
    if (ask.DoModal() == QDialog::Rejected || ask.m_value == name)
        return;
    m_project->m_roomGroups.RenameGroup(std::size_t(value), ask.m_value);
    FillGroupList();
    MarkModified();
    UpdateData(false);
}

void CZuweisungsDlg::OnGroupDoubleClick()
{
    if (!m_groups || m_groups->count() == 0 || m_groups->selectedItems().isEmpty())
        return;
    const int value = ChosenValue();
    if (value == kNewGroupEntry)
        OnNewGroup();
    else if (value >= 0)
        RenameGroup();
}

/// Removes the chosen group without asking; the group that takes its index is chosen next, or the
/// free selection after the last.
void CZuweisungsDlg::OnDeleteGroup()
{
    if (!m_project || !UpdateData(true))
        return;
    const int value = ChosenValue();
    if (value < 0)
        return;
    m_project->m_roomGroups.RemoveGroupAt(std::size_t(value));
    FillGroupList();
    MarkModified();
    ApplyChoice();
    Layout(width(), height());
}

void CZuweisungsDlg::OnLockClicked()
{
    if (!m_project || !UpdateData(true))
        return;
    const int value = ChosenValue();
    Raumgruppe* group = value >= 0 ? m_project->m_roomGroups.GetGroup(std::size_t(value)) : nullptr;
    if (group && group->IsSelectionLocked() != (m_lock != 0)) {
        group->SetSelectionLocked(m_lock != 0);
        MarkModified();
    }
    UpdateData(false); // the tree follows the lock
}

void CZuweisungsDlg::OnClose()
{
    // No undo: the close box ends the dialog as "Schließen" does.
    OnOK();
}
