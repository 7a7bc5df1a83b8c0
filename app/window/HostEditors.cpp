#include "HostEditors.h"

#include "HostDialogs.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"

#if __has_include("dialogs/HostWindowDialogs.h")
#include "dialogs/HostWindowDialogs.h"
#define COOLLOAD_HOST_DIALOGS 1
#else
#define COOLLOAD_HOST_DIALOGS 0
#endif

namespace {

[[maybe_unused]] void SayNotAvailable()
{
    CurrentUserDialogs().ShowMessage(
        Tr("Hinweis").toStdString(),
        Tr("Dieser Dialog ist in diesem Programm nicht verfügbar.").toStdString(), MessageIcon::Information);
}

} // namespace

#if COOLLOAD_HOST_DIALOGS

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

#else

std::unique_ptr<HostDialogs> CreateWindowHostDialogs(QWidget&, QnHost&)
{
    return nullptr;
}

bool EditProperties(QWidget&, CQnDocument&, CProElement&)
{
    SayNotAvailable();
    return false;
}

void OpenConstructions(QWidget&, CQnDocument&)
{
    SayNotAvailable();
}

void OpenVariables(QWidget&, CQnDocument&)
{
    SayNotAvailable();
}

#endif
