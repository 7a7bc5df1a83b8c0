// The window's editors: constructions, variables, the bulk editor and the options sheet. Each ends
// in a calculation when it changed anything (the host's editors ask for one).

#include "BulkEditor.h"
#include "CQnDocument.h"
#include "CTevformView.h"
#include "HostWindow.h"
#include "OptionsSheet.h"
#include "PageFrame.h"
#include "QnHost.h"
#include "dialogs/HostWindowDialogs.h"

bool HostWindow::PageTakes(int command)
{
    CTevformView* page = m_pages->GetPage();
    return page && page->OnHostCommand(command);
}

void HostWindow::OpenConstructionEditor()
{
    if (!PageTakes(kConstructionsCommand))
        EditConstructions(*this, *GetDocument());
    if (GetDocument()->IsRecalculationRequested())
        Recalculate();
}

void HostWindow::OpenVariableEditor()
{
    if (!PageTakes(kVariablesCommand))
        EditVariables(*this, *GetDocument());
    if (GetDocument()->IsRecalculationRequested())
        Recalculate();
}

void HostWindow::OpenBulkEditor()
{
    BulkEditor editor(*GetDocument(), m_host.Registry(), this);
    connect(&editor, &BulkEditor::DataChanged, this, &HostWindow::DataChanged);
    editor.exec();
}

void HostWindow::OpenOptions()
{
    OptionsSheet sheet(m_host.Registry(), GetDocument()->GetProjectElement(), this);
    if (sheet.exec() == QDialog::Accepted)
        DataChanged();
}
