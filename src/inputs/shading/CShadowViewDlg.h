#pragma once
// The shading configurations dialog ("Verschattung"): the project's named sets of external shading
// elements (overhangs and side fins) with the window's outer reveal depth. A drop-down list chooses
// the configuration, a grid lists its elements, and a live 3-D view shows a window with them, the sun
// and the shadows through the design day. Every change is written straight into the project's
// configuration list and is reported as a modification of the project with a recalculation, which
// finds the changed configuration's fractions anew in the building's shading cache.
//
// Two uses: modeless, as the project page's tool dialog, with a sample window whose size the user
// enters; and modal, through SelectShadingConfiguration, for one real window, returning the
// configuration selected when it closes.

#include "GridControl.h"
#include "ModelessBaseDlg.h"

#include <QTimer>

#include <memory>
#include <string>

class CCheckBox;
class CProElement;
class CShadowGlView;
class KXGebDaten;
class ProjectShading;
class QComboBox;
class QLabel;
struct verschattungsElement;
struct verschattungsKonfig;

/// The controls of the dialog, by number.
enum ShadowViewControl : int
{
    kShadowCloseButton = 1,
    kShadowAddButton = 1010,
    kShadowConfigurationList = 1049,
    kShadowDepthLinkBox = 1066,
    kShadowPauseBox = 1067,
    kShadowRevealDepthEdit = 1156,
    kShadowRevealDepthLabel = 1157,
    kShadowNameLabel = 1158,
    kShadowRemoveButton = 1159,
    kShadowElementsLabel = 1160,
    kShadowConfigurationLabel = 1161,
    kShadowNameEdit = 1162,
    kShadowSampleLabel = 1163,
    kShadowSampleWidthLabel = 1164,
    kShadowViewPlace = 1165,
    kShadowSampleHeightLabel = 1166,
    kShadowSampleWidthEdit = 1167,
    kShadowSampleHeightEdit = 1168,
    kShadowElementsGrid = 1180,
    kShadowFastForwardButton = 1231,
    kShadowRewindButton = 1232,
};

/// The grid's columns, in their order.
enum class ShadingColumn : int
{
    Name = 0,
    Position = 1,
    AbsoluteLength = 2,
    RelativeLength = 3,
    Thickness = 4,
    Depth1 = 5,
    Depth2 = 6,
    Tilt = 7,
    AbsoluteShift = 8,
    RelativeShift = 9,
    EdgeDistance = 10,
    WallDistance = 11,
};
inline constexpr int kShadingColumnCount = 12;

class CShadowViewDlg : public CModelessBaseDlg, public grid::GridListener
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12001;

    explicit CShadowViewDlg(QWidget* parent = nullptr);
    ~CShadowViewDlg() override;

    /// For the modal use: the window that the dialog shows, and the configuration it starts with;
    /// never docked. Call before the window exists.
    void PrepareModal(CProElement* windowElement, int configurationNumber);

    int GetSelectedNumber() const { return m_selectedNumber; }
    verschattungsKonfig* GetSelectedConfiguration() const { return m_selected; }
    KXGebDaten* GetBuilding() const { return m_building; }
    grid::GridControl* GetGrid() const { return m_grid; }
    /// The 3-D view while the dialog is shown and OpenGL is at hand; null otherwise.
    CShadowGlView* GetView() const { return m_view; }
    /// The help text of a control (the grid: of the column under the request); false for none.
    bool GetHelpText(int controlId, std::string& text);

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void ApplyWindowMode() override;
    void FitToClientSize() override;
    void OnShowWindow(bool shown) override;
    void OnSize(int width, int height) override;
    void WidenTo(int needed);
    virtual void SetupGrid();
    void OnGridNotify(grid::GridNotification& notification) override;

    /// A shading element of the view was clicked (its object id; 0 for none).
    void OnObjectPicked(int objectId);

    enum class Answer
    {
        Yes,
        No,
    };
    /// Asks a question with yes and no; a test answers in its place.
    virtual Answer Ask(const std::string& text);

protected:
    void BuildControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Configurations (CShadowViewDlg.cpp).
    void FillConfigurationList();
    void EnableConfigurationEdits();
    void OnConfigurationChosen();
    void OnAdd();
    void OnRemove();
    void OnEditLeft(int controlId);
    void OnRevealDepthLeft();
    void ReloadTwice();
    /// The saving direction's end: name and reveal depth into the selected configuration.
    void StoreEntries();
    /// After a change of the selected configuration: project told.
    void ConfigurationChanged();
    /// Return applies, escape restores the entries of the edits and the list.
    bool HandleEntryKey(QWidget* control, int key);
    std::string T(std::string_view key) const;

    // The 3-D view (ShadowViewScene.cpp).
    void CreateView();
    void DestroyView();
    void PrepareViewScene();
    void RebuildViewBodies();
    void HighlightElement(int row);
    void OnTimeButton(bool forward, bool pressed);

    // The grid (ShadingElementsGrid.cpp).
    void OnCellText(grid::GridNotification& request, verschattungsKonfig& configuration);
    void OnCommit(grid::GridNotification& request, verschattungsKonfig& configuration);
    void OnInsert(grid::GridNotification& request, verschattungsKonfig& configuration);
    void OnDelete(grid::GridNotification& request, verschattungsKonfig& configuration);
    void OnCopy(grid::GridNotification& request, verschattungsKonfig& configuration);
    void OnPaste(grid::GridNotification& request, verschattungsKonfig& configuration);
    void OnCellAction(grid::GridNotification& request, verschattungsKonfig& configuration);
    void StoreValue(int column, double value, const std::string& text, verschattungsElement& element,
                    const verschattungsKonfig& configuration);
    void Propagate(int column, double value, const verschattungsElement& edited,
                   verschattungsKonfig& configuration);
    /// The window's width for a top element, its height for a side element (m).
    double SizeFor(const verschattungsElement& element) const;
    std::string PositionChoices(const verschattungsElement& element) const;
    void RedrawCell(int column, int row);
    void RedrawGrid();
    /// After an edit in the grid: bodies rebuilt, project told.
    void ElementsChanged(bool rebuild);

    CProElement* m_windowElement = nullptr;
    int m_selectedNumber = -1;
    verschattungsKonfig* m_selected = nullptr;
    KXGebDaten* m_building = nullptr;
    float m_sampleWidth = 2.0f;                       ///< m
    float m_sampleHeight = 1.5f;                      ///< m
    CShadowGlView* m_view = nullptr;                  ///< a child, made and deleted with each showing
    std::unique_ptr<ProjectShading> m_projectShading; ///< what the view's scene reads of the project
    float m_revealDepth = 0.0f;                       ///< cm; the configuration keeps metres
    std::string m_name;
    bool m_depthLink = true;
    bool m_paused = false;
    bool m_applying = false; ///< an edit that lost the focus is being applied
    QTimer m_forwardTimer;   ///< 301: repeats while the fast-forward button is held
    QTimer m_rewindTimer;    ///< 302
    grid::GridControl* m_grid = nullptr;
    QComboBox* m_list = nullptr;
    CCheckBox* m_depthLinkBox = nullptr;
    CCheckBox* m_pauseBox = nullptr;
    QLabel* m_viewPlace = nullptr; ///< where the view goes; says so when OpenGL is missing
};

/// Runs the dialog modally for one window (or none) with that configuration preselected, and
/// returns the configuration selected when it closes, however it is closed; -1 for none.
int SelectShadingConfiguration(QWidget* parent, int configurationNumber, CProElement* windowElement);
