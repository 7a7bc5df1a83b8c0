/*
 * Lets the user pick one set from a catalogue shown as a tree. OnInitDialog fills the tree and
 * selects a start item; from then on each change of the current item goes through
 * OnCurrentItemChanged, which updates m_current, the list of items, the OK button and the layout.
 * OnOK copies m_current to m_chosen, OnCancel clears it. Tree items and results are plain pointers
 * into the catalogue, which must therefore outlive their use. LayOut places the controls by hand,
 * scaled to the font.
 */
#include "catalogues/CDataDlg.h"

#include "catalogues/CatalogueItems.h"
#include "catalogues/ExtData.h"
#include "elements/ModuleFolders.h"
#include "records/KXGebDaten.h"

#include "Checks.h"
#include "ControlIds.h"
#include "DialogItems.h"
#include "FormatText.h"
#include "ModuleTranslation.h"
#include "QnHost.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

// Sizes in pixels of the dialog font of 13 pixels' height at 96 dpi.
constexpr double kDesignFontHeight = 13;
constexpr int kMargin = 7;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kEmptyItemBoxHeight = 23;
constexpr int kItemBoxPadding = 10;
constexpr int kItemBoxLines = 7; ///< lines shown before the box scrolls
constexpr QSize kStartSize{320, 420};
constexpr int kMinimumTreeHeight = 80;

constexpr const char* kLinkFormat = "<A HREF=\"2!%s\">1!%s</A>";
constexpr const char* kLinkText = "zum User-Standards-Verzeichnis";

// Theme items and the root carry no data, so the value reads as 0 and gives null: that is how the
// dialog tells a set from the rest.
const DATA_SET* SetOf(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<const DATA_SET*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

struct TreeIcons
{
    QIcon theme;
    QIcon set;
};

/// The themes (with what they hold) and sets below a theme or the container, in their order; a set's
/// item carries the set.
void AddChildren(QTreeWidgetItem& parent, const DATA_SET& node, const TreeIcons& icons)
{
    for (std::size_t i = 0; i < node.GetSize(); ++i) {
        const DATA_BASE* child = node.GetAt(i);
        if (child->kind != DATA_BASE::Theme && child->kind != DATA_BASE::Set)
            continue;
        auto* item = new QTreeWidgetItem(&parent, {QString::fromStdString(child->name)});
        // Valid only after the test of the kind above, as the cast itself checks nothing.
        const auto& set = static_cast<const DATA_SET&>(*child);
        if (child->kind == DATA_BASE::Theme) {
            item->setIcon(0, icons.theme);
            AddChildren(*item, set, icons);
        } else {
            item->setIcon(0, icons.set);
            item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(&set)));
        }
    }
}

int Rounded(double pixels)
{
    return static_cast<int>(std::lround(pixels));
}

QString FolderText()
{
    return QString::fromStdString(GetUserStandardsFolder().string());
}

} // namespace

// A help number below 1 falls back to the dialog's own template number.
CDataDlg::CDataDlg(QWidget* parent, const DATA_CONTAINER* catalogue, std::string title,
                   std::string preselectedSet, int helpId)
    : CDialog(kTemplateId, parent), m_catalogue(catalogue), m_title(std::move(title)),
      m_preselectedSet(std::move(preselectedSet)), m_helpId(helpId < 1 ? kTemplateId : helpId)
{}

const CTranslationModule& CDataDlg::Translations() const
{
    return ModuleTranslation();
}

void CDataDlg::BuildControls()
{
    // The order of creation is also the tab order: tree, link, OK, cancel. The item box takes the
    // focus by click only and is passed over.
    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_itemBox = new QPlainTextEdit(this);
    m_itemBox->setReadOnly(true);
    m_itemBox->setFocusPolicy(Qt::ClickFocus);
    m_link = new QLabel(this);
    m_link->setTextFormat(Qt::RichText);
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    m_ok = new QPushButton("OK", this);
    m_ok->setDefault(true);
    m_cancel = new QPushButton("Abbrechen", this);
    const std::pair<QWidget*, int> numbers[] = {
        {m_ok, kOkButton},     {m_cancel, kCancelButton}, {m_tree, kTree},
        {m_itemBox, kItemBox}, {m_link, kFolderLink},
    };
    for (const auto& [control, id] : numbers)
        SetControlId(*control, id);

    connect(m_ok, &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { OnCurrentItemChanged(item); });
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OnItemDoubleClicked(item); });
    connect(m_link, &QLabel::linkActivated, this, [this] { OpenUserStandardsFolder(); });
}

