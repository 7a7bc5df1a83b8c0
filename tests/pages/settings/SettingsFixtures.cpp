/*
 * Builds a project with undocked tool dialogs and a cleared modified flag, shows the configuration
 * dialog on one of its records and sends key and mouse events to its controls. Records are
 * compared through a text made from the nodes they write. A modal dialog holds up its caller, so
 * OnNextModal must queue its step before the call that opens the dialog.
 */
#include "SettingsFixtures.h"

#include "CQnDocument.h"
#include "ControlIds.h"
#include "DataTree.h"
#include "TestDialogs.h"
#include "records/KXGebDaten.h"
#include "records/ZoneLevels.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

SettingsProject::SettingsProject()
{
    Building().m_dialogsDocked = 0;
    Building().m_tooltips = 0;
    Document().SetModified(false);
}

bool SettingsProject::Modified() const
{
    return Document().IsModified();
}

KXGeschossDaten& SettingsProject::StoreyRecord() const
{
    return RecordBuilding::Record<KXGeschossDaten>(*Document().GetElementsOfType(ElementType::Storey).front(),
                                                   KX_GESCH);
}

ShownKonfigDlg::ShownKonfigDlg(CProElex* record)
{
    dialog.SetData(record);
    dialog.Toggle(nullptr);
    dialog.activateWindow();
    // gtest's ASSERT macros cannot be used in a constructor, so a failed wait is recorded and the
    // test runs on.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

QStringList ShownKonfigDlg::TabCaptions() const
{
    QStringList captions;
    const QTabBar* bar = const_cast<CKonfigDlg&>(dialog).GetTabs().TabBar();
    for (int tab = 0; tab < bar->count(); ++tab)
        captions << bar->tabText(tab);
    return captions;
}

void TypeAndPress(QLineEdit* edit, const QString& text, int key)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key(key));
}

void TypeAndTab(QLineEdit* edit, const QString& text)
{
    TypeAndPress(edit, text, Qt::Key_Tab);
}

void ClickOn(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    // The mark sits at the left edge, so on a box 20 pixels high the click lands at (8, 10). The
    // centre of a wide box can lie past its text, where a click does not toggle it.
    const bool mark = qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button);
    QTest::mouseClick(button, Qt::LeftButton, {},
                      mark ? QPoint(8, button->height() / 2) : button->rect().center());
}

void TabThrough(QWidget& window)
{
    const int controls = int(window.findChildren<QWidget*>().size());
    if (QWidget* first = window.focusWidget() ? window.focusWidget() : window.nextInFocusChain())
        first->setFocus(Qt::TabFocusReason);
    // One press more than there are child widgets, labels included: 5 children give 6 presses.
    for (int press = 0; press <= controls; ++press) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &window, Qt::Key_Tab);
    }
}

namespace {

void AppendNode(const CProNodeBase& node, std::string& text)
{
    text += "<" + node.GetName() + ">";
    for (std::size_t i = 0; i < node.GetAttrCount(); ++i)
        text += node.GetAttr(i).GetName() + "=" + node.GetAttr(i).GetValue() + "\n";
    // Children follow their parent's attributes depth first, so a changed order shows as a
    // difference too.
    for (std::size_t i = 0; i < node.GetChildCount(); ++i)
        AppendNode(node.GetChild(i), text);
}

} // namespace

std::string StoredForm(const CProElex& record)
{
    std::string text;
    if (const auto node = record.WriteToNode())
        AppendNode(*node, text);
    return text;
}

void OnNextModal(std::function<void(QWidget&)> step)
{
    auto* timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        // Stopped before the step, which may run an event loop of its own where another tick would
        // start it again.
        timer->stop();
        timer->deleteLater();
        step(*modal);
    });
    timer->start();
}

std::string ShownMessages()
{
    std::string text;
    for (const TestDialogs::Message& message : Dialogs().messages)
        text += message.text + "\n";
    return text;
}
