#pragma once
// Qt's own texts (file dialogs, standard buttons, context menus of edits) in German, as the rest of
// the program speaks.

/// Loads Qt's German translations into the application once; false when they are not installed,
/// in which case Qt's texts stay in English.
bool InstallQtTranslations();
