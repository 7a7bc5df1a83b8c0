#include "PrintMenuBuilder.h"

#include "HostRegistry.h"
#include "PrintEngine.h"
#include "PrintJob.h"
#include "PrintMenuEntry.h"
#include "TranslateWindow.h"
#include "UserDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>

#include <functional>
#include <optional>
#include <string>

namespace {

constexpr int kAskWhetherPossible = 0; ///< the callback's mode that only asks
constexpr int kProduce = 1;
constexpr int kStatusMilliseconds = 10000;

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

void SayNotPrinted(const std::string& why)
{
    const std::string text = Tr("Der Bericht wurde nicht gedruckt.").toStdString() + "\n" + why + "\n" +
                             Tr("Er kann erneut gedruckt oder als PDF gespeichert werden.").toStdString();
    CurrentUserDialogs().ShowMessage(Tr("Drucken").toStdString(), text, MessageIcon::Warning);
}

/// A line in the window's status bar, when the window has one.
void ShowStatus(QWidget& window, const QString& text)
{
    if (auto* main = qobject_cast<QMainWindow*>(&window))
        main->statusBar()->showMessage(text, kStatusMilliseconds);
}

/// The job's page count for the status bar: "1 Seite", "5 Seiten".
QString Pages(const print::PrintJob& job)
{
    return job.PageCount() == 1 ? Tr("1 Seite") : Tr("%1 Seiten").arg(job.PageCount());
}

/// The report's title as a file name: its separators replaced.
QString FileNameOf(const PrintMenuEntry& entry)
{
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

/// The module fills the entry's engine; the job that it then holds, or none when the report could
/// not be made (which the user has been told).
std::optional<print::PrintJob> MakeJob(const PrintMenuEntry& entry)
{
    if (!entry.callback || !entry.engine || !entry.callback(kProduce, nullptr, entry.engine)) {
        SayNotMade();
        return std::nullopt;
    }
    auto job = print::PrintJob::FromEngine(*entry.engine);
    if (const auto* error = std::get_if<print::LayoutError>(&job)) {
        SayNotMade(error->ToText());
        return std::nullopt;
    }
    return std::move(std::get<print::PrintJob>(job));
}

void SavePdf(const PrintMenuEntry& entry, QWidget& window)
{
    const std::optional<print::PrintJob> job = MakeJob(entry);
    if (!job)
        return;
    const std::optional<std::string> file = ChoosePdfFile(entry, window);
    if (!file)
        return;
    std::string problem;
    if (!job->WritePdf(*file, problem))
        return SayNotMade(problem);
    ShowStatus(window, Tr("PDF gespeichert: %1 (%2)")
                           .arg(QDir::toNativeSeparators(QString::fromStdString(*file)), Pages(*job)));
}

/// The report's job and a printer named after the report, for `use`; nothing when the report could
/// not be made.
void WithPrinter(const PrintMenuEntry& entry,
                 const std::function<void(const print::PrintJob&, QPrinter&)>& use)
{
    const std::optional<print::PrintJob> job = MakeJob(entry);
    if (!job)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(entry.title).trimmed());
    use(*job, printer);
}

/// Qt's print preview of the pages that the PDF would hold; its print button prints them.
void Preview(const PrintMenuEntry& entry, QWidget& window)
{
    WithPrinter(entry, [&window](const print::PrintJob& job, QPrinter& printer) {
        QPrintPreviewDialog dialog(&printer, &window);
        dialog.setWindowTitle(Tr("Druckvorschau") + " – " + printer.docName());
        std::string problem;
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&job, &problem](QPrinter* device) {
                             std::string error;
                             if (!job.PrintOn(*device, error))
                                 problem = error;
                         });
        dialog.resize(window.size() * 0.9);
        dialog.exec();
        if (!problem.empty())
            SayNotPrinted(problem);
    });
}

/// The system's print dialog and printer. A cancelled dialog says so in the status bar; a printer
/// that fails says so in a message, and the report can be printed or saved again.
void Print(const PrintMenuEntry& entry, QWidget& window)
{
    WithPrinter(entry, [&window](const print::PrintJob& job, QPrinter& printer) {
        QPrintDialog dialog(&printer, &window);
        dialog.setWindowTitle(Tr("Drucken") + " – " + printer.docName());
        dialog.setMinMax(1, job.PageCount());
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        if (dialog.exec() != QDialog::Accepted)
            return ShowStatus(window, Tr("Drucken abgebrochen: %1").arg(printer.docName()));
        std::string problem;
        if (!job.PrintOn(printer, problem))
            return SayNotPrinted(problem);
        const QString where = printer.outputFileName().isEmpty()
                                  ? printer.printerName()
                                  : QDir::toNativeSeparators(printer.outputFileName());
        ShowStatus(window, Tr("%1 an %2 gesendet (%3)").arg(printer.docName(), where, Pages(job)));
    });
}

QString Title(const PrintMenuEntry& entry)
{
    return QString::fromStdString(entry.title).trimmed().replace('&', "&&");
}

/// A report: its submenu with the preview, the printer and the PDF file. A module without an
/// engine prints on its own: its entry is one action.
void AddReport(QMenu& menu, const PrintMenuEntry& entry, QWidget& window)
{
    const bool possible = CanProduce(entry);
    if (!entry.engine) {
        QAction* action = menu.addAction(Title(entry));
        action->setEnabled(possible);
        QObject::connect(action, &QAction::triggered, &menu, [&entry] {
            if (!entry.callback || !entry.callback(kProduce, nullptr, nullptr))
                SayNotMade();
        });
        return;
    }
    QMenu* report = menu.addMenu(Title(entry));
    report->setEnabled(possible);
    const auto add = [&](const char* text, void (*what)(const PrintMenuEntry&, QWidget&)) {
        QAction* action = report->addAction(Tr(text));
        QObject::connect(action, &QAction::triggered, &menu,
                         [&entry, &window, what] { what(entry, window); });
    };
    add("Druckvorschau …", Preview);
    add("Drucken …", Print);
    add("Als PDF speichern …", SavePdf);
}

} // namespace

void FillPrintMenu(QMenu& menu, const HostRegistry& registry, QWidget& window)
{
    // The submenus of the last fill belong to the menu, not to its actions: clear() keeps them.
    for (QMenu* old : menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
        old->setParent(nullptr);
        old->deleteLater();
    }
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
    if (menu.isEmpty())
        menu.addAction(Tr("Keine Berichte vorhanden"))->setEnabled(false);
}
