#pragma once
// The host's choosers as modal dialogs over a parent window: a construction, a variable of a kind,
// a component designation, an entry of a list and a number. Each returns nothing when cancelled.
// The construction and variable choosers open their editors from a button.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CQnBauteil;
class CQnDocument;
class QString;
class QWidget;

std::optional<std::string> ChooseConstruction(QWidget& parent, CQnDocument& document,
                                              std::string_view current);
std::optional<std::string> ChooseVariableOfKind(QWidget& parent, CQnDocument& document, std::string_view kind,
                                                std::string_view current);
std::optional<std::string> ChooseDesignationFor(QWidget& parent, const CQnBauteil& component,
                                                std::string_view current);
/// `title` and `entries` are the caller's texts, shown as they stand.
std::optional<int> ChooseEntry(QWidget& parent, const QString& title, const std::vector<std::string>& entries,
                               int current);
std::optional<double> ChooseNumberIn(QWidget& parent, const QString& title, double current);

/// The editors, with the marks of a change on the document (see HostWindowDialogs.h).
void RunConstructionEditor(QWidget& parent, CQnDocument& document, std::string_view select);
void RunVariableEditor(QWidget& parent, CQnDocument& document, std::string_view kind);
