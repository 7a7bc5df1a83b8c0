#pragma once
// The small dialog in which the solar test functions take a site, a day and the clear-sky optical
// depths. The caller may overwrite the fields before DoModal and reads them after it returned
// QDialog::Accepted. Enter in an edit takes the value and Escape restores the stored one; neither
// closes the dialog.

#include "CDialog.h"
#include "EditEnding.h"

#include <array>

class QLabel;
class QLineEdit;

class KXSolarTestInputDlg : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 12037;
    // Controls by number
    static constexpr int kCloseButton = 1;
    static constexpr int kMonthEdit = 1155;
    static constexpr int kDayEdit = 1161;
    static constexpr int kLongitudeEdit = 1156;
    static constexpr int kLatitudeEdit = 1158;
    static constexpr int kTimeZoneEdit = 1157;
    static constexpr int kTauBeamEdit = 1159;
    static constexpr int kTauDiffuseEdit = 1160;
    static constexpr int kLongitudeLabel = 1229;
    static constexpr int kLatitudeLabel = 1228;
    static constexpr int kTimeZoneLabel = 1230;
    static constexpr int kTauBeamLabel = 1200;
    static constexpr int kTauDiffuseLabel = 1201;

    explicit KXSolarTestInputDlg(QWidget* parent = nullptr);

    double m_longitude = 6.0; ///< degrees east
    double m_latitude = 50.5; ///< degrees north
    int m_month = 7;
    int m_day = 21;
    double m_timeZone = 1.0;   ///< hours from UTC, without daylight saving
    double m_tauBeam = 0.48;   ///< clear-sky optical depth of the beam
    double m_tauDiffuse = 1.9; ///< clear-sky optical depth of the diffuse radiation

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;

    QSize sizeHint() const override;

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetTexts();
    void LayOut();
    double Scale() const;

    std::array<QLineEdit*, 7> m_edits{};
    std::array<QLabel*, 7> m_labels{};
    EditEnding m_editEnding{*this}; ///< last: it stops watching first
};
