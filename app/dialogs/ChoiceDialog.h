#pragma once
// A modal choice of one entry from a list with columns, the current one preselected. A double click
// or Enter takes the entry. An editor button, where the list has one, opens the editor of what the
// list shows and fills the list anew.

#include "CDialog.h"

#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QTreeWidget;

/// One entry: the key that the caller gets back and the texts of its columns.
struct ChoiceRow
{
    std::string key;
    QStringList cells;
};

class ChoiceDialog : public CDialog
{
    Q_OBJECT

public:
    enum Control
    {
        kChoiceList = 1001,
        kEditButton,
    };

    /// `title` and `headers` are program texts and are translated; an empty header list hides the
    /// header. `rows` gives the entries, again after each use of the editor.
    ChoiceDialog(QString title, QStringList headers, std::function<std::vector<ChoiceRow>()> rows,
                 std::string current, QWidget* parent);

    /// Adds the editor button; `edit` runs the editor with the dialog as parent.
    void SetEditor(QString buttonText, std::function<void(QWidget& parent)> edit);
    /// A title that is shown as it stands (a caller's text, translated already).
    void SetPlainTitle(const QString& title) { m_plainTitle = title; }

    /// The key of the entry taken with OK; nothing after cancel or without entries.
    const std::optional<std::string>& Chosen() const { return m_chosen; }

protected:
    void BuildControls() override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void Fill(const std::string& select);
    void OnEdit();

    QString m_title;
    QString m_plainTitle;
    QStringList m_headers;
    std::function<std::vector<ChoiceRow>()> m_rows;
    std::vector<std::string> m_keys;
    std::string m_current;
    QString m_editText;
    std::function<void(QWidget&)> m_edit;
    std::optional<std::string> m_chosen;
    QTreeWidget* m_list = nullptr;
};
