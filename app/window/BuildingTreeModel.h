#pragma once
// The building tree as the window shows it: project, sections, storeys, dwellings and rooms. The
// levels that the project does not use (sections, dwellings) are left out and their children shown
// in their place. Column 0 holds the name and the print mark, column 1 a room's peak cooling load.

#include <QAbstractItemModel>

#include <memory>
#include <vector>

class CProElement;
class CQnDocument;

class BuildingTreeModel final : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        kNameColumn,
        kPeakLoadColumn,
        kColumnCount,
    };

    explicit BuildingTreeModel(QObject* parent = nullptr);
    ~BuildingTreeModel() override;

    /// Shows a document's tree (null for none); call again after the tree changed its shape.
    void SetDocument(CQnDocument* document);
    CQnDocument* GetDocument() const { return m_document; }
    /// The texts and loads changed, the shape did not.
    void RefreshValues();

    CProElement* ElementAt(const QModelIndex& index) const;
    /// The index of an element, or of the nearest shown element above it.
    QModelIndex IndexOf(const CProElement* element) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    /// A print mark was switched by the user.
    void PrintMarkChanged(CProElement& element);
    /// The user typed a new name in the tree.
    void RenameRequested(CProElement& element, const QString& name);

private:
    struct Node
    {
        CProElement* element = nullptr;
        Node* parent = nullptr;
        int row = 0;
        std::vector<std::unique_ptr<Node>> children;
    };
    void Build(Node& node);
    void EmitValuesChanged(const Node& node);
    void AddShownChildren(Node& node, const CProElement& element);
    bool IsShown(const CProElement& element) const;
    Node* NodeAt(const QModelIndex& index) const;
    QVariant DisplayText(const CProElement& element, int column) const;

    CQnDocument* m_document = nullptr;
    Node m_root;                   ///< above the project, which is its one child
    std::vector<Node*> m_nodeOfId; ///< by element id
};

/// The text of an element in the tree: a room's number before its name, else the name or, without
/// one, the name of its level.
QString ElementText(const CProElement& element);
