/*
 * Paints the cells of a grid and runs their editors, with the model as the source of values and
 * looks. Painting lays down background, selection, content and frames in that order and notes how
 * much room texts lack in their column. Editing goes from createEditor, which remembers the
 * original value, through setEditorData to setModelData, which posts a commit to the model only
 * for a changed value that the column can take. The remembered state covers one editor at a time;
 * the next one replaces it.
 */
#include "CellDelegate.h"

#include "CellText.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace grid {

namespace {

constexpr int kPadding = 4;          // px between the cell's edge and its text
constexpr int kIndentCharacters = 2; // indentation of a subordinate row's first cell
constexpr double kSelectionAlpha = 0.30;

const QRegularExpression& NumberPattern()
{
    // Half-typed numbers such as "-", "1," or "2e" match too, since the validator judges the text
    // at each keystroke; whether it is a number is decided in Commit.
    static const QRegularExpression pattern(R"(\s*[+-]?[0-9]*([.,][0-9]*)?([eE][+-]?[0-9]*)?\s*)");
    return pattern;
}

const QRegularExpression& IntegerPattern()
{
    static const QRegularExpression pattern(R"(\s*[+-]?[0-9]*\s*)");
    return pattern;
}

Qt::Alignment AlignmentOf(ColumnKind kind, unsigned style)
{
    // Left wins over right, and right over centred, when several bits are set. With none of them,
    // texts go left and all other kinds right.
    if ((style & kAlignLeft) != 0)
        return Qt::AlignLeft;
    if ((style & kAlignRight) != 0)
        return Qt::AlignRight;
    if ((style & kCentred) != 0)
        return Qt::AlignHCenter;
    return kind == ColumnKind::Text ? Qt::AlignLeft : Qt::AlignRight;
}

void PaintButton(QPainter& painter, const QRect& rect, const QPalette& palette)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(palette.color(QPalette::Mid));
    painter.setBrush(palette.color(QPalette::Button));
    painter.drawRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    painter.setPen(palette.color(QPalette::ButtonText));
    painter.drawText(rect, Qt::AlignCenter, QStringLiteral("…"));
    painter.restore();
}

void PaintChoiceArrow(QPainter& painter, const QRect& rect, const QColor& colour)
{
    const QPointF centre = QRectF(rect).center();
    const double half = rect.width() / 4.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({centre + QPointF(-half, -half / 2), centre + QPointF(half, -half / 2),
                                   centre + QPointF(0, half / 2)}));
    painter.restore();
}

} // namespace

QColor ColourOf(unsigned bgr)
{
    // Red is in the lowest byte: 0x0000FF is pure red, 0xFF0000 pure blue.
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

CellDelegate::CellDelegate(GridModel& model, QObject* parent) : QStyledItemDelegate(parent), m_model(model) {}

QRect CellDelegate::ButtonRect(const QRect& cell)
{
    // A cell of 100 x 22 px at the origin gets a 20 px square from x = 79 to 98, one pixel inside
    // the right, top and bottom edges. In a cell narrower than twice its height, the button takes
    // everything but the outermost pixels.
    const int side = cell.height() - 2;
    if (cell.width() < 2 * cell.height())
        return cell.adjusted(1, 1, -1, -1);
    return {cell.right() - side, cell.top() + 1, side, side};
}

QRect CellDelegate::CheckRect(const QRect& cell)
{
    const int side = std::min(cell.height() - 4, 14);
    return {cell.center().x() - side / 2, cell.center().y() - side / 2, side, side};
}

QColor CellDelegate::Background(const GridModel::Look& look) const
{
    // The first match wins, so a derived value that is invalid or a peak shows that marking and
    // not its origin.
    if (look.marking == static_cast<int>(Marking::Invalid))
        return ColourOf(m_colours.invalidBackground);
    if (look.marking == static_cast<int>(Marking::Peak))
        return ColourOf(m_colours.peakBackground);
    if ((look.cellStyle & kDerivedFromPartner) != 0)
        return ColourOf(m_colours.derivedBackground);
    return ColourOf(m_colours.background);
}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    const GridModel::Answer answer = m_model.Ask(index.column(), index.row());
    const GridModel::Look look = m_model.LookOf(index.column(), index.row());
    m_model.NotePainted(index.column(), index.row());
    painter->save();
    painter->fillRect(option.rect, Background(look));
    // The highlight is laid over translucently, so that the background of a marked cell still
    // shows through.
    if ((option.state & QStyle::State_Selected) != 0) {
        QColor highlight = option.palette.color(QPalette::Highlight);
        highlight.setAlphaF(kSelectionAlpha);
        painter->fillRect(option.rect, highlight);
    }
    PaintContent(*painter, option, index, answer, look);
    // An invalidText of 0 stands for no special colour: the cell then gets neither this frame nor,
    // in PaintText, a text colour of its own.
    if (look.marking == static_cast<int>(Marking::Invalid) && m_colours.invalidText != 0) {
        painter->setPen(ColourOf(m_colours.invalidText));
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    }
    if ((option.state & QStyle::State_HasFocus) != 0) {
        painter->setPen(QPen(option.palette.color(QPalette::Highlight), 2));
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
    }
    painter->restore();
}

