#pragma once
// A number entered in a small dialog: the caller's title, the current value, OK or cancel.

#include "CDialog.h"

#include <QString>

class NumberDialog : public CDialog
{
    Q_OBJECT

public:
    enum Control
    {
        kValueEdit = 1001,
    };

    /// `title` is the caller's text, shown as it stands.
    NumberDialog(QString title, double current, QWidget* parent);

    double Value() const { return m_value; }

protected:
    void BuildControls() override;
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    QString m_title;
    double m_value;
};
