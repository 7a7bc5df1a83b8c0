#pragma once
// The building tree with check boxes of the room-group dialog: the project, its sections, storeys,
// dwellings and the rooms that take part in the calculation, so that the user can tick a set of
// rooms. Sections and dwellings appear only where the project uses them; elsewhere their children
// stand one level higher. Each item holds the element it stands for.
//
// A tick spreads down its branch. Each item whose tick the user changed, directly or through its
// parent, is reported once through ItemCheckChanged; the ticks that the program sets are not.

#include <QTreeWidget>

#include <vector>

class CProElement;
class CQnDocument;
class Raum;

class CGebTreeCtrl : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CGebTreeCtrl(QWidget* parent = nullptr);

    /// Builds the tree of the document's project; an empty tree without a document.
    void BuildTree(const CQnDocument* document);

    /// Ticks or clears every item.
    void CheckAll(bool checked);
    /// Ticks exactly the rooms of the list (by their ids); other items keep their ticks.
    void SetCheckedRooms(const std::vector<Raum*>& rooms);
    /// The ticked rooms, in tree order.
    void GetCheckedRooms(std::vector<Raum*>& rooms) const;

    /// The element of an item; null for none.
    static CProElement* ElementOf(const QTreeWidgetItem& item);
    /// The item of an element; null when the tree does not show it.
    QTreeWidgetItem* ItemOf(const CProElement& element) const;

signals:
    /// The user changed the item's tick (or that of an item above it).
    void ItemCheckChanged(QTreeWidgetItem* item);

private:
    QTreeWidgetItem* AddItem(QTreeWidgetItem* parent, CProElement& element);
    void AddStoreys(QTreeWidgetItem* parent, const CProElement& holder, const CQnDocument& document);
    void AddRooms(QTreeWidgetItem* parent, const CProElement& holder);
    void OnItemChanged(QTreeWidgetItem* item);
    template <class Visit> void ForEachItem(Visit visit) const;

    bool m_bulk = false; ///< the control itself ticks many items
};
