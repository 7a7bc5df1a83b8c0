#pragma once
// The tab "Solare Berechnung" of the project's configuration dialog: the solar model, the ground's
// reflectance, a project-wide convective fraction and internal shading coefficient (IAC) of the solar
// gains, the solar power from which internal shading applies, and the switch that turns solar
// radiation off. Three catalogue buttons fill the reflectance, the IAC and the convective fraction. In
// diagnostic mode the tab also offers the calculation instant and its number of steps.
//
// Whatever element the dialog serves, the tab edits the open project's building record.

#include "KXZYTabPage.h"
#include "settings/SettingsFields.h"

#include <string>
#include <string_view>

class QComboBox;

class SolConfigTab : public KXZYTabPage
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12044;
    // Controls by number
    static constexpr int kInstantLabel = 1230;
    static constexpr int kInstantCombo = 1239;
    static constexpr int kStepsLabel = 1220;
    static constexpr int kStepsEdit = 1102;
    static constexpr int kModelLabel = 1229;
    static constexpr int kModelCombo = 1238;
    static constexpr int kReflectanceLabel = 1217;
    static constexpr int kReflectanceEdit = 1101;
    static constexpr int kReflectanceButton = 1527;
    static constexpr int kConvectiveBox = 1222;
    static constexpr int kConvectiveEdit = 1223;
    static constexpr int kConvectiveButton = 1529;
    static constexpr int kIacBox = 1218;
    static constexpr int kIacEdit = 1219;
    static constexpr int kIacButton = 1528;
    static constexpr int kIacThresholdBox = 1233;
    static constexpr int kIacThresholdEdit = 1234;
    static constexpr int kIacThresholdUnit = 1237;
    static constexpr int kEacThresholdBox = 1227;
    static constexpr int kEacThresholdEdit = 1228;
    static constexpr int kEacThresholdUnit = 1231;
    static constexpr int kSolarOffBox = 1067;

    explicit SolConfigTab(QWidget* parent = nullptr);

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    /// Shows the diagnostic controls for a record in diagnostic mode and fills the combo boxes.
    void InitPage() override;
    void FillCombos();
    bool GetHelpText(int controlId, std::string& text) const;
    bool IsDiagnostic() const { return m_diagnostic; }

    void OnPickGroundReflectance();
    void OnPickInteriorAttenuation();
    void OnPickConvectiveFraction();

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    /// The thirteen settings of the tab, as the building record holds them.
    struct Values
    {
        int model, instant, steps;
        float reflectance;
        int useIac, iac, useConvective, convective, solarOff;
        int eacOn;
        float eacThreshold;
        int iacOn;
        float iacThreshold;
        bool operator==(const Values&) const = default;
    };
    static Values ReadValues(const KXGebDaten& building);
    static void WriteValues(const Values& values, KXGebDaten& building);
    void EnableControls();
    /// Takes the controls over, lets the user pick from the catalogue and reloads the controls.
    template <class Pick> void PickFromCatalogue(std::string_view file, const char* title, Pick pick);
    void LayOut(int width);

    QComboBox* m_comboModel = nullptr;
    QComboBox* m_comboInstant = nullptr;
    Values m_values{};
    bool m_diagnostic = false;
    EditEnding m_edits{*this}; ///< last: it stops watching first
};
