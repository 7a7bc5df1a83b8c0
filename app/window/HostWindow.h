#pragma once
// The host's main window: the building tree on the left, the selected element's page with its
// summary on the right, the message list below and the help line in the status bar. Every route that
// changes data ends in a calculation and a refresh of the tree, the page and the messages.
//
// Its work is split by subject: HostWindow.cpp lays it out and refreshes it, WindowMenus.cpp builds
// the menus, FileActions.cpp opens and saves projects, TreeActions.cpp edits the building tree.

#include <QElapsedTimer>
#include <QMainWindow>

#include <filesystem>
#include <memory>

class BuildingTreeModel;
class CProElement;
class CQnDocument;
class HostDialogs;
class MessageListView;
class PageFrame;
class QAction;
class QLabel;
class QMenu;
class QTreeView;
class QnHost;
enum class ElementType : int;
struct MessageEntry;

class HostWindow final : public QMainWindow
{
    Q_OBJECT

public:
    explicit HostWindow(QnHost& host, QWidget* parent = nullptr);
    ~HostWindow() override;

    QnHost& GetHost() const { return m_host; }
    CQnDocument* GetDocument() const;
    const std::filesystem::path& GetFile() const { return m_file; }

    // Files (FileActions.cpp). Each asks before unsaved changes are lost; false when not done.
    bool NewProject();
    /// Opens a project file; a failed load keeps the open project and says why.
    bool OpenProject(const std::filesystem::path& file);
    bool OpenProjectFromDialog();
    bool SaveProject();
    bool SaveProjectAs();
    bool SaveProjectTo(const std::filesystem::path& file);
    /// Asks whether to save unsaved changes: true when they were saved or may go.
    bool MayDiscardChanges();

    // The building tree (TreeActions.cpp), on the selected element.
    CProElement* SelectedElement() const;
    void Select(const CProElement& element);
    /// Adds an element of the type where the selection is and selects it (F2 renames it).
    CProElement* AddElement(ElementType type);
    void RenameElement(CProElement& element, const QString& name);
    bool RemoveSelectedElement();
    bool EditSelectedProperties();
    bool ToggleSelectedActivation();

    // Messages, editors and the calculation.
    void GoToMessage(const MessageEntry& entry);
    /// The host's editors; a page that carries the command out in its own way (the room page with
    /// its open list of faces: on the construction and the variable of its current cell) takes it
    /// first.
    void OpenConstructionEditor();
    void OpenVariableEditor();
    void OpenBulkEditor();
    void OpenOptions();
    /// The data changed: marks the document modified, calculates and refreshes.
    void DataChanged();
    void Recalculate();
    /// "Berechnen": calculates and says in the status bar what came of it.
    void CalculateOnRequest();
    void Refresh();
    /// A note in the status bar on what was just done; for a while it stands in the help line's place.
    void ShowStatus(const QString& text);

    QTreeView& Tree() const { return *m_tree; }
    PageFrame& Pages() const { return *m_pages; }
    MessageListView& MessageList() const { return *m_messages; }
    QMenu& PrintMenu() const { return *m_printMenu; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Whether the shown page carried the command out.
    bool PageTakes(int command);
    void BuildLayout();
    void BuildMenus();
    void BuildFileMenu();
    void BuildEditMenu();
    void BuildProjectMenu();
    void ShowTreeMenu(const QPoint& position);
    void SetLevelInUse(ElementType level, bool inUse);
    void UpdateActions();
    void UpdateTitle();
    /// Lets go of the document before it goes: pages first, then tree and messages.
    void DetachViews();
    void AttachViews();
    void ShowSelectedPage();
    void OnDocumentUpdate();
    /// After a second of calculating: the rooms done of all in the status bar, and a repaint.
    void ShowCalculationProgress(int done, int total);
    void ShowHelpLine(QObject* watched);
    CProElement* ParentForNew(ElementType type) const;
    bool LoadProjectFile(const std::filesystem::path& file);
    void ShowLoadError(const std::string& text);

    QnHost& m_host;
    std::unique_ptr<HostDialogs> m_hostDialogs;
    std::filesystem::path m_file;
    BuildingTreeModel* m_model;
    QTreeView* m_tree;
    PageFrame* m_pages;
    MessageListView* m_messages;
    QMenu* m_printMenu = nullptr;
    QLabel* m_helpLine;
    bool m_updatePending = false;
    QElapsedTimer m_calculationClock; ///< since the first room of the calculation ended
    QElapsedTimer m_progressClock;    ///< since the status bar last said how far it is
    int m_roomsDone = 0;

    struct Actions
    {
        QAction* addSection = nullptr;
        QAction* addStorey = nullptr;
        QAction* addDwelling = nullptr;
        QAction* addRoom = nullptr;
        QAction* rename = nullptr;
        QAction* remove = nullptr;
        QAction* properties = nullptr;
        QAction* activation = nullptr;
        QAction* sectionsInUse = nullptr;
        QAction* dwellingsInUse = nullptr;
        QAction* bulkEditor = nullptr;
        QAction* options = nullptr;
    } m_actions;
};

/// Opens the window on a project (a new one when the path is empty) and runs until it closes; the
/// layers below speak to the user through the window's message boxes meanwhile.
int RunHostWindow(QnHost& host, const std::filesystem::path& project);
