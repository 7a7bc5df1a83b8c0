// The main of the tests of windows: a QApplication (offscreen unless a display is asked for), so
// that dialogs can be built and driven by real key and mouse events.

#include "TestRun.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    return RunAllTests(argc, argv);
}
