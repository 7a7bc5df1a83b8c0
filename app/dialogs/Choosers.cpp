/*
 * Opens the modal dialogs in which the user picks a construction, variable, designation, list
 * entry or number, and the editors behind two of these lists. The list choosers share one pattern:
 * a lambda builds the rows, a ChoiceDialog shows them, and Run returns the key taken or nothing
 * after cancel. The lambdas read the document at each call, so a list filled again after its
 * editor shows the changes. The editors mark the document themselves, independently of what the
 * chooser returns.
 */
#include "Choosers.h"

#include "CProElement.h"
#include "CQnDocument.h"
#include "ChoiceDialog.h"
#include "ConstructionEditor.h"
#include "DataExchange.h"
#include "Designations.h"
#include "DialogParts.h"
#include "NumberDialog.h"
#include "VariableEditor.h"

namespace {

/// The marks of an edit that changes what the calculation uses.
void MarkEditorChange(CQnDocument& document)
{
    document.SetModified();
    document.RequestRecalculation();
    document.Update();
}

std::optional<std::string> Run(ChoiceDialog& dialog)
{
    // Cancel and "nothing taken" look the same to the caller: both give an empty optional.
    if (dialog.DoModal() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Chosen();
}

QString Shown(std::string_view text)
{
    // A string_view need not end in a zero byte, so the length is passed along.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

void RunConstructionEditor(QWidget& parent, CQnDocument& document, std::string_view select)
{
    ConstructionEditor editor(document, select, &parent);
    // Both are needed: a cancelled editor, or an OK without changes, must not mark the project as
    // modified or start a new calculation.
    if (editor.DoModal() == QDialog::Accepted && editor.Changed())
        MarkEditorChange(document);
}

void RunVariableEditor(QWidget& parent, CQnDocument& document, std::string_view kind)
{
    VariableEditor editor(document, kind, &parent);
    if (editor.DoModal() == QDialog::Accepted && editor.Changed())
        MarkEditorChange(document);
}

std::optional<std::string> ChooseConstruction(QWidget& parent, CQnDocument& document,
                                              std::string_view current)
{
    // Holding the document by reference is enough, because the dialog is modal and ends before
    // this function returns.
    const auto rows = [&document] {
        std::vector<ChoiceRow> rows;
        // The name is both the key and the first column. The U-value is worked out as for an outer
        // wall, whatever component the construction is chosen for, as the column header says.
        for (const Construction& construction : document.Constructions())
            rows.push_back({construction.name,
                            {Shown(construction.name), Shown(construction.shortDesignation),
                             ShownValue(construction.ComputeUValue(ComponentType::OuterWall), 3)}});
        return rows;
    };
    ChoiceDialog dialog("Schichtbauteil wählen", {"Name", "Kurzbezeichnung", "U-Wert (Wand)\nin W/(m²K)"},
                        rows, std::string(current), &parent);
    // What the editor changes stays in the document even if the user then cancels the choice.
    dialog.SetEditor("Bearbeiten…",
                     [&document](QWidget& over) { RunConstructionEditor(over, document, {}); });
    return Run(dialog);
}

std::optional<std::string> ChooseVariableOfKind(QWidget& parent, CQnDocument& document, std::string_view kind,
                                                std::string_view current)
{
    // Every kind other than kHeightVariable is treated as temperature, so title, unit, filter and
    // editor agree with each other. The string is a copy that the lambdas take with them,
    // independent of the caller's view.
    const std::string ofKind(kind == kHeightVariable ? kHeightVariable : kTemperatureVariable);
    const QString unit = ofKind == kHeightVariable ? QStringLiteral(" m") : QStringLiteral(" °C");
    const auto rows = [&document, ofKind, unit] {
        std::vector<ChoiceRow> rows;
        for (const Variable& variable : document.Variables())
            if (variable.kind == ofKind)
                rows.push_back({variable.name, {Shown(variable.name), DisplayNumber(variable.value) + unit}});
        return rows;
    };
    ChoiceDialog dialog(ofKind == kHeightVariable ? "Höhenvariable wählen" : "Temperaturvariable wählen",
                        {"Name", "Wert"}, rows, std::string(current), &parent);
    // The editor gets the same kind as the list.
    dialog.SetEditor("Bearbeiten…",
                     [&document, ofKind](QWidget& over) { RunVariableEditor(over, document, ofKind); });
    return Run(dialog);
}

std::optional<std::string> ChooseDesignationFor(QWidget& parent, const CQnBauteil& component,
                                                std::string_view current)
{
    const auto rows = [&component] {
        std::vector<ChoiceRow> rows;
        for (const Designation* designation : AllowedDesignations(component))
            rows.push_back(
                {std::string(designation->code), {Shown(designation->code), Shown(designation->name)}});
        return rows;
    };
    // The rows are keyed by code, so the current designation is looked up first and its code, not
    // the caller's text, selects the row.
    const Designation* preselected = FindDesignation(current);
    ChoiceDialog dialog("Bauteilbezeichnung wählen", {"Abkz.", "Bauteil"}, rows,
                        preselected ? std::string(preselected->code) : std::string(), &parent);
    return Run(dialog);
}

// Returns the index of the entry taken, counted from 0, or nothing after cancel.
std::optional<int> ChooseEntry(QWidget& parent, const QString& title, const std::vector<std::string>& entries,
                               int current)
{
    const auto rows = [&entries] {
        std::vector<ChoiceRow> rows;
        // The key is the index as text, so entries with equal texts stay distinct: the third row
        // has the key "2" and comes back as 2. A `current` outside the list, such as -1, matches
        // no key and the first row is preselected.
        for (std::size_t i = 0; i < entries.size(); ++i)
            rows.push_back({std::to_string(i), {Shown(entries[i])}});
        return rows;
    };
    ChoiceDialog dialog({}, {}, rows, std::to_string(current), &parent);
    dialog.SetPlainTitle(title);
    if (const auto chosen = Run(dialog))
        return std::stoi(*chosen);
    return std::nullopt;
}

std::optional<double> ChooseNumberIn(QWidget& parent, const QString& title, double current)
{
    NumberDialog dialog(title, current, &parent);
    // Only an accepted dialog gives its value; after cancel the caller keeps the number it had.
    if (dialog.DoModal() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Value();
}
