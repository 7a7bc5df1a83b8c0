#pragma once
// The envelope-faces list ("Hüllflächen"): the tool dialog of the room page that shows the room's
// components, one grid row each (inserted windows, doors and deductions right after the component
// they sit in), and lets the user edit their geometry and thermal values. Every edit goes straight
// into the host's component element or its component record; the dialog keeps no copy of a value.
//
// Beside typing: F5 inserts a row, F6 deletes rows, F8 (or a cell's button) runs the cell's action
// (choosers, catalogues, editors), F3 opens the room's geometry and F9 measures a length or an area
// in the host's drawing. An empty room can be given example faces with one button.

#include "ListDlg.h"

#include <QFont>
#include <QImage>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CProNodeBase;
class CQnBauteil;
class KXBauteilDaten;
class KXGebDaten;
class QPushButton;

/// The columns of the faces list, in their order.
enum class FacesColumn : int
{
    Designation = 0,
    Orientation = 1,
    Adjacency = 2,
    Count = 3,
    Tilt = 4,
    SolarInside = 5,
    SolarOutside = 6,
    EmissionInside = 7,
    EmissionOutside = 8,
    Width = 9,
    Height = 10,
    Area = 11,
    UValue = 12,
    AdjacentTemperature = 13,
    GlassShare = 14,
    Shgc = 15,
    Iac = 16,
    ConvectiveShare = 17,
    ExternalShading = 18,
    Messages = 19,
};
inline constexpr int kFacesColumnCount = 20;

class CFacesDlg : public CListDlg
{
    Q_OBJECT

public:
    static constexpr int kPlacementKey = 30320;
    static constexpr int kGridNumber = 30321;
    static constexpr int kExampleFacesButton = 30253;
    static constexpr int kPickLength = 12110;
    static constexpr int kPickArea = 30210;
    static constexpr int kRoomGeometry = 30203;
    static constexpr int kOpenLayerComponents = 1431;
    static constexpr int kOpenVariables = 1432;

    explicit CFacesDlg(QWidget* parent = nullptr);
    ~CFacesDlg() override;

    int GetPlacementKey() const override { return kPlacementKey; }
    void SetupGrid() override;
    void OnGridNotify(grid::GridNotification& notification) override;
    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnShowWindow(bool shown) override;
    void OnSize(int width, int height) override;

    /// The component at a row, in the room's flat order; null past the end.
    CQnBauteil* ComponentAt(int row) const;
    /// The number of components of the room.
    int RowCount() const;

    // Operations that the handlers share; each is also a command of its own.
    void GenerateExampleFaces();
    void SetDesignation(CQnBauteil& component, const std::string& text, int row);
    void ApplyTypeDefaults(CQnBauteil& component, int row);
    bool ChooseAdjacency(CQnBauteil& component);
    void AlignInsertedComponents(CQnBauteil& component);
    void StoreAsTypeDefaults(const CQnBauteil& component);
    void UpdateRowEditability(int row, CQnBauteil& component);
    void OnRoomGeometry();
    void OnOpenLayerComponents();
    void OnOpenVariables();
    void PickMeasure();
    /// Whether a command of the dialog can run now (12110, 30210, 30203, 1432).
    bool IsCommandEnabled(int command) const;
    /// A command of the host that the room page passes on while the list is open (12110, 30210,
    /// 30203, 1431, 1432), run when it can run now; false for another command.
    bool RunCommand(int command);

    /// The answers of a question box.
    enum class Answer
    {
        Yes,
        No,
        Cancel,
    };

protected:
    /// Asks a question with yes and no (and cancel); a test answers in its place.
    virtual Answer Ask(const std::string& text, bool withCancel);
    void BuildControls() override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    struct Row
    {
        CQnBauteil* component = nullptr;
        KXBauteilDaten* record = nullptr;
    };
    /// The component of a row with its record; both null when either is missing.
    Row RowAt(int row) const;
    KXGebDaten* Building() const;
    std::string T(std::string_view key) const;
    void ShowBox(const std::string& text, bool information = false) const;
    /// Whether the component carries surface heating or cooling, which keeps its designation; says so.
    bool RefuseSurfaceHeated(const CQnBauteil& component) const;

    // Cell texts, tool tips and help (FacesCells.cpp).
    void OnGetCellText(grid::GridNotification& n, const Row& row);
    void FillCell(grid::GridNotification& n, const Row& row);
    std::string HelpText(int column, const Row& row) const;
    std::string AreaHelp(const CQnBauteil& component) const;
    std::string UValueHelp(const Row& row) const;
    std::string AdjacentTemperatureHelp(const Row& row) const;

    // Commits and rows (FacesEditing.cpp).
    void OnCellCommitted(grid::GridNotification& n, const Row& row);
    bool CommitCell(grid::GridNotification& n, const Row& row);
    bool CommitOrientation(const std::string& text, const Row& row);
    void CommitAdjacency(const std::string& text, const Row& row);
    bool CommitShgc(const std::string& text, const Row& row);
    bool CommitShadingConfiguration(const std::string& text, const Row& row);
    void Complete(const Row& row, int rowIndex);
    void OnInsertRow(grid::GridNotification& n);
    void OnDeleteRows(grid::GridNotification& n);
    void OnLeaveRow(grid::GridNotification& n);
    void OnCopyRow(grid::GridNotification& n, const Row& row);
    void OnPasteRow(grid::GridNotification& n, const Row& row);

    // Cell actions (FacesActions.cpp).
    void OnCellAction(grid::GridNotification& n, const Row& row);
    std::optional<bool> RunCellAction(int column, const Row& row);
    bool EditWidthValue(CQnBauteil& component);
    bool PickHeightVariable(CQnBauteil& component);
    bool PickLayerComponent(CQnBauteil& component);
    bool EditAdjacentTemperature(const Row& row);
    bool EditSHGC(KXBauteilDaten& record);
    bool PickInteriorShading(KXBauteilDaten& record);
    bool PickConvectiveShare(KXBauteilDaten& record);
    bool PickShadingConfiguration(const Row& row);

    QPushButton* m_exampleButton = nullptr;
    QFont m_buttonFont;
    std::vector<QImage> m_images; ///< blank, red exclamation mark
};
