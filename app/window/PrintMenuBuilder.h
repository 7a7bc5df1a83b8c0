#pragma once
// The print menu: the reports that the modules registered, a group as a submenu. An entry is
// enabled when its report can be produced now; choosing it has the module fill its print engine,
// and the report that the engine then holds is written to a PDF file that the user names.

class HostRegistry;
class QMenu;
class QWidget;

/// Fills the menu anew from the registry's print entries.
void FillPrintMenu(QMenu& menu, const HostRegistry& registry, QWidget& window);
