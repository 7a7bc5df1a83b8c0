#pragma once
// The base of every dialog: a QDialog whose controls carry numbers, whose values pass through one
// DoDataExchange in both directions, and whose OK, cancel and close keys reach virtual handlers.
//
// A derived dialog builds its controls in BuildControls (its "template"), gives each its number
// with SetControlId, and binds them in DoDataExchange. Create builds a modeless window once;
// DoModal builds it when needed and runs it.

#include <QDialog>

class CTranslationModule;
class DataExchange;

class CDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CDialog(int templateId, QWidget* parent = nullptr);

    int GetTemplateId() const { return m_templateId; }

    /// Builds the controls and runs OnInitDialog, on the first call only. False when the dialog's
    /// initialisation refused.
    bool Create(QWidget* parent = nullptr);
    bool HasWindow() const { return m_created; }

    /// Runs the dialog modally; the result of EndDialog (QDialog::Accepted after OK).
    int DoModal();
    /// Ends the dialog with that result: hides it and ends a modal run.
    void EndDialog(int result);

    /// One exchange: save = controls to fields (false and nothing stored when a check fails),
    /// else fields to controls.
    bool UpdateData(bool save = true);

    /// The control of that number; null when there is none.
    QWidget* GetDlgItem(int id) const;

    virtual void DoDataExchange(DataExchange& exchange);
    /// After the controls exist: translates the texts, sets the help ids and loads the values.
    virtual bool OnInitDialog();
    /// OK: takes the values over and, when that succeeds, ends with QDialog::Accepted.
    virtual void OnOK();
    /// Cancel, Escape: ends with QDialog::Rejected.
    virtual void OnCancel();
    /// The window's close box; the base cancels.
    virtual void OnClose();

protected:
    /// The table that translates the dialog's texts; the host's unless a module's dialog says so.
    virtual const CTranslationModule& Translations() const;
    /// Creates the dialog's controls; called once, before OnInitDialog.
    virtual void BuildControls() {}

    void accept() override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    /// Enter is OK even in a dialog without a default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_templateId;
    bool m_created = false;
    bool m_inClose = false;
};
