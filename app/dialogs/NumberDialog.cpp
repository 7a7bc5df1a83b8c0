/*
 * Asks for one number under a title given by the caller. The value starts as the current one,
 * passes through DoDataExchange and is read with Value() afterwards.
 */
#include "NumberDialog.h"

#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogParts.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kEditCharacters = 24; // room for a long number

} // namespace

NumberDialog::NumberDialog(QString title, double current, QWidget* parent)
    : CDialog(kNumberTemplate, parent), m_title(std::move(title)), m_value(current)
{}

void NumberDialog::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->addRow("Wert:", NumberEdit(*this, kValueEdit, kEditCharacters));
    layout->addLayout(form);
    AddOkCancel(*this, *layout);
}

bool NumberDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog())
        return false;
    // Set after the base initialisation, so that nothing done there to the window's texts touches
    // the caller's title.
    setWindowTitle(m_title);
    if (auto* edit = FindControlAs<QLineEdit>(*this, kValueEdit)) {
        edit->setFocus();
        // With the whole value selected, the first key typed replaces it.
        edit->selectAll();
    }
    return true;
}

void NumberDialog::DoDataExchange(DataExchange& exchange)
{
    exchange.Number(kValueEdit, m_value);
}
