/*
 * Shows rows from a callback as a list and hands back the key of the one taken. BuildControls
 * makes the widgets, and OnInitDialog calls Fill for the first contents; OnEdit runs the editor
 * and calls Fill again. Fill writes m_keys in step with the list, so a row's index leads to its
 * key; sorting the list or adding rows elsewhere would break that.
 */
#include "ChoiceDialog.h"

#include "ControlIds.h"
#include "DialogParts.h"
#include "TranslateWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kShownRows = 10;       // rows that the list asks room for
constexpr int kLeastCharacters = 36; // width of the list in average characters
constexpr int kColumnPadding = 3;    // average characters between two columns

} // namespace

ChoiceDialog::ChoiceDialog(QString title, QStringList headers, std::function<std::vector<ChoiceRow>()> rows,
                           std::string current, QWidget* parent)
    : CDialog(kChoiceTemplate, parent), m_title(std::move(title)), m_headers(std::move(headers)),
      m_rows(std::move(rows)), m_current(std::move(current))
{}

// Has to be called before the dialog is shown: BuildControls makes the button only if an editor is
// set by then.
void ChoiceDialog::SetEditor(QString buttonText, std::function<void(QWidget& parent)> edit)
{
    m_editText = std::move(buttonText);
    m_edit = std::move(edit);
}

void ChoiceDialog::BuildControls()
{
    setWindowTitle(m_title);
    auto* layout = new QVBoxLayout(this);
    m_list = new QTreeWidget(this);
    SetControlId(*m_list, kChoiceList);
    m_list->setRootIsDecorated(false);
    m_list->setUniformRowHeights(true);
    m_list->setAllColumnsShowFocus(true);
    // A list without headers, as ChooseEntry makes it, still needs one column for its texts.
    m_list->setColumnCount(std::max(1, int(m_headers.size())));
    QStringList headers;
    for (const QString& header : m_headers)
        headers << Tr(header.toStdString());
    m_list->setHeaderLabels(headers);
    m_list->setHeaderHidden(m_headers.isEmpty());
    m_list->header()->setStretchLastSection(true);
    layout->addWidget(m_list, 1);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnOK(); });
    auto* bottom = new QHBoxLayout;
    if (m_edit) {
        QPushButton* edit = NumberedButton(*this, kEditButton, m_editText);
        bottom->addWidget(edit);
        connect(edit, &QPushButton::clicked, this, &ChoiceDialog::OnEdit);
    }
    bottom->addStretch(1);
    layout->addLayout(bottom);
    AddOkCancel(*this, *bottom);
}

bool ChoiceDialog::OnInitDialog()
{
    if (!CDialog::OnInitDialog())
        return false;
    // Replaces the title that BuildControls set, and is not translated.
    if (!m_plainTitle.isEmpty())
        setWindowTitle(m_plainTitle);
    Fill(m_current);
    m_list->setFocus();
    return true;
}

// Selects the row whose key equals `select`, the last one if several do. If none does, the first
// row is selected; an empty list has no selection.
void ChoiceDialog::Fill(const std::string& select)
{
    m_list->clear();
    m_keys.clear();
    QTreeWidgetItem* selected = nullptr;
    for (const ChoiceRow& row : m_rows()) {
        auto* item = new QTreeWidgetItem(m_list, row.cells);
        m_keys.push_back(row.key);
        if (row.key == select)
            selected = item;
    }
    if (!selected && m_list->topLevelItemCount() > 0)
        selected = m_list->topLevelItem(0);
    if (selected)
        m_list->setCurrentItem(selected);
    // Every column as wide as its widest text, the list as wide as its columns.
    int width = 0;
    // At 7 pixels a character, columns of 100 and 80 take 100 + 21 + 80 + 21 = 222 pixels; that is
    // below the least width of 36 * 7 = 252, so 252 is used.
    for (int column = 0; column < m_list->columnCount(); ++column) {
        m_list->resizeColumnToContents(column);
        width += m_list->columnWidth(column) + m_list->fontMetrics().averageCharWidth() * kColumnPadding;
    }
    const int least = m_list->fontMetrics().averageCharWidth() * kLeastCharacters;
    const int rowHeight = m_list->fontMetrics().height() + m_list->fontMetrics().leading() + 4;
    m_list->setMinimumSize(std::max(width, least), rowHeight * kShownRows);
}

void ChoiceDialog::OnEdit()
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // The key is copied before the editor runs, because Fill clears the list and m_keys. If the
    // entry was renamed or deleted in the editor, Fill falls back to the first row.
    const std::string current = row >= 0 ? m_keys[std::size_t(row)] : m_current;
    m_edit(*this);
    // Filled anew however the editor ended, since m_edit reports nothing back.
    Fill(current);
}

void ChoiceDialog::OnOK()
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    // With no current row, as in an empty list, OK does nothing and the dialog stays open. Cancel
    // does not come through here, so m_chosen stays empty then.
    if (row < 0)
        return;
    m_chosen = m_keys[std::size_t(row)];
    EndDialog(QDialog::Accepted);
}
