/*
 * Builds a prompt with one text field and two buttons in code, lays it out by hand and moves the
 * text between the field and m_value. OnInitDialog keeps the given text in m_given before the
 * dialog can store into m_value; OnOK ends the dialog only after a successful store, and OnCancel
 * puts m_given back. The sizes are meant for 96 dpi and pass through the scale helper.
 */
#include "groups/CEditBoxDlg.h"

#include "ControlIds.h"
#include "DataChanges.h"
#include "DataExchange.h"
#include "ModuleTranslation.h"
#include "ScaleHelper.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// The layout at 96 dpi, in pixels: margin, button height and width, and the first size.
constexpr int kMargin = 7;
constexpr int kButtonHeight = 23;
constexpr int kButtonWidth = 75;
constexpr int kWidth = 320;
constexpr int kHeight = 72;
constexpr int kOk = 1;
constexpr int kCancel = 2;

} // namespace

CEditBoxDlg::CEditBoxDlg(QWidget* parent) : CDialog(kTemplateId, parent) {}

const CTranslationModule& CEditBoxDlg::Translations() const
{
    return ModuleTranslation();
}

void CEditBoxDlg::BuildControls()
{
    auto* edit = new QLineEdit(this);
    SetControlId(*edit, kEdit);
    // Qt sends editingFinished on Enter and when the field loses the focus, so m_value can change
    // before OK is pressed; this is why OnCancel needs m_given.
    connect(edit, &QLineEdit::editingFinished, this, [this] { OnValueChanged(*this); });
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetControlId(*ok, kOk);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    SetControlId(*cancel, kCancel);
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    const CScaleHelper& scale = ScaleHelper();
    const int minimumWidth =
        3 * scale.Scale(kMargin) + 2 * std::max(scale.Scale(kButtonWidth), cancel->sizeHint().width());
    setMinimumSize(minimumWidth, scale.Scale(kHeight));
    resize(std::max(scale.Scale(kWidth), minimumWidth), scale.Scale(kHeight));
}

bool CEditBoxDlg::OnInitDialog()
{
    m_given = m_value;
    CDialog::OnInitDialog();
    setWindowTitle(QString::fromStdString(m_caption));
    if (auto* edit = FindControlAs<QLineEdit>(*this, kEdit)) {
        edit->selectAll();
        edit->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

void CEditBoxDlg::DoDataExchange(DataExchange& exchange)
{
    exchange.Text(kEdit, m_value);
}

void CEditBoxDlg::OnOK()
{
    // A failed store keeps the dialog open. After a successful one the field is loaded again from
    // m_value, so that both agree when the dialog ends.
    if (!UpdateData(true))
        return;
    UpdateData(false);
    EndDialog(QDialog::Accepted);
}

void CEditBoxDlg::OnCancel()
{
    CDialog::OnCancel(); // hiding ends the edit, which stores what it holds
    m_value = m_given;
}

void CEditBoxDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    const CScaleHelper& scale = ScaleHelper();
    const int m = scale.Scale(kMargin);
    QWidget* ok = GetDlgItem(kOk);
    QWidget* cancel = GetDlgItem(kCancel);
    QWidget* edit = GetDlgItem(kEdit);
    if (!ok || !cancel || !edit)
        return;
    const int h = std::max(scale.Scale(kButtonHeight), cancel->sizeHint().height());
    const int w = std::max({scale.Scale(kButtonWidth), cancel->sizeHint().width(), ok->sizeHint().width()});
    const int right = width() - m;
    const int bottom = height() - m;
    // At scale 1, with size hints that fit, a height of 72 gives bottom 65 and buttons from 42;
    // the field gets 65 - 23 - 7 - 7 = 28 pixels, from 7 to 35, which leaves one margin above the
    // buttons.
    edit->setGeometry(m, m, width() - 2 * m, std::max(edit->sizeHint().height(), bottom - h - m - m));
    cancel->setGeometry(right - w, bottom - h, w, h);
    ok->setGeometry(right - 2 * w - m, bottom - h, w, h);
}
