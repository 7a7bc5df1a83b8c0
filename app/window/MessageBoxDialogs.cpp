#include "MessageBoxDialogs.h"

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
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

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
    return box.exec() == QMessageBox::Ok && check->isChecked();
}

void MessageBoxDialogs::BeginWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void MessageBoxDialogs::EndWaitCursor()
{
    QApplication::restoreOverrideCursor();
}
