// The window's editors: constructions, variables, the bulk editor and the options sheet. Each ends
// in a calculation when it changed anything (the host's editors ask for one).

#include "BulkEditor.h"
#include "CQnDocument.h"
#include "HostWindow.h"
#include "OptionsSheet.h"
#include "QnHost.h"
#include "dialogs/HostWindowDialogs.h"

void HostWindow::OpenConstructionEditor()
{
    EditConstructions(*this, *GetDocument());
    if (GetDocument()->IsRecalculationRequested())
        Recalculate();
}

void HostWindow::OpenVariableEditor()
{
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
