/*
 * Shows a project's elements as a tree of tickable items and turns the ticks into a list of rooms
 * and back. BuildTree descends from the project through sections, storeys and dwellings to the
 * rooms, and each item keeps a plain pointer to its element, so the tree must be rebuilt or
 * cleared before those elements are destroyed. Tick changes, by the user or by the program, run
 * through OnItemChanged, which spreads them to the children; m_bulk only suppresses the report to
 * the outside.
 */
#include "groups/CGebTreeCtrl.h"

#include "records/KXRaumDaten.h"
#include "settings/RecordKeys.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "ModuleTranslation.h"
#include "TranslateWindow.h"

#include <QHeaderView>

#include <algorithm>
#include <utility>

namespace {

constexpr int kElementRole = Qt::UserRole;
constexpr int kShownCheckRole = Qt::UserRole + 1; ///< the tick as last seen, to tell tick changes

/// The label of an element: its two texts joined by " - ", the first left out while empty.
QString Label(const CProElement& element)
{
    const std::string& first = element.GetNumber();
    const std::string& second = element.GetName();
    std::string text = first.empty() ? second : second.empty() ? first : first + " - " + second;
    // Only the project gets a substitute label; another element without texts keeps an empty one.
    if (text.empty() && element.GetType() == ElementType::Project)
        text = TranslateText("Projekt");
    return QString::fromStdString(text);
}

bool IsActiveRoom(const CProElement& element)
{
    // An element without a record of this type gives null here and counts as not active.
    const auto* record = dynamic_cast<const KXRaumDaten*>(element.GetRecord(KX_RAUM));
    return element.GetType() == ElementType::Room && record && record->IsActive() && element.TakesPart();
}

} // namespace

CGebTreeCtrl::CGebTreeCtrl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    header()->setStretchLastSection(true);
    connect(this, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) { OnItemChanged(item); });
}

CProElement* CGebTreeCtrl::ElementOf(const QTreeWidgetItem& item)
{
    return reinterpret_cast<CProElement*>(item.data(0, kElementRole).value<quintptr>());
}

QTreeWidgetItem* CGebTreeCtrl::AddItem(QTreeWidgetItem* parent, CProElement& element)
{
    auto* item = new QTreeWidgetItem(QStringList{Label(element)});
    item->setData(0, kElementRole, QVariant::fromValue(reinterpret_cast<quintptr>(&element)));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    // Both roles are set before the item joins the tree, so no itemChanged is sent for them. They
    // must start equal, since OnItemChanged takes a difference between them for a new tick.
    item->setCheckState(0, Qt::Unchecked);
    item->setData(0, kShownCheckRole, int(Qt::Unchecked));
    if (parent)
        parent->addChild(item);
    else
        addTopLevelItem(item);
    return item;
}

void CGebTreeCtrl::BuildTree(const CQnDocument* document)
{
    const QSignalBlocker quiet(this);
    clear();
    if (!document)
        return;
    // The items hand out changeable elements, for instance through GetCheckedRooms, hence the cast
    // although the document is only read here.
    CProElement& project = const_cast<CProElement&>(document->GetProjectElement());
    QTreeWidgetItem* top = AddItem(nullptr, project);
    for (CProElement* section : project.GetChildrenOfType(ElementType::Section))
        AddStoreys(document->SectionsInUse() ? AddItem(top, *section) : top, *section, *document);
    expandAll();
}

void CGebTreeCtrl::AddStoreys(QTreeWidgetItem* parent, const CProElement& holder, const CQnDocument& document)
{
    for (CProElement* storey : holder.GetChildrenOfType(ElementType::Storey)) {
        QTreeWidgetItem* storeyItem = AddItem(parent, *storey);
        for (CProElement* dwelling : storey->GetChildrenOfType(ElementType::Dwelling))
            AddRooms(document.DwellingsInUse() ? AddItem(storeyItem, *dwelling) : storeyItem, *dwelling);
        AddRooms(storeyItem, *storey); // rooms that stand directly in the storey
    }
}

void CGebTreeCtrl::AddRooms(QTreeWidgetItem* parent, const CProElement& holder)
{
    for (CProElement* room : holder.GetChildrenOfType(ElementType::Room))
        if (IsActiveRoom(*room))
            AddItem(parent, *room);
}

template <class Visit> void CGebTreeCtrl::ForEachItem(Visit visit) const
{
    // The iterator visits a parent before its children, from top to bottom, which gives
    // GetCheckedRooms its tree order.
    for (QTreeWidgetItemIterator it(const_cast<CGebTreeCtrl*>(this)); *it; ++it)
        visit(**it);
}

void CGebTreeCtrl::CheckAll(bool checked)
{
    // The flag is used instead of a signal blocker because OnItemChanged must still run to bring
    // kShownCheckRole up to date. With the role left at unchecked under a set tick, the user's
    // clearing of that tick would compare equal and go unnoticed. The old value is put back at the
    // end, so a call made during another bulk change does not end that one.
    const bool bulk = std::exchange(m_bulk, true);
    ForEachItem(
        [checked](QTreeWidgetItem& item) { item.setCheckState(0, checked ? Qt::Checked : Qt::Unchecked); });
    m_bulk = bulk;
}

void CGebTreeCtrl::SetCheckedRooms(const std::vector<Raum*>& rooms)
{
    const bool bulk = std::exchange(m_bulk, true);
    ForEachItem([&rooms](QTreeWidgetItem& item) {
        const CProElement* element = ElementOf(item);
        if (!element || element->GetType() != ElementType::Room)
            return;
        // Rooms are matched by id, not by address, so the list may hold other objects than the
        // tree; null entries are skipped.
        const bool listed = std::any_of(rooms.begin(), rooms.end(), [element](const Raum* room) {
            return room && room->GetId() == element->GetId();
        });
        item.setCheckState(0, listed ? Qt::Checked : Qt::Unchecked);
    });
    m_bulk = bulk;
}

void CGebTreeCtrl::GetCheckedRooms(std::vector<Raum*>& rooms) const
{
    rooms.clear();
    ForEachItem([&rooms](QTreeWidgetItem& item) {
        CProElement* element = ElementOf(item);
        if (element && element->GetType() == ElementType::Room && item.checkState(0) == Qt::Checked)
            rooms.push_back(static_cast<Raum*>(element));
    });
}

QTreeWidgetItem* CGebTreeCtrl::ItemOf(const CProElement& element) const
{
    QTreeWidgetItem* found = nullptr;
    ForEachItem([&](QTreeWidgetItem& item) {
        if (!found && ElementOf(item) == &element)
            found = &item;
    });
    return found;
}

void CGebTreeCtrl::OnItemChanged(QTreeWidgetItem* item)
{
    const int shown = item->checkState(0);
    if (item->data(0, kShownCheckRole).toInt() == shown)
        return; // a change of text or of another state
    // This write sends itemChanged again. The role must therefore be stored before anything else
    // happens: the nested call then finds it equal to the tick and returns at once.
    item->setData(0, kShownCheckRole, shown);
    // Each child's change comes back here, so the tick spreads down the whole branch.
    for (int i = 0; i < item->childCount(); ++i)
        item->child(i)->setCheckState(0, Qt::CheckState(shown));
    // The children have been handled by now, so they are reported before their parent. A child
    // that already had the new tick sends no change and is not reported.
    if (!m_bulk)
        emit ItemCheckChanged(item);
}
