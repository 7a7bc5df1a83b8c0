#pragma once
// Driving the host's dialogs in tests: a small project, and real key and mouse events sent to the
// modal dialog that opens next.

#include "CQnDocument.h"
#include "ControlIds.h"
#include "HostRegistry.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

/// Runs `act` on the next modal dialog of that class once it is shown, while the caller's code
/// waits in the dialog's own loop. A dialog that never comes ends every modal dialog, so that the
/// test fails instead of hanging.
template <class Dialog> void OnNextModal(std::function<void(Dialog&)> act)
{
    constexpr int kPollsBeforeGivingUp = 2000;
    constexpr int kSecondsToAct = 30;
    auto* timer = new QTimer;
    auto polls = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, polls, act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            timer->stop();
            timer->deleteLater();
            dialog->activateWindow();
            if (!QTest::qWaitForWindowActive(dialog)) {
                dialog->close();
                return;
            }
            // A dialog that the actions open in turn (a refusal's message box) and that nobody
            // answers would wait for ever: after a while every modal dialog is closed and the test fails.
            auto* watchdog = new QObject;
            QTimer::singleShot(kSecondsToAct * 1000, watchdog, [] {
                ADD_FAILURE() << "a dialog that the test's actions opened was never answered";
                while (QWidget* modal = QApplication::activeModalWidget())
                    modal->close();
            });
            act(*dialog);
            delete watchdog;
        } else if (++*polls > kPollsBeforeGivingUp) {
            timer->stop();
            timer->deleteLater();
            while (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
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
