#pragma once
// The modal dialog "Bereinigung des U-Wertes von Wärmeübergangswiderständen": the four surface
// resistances that the calculation takes out of the U-values entered for windows and doors, with the
// presets "DIN EN 6946" and "ASHRAE". It edits its own copy; the caller copies the project's set in
// before and back after OK.

#include "CDialog.h"
#include "settings/SettingsFields.h"

#include "settings/SurfaceResistanceSet.h"

class KXResolveUValueDlg : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12033;
    // Controls by number
    static constexpr int kOuterInsideEdit = 1221;
    static constexpr int kOuterOutsideEdit = 1222;
    static constexpr int kInnerInsideEdit = 1223;
    static constexpr int kInnerOtherEdit = 1225;
    static constexpr int kNote = 1227;
    static constexpr int kDinButton = 1224;
    static constexpr int kAshraeButton = 4;

    explicit KXResolveUValueDlg(QWidget* parent = nullptr);

    /// m²K/W; 0.13, 0.13, 0.13, 0.04 until the caller sets it.
    SurfaceResistanceSet m_resistances;

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnDinEn6946();
    void OnAshrae();

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;

private:
    EditEnding m_edits{*this}; ///< last: it stops watching first
};
