/*
 * Hosts the profile editor as a child and passes data both ways. Loading hands the dialog's record
 * to the editor before the editor runs its own exchange; in return the editor posts a
 * ProfileChangedEvent, which marks the data modified and refreshes the controls. Sizing goes
 * through OnSize, which gives the editor the client area, less a strip for the close button while
 * floating.
 */
#include "profiles/COperatingTimeDlg.h"

#include "ControlIds.h"
#include "DataChanges.h"
#include "DataExchange.h"
#include "ScaleHelper.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Sizes at 96 dpi, in pixels.
constexpr int kPreferredWidth = 800;
constexpr int kPreferredHeight = 300;
constexpr int kMinimumWidth = 600;
constexpr int kMinimumHeight = 240;
constexpr int kDockedHeight = 253;
constexpr int kFloatingHeight = 284;
constexpr int kMargin = 11;
constexpr int kGap = 7;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

int Scaled(int pixels)
{
    // Rounds halves up: 253 pixels at factor 1.5 give 379.5, hence 380.
    return int(std::floor(pixels * ScaleHelper().GetFactor() + 0.5));
}

} // namespace

// The editor object is made here, so Editor() and SetLoad() can be used before the dialog has a
// window.
COperatingTimeDlg::COperatingTimeDlg(QWidget* parent)
    : CModelessBaseDlg(kTemplateId, parent), m_editor(new TimeProfilWnd(this))
{
    m_resizable = true;
    m_preferredClientWidth = Scaled(kPreferredWidth);
    m_preferredClientHeight = Scaled(kPreferredHeight);
    m_minimumWidth = Scaled(kMinimumWidth);
    m_minimumHeight = Scaled(kMinimumHeight);
}

int COperatingTimeDlg::RunModal()
{
    m_forceFloating = true;
    return DoModal();
}

void COperatingTimeDlg::BuildControls()
{
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    SetControlId(*close, kOkButton);
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
}

bool COperatingTimeDlg::OnInitDialog()
{
    // The editor gets its window before the base class initialises, because DoDataExchange passes
    // over an editor without one.
    m_editor->Create(this);
    m_editor->show();
    const bool result = CModelessBaseDlg::OnInitDialog();
    // The editor's help ids, not the container's template.
    SetHelpIds(*this, TimeProfilWnd::kTemplateId);
    OnSize(width(), height());
    return result;
}

void COperatingTimeDlg::DoDataExchange(DataExchange& exchange)
{
    CModelessBaseDlg::DoDataExchange(exchange);
    // The record is handed over even while the editor has no window; the exchange with its
    // controls has to wait for one.
    if (exchange.IsLoading())
        m_editor->SetRecord(GetData());
    if (m_editor->HasWindow())
        m_editor->UpdateData(exchange.IsSaving());
}

void COperatingTimeDlg::FitToClientSize()
{
    m_preferredClientHeight = Scaled(IsDocked() ? kDockedHeight : kFloatingHeight);
    CModelessBaseDlg::FitToClientSize();
}

void COperatingTimeDlg::ShowDlg(ShowCommand command)
{
    if (command == ShowCommand::Hide && HasWindow())
        UpdateData(false);
    CModelessBaseDlg::ShowDlg(command);
}

void COperatingTimeDlg::OnShowWindow(bool shown)
{
    CModelessBaseDlg::OnShowWindow(shown);
    if (!shown || !HasWindow())
        return;
    UpdateData(false);
    OnSize(width(), height());
}

void COperatingTimeDlg::OnSize(int width, int height)
{
    CModelessBaseDlg::OnSize(width, height);
    const CScaleHelper& scale = ScaleHelper();
    const int m = scale.Scale(kMargin);
    QWidget* close = GetDlgItem(kOkButton);
    const QRect inner(m, m, width - 2 * m, height - 2 * m);
    const int bw = close ? std::max(scale.Scale(kButtonWidth), close->sizeHint().width()) : 0;
    const int bh = close ? std::max(scale.Scale(kButtonHeight), close->sizeHint().height()) : 0;
    // QRect::right() is the last pixel inside, hence the + 1: at scale 1 and width 800, inner ends
    // at 788 and a 75-pixel button covers 714 to 788.
    if (close)
        close->setGeometry(inner.right() + 1 - bw, inner.bottom() + 1 - bh, bw, bh);
    const int below = IsDocked() ? 0 : bh + scale.Scale(kGap);
    m_editor->setGeometry(inner.adjusted(0, 0, 0, -below));
}

bool COperatingTimeDlg::event(QEvent* event)
{
    if (event->type() != ProfileChangedEvent::kType)
        return CModelessBaseDlg::event(event);
    OnProfileChanged(static_cast<ProfileChangedEvent*>(event)->focus);
    return true;
}

void COperatingTimeDlg::OnProfileChanged(QWidget* focus)
{
    // The focus is null when no widget had it as the report was posted; the dialog then stands in
    // for it.
    NotifyDataModified(GetData(), focus ? focus : this, true);
    OnValueChanged(*this);
}
