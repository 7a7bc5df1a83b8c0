#pragma once
// The editor of the project's constructions ("Schichtbauteile"): a list on the left, the chosen
// construction's name, short designation and layers, or its U-value given directly, on the right.
// It edits a copy; OK takes the copy over, renames the constructions in the components that use
// them, and marks the document changed.

#include "CDialog.h"
#include "Construction.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CQnDocument;
class LayerTable;
class QBoxLayout;
class QLabel;
class QListWidget;

class ConstructionEditor : public CDialog
{
    Q_OBJECT

public:
    enum Control
    {
        kConstructionList = 1001,
        kNewButton,
        kCopyButton,
        kDeleteButton,
        kNameEdit = 1010,
        kShortDesignationEdit,
        kLayersRadio,
        kDirectRadio, ///< follows kLayersRadio: the two form one group
        kUValueEdit,
        kLayerTable = 1020,
        kInsertLayerButton,
        kRemoveLayerButton,
        kLayerUpButton,
        kLayerDownButton,
        kUValueLabel = 1030,
    };

    ConstructionEditor(CQnDocument& document, std::string_view select, QWidget* parent);

    /// Whether OK changed the document.
    bool Changed() const { return m_changed; }

protected:
    void BuildControls() override;
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& exchange) override;
    void OnOK() override;

private:
    struct Entry
    {
        Construction construction;
        std::optional<std::string> originalName; ///< the name that components use; none when new
    };

    QWidget* BuildListSide();
    QWidget* BuildConstructionSide();
    void BuildLayerPart(QWidget& side, QBoxLayout& layout);
    void ExchangeName(DataExchange& exchange, Entry& entry);
    bool IsDirect() const;
    void OnCurrentChanged(int row);
    bool Select(int row);
    void Add(Entry entry);
    void OnNew();
    void OnCopy();
    void OnDelete();
    void UpdateControls();
    void UpdateUValue();
    std::string UniqueName(const std::string& wanted) const;
    bool Apply();

    CQnDocument& m_document;
    std::vector<Entry> m_entries;
    int m_initial = -1; ///< the entry shown first
    int m_current = -1;
    int m_mode = 0; ///< 0 layers, 1 U-value given directly
    double m_directUValue = 0.0;
    bool m_changed = false;
    QListWidget* m_list = nullptr;
    LayerTable* m_layers = nullptr;
    QLabel* m_uValue = nullptr;
};
