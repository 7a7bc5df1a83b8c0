/*
 * Carries out user dialog requests with Qt: message boxes, the support report, the beep and the
 * wait cursor. For a report, BuildControls creates the controls with their ids, OnInitDialog fills
 * them by these ids, and DoDataExchange ties the check box to m_silenced, which ShowSupportReport
 * reads after DoModal returns.
 */
#include "WindowDialogs.h"

#include "ControlIds.h"
#include "DataExchange.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString FromUtf8(std::string_view text)
{
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Error:
        return QMessageBox::Critical;
    case MessageIcon::NoIcon:
        break;
    }
    return QMessageBox::NoIcon;
}

/// The window that a dialog opens over: the active one, else none.
QWidget* DialogParent()
{
    // An open modal dialog comes first, so that a message raised from it lies over it.
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                             : QApplication::activeWindow();
}

/// The message's size: about 60 characters wide and 9 lines high in the dialog's font.
constexpr int kMessageColumns = 60;
constexpr int kMessageLines = 9;

} // namespace

void WindowDialogs::ShowMessage(std::string_view caption, std::string_view text, MessageIcon icon)
{
    QMessageBox box(BoxIcon(icon), FromUtf8(caption), FromUtf8(text), QMessageBox::Ok, DialogParent());
    box.setTextFormat(Qt::PlainText); // a text that a user typed is never markup
    box.exec();
}

bool WindowDialogs::ShowSupportReport(const SupportReport& report)
{
    CTestClassDlg dialog(report, DialogParent());
    // A tick counts only when the dialog was accepted; closing it in another way gives false.
    return dialog.DoModal() == QDialog::Accepted && dialog.IsSilenced();
}

// Frequency and duration are ignored, as Qt's beep takes neither.
void WindowDialogs::Beep(int, int)
{
    QApplication::beep();
}

void WindowDialogs::BeginWaitCursor()
{
    // Qt stacks override cursors, so each call needs its own EndWaitCursor before the former
    // cursor returns.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void WindowDialogs::EndWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

CTestClassDlg::CTestClassDlg(const SupportReport& report, QWidget* parent)
    : CDialog(kTemplateId, parent), m_report(report)
{}

void CTestClassDlg::BuildControls()
{
    auto* message = new QPlainTextEdit(this);
    message->setReadOnly(true);
    message->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    message->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With an average character of 7 pixels and a line of 16, this is at least 420 by 144 pixels.
    message->setMinimumSize(message->fontMetrics().averageCharWidth() * kMessageColumns,
                            message->fontMetrics().lineSpacing() * kMessageLines);
    SetControlId(*message, kMessageEdit);
    auto* silence = new QCheckBox(this);
    SetControlId(*silence, kSilenceBox);
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    close->setDefault(true);
    SetControlId(*close, kCloseButton);
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(silence, 1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(message, 1);
    layout->addLayout(buttons);
}

bool CTestClassDlg::OnInitDialog()
{
    const bool result = CDialog::OnInitDialog();
    // The report's own texts are set after the translation: they stay as they are.
    setWindowTitle(QString::fromStdString(m_report.caption));
    // BuildControls must have given the controls their ids by now.
    FindControlAs<QCheckBox>(*this, kSilenceBox)->setText(QString::fromStdString(m_report.checkBoxText));
    QString message = QString::fromStdString(m_report.message);
    // Carriage returns are dropped, so a CR LF pair becomes a single LF.
    FindControlAs<QPlainTextEdit>(*this, kMessageEdit)->setPlainText(message.remove(QLatin1Char('\r')));
    // With the focus here, Space or Enter closes the dialog right away.
    GetDlgItem(kCloseButton)->setFocus();
    return result;
}

void CTestClassDlg::DoDataExchange(DataExchange& exchange)
{
    exchange.Check(kSilenceBox, m_silenced);
}
