#pragma once
// Driving the host's dialogs in tests: a small project, and real key and mouse events sent to the
// modal dialog that opens next.

#include "CQnDocument.h"
#include "ControlIds.h"
#include "HostRegistry.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

/// Ends a modal dialog that the test left open, and says so: its caller would wait for ever.
inline void EndDialogLeftOpen(QDialog* dialog, const char* why)
{
    if (!dialog || !dialog->isVisible())
        return;
    ADD_FAILURE() << why;
    dialog->reject();
}

/// Whether the window is the one that has the focus. Not QTest::qWaitForWindowActive: a dialog
/// counts as active there while the window that it stands over is, and keys then go to that window.
inline bool HoldsTheFocus(const QWidget& window)
{
    return window.windowHandle() && QGuiApplication::focusWindow() == window.windowHandle();
}

/// Runs `act` on the next modal dialog of that class once it is shown, while the caller's code
/// waits in the dialog's own loop. The test fails instead of hanging when the dialog never comes
/// (every modal dialog is then ended), when the actions leave it open, or when a dialog that they
/// open in turn (a refusal's message box) is never answered.
template <class Dialog> void OnNextModal(std::function<void(Dialog&)> act)
{
    constexpr int kSecondsToCome = 30;
    constexpr int kSecondsToAct = 30;
    auto* timer = new QTimer;
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(timer, &QTimer::timeout, [timer, waited, act] {
        const QPointer<Dialog> dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            timer->stop();
            timer->deleteLater();
            // The poll may come before the dialog's activation has been delivered: the keys and
            // clicks wait until the dialog holds the focus itself.
            dialog->activateWindow();
            if (!QTest::qWaitFor([&dialog] { return !dialog || HoldsTheFocus(*dialog); }) || !dialog) {
                EndDialogLeftOpen(dialog, "the dialog never became active");
                return;
            }
            auto* watchdog = new QObject;
            QTimer::singleShot(kSecondsToAct * 1000, watchdog, [] {
                ADD_FAILURE() << "a dialog that the test's actions opened was never answered";
                while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                    modal->reject();
            });
            act(*dialog);
            delete watchdog;
            EndDialogLeftOpen(dialog, "the test's actions left the dialog open");
        } else if (waited->elapsed() > kSecondsToCome * 1000) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the dialog never came";
            while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        }
    });
    timer->start(5);
}

/// The control of that number in a dialog, as its class.
template <class Control> Control& Item(const QWidget& dialog, int id)
{
    auto* control = FindControlAs<Control>(dialog, id);
    if (!control)
        throw std::runtime_error("the dialog has no control " + std::to_string(id) + " of that class");
    return *control;
}

/// Types the text key by key into the widget, or into the one that has the focus (the editor that
/// a table opens on its first key).
void TypeKeys(const QString& text, QWidget* into = nullptr);
void Click(const QWidget& dialog, int id);
/// Replaces the text of an edit by typing: everything selected, then the keys.
void Type(const QWidget& dialog, int id, const QString& text);
/// Clicks the cell and types the texts into it and the cells after it, each closed by Tab, the
/// last by Return.
void TypeCells(QTableWidget& table, int row, int column, const QStringList& texts);

/// A project with one room in its first dwelling, and nothing else.
struct DialogProject
{
    DialogProject();

    HostRegistry registry;
    std::unique_ptr<CQnDocument> document;
    Raum* room = nullptr;
    QWidget window;

    CQnBauteil& AddComponent(CProElement& parent, ComponentType type, const std::string& uValueText);
    void AddTemperatureVariable(const std::string& name, double celsius);
};
