#pragma once
// The tab "Feuchtebilanzoptionen" of the configuration dialog, for the project and for a room:
// whether the humidity balance is determined, and the band of relative and absolute humidity that
// the room air is held in. A room may use settings of its own ("Raumspezifische Einstellungen").
// Relative humidity is shown in %, absolute humidity in g/kg; the record keeps fractions and kg/kg.

#include "KXZYTabPage.h"
#include "settings/SettingsFields.h"

#include <string>

class HumidityKonfigData;

class FeuchteBilanzWnd : public KXZYTabPage
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 145;
    // Controls by number
    static constexpr int kOwnHumidityBox = 1067;
    static constexpr int kEnabledBox = 1073;
    static constexpr int kMaxRelativeEdit = 1244;
    static constexpr int kMinRelativeEdit = 1243;
    static constexpr int kMaxAbsoluteEdit = 1246;
    static constexpr int kMinAbsoluteEdit = 1248;

    explicit FeuchteBilanzWnd(QWidget* parent = nullptr);

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    bool GetHelpText(int controlId, std::string& text) const;
    /// "Raumspezifische Einstellungen" was clicked: the room shows its own settings or the project's.
    void OnOwnHumidity();

    /// The settings shown: a room's effective ones, else the project's; null without any.
    HumidityKonfigData* GetHumidityKonfig() const;

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Store();
    void EnableControls();
    void LayOut(int width);
    void ComputePreferredSize();
    bool IsRoom() const;

    int m_bOwnHumidity = 0;
    int m_bEnabled = 0;
    double m_dMaxRelPercent = 0.0;
    double m_dMinRelPercent = 0.0;
    double m_dMaxAbsGPerKg = 0.0;
    double m_dMinAbsGPerKg = 0.0;
    HumidityKonfigData* m_pHumidity = nullptr;
    EditEnding m_edits{*this}; ///< last: it stops watching first
};
