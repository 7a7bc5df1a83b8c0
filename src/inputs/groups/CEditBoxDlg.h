#pragma once
// A small modal dialog that asks for one line of text: the room-group dialog's name of a new group
// and the new name of a group. The caller sets the caption and the proposed text, runs it and takes
// the text unless the result is QDialog::Rejected:
//
//     CEditBoxDlg ask(this);
//     ask.m_caption = "Name der neuen Raumgruppe";
//     ask.m_value = proposed;
//     if (ask.DoModal() != QDialog::Rejected)
//         name = ask.m_value;

#include "CDialog.h"

#include <string>

class CEditBoxDlg : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 147;
    static constexpr int kEdit = 1286;

    explicit CEditBoxDlg(QWidget* parent = nullptr);

    void DoDataExchange(DataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;
    /// Cancel and Escape leave the text as the caller gave it.
    void OnCancel() override;

    std::string m_value;   ///< UTF-8
    std::string m_caption; ///< shown as it is

protected:
    const CTranslationModule& Translations() const override;
    void BuildControls() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::string m_given;
};
