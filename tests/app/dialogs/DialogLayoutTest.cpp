// Every host dialog, laid out on a small project: no text may be clipped. With the environment
// variable COOLLOAD_SCREENSHOT_DIR set, each dialog is also saved there as a PNG, so that it can be
// looked at (run once more with QT_SCALE_FACTOR=2 for 192 dpi).

#include "ChoiceDialog.h"
#include "ComponentDialog.h"
#include "ConstructionEditor.h"
#include "DialogDriver.h"
#include "LevelDialogs.h"
#include "NumberDialog.h"
#include "RoomDialog.h"
#include "TestPictures.h"
#include "VariableEditor.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

/// What a text control needs to show its text whole.
QSize Needed(const QWidget& control)
{
    // A wrapping label adapts to any width, so only its height at the present width counts, and
    // the width of 0 always passes. A label on one line needs its full size hint.
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->wordWrap() ? QSize(0, label->heightForWidth(label->width())) : label->sizeHint();
    return control.minimumSizeHint();
}

void ExpectNothingClipped(const QWidget& dialog)
{
    // The search goes through all levels, so controls inside groups and other containers are
    // checked too.
    for (const QWidget* control : dialog.findChildren<QWidget*>()) {
        // Asks whether the control is shown within the dialog. Controls that the dialog hides are
        // left out, as their size says nothing about what a user sees.
        if (!control->isVisibleTo(&dialog))
            continue;
        const auto* button = qobject_cast<const QAbstractButton*>(control);
        // Buttons that carry only an icon have no text to clip and are passed over.
        const bool text = qobject_cast<const QLabel*>(control) || (button && !button->text().isEmpty());
        if (text) {
            const QSize needed = Needed(*control);
            EXPECT_GE(control->width(), needed.width())
                << control->metaObject()->className() << " " << control->objectName().toStdString();
            EXPECT_GE(control->height(), needed.height()) << control->objectName().toStdString();
        }
        // An edit scrolls a long text instead of asking for more room, so its size hint would not
        // reveal clipping. It is measured by its text: 60 pixels of text at an average character
        // of 7 need 60 + 14 = 74.
        if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
            // The text with a character's room on either side for the frame and the caret.
            const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) +
                               2 * edit->fontMetrics().averageCharWidth();
            EXPECT_GE(edit->width(), needed) << "edit " << edit->objectName().toStdString();
        }
        if (const auto* table = qobject_cast<const QTableWidget*>(control)) {
            for (int column = 0; column < table->columnCount(); ++column) {
                // The hint covers the column's heading; the texts in the cells are not measured.
                EXPECT_GE(table->horizontalHeader()->sectionSize(column),
                          table->horizontalHeader()->sectionSizeHint(column))
                    << "column " << column << " of " << control->objectName().toStdString();
            }
        }
    }
}

void LookAt(QDialog& dialog, const char* name)
{
    // Names the dialog in each failure reported below, since the checks themselves know only the
    // control.
    SCOPED_TRACE(name);
    // The order matters: the dialog is shown, then fitted to its contents, and the pending events
    // are handled so that the layout has reached every control before anything is measured.
    dialog.show();
    dialog.adjustSize();
    QApplication::processEvents();
    ExpectNothingClipped(dialog);
    // "dialog-": the window's own pictures of the example office bear the dialogs' plain names
    SaveShot(dialog, QString("dialog-") + name);
    // The dialog was shown without a modal loop, so nothing waits for its result.
    dialog.close();
}

