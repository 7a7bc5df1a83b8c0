#include "CTevformView.h"

#include "ControlIds.h"
#include "DataExchange.h"
#include "TranslateWindow.h"

CTevformView::CTevformView(int templateId, QWidget* parent) : QWidget(parent), m_templateId(templateId)
{
    MarkControlRoot(*this);
}

void CTevformView::OnInitialUpdate()
{
    TranslateWindow(*this, Translations());
    SetHelpIds(*this, m_templateId);
    UpdateData(false);
}

void CTevformView::OnUpdate(int)
{
    UpdateData(false);
}

bool CTevformView::ShowMessageEntry(const MessageEntry&)
{
    return false;
}

bool CTevformView::UpdateData(bool save)
{
    return RunDataExchange(*this, save, [this](DataExchange& exchange) { DoDataExchange(exchange); });
}

void CTevformView::DoDataExchange(DataExchange&) {}

QWidget* CTevformView::GetDlgItem(int id) const
{
    return FindControl(*this, id);
}

const CTranslationModule& CTevformView::Translations() const
{
    return HostTranslation();
}
