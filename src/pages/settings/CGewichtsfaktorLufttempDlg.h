#pragma once
// The small modal dialog that offers four weighting factors of the air temperature in the operative
// target, by the kind of room and its air speed.
//
//     CGewichtsfaktorLufttempDlg dialog(this);
//     dialog.m_factor = current;
//     if (dialog.DoModal() == QDialog::Accepted) use(dialog.m_factor);

#include "CDialog.h"

class CGewichtsfaktorLufttempDlg : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 138;
    static constexpr int kFirstChoice = 1196; ///< 1196 … 1199: 50, 60, 70, 100 %
    static constexpr int kNote = 1200;

    explicit CGewichtsfaktorLufttempDlg(QWidget* parent = nullptr);

    int m_factor = 0; ///< % of the air temperature
    int m_choice = 0; ///< the checked radio, 0 … 3

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    /// Takes the choice over and sets the factor by it; a missing choice leaves the factor.
    void OnOK() override;

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
};
