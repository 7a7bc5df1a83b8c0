// Editing the building tree: adding, renaming and removing elements, their properties and their
// activation for a module. Each ends in a calculation and a refresh.

#include "BuildingTreeModel.h"
#include "CProElex.h"
#include "CQnDocument.h"
#include "HostWindow.h"
#include "PageFrame.h"
#include "TranslateWindow.h"
#include "dialogs/HostWindowDialogs.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTreeView>

#include <algorithm>
#include <charconv>

namespace {

/// The name of a new element: its level's name and the number after the highest that a sibling of
/// that name has, so that no name repeats after a removal. The new element is among the siblings.
std::string NewName(const CProElement& parent, ElementType type)
{
    static constexpr std::pair<ElementType, const char*> kNames[] = {
        {ElementType::Section, "Bauabschnitt"},
        {ElementType::Storey, "Geschoss"},
        {ElementType::Dwelling, "Wohnung"},
        {ElementType::Room, "Raum"},
    };
    std::string name;
    for (const auto& [level, text] : kNames)
        if (level == type)
            name = Tr(text).toStdString() + ' ';
    long long highest = 0;
    for (const CProElement* sibling : parent.GetChildrenOfType(type)) {
        const std::string& other = sibling->GetName();
        long long number = 0;
        const char* digits = other.data() + name.size();
        if (other.starts_with(name) &&
            std::from_chars(digits, other.data() + other.size(), number).ptr == other.data() + other.size())
            highest = std::max(highest, number);
    }
    return name + std::to_string(highest + 1);
}

/// The level above a type: the parent type of a new element of it.
ElementType ParentLevel(ElementType type)
{
    return ElementType(int(type) - 1);
}

} // namespace

CProElement* HostWindow::SelectedElement() const
{
    return m_model->ElementAt(m_tree->currentIndex());
}

void HostWindow::Select(const CProElement& element)
{
    const QModelIndex index = m_model->IndexOf(&element);
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
    ShowSelectedPage();
}

// A new element goes below the selected element's ancestor of the parent level, or, where the
// selection lies above that level, below the last element of it there.
CProElement* HostWindow::ParentForNew(ElementType type) const
{
    const ElementType parentLevel = ParentLevel(type);
    CProElement* selected = SelectedElement();
    if (!selected)
        selected = &GetDocument()->GetProjectElement();
    for (CProElement* element = selected; element; element = element->GetParent())
        if (element->GetType() == parentLevel)
            return element;
    const auto below = selected->GetDescendantsOfType(parentLevel);
    return below.empty() ? nullptr : below.back();
}

CProElement* HostWindow::AddElement(ElementType type)
{
    CProElement* parent = ParentForNew(type);
    if (!parent)
        return nullptr;
    CQnDocument& document = *GetDocument();
    CProElement& element = document.AddElement(*parent, type);
    element.SetName(NewName(*parent, type));
    document.EnsureLevels(); // a new storey gets its dwelling
    m_pages->Close();
    m_model->SetDocument(&document);
    m_tree->expandToDepth(int(ElementType::Dwelling));
    Select(element);
    DataChanged();
    return &element;
}

void HostWindow::RenameElement(CProElement& element, const QString& name)
{
    const std::string text = name.trimmed().toStdString();
    if (text.empty() || text == element.GetName())
        return;
    element.SetName(text);
    DataChanged();
}

bool HostWindow::RemoveSelectedElement()
{
    CProElement* element = SelectedElement();
    if (!element || element->GetType() == ElementType::Project)
        return false;
    const QString question = Tr("Möchten Sie „%1“ mit allem, was darunter liegt, entfernen?");
    QMessageBox box(QMessageBox::Question, Tr("Entfernen"), question.arg(ElementText(*element)),
                    QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(Tr("Ja"), QMessageBox::YesRole);
    box.setDefaultButton(box.addButton(Tr("Nein"), QMessageBox::NoRole));
    box.exec();
    if (box.clickedButton() != yes)
        return false;
    CProElement& parent = *element->GetParent();
    CQnDocument& document = *GetDocument();
    m_pages->Close(); // the page and its dialogs hold the element's records
    m_model->SetDocument(nullptr);
    document.RemoveElement(*element);
    m_model->SetDocument(&document);
    m_tree->expandToDepth(int(ElementType::Dwelling));
    Select(parent);
    DataChanged();
    return true;
}

bool HostWindow::EditSelectedProperties()
{
    CProElement* element = SelectedElement();
    if (!element || !EditElementProperties(*this, *GetDocument(), *element))
        return false;
    DataChanged();
    return true;
}

// Each module that keeps a record of the element asks its own question; the answer switches the
// element on or off for that module.
bool HostWindow::ToggleSelectedActivation()
{
    CProElement* element = SelectedElement();
    if (!element)
        return false;
    bool changed = false;
    for (const CProElex* record : element->GetRecords()) {
        const std::string& prompt = record->GetActivationPrompt();
        QMessageBox box(QMessageBox::Question, Tr("Aktivieren/Deaktivieren"),
                        prompt.empty() ? Tr("Möchten Sie dieses Element aktivieren oder deaktivieren?")
                                       : QString::fromStdString(prompt),
                        QMessageBox::NoButton, this);
        QPushButton* on = box.addButton(Tr("Aktivieren"), QMessageBox::YesRole);
        QPushButton* off = box.addButton(Tr("Deaktivieren"), QMessageBox::NoRole);
        box.addButton(Tr("Abbrechen"), QMessageBox::RejectRole);
        box.setDefaultButton(element->IsActiveFor(record->GetModuleId()) ? off : on);
        box.exec();
        if (box.clickedButton() != on && box.clickedButton() != off)
            continue;
        const bool active = box.clickedButton() == on;
        changed |= element->IsActiveFor(record->GetModuleId()) != active;
        element->SetActiveFor(record->GetModuleId(), active);
    }
    if (changed)
        DataChanged();
    return changed;
}
