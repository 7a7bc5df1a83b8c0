#pragma once
// What the tests of the settings stand on: the room project of the page tests with floating tool
// dialogs, the configuration dialog shown on one record, typing and clicking as a user does, the
// stored form of a record to compare, and a step run on the next modal dialog.

#include "../RoomProject.h"

#include "settings/CKonfigDlg.h"

#include <QString>

#include <functional>
#include <string>

class QAbstractButton;
class QLineEdit;
class QWidget;

/// The room project with floating tool dialogs and a project that is not yet modified.
class SettingsProject : public RoomProject
{
public:
    SettingsProject();
    bool Modified() const;
    KXGeschossDaten& StoreyRecord() const;
};

/// The configuration dialog shown, floating, on a record.
struct ShownKonfigDlg
{
    explicit ShownKonfigDlg(CProElex* record);
    /// The control of a tab page.
    template <class Control> Control* Item(KXZYTabPage& page, int id)
    {
        return qobject_cast<Control*>(page.GetDlgItem(id));
    }
    /// The captions of the tabs shown, in order.
    QStringList TabCaptions() const;

    CKonfigDlg dialog;
};

/// Types into an edit, replacing its text, and leaves it with Tab.
void TypeAndTab(QLineEdit* edit, const QString& text);
/// Types into an edit, replacing its text, and presses the key (Enter or Escape) in it.
void TypeAndPress(QLineEdit* edit, const QString& text, int key);
/// Clicks a check box or radio button on its mark, a push button in its middle.
void ClickOn(QAbstractButton* button);
/// Moves the focus with Tab through the window as often as it has controls, and then once round.
void TabThrough(QWidget& window);

/// The record's stored form as text: every attribute of its node and of the node's children.
std::string StoredForm(const CProElex& record);

/// Runs the step on the next modal dialog as soon as it shows (it must close it).
void OnNextModal(std::function<void(QWidget&)> step);
/// The texts of the messages shown since the test began, one per line.
std::string ShownMessages();