bool CDataDlg::OnInitDialog()
{
    // Tested before anything is built on it: FillTree reads the catalogue without a check of its
    // own.
    if (!m_catalogue) {
        ReportNullPointer(m_catalogue);
        return false;
    }
    CDialog::OnInitDialog();
    SetDialogIcons(this);
    SetHelpIds(*this, m_helpId);
    setWindowTitle(QString::fromStdString(m_title));
    ShowFolderLink();
    // The tree must be filled first, as the selection falls back to its top item. Selecting also
    // lays out once and so sets the minimum size that sizeHint takes into account.
    FillTree();
    SelectPreselectedSet();
    ApplyToolWindowSetting();
    resize(sizeHint());
    // Qt holds back the resize event of a hidden window until it is shown, so the controls are
    // placed here directly.
    LayOut();
    return true;
}

void CDataDlg::OnOK()
{
    // With a theme or the root selected there is nothing to choose, and the dialog stays open.
    if (!m_current)
        return;
    m_chosen = m_current;
    CDialog::OnOK();
}

void CDataDlg::OnCancel()
{
    m_chosen = nullptr;
    CDialog::OnCancel();
}

QSize CDataDlg::sizeHint() const
{
    const double s = Scale();
    return QSize(Rounded(kStartSize.width() * s), Rounded(kStartSize.height() * s)).expandedTo(minimumSize());
}

void CDataDlg::resizeEvent(QResizeEvent* event)
{
    CDialog::resizeEvent(event);
    LayOut();
}

void CDataDlg::FillTree()
{
    const TreeIcons icons{style()->standardIcon(QStyle::SP_DirIcon),
                          style()->standardIcon(QStyle::SP_FileIcon)};
    // The root stands for the catalogue itself and carries no set; while it is selected, OK is
    // disabled.
    auto* root = new QTreeWidgetItem(m_tree, {QString::fromStdString(m_catalogue->name)});
    root->setIcon(0, icons.theme);
    AddChildren(*root, *m_catalogue, icons);
    root->setExpanded(true);
}

void CDataDlg::SelectPreselectedSet()
{
    // The root stays selected when no name is given or none matches. If several sets share the
    // name, the first from the top of the tree wins.
    QTreeWidgetItem* selected = m_tree->topLevelItem(0);
    if (!m_preselectedSet.empty())
        for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
            if (const DATA_SET* set = SetOf(*it); set && set->name == m_preselectedSet) {
                selected = *it;
                break;
            }
    m_tree->setCurrentItem(selected);
    m_tree->scrollToItem(selected);
    // The signal comes only when the current item really changes; the direct call fills the box
    // and sets the OK button in either case.
    OnCurrentItemChanged(selected);
}

void CDataDlg::ApplyToolWindowSetting()
{
    const CQnDocument* document = QnHost::Instance().GetDocument();
    const KXGebDaten* building = document ? KXGebDaten::Of(*document) : nullptr;
    const bool toolWindow = building && building->m_dialogsDocked != 0;
    // The old type bits are cleared first, since the types overlap: Qt::Dialog is contained in
    // Qt::Tool, and adding it to a tool window would change nothing. The other window hints stay.
    setWindowFlags((windowFlags() & ~Qt::WindowType_Mask) | (toolWindow ? Qt::Tool : Qt::Dialog));
}

void CDataDlg::ShowFolderLink()
{
    // Both texts are escaped: a folder may hold "&" or "<", and the link must show it as it is.
    const std::string text = FormatText(
        kLinkFormat, {EscapeMarkup(TranslateText(kLinkText)), EscapeMarkup(FolderText().toStdString())});
    m_link->setText(QString::fromStdString(text));
    m_link->setToolTip(FolderText());
}

void CDataDlg::OpenUserStandardsFolder()
{
    // The folder is opened from its path, not from the link's text.
    QDesktopServices::openUrl(QUrl::fromLocalFile(FolderText()));
}

