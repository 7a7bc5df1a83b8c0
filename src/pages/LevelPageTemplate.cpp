/*
 * Creates the push buttons from one table, numbered and hidden; as Qt children of the page they
 * are deleted with it.
 */
#include "LevelPageTemplate.h"

#include "ControlIds.h"

#include <QPushButton>

namespace {

struct TemplateButton
{
    LevelPageButton id;
    const char* text;
};

constexpr TemplateButton kButtons[] = {
    {kTestsButton, "Solar Testlog"},
    {kDetailedTestsButton, "Solar Testlog Det"},
    {kAssignmentToolButton, "Zuweisungs-Util"},
};

} // namespace

QPushButton& AddTemplateButtons(QWidget& page)
{
    // Stays null unless the table has a row for kTestsButton, so that row must remain: the return
    // dereferences this pointer.
    QPushButton* tests = nullptr;
    for (const TemplateButton& button : kButtons) {
        auto* control = new QPushButton(QString::fromUtf8(button.text), &page);
        SetControlId(*control, button.id);
        control->hide();
        if (button.id == kTestsButton)
            tests = control;
    }
    return *tests; // NOLINT(clang-analyzer-core.uninitialized.UndefReturn): the table holds the tests button
}