/// A project with what the dialogs show: two constructions, variables of both kinds, a room bound
/// to a variable, two storeys.
struct ShownProject : DialogProject
{
    // The base class has already made the document and the room by the time this body fills them.
    ShownProject()
    {
        // Without a U-value of its own the wall is described by its layers; the window below has
        // no layers and a direct 0.7. The editor is thus laid out in both of its modes.
        Construction wall{1, "Außenwand Stahlbeton, WDVS 160 mm", "AW1", {}, std::nullopt};
        // Specific heats are in Wh/(kg K): for the air layer 1008 / 3600 = 0.28. The last value of
        // a layer marks it as air.
        wall.layers = {{"Innenputz", 0.015, 0.7, 1400.0, 1000.0 / 3600.0, false},
                       {"Stahlbeton", 0.2, 2.3, 2400.0, 1000.0 / 3600.0, false},
                       {"Mineralwolle", 0.16, 0.035, 60.0, 1030.0 / 3600.0, false},
                       {"Luftschicht", 0.04, 0.22, 1.2, 1008.0 / 3600.0, true}};
        document->Constructions() = {wall, {2, "Fenster 3-fach", "AF1", {}, 0.7}};
        AddTemperatureVariable("Tsoll Büro", 24.0);
        document->Variables().push_back({"Hgeschoss", "H", 3.25});
        // The room dialog then shows the variable's name where a number would otherwise stand,
        // which takes more width.
        room->CoolingDesignTemperature().BindToVariable(*document, "Tsoll Büro");
        room->SetLength(5.0);
        room->SetWidth(4.2);
        // The figures agree with each other: 5 x 4.2 = 21 m², and 21 x 2.75 = 57.75 m³.
        room->SetFloorArea(21.0);
        room->SetHeight(2.75);
        room->SetVolume(57.75);
    }
};

TEST(DialogLayout, ShowsEveryTextOfEveryDialogWhole)
{
    ShownProject project;
    // A new document already holds a section with a storey, so both lookups find one without
    // anything being added.
    CProElement& section = *project.document->GetElementsOfType(ElementType::Section).front();
    auto& storey = *static_cast<Storey*>(section.GetChildrenOfType(ElementType::Storey).front());
    CQnBauteil& floor = project.AddComponent(*project.room, ComponentType::Floor, "");
    floor.SetName("Estrich mit Fußbodenheizung");
    floor.SetUsedForSurfaceHeating(true);
    // The chooser is given a function that makes its rows. Each row is a key, here the code,
    // followed by a text for each of the two columns.
    const auto rows = [] {
        return std::vector<ChoiceRow>{{"AW", {"AW", "Außenwand"}}, {"ABF", {"ABF", "Abzugsfläche"}}};
    };
    // Functions instead of finished dialogs, so that just one dialog exists at a time. They refer
    // to the project, storey and floor of this test, which outlive them all.
    const std::pair<const char*, std::function<std::unique_ptr<CDialog>()>> dialogs[] = {
        {"constructions",
         [&] { return std::make_unique<ConstructionEditor>(*project.document, "", nullptr); }},
        {"constructions-direct",
         [&] { return std::make_unique<ConstructionEditor>(*project.document, "Fenster 3-fach", nullptr); }},
        {"variables", [&] { return std::make_unique<VariableEditor>(*project.document, "T", nullptr); }},
        {"room", [&] { return std::make_unique<RoomDialog>(*project.room, nullptr); }},
        {"storey", [&] { return std::make_unique<StoreyDialog>(storey, nullptr); }},
        {"component", [&] { return std::make_unique<ComponentDialog>(floor, nullptr); }},
        {"section", [&] { return std::make_unique<LevelDialog>(section, nullptr); }},
        {"project",
         [&] { return std::make_unique<LevelDialog>(project.document->GetProjectElement(), nullptr); }},
        {"number", [&] { return std::make_unique<NumberDialog>("Breite", 1.25, nullptr); }},
        {"choice", [&] {
             auto chooser = std::make_unique<ChoiceDialog>(
                 "Bauteilbezeichnung wählen", QStringList{"Abkz.", "Bauteil"}, rows, "AW", nullptr);
             // Gives the chooser an editor, as the one for constructions has. The action is empty
             // because nothing clicks the button here.
             chooser->SetEditor("Bearbeiten…", [](QWidget&) {});
             return chooser;
         }}};
    for (const auto& [name, make] : dialogs) {
        const std::unique_ptr<CDialog> dialog = make();
        // Creates the dialog's window without starting its modal loop, so no OnNextModal is needed
        // in this test.
        ASSERT_TRUE(dialog->Create());
        LookAt(*dialog, name);
    }
}

} // namespace
