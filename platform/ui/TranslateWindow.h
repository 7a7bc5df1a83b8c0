#pragma once
// Translation of a window's own texts: its title and the texts of its labels, buttons, group boxes,
// tabs and tool tips. A text that holds a user's name is set after this and is never translated.
// The host's windows use the host's table; the module's dialogs pass the module's.

#include <QString>
#include <QWidget>

#include <string_view>

class CTranslationModule;

/// The host window's translation table.
const CTranslationModule& HostTranslation();

/// A program text as shown (its translation, else the text without its context).
QString Tr(std::string_view germanKey, const CTranslationModule& table = HostTranslation());

/// Translates every text of the window and of its children.
void TranslateWindow(QWidget& window, const CTranslationModule& table = HostTranslation());
