#pragma once
// The modal dialog "Konvektionskoeffizienten": the six convective heat-transfer coefficients of the
// inner and outer surfaces by direction of the heat flow, with the presets "VDI 6007" and "ASHRAE".
// It edits its own copy; the caller copies the project's set in before and back after OK.

#include "CDialog.h"
#include "settings/SettingsFields.h"

#include "settings/ConvectionCoefficientSet.h"

class KXWaermeUebergang : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12008;
    // Controls by number
    static constexpr int kInsideUpwardEdit = 1004;
    static constexpr int kInsideHorizontalEdit = 1006;
    static constexpr int kInsideDownwardEdit = 1007;
    static constexpr int kOutsideUpwardEdit = 1005;
    static constexpr int kOutsideHorizontalEdit = 1008;
    static constexpr int kOutsideDownwardEdit = 1002;
    static constexpr int kVdi6007Button = 3;
    static constexpr int kAshraeButton = 4;

    explicit KXWaermeUebergang(QWidget* parent = nullptr);

    /// W/(m²K); the "VDI 6007" preset until the caller sets it.
    ConvectionCoefficientSet m_coefficients;

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnVdi6007();
    void OnAshrae();

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;

private:
    EditEnding m_edits{*this}; ///< last: it stops watching first
};
