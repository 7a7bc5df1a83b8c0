// The layout of the shading dialog, from the bottom up: the close button (floating only), the grid,
// its caption with the depth link box, the reveal depth, the name and the configuration row with the
// sample window's size beside it; above them the 3-D view with the pause box and the two time
// buttons in a column at its right. Measures at 96 dpi, scaled; no label narrower than its text.

#include "shading/CShadowGlView.h"
#include "shading/CShadowViewDlg.h"

#include "CCheckBox.h"
#include "ControlIds.h"
#include "ScaleHelper.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kRow = 23; ///< row height
constexpr int kMargin = 7;
constexpr int kGap = 5;
constexpr int kWideGap = 7;
constexpr int kCloseWidth = 75;
constexpr int kGridHeight = 140;
constexpr int kCaptionHeight = 13;
constexpr int kLabelWidth = 135;
constexpr int kEditWidth = 160;
constexpr int kSampleNarrowing = 35; ///< the sample labels are this much narrower than their caption
constexpr int kSampleEditWidth = 35;
constexpr int kBoxExtra = 20; ///< beside the check box's text, for its picture

/// At least the given width, and never narrower than the control's own text.
int FitWidth(const QWidget* control, int width)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        width = std::max(width, label->fontMetrics().horizontalAdvance(label->text()) + 2);
    return width;
}

} // namespace

void CShadowViewDlg::OnSize(int width, int height)
{
    CModelessBaseDlg::OnSize(width, height);
    const double s = ScaleHelper().GetFactor();
    const auto px = [s](int pixels) { return int(pixels * s); };
    const auto item = [this](int id) { return GetDlgItem(id); };
    for (int id : {kShadowNameLabel, kShadowNameEdit, kShadowConfigurationLabel, kShadowConfigurationList,
                   kShadowAddButton, kShadowRemoveButton, kShadowRevealDepthLabel, kShadowRevealDepthEdit})
        if (!item(id))
            return;
    const int row = std::max(px(kRow), item(kShadowNameEdit)->sizeHint().height());
    int bottom = height;
    if (QWidget* close = item(kShadowCloseButton); close && !IsDocked()) {
        const int w = std::max(px(kCloseWidth), close->sizeHint().width());
        close->setGeometry(width - kMargin - w, height - kMargin - row, w, row);
        bottom = height - kMargin - row;
    }
    const int gridTop = bottom - kWideGap - px(kGridHeight);
    if (m_grid)
        m_grid->Widget()->setGeometry(kMargin, gridTop, width - 2 * kMargin, px(kGridHeight));
    QWidget* caption = item(kShadowElementsLabel);
    const int captionHeight = std::max(px(kCaptionHeight), caption->sizeHint().height());
    const int captionTop = gridTop - kGap - captionHeight;
    caption->setGeometry(kMargin, captionTop, FitWidth(caption, px(kLabelWidth)), captionHeight);
    if (m_depthLinkBox) {
        const QSize box = m_depthLinkBox->sizeHint();
        const int w = box.width() + px(kBoxExtra);
        m_depthLinkBox->setGeometry(width - kMargin - w, captionTop, w,
                                    std::max(captionHeight, box.height()));
    }
    const int labelWidth = std::max({FitWidth(item(kShadowNameLabel), px(kLabelWidth)),
                                     FitWidth(item(kShadowRevealDepthLabel), px(kLabelWidth)),
                                     FitWidth(item(kShadowConfigurationLabel), px(kLabelWidth))});
    // The list is as wide as its longest entry, so that no configuration's name is cut.
    const int fieldWidth = std::max(px(kEditWidth), m_list ? m_list->sizeHint().width() : 0);
    const auto placeRow = [&](int labelId, int fieldId, int top) {
        item(labelId)->setGeometry(kMargin, top, labelWidth, row);
        item(fieldId)->setGeometry(kMargin + labelWidth + kGap, top, fieldWidth, row);
    };
    const int revealTop = captionTop - kGap - row;
    const int nameTop = revealTop - kGap - row;
    const int listTop = nameTop - kGap - row;
    placeRow(kShadowRevealDepthLabel, kShadowRevealDepthEdit, revealTop);
    placeRow(kShadowNameLabel, kShadowNameEdit, nameTop);
    placeRow(kShadowConfigurationLabel, kShadowConfigurationList, listTop);
    int x = kMargin + labelWidth + kGap + fieldWidth + kGap;
    for (int id : {kShadowAddButton, kShadowRemoveButton}) {
        item(id)->setGeometry(x, listTop, row, row);
        x += row + kGap;
    }
    x += kWideGap - kGap;
    int needed = x; // the width that shows every control and the table's columns in full
    if (m_grid)
        if (auto* table = qobject_cast<QTableView*>(m_grid->Widget()))
            needed =
                std::max(needed, kMargin + table->horizontalHeader()->length() + 2 * table->frameWidth() +
                                     table->verticalScrollBar()->sizeHint().width());
    if (QWidget* sample = item(kShadowSampleLabel)) {
        const int sampleWidth = FitWidth(sample, px(kLabelWidth));
        needed = std::max(needed, x + sampleWidth);
        sample->setGeometry(x, listTop, sampleWidth, row);
        const int narrow =
            std::max(FitWidth(item(kShadowSampleWidthLabel), px(kLabelWidth) - kSampleNarrowing),
                     FitWidth(item(kShadowSampleHeightLabel), px(kLabelWidth) - kSampleNarrowing));
        const int editWidth = std::max(
            px(kSampleEditWidth), item(kShadowSampleWidthEdit)->fontMetrics().horizontalAdvance("00,00") + 8);
        for (auto [labelId, editId, top] :
             {std::tuple{kShadowSampleWidthLabel, kShadowSampleWidthEdit, nameTop},
              std::tuple{kShadowSampleHeightLabel, kShadowSampleHeightEdit, revealTop}}) {
            item(labelId)->setGeometry(x, top, narrow, row);
            item(editId)->setGeometry(x + narrow + kWideGap, top, editWidth, row);
        }
        needed = std::max(needed, x + narrow + kWideGap + editWidth);
    }
    WidenTo(needed + kMargin);
    const int column = width - kMargin - row;
    int top = kMargin;
    for (int id : {kShadowPauseBox, kShadowFastForwardButton, kShadowRewindButton}) {
        if (QWidget* control = item(id))
            control->setGeometry(column, top, row, row);
        top += row + kWideGap;
    }
    const QRect view(kMargin, kMargin, std::max(1, column - kWideGap - kMargin),
                     std::max(1, listTop - kWideGap - kMargin));
    if (m_viewPlace)
        m_viewPlace->setGeometry(view);
    if (m_view)
        m_view->setGeometry(view);
}

// A dialog too narrow for its labels and its table grows to them, docked or floating; the user
// may still make it wider.
void CShadowViewDlg::WidenTo(int needed)
{
    if (needed <= m_minimumWidth)
        return;
    m_minimumWidth = needed;
    m_preferredClientWidth = std::max(m_preferredClientWidth, needed);
    QTimer::singleShot(0, this, [this] {
        if (!HasWindow())
            return;
        FitToClientSize();
        if (width() < m_minimumWidth)
            resize(m_minimumWidth, height());
        Reposition();
    });
}
