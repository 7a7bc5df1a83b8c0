/*
 * Forwards each call with its arguments unchanged to the dialog functions, except that
 * CreateWindowHostDialogs builds a new WindowHostDialogs on the window and host, which the caller
 * owns.
 */
#include "HostEditors.h"

#include "HostDialogs.h"
#include "dialogs/HostWindowDialogs.h"

std::unique_ptr<HostDialogs> CreateWindowHostDialogs(QWidget& window, QnHost& host)
{
    return std::make_unique<WindowHostDialogs>(window, host);
}

bool EditProperties(QWidget& parent, CQnDocument& document, CProElement& element)
{
    return EditElementProperties(parent, document, element);
}

void OpenConstructions(QWidget& parent, CQnDocument& document)
{
    EditConstructions(parent, document);
}

void OpenVariables(QWidget& parent, CQnDocument& document)
{
    EditVariables(parent, document);
}
