#pragma once
// The room-group dialog: the user puts rooms into named room groups and edits, for all rooms of a
// selection at once, the internal loads that those rooms share. On the left the project's groups
// with two fixed entries ("new group", "free selection"), "+", "-", the lock of the chosen group
// and the building tree in which the rooms of the selection are ticked; on the right five
// load-assignment tabs, which list the loads of the selected rooms.
//
// The selection links the parts: choosing a group ticks its rooms; ticking rooms changes the
// selection and, while a stored group is chosen and not locked, that group's rooms. Every change of
// a group is stored at once (there is no undo) and marks the project modified; "Schließen" and the
// close box end the dialog alike. The project page runs it modally with the project's record:
//
//     CZuweisungsDlg groups;
//     groups.SetData(&building);
//     groups.DoModal();

#include "groups/CGebTreeCtrl.h"
#include "groups/KXTabInfLoads.h"
#include "groups/KXTabInnerLoads.h"

#include "CDialog.h"
#include "CZyTabCtrl.h"

#include <string>
#include <vector>

class KXGebDaten;
class QListWidget;

class CZuweisungsDlg : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 146;
    static constexpr int kCloseButton = 1;
    static constexpr int kNewGroupButton = 1283;
    static constexpr int kDeleteGroupButton = 1010;
    static constexpr int kGroupList = 1287;
    static constexpr int kHint = 1288;
    static constexpr int kLockBox = 1284;
    static constexpr int kTree = 1258;
    static constexpr int kTabControl = 1072;

    /// The item values of the group list's fixed entries; a group's value is its index.
    static constexpr int kNewGroupEntry = -2;
    static constexpr int kFreeSelectionEntry = -1;

    explicit CZuweisungsDlg(QWidget* parent = nullptr);
    ~CZuweisungsDlg() override;

    /// The project's record; set before the dialog runs.
    void SetData(KXGebDaten* project) { m_project = project; }

    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    void OnClose() override;

    /// The help text of a control; false for a control without one.
    bool OnHelpText(int controlId, std::string& text) const;

    // The parts, for the tests.
    const std::vector<Raum*>& GetSelection() const { return m_selection; }
    CGebTreeCtrl& Tree() { return m_tree; }
    CZyTabCtrl& Tabs() { return m_tabs; }
    QListWidget* GroupList() const { return m_groups; }
    AssignmentTab& Page(int loadType);
    /// The item value of the chosen entry; -1 when none is chosen.
    int ChosenValue() const;

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Handlers (CZuweisungsDlg.cpp, GroupHandlers.cpp).
    void OnGroupSelected();
    void ApplyChoice();
    void OnTreeItemChanged(QTreeWidgetItem* item);
    void OnNewGroup();
    void RenameGroup();
    void OnGroupDoubleClick();
    void OnDeleteGroup();
    void OnLockClicked();
    void StoreGroupRooms(int index);
    void MarkModified();

    void CreatePages();
    void FillGroupList();
    void ChooseValue(int value);
    void UpdateControlStates();
    void MoveToTab(bool backwards);
    void Layout(int cx, int cy);
    std::vector<AssignmentTab*> Pages();

    KXGebDaten* m_project = nullptr;
    QListWidget* m_groups = nullptr;
    CGebTreeCtrl m_tree;
    int m_lock = 0;
    std::vector<Raum*> m_selection;
    CZyTabCtrl m_tabs;
    KXTabInnerLoads m_people;
    KXTabInnerLoads m_lighting;
    KXTabInnerLoads m_machines;
    KXTabInfLoads m_infiltration;
    KXTabStoffdurch m_massFlow;
};
