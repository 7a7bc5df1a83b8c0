#include "ControlIds.h"

#include <QVariant>

namespace {

constexpr const char* kIdProperty = "coolloadControlId";
constexpr const char* kRootProperty = "coolloadControlRoot";
constexpr const char* kHelpProperty = "coolloadHelpId";

bool IsRoot(const QWidget& widget)
{
    return widget.property(kRootProperty).toBool();
}

QWidget* FindBelow(const QWidget& parent, int id)
{
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        if (ControlId(*widget) == id)
            return widget;
        if (IsRoot(*widget))
            continue;
        if (QWidget* found = FindBelow(*widget, id))
            return found;
    }
    return nullptr;
}

} // namespace

void SetControlId(QWidget& control, int id)
{
    control.setProperty(kIdProperty, id);
    control.setObjectName(QStringLiteral("c%1").arg(id));
}

int ControlId(const QWidget& control)
{
    return control.property(kIdProperty).toInt();
}

QWidget* FindControl(const QWidget& dialog, int id)
{
    if (id == 0)
        return const_cast<QWidget*>(&dialog);
    return FindBelow(dialog, id);
}

void MarkControlRoot(QWidget& root)
{
    root.setProperty(kRootProperty, true);
}

int HelpId(const QWidget& control)
{
    return control.property(kHelpProperty).toInt();
}

void SetHelpId(QWidget& control, int helpId)
{
    control.setProperty(kHelpProperty, helpId);
}

namespace {

void SetHelpIdsBelow(QWidget& parent, int templateId)
{
    for (QObject* child : parent.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget)
            continue;
        if (const int id = ControlId(*widget); id > 0)
            SetHelpId(*widget, templateId * 65536 + id);
        if (!IsRoot(*widget))
            SetHelpIdsBelow(*widget, templateId);
    }
}

} // namespace

void SetHelpIds(QWidget& dialog, int templateId)
{
    SetHelpId(dialog, templateId);
    SetHelpIdsBelow(dialog, templateId);
}
