#pragma once
// The dialog "Orts-/Klimadaten": the site and the design day of the project. The day comes from a
// loaded pair of climate files (the annual design day of an exceedance, the twelve monthly design
// days, or any day of the weather year) or from a day that the user builds ("Auslegungstag
// erstellen"). A tree lists the days to choose from, a bar chart and a text show the chosen one.
//
// The dialog works on copies and writes nothing into the project: the caller hands it a climate-data
// object (usually empty) and the project's setting, runs it, and after OK reads GetSelection.
// EditProjectClimate (EditProjectClimate.h) does all of that in one call.

#include "CDialog.h"
#include "ChartControl.h"
#include "EditEnding.h"
#include "climate/ClimateSetting.h"
#include "settings/operatingTime.h"

#include <QString>

#include <filesystem>
#include <optional>
#include <string>

class ClimateData;
class QButtonGroup;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

class CClimateDlg : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12011;
    // Controls by number
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;
    static constexpr int kWarmestButton = 3;
    static constexpr int kColdestButton = 4;
    static constexpr int kLoadButton = 5;
    static constexpr int kDayTree = 1079;
    static constexpr int kInfoText = 1080;
    static constexpr int kExceedanceFirst = 1145;  ///< 0.4 %
    static constexpr int kExceedanceSecond = 1146; ///< 1 % a year, 2 % a month
    static constexpr int kExceedanceThird = 1147;  ///< 2 % a year, 5 % a month
    static constexpr int kOwnExceedance = 1148;
    static constexpr int kExceedanceEdit = 1149;
    static constexpr int kPeriodGroup = 1150;
    static constexpr int kExceedanceGroup = 1151;
    static constexpr int kChartFrame = 1152;
    static constexpr int kNameEdit = 1153;
    static constexpr int kCreateDayButton = 1154;
    static constexpr int kLoadedSource = 1155;
    static constexpr int kUserDefinedSource = 1156;
    static constexpr int kYearPeriod = 1160;
    static constexpr int kMonthPeriod = 1161;
    static constexpr int kDayPeriod = 1162;
    static constexpr int kNameLabel = 1164;
    static constexpr int kSearchLabel = 1165;
    static constexpr int kDownloadLink = 1215;

    /// Smallest window, in pixels (not scaled).
    static constexpr int kMinimumWidth = 600;
    static constexpr int kMinimumHeight = 520;

    explicit CClimateDlg(QWidget* parent = nullptr);

    /// The object that loads the climate files and holds their days; not owned. Without one the
    /// dialog cancels itself when it opens.
    void SetClimateData(ClimateData* data) { m_pClimateData = data; }
    /// The project's setting: its day becomes the user-defined day, its file is loaded when it exists.
    void SetSetting(const ClimateSetting& setting) { m_ownSetting = setting; }
    const ClimateSetting& GetOwnSetting() const { return m_ownSetting; }
    /// The project's daylight saving, by which the chart shows clock hours; the open project's at first.
    void SetHourShift(HourShift shift) { m_hourShift = shift; }

    /// The chosen day with its location and file; reported, and `setting` left, without a selection.
    void GetSelection(ClimateSetting& setting) const;
    /// Runs the user-defined design day dialog on the own setting; true when it ended with OK.
    bool EditUserDefinedDay();

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    /// Wide enough for the source texts beside their buttons, and the right area.
    QSize sizeHint() const override;

    /// The day of the selected list entry; null for the root or no selection.
    const ClimateDay* SelectedDay() const { return m_pSelectedDay; }
    QTreeWidget* Tree() const { return m_tree; }
    chart::ChartControl* Chart() const { return m_chart; }

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Source
    {
        None = 0,
        Loaded = kLoadedSource,
        UserDefined = kUserDefinedSource,
    };

    void SetControlTexts();
    void ConnectControls();
    /// The first showing: loads the project's climate file in the background.
    void OnFirstShow();

    // Sources, periods, exceedances (CClimateDlg.cpp)
    void OnLoadedSource();
    void OnUserDefinedSource();
    void OnPeriodChanged();
    void OnExceedanceChanged();
    void OnExceedanceEdited();
    void OnLoadClimateFiles();
    /// The file that the user picks in the file dialog; none when cancelled.
    std::optional<std::filesystem::path> ChooseClimateFile();
    void ShowLoadError();
    /// Tells what the reader mended in the files just loaded, before a day of them is taken.
    void ShowRepairs();
    void OnCreateUserDefinedDay();
    void OnLocationNameChanged();
    void CheckRadio(int id, bool checked);
    /// Loaded data with three annual design days and at least one day of the year.
    bool HasValidLoadedData() const;
    void ShowLocation(ClimateLocation* location);

    // The list (ClimateDlgList.cpp)
    void RebuildDesignDayList();
    void UpdateRootItem(bool create);
    QString RootText() const;
    void AddDay(const QString& text, ClimateDay& day);
    void AddAnnualDesignDay();
    void AddMonthlyDesignDays();
    void AddDailyDays();
    void AddUserDefinedDay();
    void OnTreeSelChanged(QTreeWidgetItem* current);
    void OnWarmestDay();
    void OnColdestDay();
    void SelectItem(QTreeWidgetItem* item);

    // What the dialog shows (ClimateDlgDisplay.cpp)
    void UpdateTitle();
    void UpdateInfoText();
    std::string InfoText() const;
    std::string DateLine() const;
    void SetupChart();
    void FillChart();
    void AddDaySeries(const QString& name, unsigned colour, bool dewPoints, double& minimum, double& maximum);
    double PeriodMaximum(double maximum) const;
    void AddToolTips();
    void SetLinkText();
    /// The widths of the groups' column and of the right area that holds it and the list.
    int RightColumnWidth() const;
    int RightAreaWidth() const;
    /// The width of the column of the two buttons beside the sources.
    int ButtonColumnWidth() const;
    void LayOut(int width, int height);
    void LayOutGroups(int width, int top);

    ClimateData* m_pClimateData = nullptr;
    ClimateSetting m_ownSetting;
    ClimateDay* m_pSelectedDay = nullptr;
    ClimateLocation* m_pLocation = nullptr;
    HourShift m_hourShift;
    int m_nSource = 0;
    int m_nPeriod = 0;
    int m_nExceedance = 0;
    float m_fExceedance = 5.0f; ///< %, of the monthly design days
    std::string m_nameText;     ///< the text of the name edit
    QString m_strTitle;
    QString m_linkCaption; ///< the link's text without its markup
    std::filesystem::path m_strLoadedPath;
    bool m_shown = false;
    bool m_rebuilding = false;
    bool m_layoutPending = false;

    QTreeWidget* m_tree = nullptr;
    chart::ChartControl* m_chart = nullptr;
    QLabel* m_link = nullptr;
    QButtonGroup* m_sourceGroup = nullptr;
    QButtonGroup* m_periodGroup = nullptr;
    QButtonGroup* m_exceedanceGroup = nullptr;
    /// The exceedance edit; last: it stops watching first.
    EditEnding m_editEnding{*this, [this] { OnExceedanceEdited(); }, [this] { UpdateData(false); }};
};
