/*
 * Offers four fixed percentages as radio buttons and hands the picked one back through a public
 * factor. The caller sets the factor before the dialog opens, initialisation turns it into a radio
 * index, and the data exchange moves that index to and from the buttons. OK turns the index back
 * into a factor; cancelling leaves the factor as the caller set it.
 */
#include "settings/CGewichtsfaktorLufttempDlg.h"

#include "ControlIds.h"
#include "DataExchange.h"
#include "DialogItems.h"
#include "ModuleTranslation.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace {

struct Choice
{
    int factor; ///< %
    const char* text;
};

// An entry's index is both the value of m_choice and the offset of its radio from kFirstChoice: 70
// % is index 2 and control 1198. A fifth entry would get 1200, which kNote already holds.
constexpr std::array<Choice, 4> kChoices = {{
    {50, "50% (Wohnraum, Büro, w < 0,2m/s)"},
    {60, "60% (Industrieraum, w = 0,2-0,6m/s)"},
    {70, "70% (Industriehalle, w > 0,6m/s)"},
    {100, "100% (Lufttemperatur = Raumtemperatur)"},
}};

/// The radio of a factor: any factor that is not offered shows the first.
int ChoiceOfFactor(int factor)
{
    // Starts at 1 because entry 0 is the fallback anyway: 70 gives 2, while 50 and an unlisted 55
    // both give 0.
    for (std::size_t i = 1; i < kChoices.size(); ++i)
        if (kChoices[i].factor == factor)
            return int(i);
    return 0;
}

} // namespace

CGewichtsfaktorLufttempDlg::CGewichtsfaktorLufttempDlg(QWidget* parent) : CDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("Gewichtsfaktor Lufttemperatur"));
}

const CTranslationModule& CGewichtsfaktorLufttempDlg::Translations() const
{
    return ModuleTranslation();
}

void CGewichtsfaktorLufttempDlg::BuildControls()
{
    auto* layout = new QVBoxLayout(this);
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
        auto* radio = new QRadioButton(QString::fromUtf8(kChoices[i].text), this);
        SetControlId(*radio, kFirstChoice + int(i));
        layout->addWidget(radio);
    }
    auto* note = new QLabel(QStringLiteral("(w = Luftgeschwindigkeit)"), this);
    SetControlId(*note, kNote);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    SetControlId(*ok, 1);
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    SetControlId(*cancel, 2);
    connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    layout->addSpacing(7);
    layout->addWidget(buttons);
}

bool CGewichtsfaktorLufttempDlg::OnInitDialog()
{
    // A factor of 0 or less counts as not set and keeps the m_choice that the caller left.
    if (m_factor > 0)
        m_choice = ChoiceOfFactor(m_factor);
    SetDialogIcons(this);
    return CDialog::OnInitDialog();
}

void CGewichtsfaktorLufttempDlg::DoDataExchange(DataExchange& exchange)
{
    exchange.Radio(kFirstChoice, m_choice);
}

void CGewichtsfaktorLufttempDlg::OnOK()
{
    // A failed exchange keeps the dialog open and the factor untouched.
    if (!UpdateData(true))
        return;
    // An index outside 0 to 3 skips the table access, yet the dialog still closes as accepted.
    if (m_choice >= 0 && m_choice < int(kChoices.size()))
        m_factor = kChoices[std::size_t(m_choice)].factor;
    EndDialog(QDialog::Accepted);
}
