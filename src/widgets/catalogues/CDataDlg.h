#pragma once
// The selection dialog of a catalogue: the tree of its themes and data sets, the items of the set
// under the cursor below it ("caption: value unit", one a line), OK while a set is chosen, and a
// link that opens the user's own catalogue folder. A double click on a set chooses it and closes.

#include "CDialog.h"

#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct DATA_CONTAINER;
struct DATA_SET;

class CDataDlg : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12014;
    // Controls by number
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;
    static constexpr int kTree = 1001;
    static constexpr int kItemBox = 1002;
    static constexpr int kFolderLink = 1003;

    /// A help id below 1 means the template's. The container must outlive the dialog.
    CDataDlg(QWidget* parent, const DATA_CONTAINER* catalogue, std::string title, std::string preselectedSet,
             int helpId);

    /// The chosen set after OK; null while none is chosen and after Cancel.
    const DATA_SET* GetChosenSet() const { return m_chosen; }
    /// The set under the cursor; null while a theme or the root is.
    const DATA_SET* GetCurrentSet() const { return m_current; }

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    QSize sizeHint() const override;

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillTree();
    void SelectPreselectedSet();
    void ApplyToolWindowSetting();
    void ShowFolderLink();
    void OpenUserStandardsFolder();
    void OnCurrentItemChanged(QTreeWidgetItem* item);
    void OnItemDoubleClicked(QTreeWidgetItem* item);
    /// Places the controls as the window's size asks (sizes given at 96 dpi and the dialog font).
    void LayOut();
    int ItemBoxHeight() const;
    double Scale() const;

    const DATA_CONTAINER* m_catalogue;
    std::string m_title;
    std::string m_preselectedSet;
    int m_helpId;
    const DATA_SET* m_current = nullptr;
    const DATA_SET* m_chosen = nullptr;
    int m_shownItems = 0;

    QTreeWidget* m_tree = nullptr;
    QPlainTextEdit* m_itemBox = nullptr;
    QLabel* m_link = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};
