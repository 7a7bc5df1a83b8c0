#pragma once
// The developer's tests dialog of the project level, which the project page opens in diagnostic
// mode: the two solar test functions, the solar reference comparison and the check of a folder of
// climate files. The status bar shows the outcome of the last action; every test writes its log to
// the user's standards folder, which the dialog's link opens. Its texts are German and stay so.

#include "CDialog.h"

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QRect>

class KXGebDaten;
class QLabel;
class QStatusBar;

class KXUnitTestDlg : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 100;
    // Controls by number
    static constexpr int kCloseButton = 1;
    static constexpr int kAllDirectionsButton = 1178;
    static constexpr int kDetailedButton = 1179;
    static constexpr int kReferenceButton = 1239;
    static constexpr int kFolderLink = 1240;
    static constexpr int kClimateCheckButton = 1241;

    /// The building record's solar settings and climate are what the tests use; it must outlive the
    /// dialog.
    explicit KXUnitTestDlg(const KXGebDaten& building, QWidget* parent = nullptr);

    /// The status bar's two texts.
    QString StatusText(int pane) const;
    /// The width of the first pane, in pixels.
    int StatusPaneWidth() const;

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;

    void OnTestAllDirections();
    void OnTestDetailed();
    void OnSolarUnitTest();
    void OnClimateDataCheck();

    QSize sizeHint() const override;

protected:
    void BuildControls() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetStatus(const QString& first, const QString& second);
    /// The first pane as wide as its text, at least kLeastPaneWidth.
    void FitFirstPane();
    /// The chosen file's folder, with a trailing separator; nothing when the choice was cancelled.
    std::optional<std::filesystem::path> ChooseClimateFolder();
    void OpenUserStandardsFolder();
    void LayOut();

    const KXGebDaten& m_building;
    QStatusBar* m_statusBar = nullptr;
    QLabel* m_panes[2] = {nullptr, nullptr};
    QLabel* m_link = nullptr;
    std::vector<std::pair<QWidget*, QRect>> m_placed; ///< the template's controls, in dialog units
};

/// Runs the tests dialog modally over the open project; the result of DoModal, or
/// QDialog::Rejected when no project with a building record is open.
int RunTestsDialog(QWidget* parent);
