/*
 * Mirrors the document's element tree as a tree of nodes and answers Qt's view calls from it.
 * SetDocument rebuilds the nodes inside a model reset and records each one under its element's id,
 * which lets IndexOf get from an element to its row. A valid index carries a pointer to its node,
 * so no index may be kept across a rebuild. Texts, loads and print marks are read from the
 * elements on each call, so RefreshValues only has to tell the views to ask again. Of the user's
 * edits, a print mark is written here, while a new name is only signalled.
 */
#include "BuildingTreeModel.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "TranslateWindow.h"

#include <QFont>
#include <QPalette>

#include <cstdio>

namespace {

/// The German name of each level, for an element without a name of its own.
const char* LevelName(ElementType type)
{
    switch (type) {
    case ElementType::Project:
        return "Projekt";
    case ElementType::Section:
        return "Bauabschnitt";
    case ElementType::Storey:
        return "Geschoss";
    case ElementType::Dwelling:
        return "Wohnung";
    case ElementType::Room:
        return "Raum";
    default:
        return "Bauteil";
    }
}

/// Whether the element is switched off for any module.
bool IsSwitchedOff(const CProElement& element)
{
    return !element.GetInactiveModules().empty();
}

/// A room's peak cooling load in W as the room record answers it; none without results.
std::optional<double> PeakLoad(const CProElement& element)
{
    // A negative peak counts as no result: -1 leaves the cell blank, while 0 is shown as "0 W".
    const auto peak = element.QueryValue(kPeakCoolingLoadValueId);
    return peak && *peak >= 0.0 ? peak : std::nullopt;
}

/// How an element that is switched off for a module looks: grey and slanted, with a hint.
QVariant SwitchedOffLook(int role)
{
    QFont slanted;
    slanted.setItalic(true);
    switch (role) {
    case Qt::ForegroundRole:
        return QPalette().brush(QPalette::Disabled, QPalette::Text);
    case Qt::FontRole:
        return slanted;
    case Qt::ToolTipRole:
        return Tr("Deaktiviert");
    default:
        return {};
    }
}

} // namespace

QString ElementText(const CProElement& element)
{
    const QString name = QString::fromStdString(element.GetName());
    const QString number = QString::fromStdString(element.GetNumber());
    // Number "12" and name "Büro" give "12  Büro"; if one is empty the other stands alone, and if
    // both are, the level's name is used.
    const QString text = number.isEmpty() ? name : name.isEmpty() ? number : number + "  " + name;
    return text.isEmpty() ? Tr(LevelName(element.GetType())) : text;
}

BuildingTreeModel::BuildingTreeModel(QObject* parent) : QAbstractItemModel(parent) {}

BuildingTreeModel::~BuildingTreeModel() = default;

void BuildingTreeModel::SetDocument(CQnDocument* document)
{
    // The reset has to begin before the nodes go, because the views' indexes point into them and
    // are dropped by it.
    beginResetModel();
    m_document = document;
    m_root.children.clear();
    // One slot for each id from 0 to the last, so a last id of 7 gives 8 slots. Build writes to
    // them without a range check, so the table must be sized before it runs.
    m_nodeOfId.assign(document ? std::size_t(document->GetLastId()) + 1 : 0, nullptr);
    if (document) {
        auto project = std::make_unique<Node>();
        project->element = &document->GetProjectElement();
        project->parent = &m_root;
        Build(*project);
        // Moving the pointer leaves the node where it is, so the addresses stored by Build and in
        // the children's parent fields stay good.
        m_root.children.push_back(std::move(project));
    }
    endResetModel();
}

void BuildingTreeModel::Build(Node& node)
{
    m_nodeOfId[std::size_t(node.element->GetId())] = &node;
    AddShownChildren(node, *node.element);
}

// A level that is not shown passes its children to the same node, so they take its place among the
// siblings. With dwellings unused, a storey holding a dwelling of two rooms and then a third room
// gets rows 0, 1 and 2.
void BuildingTreeModel::AddShownChildren(Node& node, const CProElement& element)
{
    for (const auto& child : element.GetChildren()) {
        // Unlike a level that is left out, a component is skipped together with everything below
        // it.
        if (child->GetType() == ElementType::Component)
            continue;
        if (!IsShown(*child)) {
            AddShownChildren(node, *child);
            continue;
        }
        auto shown = std::make_unique<Node>();
        shown->element = child.get();
        shown->parent = &node;
        // Taken before the node is appended, so it equals the position the node is about to get.
        // parent() and IndexOf rely on this number.
        shown->row = int(node.children.size());
        Build(*shown);
        node.children.push_back(std::move(shown));
    }
}

bool BuildingTreeModel::IsShown(const CProElement& element) const
{
    switch (element.GetType()) {
    case ElementType::Section:
        return m_document->SectionsInUse();
    case ElementType::Dwelling:
        return m_document->DwellingsInUse();
    default:
        return true;
    }
}

void BuildingTreeModel::RefreshValues()
{
    EmitValuesChanged(m_root);
}

