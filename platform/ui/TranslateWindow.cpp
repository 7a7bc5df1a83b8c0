/*
 * Looks up a window's texts in a translation table and writes the results back into the widgets.
 * TranslateWindow runs TranslateOne on the window and its descendants; Tr does the same lookup for
 * a single text.
 */
#include "TranslateWindow.h"

#include "Translation.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

namespace {

QString Translated(const QString& text, const CTranslationModule& table)
{
    if (text.isEmpty())
        return text;
    return QString::fromStdString(table.TranslateText(text.toStdString()));
}

void TranslateOne(QWidget& widget, const CTranslationModule& table)
{
    // The lambda hides the function of the same name, so the call inside needs the leading "::".
    const auto Translated = [&table](const QString& text) { return ::Translated(text, table); };
    widget.setWindowTitle(Translated(widget.windowTitle()));
    widget.setToolTip(Translated(widget.toolTip()));
    // A label set to rich text matches none of the branches and keeps its text.
    if (auto* label = qobject_cast<QLabel*>(&widget); label && label->textFormat() != Qt::RichText)
        label->setText(Translated(label->text()));
    else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
        button->setText(Translated(button->text()));
    else if (auto* group = qobject_cast<QGroupBox*>(&widget))
        group->setTitle(Translated(group->title()));
    else if (auto* tabs = qobject_cast<QTabWidget*>(&widget))
        for (int i = 0; i < tabs->count(); ++i)
            tabs->setTabText(i, Translated(tabs->tabText(i)));
}

} // namespace

const CTranslationModule& HostTranslation()
{
    return CTranslationManager::GetInstance().AddModule("coolload");
}

QString Tr(std::string_view germanKey, const CTranslationModule& table)
{
    return QString::fromStdString(table.TranslateText(germanKey));
}

void TranslateWindow(QWidget& window, const CTranslationModule& table)
{
    TranslateOne(window, table);
    // findChildren searches recursively, so nested widgets are reached too.
    for (QWidget* child : window.findChildren<QWidget*>())
        TranslateOne(*child, table);
}
