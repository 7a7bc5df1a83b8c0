#pragma once
// The form template of the project page and the level pages: the picture, the check box 1066 of
// the framework and three push buttons, hidden but for the project page's tests button in
// diagnostic mode.

class QPushButton;
class QWidget;

/// The template, which is also the pages' context-help id.
inline constexpr int kLevelPageTemplate = 12007;

enum LevelPageButton : int
{
    kTestsButton = 1178,          ///< "Solar Testlog"; "Tests/Unittests" in diagnostic mode
    kDetailedTestsButton = 1179,  ///< "Solar Testlog Det"
    kAssignmentToolButton = 1180, ///< "Zuweisungs-Util"
};

/// Adds the three buttons to the page, hidden, each with its number; returns the tests button.
QPushButton& AddTemplateButtons(QWidget& page);