void CellDelegate::PaintContent(QPainter& painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index, const GridModel::Answer& answer,
                                const GridModel::Look& look) const
{
    const GridModel::Column& column = m_model.ColumnAt(index.column());
    QRect area = option.rect;
    if ((look.columnStyle & kButton) != 0) {
        const QRect button = ButtonRect(area);
        PaintButton(painter, button, option.palette);
        area.setRight(button.left() - 1);
    }
    // Comes after the button, which is thus painted even in a cell without an answer.
    if (!answer.answered || area.width() <= 0)
        return;
    if (column.kind == ColumnKind::Image && column.IsCheckBox()) {
        QStyleOptionViewItem check = option;
        check.rect = CheckRect(option.rect);
        check.state = (check.state & ~QStyle::State_HasFocus) | QStyle::State_Enabled |
                      (answer.integer != 0 ? QStyle::State_On : QStyle::State_Off);
        const QWidget* widget = option.widget;
        (widget ? widget->style() : QApplication::style())
            ->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, &painter, widget);
        return;
    }
    if (column.kind == ColumnKind::Image) {
        if (const QImage* image = m_model.Image(index.column(), index.row(), answer.integer)) {
            // Shrinks to fit but never enlarges: with 32 x 20 px available, 64 x 32 becomes 32 x
            // 16, while 8 x 8 is scaled to 20 x 20 and then bounded back to 8 x 8.
            QRect target(QPoint(), image->size()
                                       .scaled(area.size() - QSize(2, 2), Qt::KeepAspectRatio)
                                       .boundedTo(image->size()));
            target.moveCenter(area.center());
            painter.drawImage(target, *image);
        }
        return;
    }
    if (column.kind == ColumnKind::Text && look.editable && !SplitChoices(answer.text).choices.isEmpty()) {
        const QRect arrow(area.right() - area.height() + 1, area.top(), area.height(), area.height());
        PaintChoiceArrow(painter, arrow, option.palette.color(QPalette::Mid));
        area.setRight(arrow.left() - 1);
    }
    if ((look.rowFlags & kSubordinateRow) != 0 && index.column() == 0)
        area.setLeft(area.left() + kIndentCharacters * option.fontMetrics.horizontalAdvance(u'0'));
    const QString text = m_model.DisplayText(index.column(), answer);
    // A text of 60 px in an area of 50 lacks 60 + 8 + 1 - 50 = 19 px. The largest lack seen in a
    // column is kept; as the area is already reduced, it allows for the button, the arrow and the
    // indentation.
    if (const int lacking = option.fontMetrics.horizontalAdvance(text) + 2 * kPadding + 1 - area.width();
        lacking > 0)
        m_shortfalls[index.column()] = std::max(m_shortfalls[index.column()], lacking);
    PaintText(painter, area, text, look, column.kind);
}

void CellDelegate::PaintText(QPainter& painter, QRect area, const QString& text, const GridModel::Look& look,
                             ColumnKind kind) const
{
    const bool invalid = look.marking == static_cast<int>(Marking::Invalid) && m_colours.invalidText != 0;
    painter.setPen(ColourOf(invalid ? m_colours.invalidText : m_colours.text));
    area.adjust(kPadding, 0, -kPadding, 0);
    const QString shown = painter.fontMetrics().elidedText(text, Qt::ElideRight, area.width());
    painter.drawText(area, static_cast<int>(AlignmentOf(kind, look.columnStyle) | Qt::AlignVCenter), shown);
}

