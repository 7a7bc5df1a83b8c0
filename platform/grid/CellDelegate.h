#pragma once
// Paints each cell from the dialog's answer, asked for as the cell is painted, and edits it: a line
// for numbers and texts, a list for choice cells. A value goes to the dialog only when it changed.

#include "GridModel.h"

#include <QPointer>
#include <QStyledItemDelegate>

#include <map>
#include <optional>
#include <utility>

namespace grid {

class CellDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    CellDelegate(GridModel& model, QObject* parent);

    void SetColours(const GridColours& colours) { m_colours = colours; }
    /// The text for the next editor that opens, instead of the cell's value.
    void GiveEditorText(const std::string& text) { m_givenText = text; }
    /// The open editor, if any, and its cell.
    QWidget* Editor() const { return m_editor; }
    QModelIndex EditIndex() const { return m_editIndex; }
    /// Puts the text into the open editor; false when it needs an editor of another kind.
    bool SetEditorText(const std::string& text);

    /// The pixels that each column lacked for the widest text it painted since the last call.
    std::map<int, int> TakeShortfalls() const { return std::exchange(m_shortfalls, {}); }

    /// The "..." button of a button cell, or the whole cell of a narrow one.
    static QRect ButtonRect(const QRect& cell);
    static QRect CheckRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

private:
    struct EditStart
    {
        GridModel::Answer original;
        QString originalText; ///< as the cell showed it
        QString editorText;   ///< as the editor began
    };

    QColor Background(const GridModel::Look& look) const;
    void PaintContent(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index,
                      const GridModel::Answer& answer, const GridModel::Look& look) const;
    void PaintText(QPainter& painter, QRect area, const QString& text, const GridModel::Look& look,
                   ColumnKind kind) const;
    std::optional<GridNotification> Commit(QWidget* editor, const QModelIndex& index) const;
    void FillEditor(QWidget* editor, const std::string& text) const;

    GridModel& m_model;
    GridColours m_colours;
    std::optional<std::string> m_givenText;
    mutable QPointer<QWidget> m_editor;
    mutable QPersistentModelIndex m_editIndex;
    mutable EditStart m_edit;
    mutable std::map<int, int> m_shortfalls;
};

/// A 0xBBGGRR value as a colour.
QColor ColourOf(unsigned bgr);

} // namespace grid
