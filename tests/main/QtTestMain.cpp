// The main of the tests of windows: a QApplication (offscreen unless a display is asked for), so
// that dialogs can be built and driven by real key and mouse events.

#include "TestRun.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // What the windows store (places, column widths) stays in the run, away from the user's own.
    const QTemporaryDir settings;
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, settings.path());
    return RunAllTests(argc, argv);
}
