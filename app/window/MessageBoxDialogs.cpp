/*
 * Shows messages and the support report as modal Qt boxes and sets the application's wait cursor.
 * Whether WindowDialogs.h can be included decides at compile time which class
 * CreateWindowUserDialogs builds. Incoming strings are read as UTF-8 by Text before a box gets
 * them.
 */
#include "MessageBoxDialogs.h"

#if __has_include("WindowDialogs.h")
#include "WindowDialogs.h"
#define COOLLOAD_WINDOW_DIALOGS 1
#else
#define COOLLOAD_WINDOW_DIALOGS 0
#endif

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        break;
    }
    return QMessageBox::Critical;
}

QString Text(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

std::unique_ptr<UserDialogs> CreateWindowUserDialogs([[maybe_unused]] QWidget& window)
{
#if COOLLOAD_WINDOW_DIALOGS
    return std::make_unique<WindowDialogs>();
#else
    return std::make_unique<MessageBoxDialogs>(&window);
#endif
}

void MessageBoxDialogs::ShowMessage(std::string_view caption, std::string_view text, MessageIcon icon)
{
    QMessageBox box(BoxIcon(icon), Text(caption), Text(text), QMessageBox::Ok, m_window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MessageBoxDialogs::ShowSupportReport(const SupportReport& report)
{
    QMessageBox box(QMessageBox::Critical, Text(report.caption), Text(report.message), QMessageBox::Ok,
                    m_window);
    box.setTextFormat(Qt::PlainText);
    auto* check = new QCheckBox(Text(report.checkBoxText), &box);
    box.setCheckBox(check);
    // Ok is the only button, so Escape counts as Ok too and the check box decides the result.
    return box.exec() == QMessageBox::Ok && check->isChecked();
}

void MessageBoxDialogs::BeginWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void MessageBoxDialogs::EndWaitCursor()
{
    // Qt stacks override cursors, so each BeginWaitCursor needs exactly one EndWaitCursor.
    QApplication::restoreOverrideCursor();
}
