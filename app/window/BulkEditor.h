#pragma once
// The bulk editor: one value of many elements at once. The user picks an element type and one of
// the values that the modules registered for it, sees that value for every element of the type,
// selects elements and sets a new value for them; "..." offers the module's choice of values.

#include <QDialog>

#include <vector>

class CProElement;
class CQnDocument;
class HostRegistry;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
struct ElementDataModifier;

class BulkEditor final : public QDialog
{
    Q_OBJECT

public:
    BulkEditor(CQnDocument& document, const HostRegistry& registry, QWidget* parent = nullptr);

    QComboBox& TypeBox() const { return *m_typeBox; }
    QComboBox& ModifierBox() const { return *m_modifierBox; }
    QTableWidget& Table() const { return *m_table; }
    QLineEdit& ValueEdit() const { return *m_valueEdit; }
    QPushButton& ChooseButton() const { return *m_chooseButton; }
    QPushButton& SetButton() const { return *m_setButton; }
    /// What the last set said: how many elements changed.
    QLabel& ResultLabel() const { return *m_result; }

signals:
    /// Elements changed; the window calculates.
    void DataChanged();

private:
    void BuildControls();
    void FillTypes();
    void FillModifiers();
    void FillTable();
    void SetValue();
    void Choose();
    const ElementDataModifier* CurrentModifier() const;
    std::vector<CProElement*> SelectedElements() const;

    CQnDocument& m_document;
    const HostRegistry& m_registry;
    std::vector<CProElement*> m_rows;
    QComboBox* m_typeBox;
    QComboBox* m_modifierBox;
    QTableWidget* m_table;
    QLineEdit* m_valueEdit;
    QPushButton* m_chooseButton;
    QPushButton* m_setButton;
    QLabel* m_result;
};
