/*
 * Builds the print menu from the registry and runs the report that the user picks. A module's
 * callback is used twice: filling the menu asks it whether a report is possible, and choosing the
 * report calls it again to fill the entry's engine. The engine's content is then turned into a
 * job, and only a job without a layout error leads to the file dialog. Failures end in a warning
 * box; a cancelled dialog ends silently.
 */
#include "PrintMenuBuilder.h"

#include "HostRegistry.h"
#include "HostWindow.h"
#include "PrintEngine.h"
#include "PrintJob.h"
#include "PrintMenuEntry.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>

#include <optional>
#include <string>

namespace {

constexpr int kAskWhetherPossible = 0; ///< the callback's mode that only asks
constexpr int kProduce = 1;

// False for an entry without a callback, so it shows in the menu but stays disabled.
bool CanProduce(const PrintMenuEntry& entry)
{
    return entry.callback && entry.callback(kAskWhetherPossible, nullptr, entry.engine);
}

void SayNotMade(const std::string& why = {})
{
    std::string text = Tr("Der Bericht konnte nicht erstellt werden.").toStdString();
    if (!why.empty())
        text += "\n" + why;
    CurrentUserDialogs().ShowMessage(Tr("Drucken").toStdString(), text, MessageIcon::Warning);
}

/// The report's title as a file name: its separators replaced.
QString FileNameOf(const PrintMenuEntry& entry)
{
    // "Last: Raum/Zone" becomes "Last- Raum-Zone.pdf", a single file name without path separators.
    QString name = QString::fromStdString(entry.title).trimmed();
    for (const QChar separator : {QChar('/'), QChar('\\'), QChar(':')})
        name.replace(separator, '-');
    return name + ".pdf";
}

std::optional<std::string> ChoosePdfFile(const PrintMenuEntry& entry, QWidget& window)
{
    QFileDialog dialog(&window, Tr("Bericht als PDF speichern"), {}, Tr("PDF-Dateien (*.pdf)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("pdf");
    dialog.selectFile(FileNameOf(entry));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

/// The job that the module put into the engine, written to a PDF file that the user names.
void WriteReport(const PrintMenuEntry& entry, QWidget& window)
{
    // The job is built before the user is asked, so a layout error is reported without a file
    // being chosen first.
    auto job = print::PrintJob::FromEngine(*entry.engine);
    if (const auto* error = std::get_if<print::LayoutError>(&job))
        return SayNotMade(error->ToText());
    const std::optional<std::string> file = ChoosePdfFile(entry, window);
    std::string problem;
    if (!file)
        return;
    if (!std::get<print::PrintJob>(job).WritePdf(*file, problem))
        return SayNotMade(problem);
    if (auto* host = qobject_cast<HostWindow*>(&window))
        host->ShowStatus(
            Tr("Bericht gespeichert: %1").arg(QDir::toNativeSeparators(QString::fromStdString(*file))));
}

void Produce(const PrintMenuEntry& entry, QWidget& window)
{
    if (!entry.callback || !entry.callback(kProduce, nullptr, entry.engine))
        return SayNotMade();
    // A module without an engine prints on its own.
    if (entry.engine)
        WriteReport(entry, window);
}

// Qt reads a single & as the mark of a shortcut letter; doubled, "A & B" shows as it was typed.
QString Title(const PrintMenuEntry& entry)
{
    return QString::fromStdString(entry.title).trimmed().replace('&', "&&");
}

void AddReport(QMenu& menu, const PrintMenuEntry& entry, QWidget& window)
{
    QAction* action = menu.addAction(Title(entry));
    action->setEnabled(CanProduce(entry));
    // The lambda keeps references, so the entry and the window must outlive the menu's actions.
    QObject::connect(action, &QAction::triggered, &menu, [&entry, &window] { Produce(entry, window); });
}

} // namespace

void FillPrintMenu(QMenu& menu, const HostRegistry& registry, QWidget& window)
{
    menu.clear();
    for (const PrintMenuEntry* entry : registry.PrintEntries()) {
        if (!entry->isGroup) {
            AddReport(menu, *entry, window);
            continue;
        }
        QMenu* group = menu.addMenu(Title(*entry));
        for (const PrintMenuEntry* report : entry->children)
            AddReport(*group, *report, window);
    }
    // A group counts as an entry even without reports, so this line appears only when the registry
    // has no entries.
    if (menu.isEmpty())
        menu.addAction(Tr("Keine Berichte vorhanden"))->setEnabled(false);
}