void CDataDlg::OnCurrentItemChanged(QTreeWidgetItem* item)
{
    // Null for a theme, the root or no item; the loop then does not run, the box is emptied and OK
    // is disabled.
    m_current = SetOf(item);
    QStringList lines;
    for (std::size_t i = 0; m_current && i < m_current->GetSize(); ++i)
        if (const DATA_BASE* entry = m_current->GetAt(i);
            entry->kind == DATA_BASE::Item && IsItemShown(entry->name))
            lines << QString::fromStdString(
                GetItemLine(entry->name, static_cast<const DATA_ITEM*>(entry)->value));
    m_shownItems = static_cast<int>(lines.size());
    m_itemBox->setPlainText(lines.join('\n'));
    m_ok->setEnabled(m_current != nullptr);
    // Comes last, as the height of the box depends on m_current and m_shownItems.
    LayOut();
}

void CDataDlg::OnItemDoubleClicked(QTreeWidgetItem* item)
{
    // On a theme the double click keeps its usual meaning in the tree, opening or closing the
    // branch.
    if (!SetOf(item))
        return;
    // Making the item current updates m_current through the signal, and OnOK takes its result from
    // there.
    m_tree->setCurrentItem(item);
    OnOK();
}

double CDataDlg::Scale() const
{
    // A font 19.5 pixels high gives 1.5; a smaller font than the design's does not shrink the
    // dialog.
    return std::max(1.0, QFontMetricsF(font()).height() / kDesignFontHeight);
}

int CDataDlg::ItemBoxHeight() const
{
    const double s = Scale();
    if (!m_current)
        return Rounded(kEmptyItemBoxHeight * s);
    // A set without shown items still gets one line; one with twelve gets seven and scrolls.
    const int lines = std::clamp(m_shownItems, 1, kItemBoxLines);
    const int text = lines * QFontMetrics(m_itemBox->font()).lineSpacing();
    // The text's margin above and below, the frame, and the pixel that the box keeps free below
    // its last line before it scrolls.
    const int frame = 2 * m_itemBox->frameWidth() + Rounded(2 * m_itemBox->document()->documentMargin()) + 1;
    // Three lines of 15 pixels with a frame of 1 and a text margin of 4 give 45 + max(10, 2 + 8 +
    // 1) = 56.
    return text + std::max(kItemBoxPadding, frame);
}

void CDataDlg::LayOut()
{
    // A resize event may arrive before BuildControls has made the controls.
    if (!m_tree)
        return;
    const double s = Scale();
    const int m = Rounded(kMargin * s);
    // Both buttons share one size, large enough for the longer caption in the current language and
    // font.
    const QSize button = QSize(Rounded(kButtonWidth * s), Rounded(kButtonHeight * s))
                             .expandedTo(m_ok->sizeHint())
                             .expandedTo(m_cancel->sizeHint());
    // Four margins each way: at both edges and in the two gaps between the controls. The call can
    // enlarge the window and so re-enter LayOut through resizeEvent; that ends because the minimum
    // does not depend on the window's size. The area is read only afterwards, to get the new size.
    setMinimumSize(4 * m + m_link->sizeHint().width() + 2 * button.width(),
                   4 * m + kMinimumTreeHeight + ItemBoxHeight() + button.height());
    const QRect area = rect().adjusted(m, m, -m, -m);
    // QRect::bottom() is the last row inside, hence the + 1. A height of 420 with a margin of 7
    // gives 412 + 1 - 23 = 390, and the buttons end 7 pixels above the edge.
    const int buttonTop = area.bottom() + 1 - button.height();
    m_cancel->setGeometry(QRect({area.right() + 1 - button.width(), buttonTop}, button));
    m_ok->setGeometry(QRect({m_cancel->x() - m - button.width(), buttonTop}, button));
    m_link->setGeometry(area.left(), buttonTop, m_ok->x() - m - area.left(), button.height());
    const int boxHeight = ItemBoxHeight();
    const int boxTop = buttonTop - m - boxHeight;
    m_itemBox->setGeometry(area.left(), boxTop, area.width(), boxHeight);
    // The tree takes the height that is left, and never a negative one.
    m_tree->setGeometry(area.left(), area.top(), area.width(), std::max(0, boxTop - m - area.top()));
}
