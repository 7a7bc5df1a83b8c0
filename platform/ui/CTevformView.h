#pragma once
// The host's form view: the page that the host creates for the selected element and shows in its
// frame. Modules register a FormViewClass per level; the host creates the page from it, hands it the
// element and runs OnInitialUpdate once, OnUpdate at every refresh, and passes it the message
// entries that the user goes to.

#include "HostRegistry.h"

#include <QWidget>

#include <memory>

class CProElement;
class CTranslationModule;
class DataExchange;
struct MessageEntry;

/// Commands of the host's menus that a page may carry out in its own way.
enum HostCommand : int
{
    kConstructionsCommand = 1431, ///< the editor of the project's constructions
    kVariablesCommand = 1432,     ///< the editor of the project's variables
};

class CTevformView : public QWidget
{
    Q_OBJECT

public:
    explicit CTevformView(int templateId, QWidget* parent = nullptr);

    int GetTemplateId() const { return m_templateId; }

    /// The element whose page this is; set by the host before OnInitialUpdate.
    CProElement* GetElement() const { return m_element; }
    void SetElement(CProElement* element) { m_element = element; }

    /// Once, after the element is set: builds the page and loads its values.
    virtual void OnInitialUpdate();
    /// The host's refresh of the page (hint 0 after a change or a calculation): loads the values.
    virtual void OnUpdate(int hint);
    /// Going to a message: the page shows the entry's dialog and control and returns true, or
    /// returns false when it does not handle the entry's topic.
    virtual bool ShowMessageEntry(const MessageEntry& entry);
    /// A command of the host's menus: true when the page carried it out, so that the host does
    /// nothing more; false leaves the command to the host.
    virtual bool OnHostCommand(int) { return false; }
    /// The short text that the host shows under the page for the element (empty for none).
    virtual QString GetSummaryText() const { return {}; }

    bool UpdateData(bool save = true);
    virtual void DoDataExchange(DataExchange& exchange);

    /// The control of that number; null when there is none.
    QWidget* GetDlgItem(int id) const;

protected:
    virtual const CTranslationModule& Translations() const;

private:
    int m_templateId;
    CProElement* m_element = nullptr;
};

/// A page class as a module registers it for a level: it makes pages.
class FormViewClass : public PageClass
{
public:
    virtual std::unique_ptr<CTevformView> Create() const = 0;
};

template <class View> class FormViewClassOf final : public FormViewClass
{
public:
    std::unique_ptr<CTevformView> Create() const override { return std::make_unique<View>(); }
};
