#pragma once
// The module's page in the host's options: the transparency of the tool dialogs, tooltips, the
// automatic standard faces, the shading steps per hour, the calculation precision and, through a
// modal dialog, the convective heat-transfer coefficients. Every value lives in the project's
// record and is stored as soon as its control is left; OK of the options only repeats that.

#include "CTevformView.h"
#include "settings/SettingsFields.h"

class KXGebDaten;

class KXKonfigPage : public CTevformView
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12009;
    // Controls by number
    static constexpr int kCoefficientsButton = 1027;
    static constexpr int kTransparencyEdit = 1099;
    static constexpr int kShadingStepsEdit = 1100;
    static constexpr int kPrecisionEdit = 1102;
    static constexpr int kTooltipsBox = 1066;
    static constexpr int kStandardFacesBox = 1067;
    static constexpr int kTitle = 30199;

    KXKonfigPage();
    ~KXKonfigPage() override;

    void OnInitialUpdate() override;
    void DoDataExchange(DataExchange& exchange) override;
    /// The options' apply: takes the controls over; false when a check failed.
    bool OnApply();
    /// The surface-coefficient dialog, modally, on a copy of the project's coefficients.
    void OnConvectionCoefficients();

    /// Whether the page changed the project since it was made (the property page's modified mark).
    bool IsModified() const { return m_modified; }

protected:
    const CTranslationModule& Translations() const override;

private:
    void BuildControls();
    void Store(KXGebDaten& building);

    // Working values of one exchange.
    int m_transparency = 0;
    int m_shadingSteps = 6;
    int m_precision = 3;
    int m_tooltips = 1;
    int m_standardFaces = 0;
    bool m_modified = false;
    EditEnding m_edits{*this}; ///< last: it stops watching first
};
