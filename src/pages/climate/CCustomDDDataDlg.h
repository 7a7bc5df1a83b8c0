#pragma once
// The dialog "Benutzerdefinierte Daten für einen Auslegungstag": a design day without climate files.
// The user gives the site, the date, the clear-sky optical depths and the day's temperatures, either
// as maximum and minimum from which the design-day procedure forms the 24 hours ("Temperaturverlauf
// nach ASHRAE") or hour by hour in the grid ("eigener Temperaturverlauf"). The grid also shows each
// hour's relative humidity. The dialog edits its own copy, m_ownSetting; the caller reads it after OK.

#include "CDialog.h"
#include "EditEnding.h"
#include "GridControl.h"
#include "climate/ClimateSetting.h"
#include "settings/operatingTime.h"

#include <array>
#include <string>

class QLabel;
class QLineEdit;

class CCustomDDDataDlg : public CDialog, public grid::GridListener
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12023;
    /// Refuses a typed hour, and a day on OK, whose dew point lies above its dry bulb.
    static constexpr const char* kDewPointAboveAirMessage =
        "Die Taupunkttemperatur kann nicht über der Außentemperatur derselben Stunde liegen.";
    // Controls by number
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;
    static constexpr int kGrid = 1086;
    static constexpr int kMaxAirEdit = 1153;
    static constexpr int kMinAirEdit = 1154;
    static constexpr int kMonthEdit = 1155;
    static constexpr int kLongitudeEdit = 1156;
    static constexpr int kTimeZoneEdit = 1157;
    static constexpr int kLatitudeEdit = 1158;
    static constexpr int kTauBeamEdit = 1159;
    static constexpr int kTauDiffuseEdit = 1160;
    static constexpr int kDayEdit = 1161;
    static constexpr int kElevationEdit = 1162;
    static constexpr int kMaxDewEdit = 1163;
    static constexpr int kMinDewEdit = 1164;
    static constexpr int kAshraeProfile = 1196;
    static constexpr int kOwnProfile = 1197;
    static constexpr int kTauBeamLabel = 1200;
    static constexpr int kTauDiffuseLabel = 1201;
    static constexpr int kEditRows = 12;

    /// Grid columns
    enum Column
    {
        kHourColumn = 0,
        kDryBulbColumn = 1,
        kDewPointColumn = 2,
        kHumidityColumn = 3,
    };

    explicit CCustomDDDataDlg(QWidget* parent = nullptr);

    /// The project's daylight saving, by which grid row r shows clock hour r + 1; the open project's
    /// at first.
    void SetHourShift(HourShift shift) { m_hourShift = shift; }

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;
    void OnGridNotify(grid::GridNotification& notification) override;

    /// The help text of a control, translated; empty for a control without one.
    QString HelpText(int id, int gridColumn = -1) const;
    grid::GridControl* Grid() const { return m_grid; }

    ClimateSetting m_ownSetting;
    double m_dMaxAir = 35.0; ///< °C, the day's highest air (dry-bulb) temperature
    double m_dMinAir = 25.0;
    double m_dMaxDew = 0.0; ///< °C, the day's highest dew point
    double m_dMinDew = 0.0;

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    void resizeEvent(QResizeEvent* event) override;
    QSize sizeHint() const override;

private:
    void OnAshraeProfile();
    void OnOwnProfile();
    void SwitchProfile(int checked, int unchecked, bool temperaturesEditable);
    void BuildAshraeProfiles();
    void TakeExtremesFromHours();
    void SetTexts();
    void AddToolTips();

    // The grid (CustomDayGrid.cpp)
    void SetupGrid();
    void OnGridCellText(grid::GridNotification& notification) const;
    void OnGridCellCommit(grid::GridNotification& notification);
    int StoredHour(int row) const;
    void LayoutControls(int cx, int cy);
    /// The grid's width with all its columns and its scroll bar.
    int GridWidth() const;

    /// The fields of the day and the site that the edits show, as one exchange sees them.
    struct DayFields
    {
        int month = 0;
        int day = 0;
        double tauBeam = 0.0;
        double tauDiffuse = 0.0;
        std::string timeZone;
    };
    DayFields m_fields;
    HourShift m_hourShift;
    grid::GridControl* m_grid = nullptr;
    grid::GridColours m_gridColours;
    std::array<QLineEdit*, kEditRows> m_edits{};
    std::array<QLabel*, kEditRows> m_labels{};
    QSize m_sizeMin{300, 100};
    EditEnding m_editEnding{*this}; ///< last: it stops watching first
};
