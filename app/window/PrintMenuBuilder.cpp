#include "PrintMenuBuilder.h"

#include "HostRegistry.h"
#include "PrintMenuEntry.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"

#include <QMenu>

namespace {

constexpr int kAskWhetherPossible = 0; ///< the callback's mode that only asks
constexpr int kProduce = 1;

bool CanProduce(const PrintMenuEntry& entry)
{
    return entry.callback && entry.callback(kAskWhetherPossible, nullptr, entry.engine);
}

void Produce(const PrintMenuEntry& entry)
{
    if (entry.callback && entry.callback(kProduce, nullptr, entry.engine))
        return;
    CurrentUserDialogs().ShowMessage(Tr("Drucken").toStdString(),
                                     Tr("Der Bericht konnte nicht erstellt werden.").toStdString(),
                                     MessageIcon::Warning);
}

QString Title(const PrintMenuEntry& entry)
{
    return QString::fromStdString(entry.title).trimmed().replace('&', "&&");
}

void AddReport(QMenu& menu, const PrintMenuEntry& entry)
{
    QAction* action = menu.addAction(Title(entry));
    action->setEnabled(CanProduce(entry));
    QObject::connect(action, &QAction::triggered, &menu, [&entry] { Produce(entry); });
}

} // namespace

void FillPrintMenu(QMenu& menu, const HostRegistry& registry, QWidget&)
{
    menu.clear();
    for (const PrintMenuEntry* entry : registry.PrintEntries()) {
        if (!entry->isGroup) {
            AddReport(menu, *entry);
            continue;
        }
        QMenu* group = menu.addMenu(Title(*entry));
        for (const PrintMenuEntry* report : entry->children)
            AddReport(*group, *report);
    }
    if (menu.isEmpty())
        menu.addAction(Tr("Keine Berichte vorhanden"))->setEnabled(false);
}
