#pragma once
// The tab "Berechnungsmethode" of the configuration dialog: what is calculated (loads, loads with
// limited power, free-floating temperatures), which temperature is held, the weighting of the air
// temperature, the heating and cooling limits and the plant's operating profile. A room may have a
// method of its own ("Raumspezifische Einstellungen"); the levels between project and room show the
// project's method, locked.
//
// A limit is given either absolute (W) or per floor area (W/m²); the other form is shown derived
// from the room's floor area, and an edit of one form clears the other.

#include "KXZYTabPage.h"
#include "settings/SettingsFields.h"

#include <QFont>

#include <array>
#include <string>

class CalculationKonfigData;
class QButtonGroup;
class operatingTime;

class BerMethodenWnd : public KXZYTabPage
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12030;
    // Controls by number
    static constexpr int kOwnMethodBox = 1067;
    static constexpr int kOperatingProfileBox = 1068;
    static constexpr int kLoadRadio = 1186;
    static constexpr int kFreeFloatingRadio = 1187;
    static constexpr int kLimitedRadio = 1188;
    static constexpr int kAirTargetRadio = 1191;
    static constexpr int kOperativeTargetRadio = 1192;
    static constexpr int kCoolingAbsoluteEdit = 1112;
    static constexpr int kCoolingSpecificEdit = 1113;
    static constexpr int kHeatingAbsoluteEdit = 1114;
    static constexpr int kHeatingSpecificEdit = 1115;
    static constexpr int kCoolingCaption = 1189;
    static constexpr int kHeatingCaption = 1190;
    static constexpr int kCoolingSpecificUnit = 1193;
    static constexpr int kCoolingAbsoluteUnit = 1196;
    static constexpr int kHeatingSpecificUnit = 1197;
    static constexpr int kHeatingAbsoluteUnit = 1198;
    static constexpr int kWeightingCaption = 1194;
    static constexpr int kWeightingEdit = 1195;
    static constexpr int kWeightingButton = 1020;
    static constexpr int kOperatingProfileButton = 1021;

    explicit BerMethodenWnd(QWidget* parent = nullptr);

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    /// The help text of a control; false for a control without one.
    bool GetHelpText(int controlId, std::string& text) const;

    /// The limit edits in the order of the display values.
    enum Limit : int
    {
        HeatingAbsolute = 0,
        CoolingAbsolute = 1,
        HeatingSpecific = 2,
        CoolingSpecific = 3,
    };
    /// A limit edit was left: a changed value becomes the stored form of its kind.
    void OnLimitLeft(Limit limit);
    /// "Raumspezifische Einstellungen" was clicked.
    void OnOwnMethod();
    /// The weighting dialog, modally; a changed factor is stored.
    void OnWeightingDialog();
    /// The plant's operating profile, modally.
    void OnOperatingProfile();

    /// The method record shown; null without a record.
    CalculationKonfigData* GetKonfig() const;

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void OnValueChanged();
    /// The end of a saving exchange: method, target, weighting and the profile switch, when changed.
    void StoreMethod();
    void LoadDisplayValues();
    void EnableControls();
    bool IsLocked() const;
    bool IsRoom() const;
    /// The room's floor area in m²; 0 for a room without element, -1 for another record.
    double FloorArea() const;
    int GetUseOperatingProfile() const;
    void SetUseOperatingProfile(int use);
    operatingTime* GetOperatingProfile() const;
    void LayOut(int width);
    void ComputePreferredSize();

    int m_bOwnMethod = 0;
    int m_bUseOperatingProfile = 0;
    std::array<QFont, 4> m_fonts; ///< of the limit edits, by Limit
    CalculationKonfigData* m_pKonfig = nullptr;
    int m_nMethod = 0; ///< 0 loads, 1 limited power, 2 free-floating
    int m_nTarget = 0; ///< 0 air, 1 operative temperature
    int m_nWeighting = 50;
    std::array<float, 4> m_limits{}; ///< shown, by Limit: W, W, W/m², W/m²
    QButtonGroup* m_methodGroup = nullptr;
    QButtonGroup* m_targetGroup = nullptr;
    EditEnding m_edits{*this}; ///< last: it stops watching first
};
