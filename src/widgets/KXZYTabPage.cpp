#include "KXZYTabPage.h"

#include <QKeyEvent>

KXZYTabPage::KXZYTabPage(int templateId, QWidget* parent) : CDialog(templateId, parent)
{
    setWindowFlags(Qt::Widget);
}

void KXZYTabPage::SetNode(CProElex* node)
{
    // The first record gives a page its preferred size; a shown page keeps the place and size
    // that its tab control gave it.
    if (!m_node && node && isHidden())
        resize(m_preferredWidth, m_preferredHeight);
    m_node = node;
}

void KXZYTabPage::keyPressEvent(QKeyEvent* event)
{
    // A page is no dialog of its own: OK and cancel belong to the dialog around the tabs.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->ignore();
        return;
    default:
        CDialog::keyPressEvent(event);
    }
}
