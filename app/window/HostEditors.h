#pragma once
// The host's own dialogs as the window opens them: the element properties, the construction and
// variable editors and the choosers that the modules call. The one place that knows the dialogs'
// folder.

#include <QWidget>

#include <memory>

class CProElement;
class CQnDocument;
class HostDialogs;
class QnHost;

/// The window's choosers for the modules.
std::unique_ptr<HostDialogs> CreateWindowHostDialogs(QWidget& window, QnHost& host);
/// The properties dialog of an element; true when it changed the element.
bool EditProperties(QWidget& parent, CQnDocument& document, CProElement& element);
void OpenConstructions(QWidget& parent, CQnDocument& document);
void OpenVariables(QWidget& parent, CQnDocument& document);
