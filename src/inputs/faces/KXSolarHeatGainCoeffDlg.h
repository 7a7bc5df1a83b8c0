#pragma once
// The g-value dialog of a window's glazing: the total solar energy transmittance (SHGC) at the
// angles of incidence 0, 40, 50, 60, 70 and 80° and for diffuse radiation, in whole percent, with
// the glazing's name; a button takes them from the glazing catalogue "SHGC.cld". The faces list
// opens it on a copy of the window's optics and takes the copy back after OK:
//
//     KXSolarHeatGainCoeffDlg dialog;
//     dialog.m_shgc = record.m_glazing.m_shgc;
//     if (dialog.DoModal() == QDialog::Accepted)
//         record.m_glazing.m_shgc = dialog.m_shgc;
//
// The curve is written as the six shown points only when one of them was changed; a dialog that
// was only tabbed through leaves every point of the curve as it was.

#include "CDialog.h"
#include "EditEnding.h"

#include "solar/SHGCData.h"

#include <array>

class QLineEdit;

class KXSolarHeatGainCoeffDlg : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12018;
    // Controls by number
    static constexpr int kOkButton = 1;
    static constexpr int kCancelButton = 2;
    static constexpr int kNameEdit = 1071;
    static constexpr int kNameLabel = 1174;
    static constexpr int kDiffuseEdit = 1093;
    static constexpr int kDiffuseLabel = 1173;
    static constexpr int kSelectButton = 1098;
    /// The angles of incidence of the curve's points, degrees, with their edits and labels.
    static constexpr std::array<int, 6> kAngles = {0, 40, 50, 60, 70, 80};
    static constexpr std::array<int, 6> kAngleEdits = {1094, 1095, 1096, 1097, 1091, 1092};
    static constexpr std::array<int, 6> kAngleLabels = {1175, 1176, 1177, 1170, 1171, 1172};

    explicit KXSolarHeatGainCoeffDlg(QWidget* parent = nullptr);

    /// The optics that the dialog edits; only name, SHGC curve and diffuse SHGC change, unless the
    /// catalogue replaces the whole set.
    SHGCData m_shgc;

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    /// Takes the values in and, when they are valid, offers the glazings of the catalogue.
    void OnSelectGlazing();

    /// The value that an edit shows for the curve at an angle: rounded to whole percent, 100 for an
    /// empty curve and for a value outside 0..100.
    static int ShownValue(const SHGCCurve& curve, int angle);

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;

private:
    void SetTexts();
    void ApplyWindowStyle();

    std::array<int, 6> m_values{}; ///< percent at kAngles, as exchanged with the edits
    std::array<int, 6> m_shown{};  ///< what the curve gave when the edits were last filled
    std::array<QLineEdit*, 6> m_valueEdits{};
    QLineEdit* m_diffuseEdit = nullptr;
    /// Leaving a value edit or Enter takes the values in and shows them again, Escape shows the
    /// stored ones; the focus stays where it is.
    EditEnding m_editEnding{*this}; ///< last: it stops watching first
};
