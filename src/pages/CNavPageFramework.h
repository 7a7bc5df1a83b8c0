#pragma once
// The base of every navigation page: one picture stretched over the page, and a second, invisible
// picture of the same size, the click map, whose pure-coloured shapes are the page's buttons. The
// button under the mouse lights up, its caption stands on the picture beside its anchor, its hint is
// the tool tip, and a click sends its command id to the page. The page's check box 1066 switches its
// tool dialogs between docked and floating; while a docked tool dialog is open the page is dimmed.

#include "CTevformView.h"
#include "NavigationPage.h"
#include "metafile/ClickMap.h"
#include "metafile/MetafileGeometry.h"

#include <QColor>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class CCheckBox;

/// The check box that docks the page's tool dialogs.
inline constexpr int kDockedCheckBox = 1066;

/// Command ids of the buttons.
enum PageCommand : int
{
    kMachinesCommand = 1302,
    kPeopleCommand = 1303,
    kLightingCommand = 1304,
    kInfiltrationCommand = 1305,
    kFacesCommand = 1306,
    kSetpointsCommand = 1307,
    kClimateCommand = 1308,
    kShadingCommand = 1309,
    kUsageProfileCommand = 1310,
    kResultsCommand = 1311,
    kMethodCommand = 1312,
    kAssignmentCommand = 1313,
};

class CNavPageFramework : public CTevformView, public NavigationPage
{
    Q_OBJECT

public:
    explicit CNavPageFramework(int templateId, QWidget* parent = nullptr);
    ~CNavPageFramework() override;

    /// Takes the two files (full paths), loads them and builds the buttons.
    void SetInterface(const std::filesystem::path& picture, const std::filesystem::path& clickMap);
    /// Reads both files again; nothing when a path is empty or names no file.
    void LoadInterface();
    static std::optional<EmfFile> LoadInterfaceFile(const std::filesystem::path& file, const char*& failure);
    /// Fits both frames into the client rectangle and places the captions.
    void LayoutInterface(const QRect& client);
    /// Marks the button under the click-map point as hovered; true when the hovered button changed.
    bool HitTestButtons(EmfPoint point);
    /// The hovered button changed: the tip shown so far goes.
    void UpdateToolTip();
    /// The mouse rests on the page: the hovered button's hint as its tool tip, while tool tips are on.
    void ShowHoveredHint(const QPoint& globalPosition);

    /// Tells the host that the project changed, recalculates and refreshes the summary.
    virtual void Recalculate();
    /// Sets every button's caption and hint from its command id.
    void BuildButtonTexts() override;
    /// The host's refresh: a loading data exchange.
    void RefreshPage() override { OnUpdate(0); }
    /// Rebuilds the page's result summary; the base has none.
    virtual void UpdateResultText() {}
    /// Whether one of the page's docked tool dialogs is open.
    virtual bool IsAnySubDialogVisible() const { return false; }
    /// A button's command, sent after the click.
    virtual void OnCommand(int commandId);
    /// Check box 1066 clicked: take the values over and load them again.
    virtual void OnDockedChanged();

    void DoDataExchange(DataExchange& exchange) override;

    const std::vector<std::unique_ptr<emfbutton>>& Buttons() const { return m_buttons; }
    const emfbutton* HoveredButton() const;
    int IsDocked() const { return m_docked; }
    QRect PictureRect() const { return m_pictureRect; }
    QRect ClickMapRect() const { return m_clickMapRect; }

protected:
    const CTranslationModule& Translations() const override;

    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

    int m_docked = 1;

private:
    void PaintCaptions(QPainter& painter) const;
    void PlaceDockedCheckBox();
    /// The module's screen scale follows the screen that the page stands on.
    void UpdateScreenScale();

    CCheckBox* m_dockedBox = nullptr;
    QRect m_clickMapRect;
    QRect m_pictureRect;
    QColor m_captionColour = QColor::fromRgba(0xFF000000);
    QColor m_backgroundColour = QColor::fromRgba(0xFF000000);
    QColor m_hoverColour = QColor::fromRgba(0xFF000000);
    std::optional<EmfFile> m_picture;
    std::optional<EmfFile> m_clickMap;
    std::vector<std::unique_ptr<emfbutton>> m_buttons;
    EmfReadState m_readState;
    std::filesystem::path m_picturePath;
    std::filesystem::path m_clickMapPath;
    bool m_tooltips = true;
};
