#include "CDialog.h"

#include "ControlIds.h"
#include "DataExchange.h"
#include "TranslateWindow.h"

#include <algorithm>

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>

CDialog::CDialog(int templateId, QWidget* parent) : QDialog(parent), m_templateId(templateId)
{
    MarkControlRoot(*this);
}

bool CDialog::Create(QWidget* parent)
{
    if (m_created)
        return true;
    if (parent && parent != parentWidget())
        setParent(parent, windowFlags());
    m_created = true;
    BuildControls();
    return OnInitDialog();
}

int CDialog::DoModal()
{
    if (!Create())
        return QDialog::Rejected;
    return exec();
}

void CDialog::EndDialog(int result)
{
    QDialog::done(result);
}

bool CDialog::UpdateData(bool save)
{
    return RunDataExchange(*this, save, [this](DataExchange& exchange) { DoDataExchange(exchange); });
}

QWidget* CDialog::GetDlgItem(int id) const
{
    return FindControl(*this, id);
}

void CDialog::DoDataExchange(DataExchange&) {}

const CTranslationModule& CDialog::Translations() const
{
    return HostTranslation();
}

bool CDialog::OnInitDialog()
{
    TranslateWindow(*this, Translations());
    SetHelpIds(*this, m_templateId);
    UpdateData(false);
    return true;
}

void CDialog::OnOK()
{
    if (UpdateData(true))
        EndDialog(QDialog::Accepted);
}

void CDialog::OnCancel()
{
    EndDialog(QDialog::Rejected);
}

void CDialog::OnClose()
{
    OnCancel();
}

void CDialog::accept()
{
    OnOK();
}

void CDialog::reject()
{
    OnCancel();
}

void CDialog::closeEvent(QCloseEvent* event)
{
    // The close box is handled here; the dialog decides in OnClose whether it ends or only hides.
    event->ignore();
    if (m_inClose)
        return;
    m_inClose = true;
    OnClose();
    m_inClose = false;
}

void CDialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A dialog embedded in another one is no window of its own: Escape and Enter belong to the
    // window around it, which ends as a whole, rather than leave its frame empty.
    if (!isWindow() && (enter || event->key() == Qt::Key_Escape)) {
        event->ignore();
        return;
    }
    const auto buttons = findChildren<QPushButton*>();
    const bool hasDefault = std::any_of(buttons.begin(), buttons.end(),
                                        [](const QPushButton* button) { return button->isDefault(); });
    if (enter && event->modifiers() == Qt::NoModifier && !hasDefault) {
        event->accept();
        OnOK();
        return;
    }
    QDialog::keyPressEvent(event);
}