// Sends one signal for each group of siblings, since a dataChanged range must lie under a single
// parent, and then descends into each child.
void BuildingTreeModel::EmitValuesChanged(const Node& node)
{
    // Ends the descent at the leaves and keeps front() and back() off an empty list, as when no
    // document is set.
    if (node.children.empty())
        return;
    const int last = int(node.children.size()) - 1;
    auto* parent = const_cast<Node*>(&node);
    emit dataChanged(createIndex(0, 0, parent->children.front().get()),
                     createIndex(last, kColumnCount - 1, parent->children.back().get()));
    for (const auto& child : node.children)
        EmitValuesChanged(*child);
}

BuildingTreeModel::Node* BuildingTreeModel::NodeAt(const QModelIndex& index) const
{
    // The invalid index stands for the root above the project, so the top level has one row with a
    // document and none without.
    return index.isValid() ? static_cast<Node*>(index.internalPointer()) : const_cast<Node*>(&m_root);
}

CProElement* BuildingTreeModel::ElementAt(const QModelIndex& index) const
{
    return index.isValid() ? NodeAt(index)->element : nullptr;
}

QModelIndex BuildingTreeModel::IndexOf(const CProElement* element) const
{
    // Climbs until an element has a node: a component leads to its room, a dwelling that is left
    // out to its storey. The size check covers ids given out since the last SetDocument.
    for (; element; element = element->GetParent()) {
        const auto id = std::size_t(element->GetId());
        if (id < m_nodeOfId.size() && m_nodeOfId[id])
            return createIndex(m_nodeOfId[id]->row, 0, m_nodeOfId[id]);
    }
    return {};
}

QModelIndex BuildingTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const Node* node = NodeAt(parent);
    if (row < 0 || row >= int(node->children.size()) || column < 0 || column >= kColumnCount)
        return {};
    return createIndex(row, column, node->children[std::size_t(row)].get());
}

QModelIndex BuildingTreeModel::parent(const QModelIndex& child) const
{
    const Node* parent = child.isValid() ? NodeAt(child)->parent : nullptr;
    // The project hangs below m_root, which has no index of its own, so its parent is the invalid
    // index.
    if (!parent || parent == &m_root)
        return {};
    return createIndex(parent->row, 0, const_cast<Node*>(parent));
}

int BuildingTreeModel::rowCount(const QModelIndex& parent) const
{
    // Only column 0 has children, matching parent(), which answers with column 0. The invalid
    // index has column -1 and so still reaches the root.
    return parent.column() > 0 ? 0 : int(NodeAt(parent)->children.size());
}

int BuildingTreeModel::columnCount(const QModelIndex&) const
{
    return kColumnCount;
}

QVariant BuildingTreeModel::DisplayText(const CProElement& element, int column) const
{
    if (column == kNameColumn)
        return ElementText(element);
    const auto peak = element.GetType() == ElementType::Room ? PeakLoad(element) : std::nullopt;
    if (!peak)
        return {};
    char text[32];
    // Rounds to whole watts: 1234.6 becomes "1235 W".
    std::snprintf(text, sizeof text, "%.0f W", *peak);
    return QString::fromLatin1(text);
}

QVariant BuildingTreeModel::data(const QModelIndex& index, int role) const
{
    const CProElement* element = ElementAt(index);
    if (!element)
        return {};
    const bool name = index.column() == kNameColumn;
    switch (role) {
    case Qt::DisplayRole:
        return DisplayText(*element, index.column());
    case Qt::EditRole:
        // The bare name, without the number that the display text puts before it, so that the
        // number does not end up in an edited name.
        return QString::fromStdString(element->GetName());
    case Qt::CheckStateRole:
        // An empty answer, unlike Unchecked, keeps the view from drawing a check box in the load
        // column.
        return name ? QVariant(element->IsMarkedForPrint() ? Qt::Checked : Qt::Unchecked) : QVariant();
    case Qt::TextAlignmentRole:
        return name ? QVariant() : QVariant(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return IsSwitchedOff(*element) ? SwitchedOffLook(role) : QVariant();
    }
}

QVariant BuildingTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == kNameColumn ? Tr("Gebäude") : Tr("Kühllast");
}

Qt::ItemFlags BuildingTreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Must agree with setData, which accepts changes in the name column only.
    if (index.column() == kNameColumn)
        flags |= Qt::ItemIsUserCheckable | Qt::ItemIsEditable;
    return flags;
}

bool BuildingTreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    CProElement* element = ElementAt(index);
    if (!element || index.column() != kNameColumn)
        return false;
    if (role == Qt::CheckStateRole) {
        element->SetMarkedForPrint(value.toInt() == Qt::Checked);
        emit dataChanged(index, index, {role});
        emit PrintMarkChanged(*element);
        return true;
    }
    if (role == Qt::EditRole) {
        // The element is left as it is; the new name appears once the signal's receiver has stored
        // it and the views read the text again.
        emit RenameRequested(*element, value.toString());
        return true;
    }
    return false;
}