QSize CellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The width is counted in digits: 8 characters of 7 px make 56 + 8 = 64 px.
    const int characters = index.isValid() ? m_model.ColumnAt(index.column()).width : 10;
    return {characters * option.fontMetrics.horizontalAdvance(u'0') + 2 * kPadding,
            option.fontMetrics.height() + 2 * kPadding};
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                    const QModelIndex& index) const
{
    const GridModel::Column& column = m_model.ColumnAt(index.column());
    // Commit compares with this snapshot and not with what the model would answer by then.
    m_edit.original = m_model.Ask(index.column(), index.row());
    m_edit.originalText = m_model.DisplayText(index.column(), m_edit.original);
    // A given text takes the place of the cell's own, also in the choice between a list and a
    // line.
    const std::string text = m_givenText.value_or(m_edit.original.text);
    QWidget* editor = nullptr;
    if (column.kind == ColumnKind::Text && !SplitChoices(text).choices.isEmpty()) {
        auto* box = new QComboBox(parent);
        box->setEditable((column.style & kChoicesOnly) == 0);
        if (!box->isEditable()) // a pick is the edit; a list with free text ends as a line does
            connect(box, &QComboBox::activated, this, [this, box] {
                // The signals are not const, but createEditor is. Since activated fires only on a
                // user's pick, filling the list from code commits nothing.
                auto* self = const_cast<CellDelegate*>(this);
                emit self->commitData(box);
                emit self->closeEditor(box, QAbstractItemDelegate::NoHint);
            });
        editor = box;
    } else {
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        line->setAlignment(AlignmentOf(column.kind, column.style) | Qt::AlignVCenter);
        if (column.kind != ColumnKind::Text)
            line->setValidator(new QRegularExpressionValidator(
                column.kind == ColumnKind::Number ? NumberPattern() : IntegerPattern(), line));
        editor = line;
    }
    // Recorded before EditStarted is posted, so that a SetEditorText in answer to it finds this
    // editor.
    m_editor = editor;
    m_editIndex = index;
    if (!m_givenText)
        m_model.Post(MakeRequest(Code::EditStarted, index.column(), index.row()));
    return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // A number is edited in the form in which it is displayed; a text goes in with its choices,
    // which FillEditor splits off.
    if (m_model.ColumnAt(index.column()).kind != ColumnKind::Text && !m_givenText)
        return FillEditor(editor, m_edit.originalText.toStdString());
    FillEditor(editor, m_givenText.value_or(m_edit.original.text));
    // The given text serves one filling only; left in place, it would also go into the next
    // editor.
    const_cast<CellDelegate*>(this)->m_givenText.reset();
}

void CellDelegate::FillEditor(QWidget* editor, const std::string& text) const
{
    const ChoiceText choice = SplitChoices(text);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(choice.current);
        line->selectAll();
    } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
        box->clear();
        box->addItems(choice.choices);
        // A current text that is not among the choices is put on top, since a list without free
        // text could not show it otherwise.
        if (box->findText(choice.current) < 0 && !choice.current.isEmpty())
            box->insertItem(0, choice.current);
        box->setCurrentIndex(box->findText(choice.current));
        // The popup waits for the event loop, so that the box can be placed and shown first. With
        // the box as context, the call lapses if the box is deleted before that.
        if (box->isEditable())
            box->setEditText(choice.current);
        else
            QTimer::singleShot(0, box, [box] { box->showPopup(); });
    }
    m_edit.editorText = choice.current;
}

bool CellDelegate::SetEditorText(const std::string& text)
{
    // An open line cannot turn into a list or the reverse, so a text that needs the other kind is
    // refused and the editor stays as it is.
    const bool wantsList = !SplitChoices(text).choices.isEmpty();
    if (!m_editor || wantsList != (qobject_cast<QComboBox*>(m_editor) != nullptr))
        return false;
    FillEditor(m_editor, text);
    return true;
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    if (std::optional<GridNotification> commit = Commit(editor, index))
        m_model.Post(std::move(*commit));
}

/// The commit of the editor's value, or nothing when it did not change or is no value of the column.
std::optional<GridNotification> CellDelegate::Commit(QWidget* editor, const QModelIndex& index) const
{
    auto* box = qobject_cast<QComboBox*>(editor);
    auto* line = qobject_cast<QLineEdit*>(editor);
    const QString typed = box ? box->currentText() : line ? line->text() : QString();
    // Both must match. If 1.234 is displayed as "1.23" and left alone, nothing is posted and the
    // hidden digits survive. If SetEditorText has put in "7" and the user types "1.23" again, that
    // is read as a new value.
    if (typed == m_edit.originalText && typed == m_edit.editorText)
        return std::nullopt;
    GridNotification commit = MakeRequest(Code::CellCommitted, index.column(), index.row());
    switch (m_model.ColumnAt(index.column()).kind) {
    case ColumnKind::Number: {
        const std::optional<double> value = ReadTypedNumber(typed);
        if (!value)
            QApplication::beep();
        // Compared as values, so "1.50" over an original 1.5 is no change. A cell that had no
        // answer commits any readable number, 0 included.
        if (!value || (m_edit.original.answered && *value == m_edit.original.number))
            return std::nullopt;
        commit.number = *value;
        return commit;
    }
    case ColumnKind::Integer: {
        const std::optional<int> value = ReadTypedInteger(typed);
        if (!value)
            QApplication::beep();
        if (!value || (m_edit.original.answered && *value == m_edit.original.integer))
            return std::nullopt;
        commit.integer = *value;
        return commit;
    }
    case ColumnKind::Text:
        if (typed == m_edit.originalText)
            return std::nullopt;
        commit.text = typed.toStdString();
        return commit;
    case ColumnKind::Image:
        break;
    }
    return std::nullopt;
}

void CellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    QRect area = option.rect;
    // Ends the editor left of the button, which stays uncovered during the edit.
    if ((m_model.ColumnAt(index.column()).style & kButton) != 0)
        area.setRight(ButtonRect(area).left() - 1);
    editor->setGeometry(area);
}

} // namespace grid
