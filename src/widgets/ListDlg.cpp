/*
 * Builds and lays out a dialog with a hint, one or two grids and a close button. BuildControls
 * makes the controls, OnInitDialog hides the second grid and fills the first time, and each
 * showing with both grids present runs the virtual SetupGrid again, so that a derived dialog can
 * rebuild its columns and rows. The layout depends on whether the second grid is shown, so a
 * change of that must run OnSize again. Either grid pointer can be null and is checked before use.
 */
#include "ListDlg.h"

#include "ControlIds.h"
#include "DataExchange.h"
#include "LateControls.h"
#include "ScaleHelper.h"
#include "TranslateWindow.h"

#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace {

// The layout at 96 dpi, in pixels: margin, gap, hint height, button width and height.
constexpr int kMargin = 7;
constexpr int kGap = 4;
constexpr int kHintHeight = 13;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

/// The value that a cell action from the keyboard carries.

} // namespace

CListDlg::CListDlg(QWidget* parent) : CModelessBaseDlg(kTemplateId, parent) {}

grid::GridControl* CListDlg::MakeGrid()
{
    return CreateGrid(*this);
}

grid::GridControl* CListDlg::AddGrid(int id)
{
    grid::GridControl* control = MakeGrid();
    if (!control)
        return nullptr;
    SetControlId(*control->Widget(), id);
    // Both grids report to this one listener, each under its own control number.
    control->SetListener(this, id);
    return control;
}

void CListDlg::BuildControls()
{
    SetControlId(*new QLabel(this), kHint);
    m_grid = AddGrid(kFirstGrid);
    SetControlId(*new QLabel(this), kSecondGridCaption);
    m_secondGrid = AddGrid(kSecondGrid);
    auto* close = new QPushButton(QStringLiteral("Schließen"), this);
    SetControlId(*close, kOkButton);
    connect(close, &QPushButton::clicked, this, [this] { OnOK(); });
}

bool CListDlg::OnInitDialog()
{
    const bool result = CModelessBaseDlg::OnInitDialog();
    if (auto* hint = FindControlAs<QLabel>(*this, kHint))
        hint->setText(Tr("F5 Zeile einfügen, F6 Zeile löschen", Translations()));
    ShowSecondGrid(false);
    SetupGrid();
    return result;
}

void CListDlg::SetupGrid()
{
    for (auto [control, colours] :
         {std::pair{m_grid, &m_colours}, std::pair{m_secondGrid, &m_secondColours}}) {
        if (!control)
            continue;
        control->Reset();
        control->ApplyColours(*colours, 1);
    }
}

void CListDlg::ShowSecondGrid(bool show, const QString& caption)
{
    if (auto* label = FindControlAs<QLabel>(*this, kSecondGridCaption)) {
        label->setText(caption);
        label->setVisible(show);
    }
    if (m_secondGrid)
        m_secondGrid->Widget()->setVisible(show);
    // Showing or hiding a child does not resize the dialog, so no resize event would share out the
    // area again.
    OnSize(width(), height());
}

bool CListDlg::IsSecondGridShown() const
{
    // isHidden tells only whether the grid itself was hidden; isVisible would also read false
    // while the whole dialog is off the screen, and the layout would then leave the second grid
    // out.
    return m_secondGrid && !m_secondGrid->Widget()->isHidden();
}

void CListDlg::OnGridNotify(grid::GridNotification&) {}

void CListDlg::RefreshShownGrids()
{
    if (m_grid)
        m_grid->RefreshCell(-1, -1);
    if (IsSecondGridShown())
        m_secondGrid->RefreshCell(-1, -1);
}

void CListDlg::DoDataExchange(DataExchange& exchange)
{
    CModelessBaseDlg::DoDataExchange(exchange);
    if (exchange.IsLoading())
        RefreshShownGrids();
}

void CListDlg::OnShowWindow(bool shown)
{
    CModelessBaseDlg::OnShowWindow(shown);
    if (!shown) {
        EndGridEditing();
        return;
    }
    if (!m_grid || !m_secondGrid)
        return;
    // On the way through ShowDlg this runs inside show(), before the controls are loaded, so
    // loading finds the grids already rebuilt.
    SetupGrid();
    RefreshShownGrids();
}

void CListDlg::OnSize(int width, int height)
{
    CModelessBaseDlg::OnSize(width, height);
    const CScaleHelper& scale = ScaleHelper();
    auto* close = FindControlAs<QPushButton>(*this, kOkButton);
    if (!close)
        return;
    const int m = scale.Scale(kMargin);
    const int g = scale.Scale(kGap);
    const int t = std::max(scale.Scale(kHintHeight), fontMetrics().height());
    const int bw = std::max(scale.Scale(kButtonWidth), close->sizeHint().width());
    const int bh = std::max(scale.Scale(kButtonHeight), close->sizeHint().height());
    if (QWidget* hint = GetDlgItem(kHint))
        hint->setGeometry(m, g, width - m, t);
    close->setGeometry(width - m - bw, height - m - bh, bw, bh);
    if (!m_grid)
        return; // without the grid library: the hint and the button
    const int top = 2 * g + t;
    // The OK button is shown only while floating, so a docked dialog gives its grids the full
    // height.
    const int bottom = IsDocked() ? height : height - bh - 2 * m;
    if (!IsSecondGridShown()) {
        m_grid->Widget()->setGeometry(0, top, width, bottom - top);
        return;
    }
    // With g = 4, t = 13 and bottom = 400, top is 21 and half is 200: the first grid covers 21 to
    // 200, the caption 204 to 217 and the second grid 221 to 400. The space between the grids thus
    // holds the caption with a gap on either side.
    const int half = bottom / 2;
    m_grid->Widget()->setGeometry(0, top, width, bottom - half - top);
    if (QWidget* caption = GetDlgItem(kSecondGridCaption))
        caption->setGeometry(m, top + half - t - g, width - m, t);
    m_secondGrid->Widget()->setGeometry(0, top + half, width, bottom - top - half);
}

void CListDlg::EndGridEditing()
{
    for (grid::GridControl* grid : {m_grid, m_secondGrid})
        if (grid)
            grid->EndEdit();
}
