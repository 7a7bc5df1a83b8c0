/*
 * Drives the construction editor with keys and clicks and checks what reaches the document after
 * OK, after a refusal and after Cancel. Each test fills a DialogProject, gives the user's actions
 * to OnNextModal and then calls EditConstructions, which returns once those actions have closed
 * the editor. Refusals are read from the messages that the test dialogs collect, so the counts of
 * messages also prove that nothing else was reported.
 */
#include "ConstructionEditor.h"
#include "ControlIds.h"
#include "DialogDriver.h"
#include "DialogParts.h"
#include "HostWindowDialogs.h"
#include "LayerTable.h"
#include "TestDialogs.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Editor = ConstructionEditor;

// A valid construction of two layers, for tests that start from an existing one. The id is 1 for
// every call, whatever the name.
Construction Wall(const std::string& name)
{
    Construction wall;
    wall.id = 1;
    wall.name = name;
    wall.shortDesignation = "AW1";
    // A layer is material, thickness, conductivity, density, specific heat and the mark of an air
    // layer. The specific heat is kept in Wh/(kg K), hence 1000 J/(kg K) / 3600 = 0.278.
    wall.layers = {{"Beton", 0.175, 2.1, 2400.0, 1000.0 / 3600.0, false},
                   {"EPS", 0.12, 0.035, 20.0, 1500.0 / 3600.0, false}};
    return wall;
}

TEST(ConstructionEditor, ShowsTheUValueOfANewConstructionWithTwoLayers)
{
    DialogProject project;
    OnNextModal<Editor>([](Editor& editor) {
        Click(editor, Editor::kNewButton);
        Type(editor, Editor::kNameEdit, "Außenwand Beton");
        auto& layers = Item<QTableWidget>(editor, Editor::kLayerTable);
        // A new construction already has an empty first row, so a layer is inserted only for the
        // second one.
        TypeCells(layers, 0, 0, {"Beton", "0,2", "2", "2400", "1000"});
        Click(editor, Editor::kInsertLayerButton);
        // The thickness is typed with a point and the conductivity with a comma: both must be read
        // as decimals, or the resistance below would come out differently.
        TypeCells(layers, 1, 0, {"EPS", "0.1", "0,04", "20", "1500"});
        // R = 0.13 + 0.2 / 2 + 0.1 / 0.04 + 0.04 = 2.77 m² K/W for a wall (DIN EN ISO 6946)
        auto& uValues = *FindControlAs<QLabel>(editor, Editor::kUValueLabel);
        // 1 / 2.77 = 0.36101, shown to three decimals.
        EXPECT_TRUE(uValues.text().contains("Wand 0,361"));
        // All three values in sight, on as many lines as the label needs.
        QApplication::processEvents();
        const QFontMetrics metrics = uValues.fontMetrics();
        // Rounds up to whole lines: a text 500 pixels wide in a label of 200 gives (500 + 199) /
        // 200 = 3.
        const int lines = (metrics.horizontalAdvance(uValues.text()) + uValues.width() - 1) / uValues.width();
        EXPECT_TRUE(lines <= 1 || (uValues.wordWrap() && uValues.height() >= lines * metrics.height()))
            << uValues.text().toStdString() << " in " << uValues.width() << " x " << uValues.height();
        Click(editor, kOkButton);
    });
    EditConstructions(project.window, *project.document);

    ASSERT_EQ(project.document->Constructions().size(), 1u);
    const Construction& wall = project.document->Constructions().front();
    EXPECT_EQ(wall.name, "Außenwand Beton");
    ASSERT_EQ(wall.layers.size(), 2u);
    EXPECT_EQ(wall.layers[1].material, "EPS");
    // Typed as 1500 J/(kg K) and stored divided by 3600. The comparison is exact, so the editor
    // has to arrive at the very same double.
    EXPECT_EQ(wall.layers[1].specificHeat, 1500.0 / 3600.0);
    // If no U-value can be computed, the 0.0 put in its place fails the comparison instead of
    // throwing.
    EXPECT_NEAR(wall.ComputeUValue(ComponentType::OuterWall).value_or(0.0), 1.0 / 2.77, 1e-12);
    EXPECT_GT(wall.id, 0);
    EXPECT_TRUE(project.document->IsModified());
    EXPECT_TRUE(project.document->IsRecalculationRequested());
    EXPECT_TRUE(Dialogs().messages.empty());
}

TEST(ConstructionEditor, RenamesAUsedConstructionInEveryComponentThatUsesIt)
{
    DialogProject project;
    project.document->Constructions() = {Wall("Außenwand"), Wall("Innenwand")};
    // Wall() gave both constructions the id 1; the second gets its own, so that the two differ in
    // more than their names.
    project.document->Constructions()[1].id = 2;
    CQnBauteil& south = project.AddComponent(*project.room, ComponentType::OuterWall, "Außenwand");
    CQnBauteil& west = project.AddComponent(*project.room, ComponentType::OuterWall, "Außenwand");
    CQnBauteil& inner = project.AddComponent(*project.room, ComponentType::InnerWall, "Innenwand");
    // Taken before the rename, to show afterwards that the components still lead to the same
    // value. Without the check on the next line, two missing values would compare equal at the
    // end.
    const std::optional<double> uValue = project.document->GetUValue("Außenwand", ComponentType::OuterWall);
    ASSERT_TRUE(uValue);

    OnNextModal<Editor>([](Editor& editor) {
        Type(editor, Editor::kNameEdit, "Außenwand gedämmt");
        // The list follows the name while it is typed, before OK.
        EXPECT_EQ(Item<QListWidget>(editor, Editor::kConstructionList).currentItem()->text(),
                  "Außenwand gedämmt");
        Click(editor, kOkButton);
    });
    EditConstructions(project.window, *project.document, "Außenwand");

    // A component refers to its construction by name, in its U-value text. A rename therefore has
    // to rewrite that text in both outer walls and leave the inner wall's alone.
    EXPECT_EQ(south.GetUValueText(), "Außenwand gedämmt");
    EXPECT_EQ(west.GetUValueText(), "Außenwand gedämmt");
    EXPECT_EQ(inner.GetUValueText(), "Innenwand");
    EXPECT_EQ(project.document->FindConstruction("Außenwand"), nullptr);
    EXPECT_EQ(project.document->GetUValue(south.GetUValueText(), ComponentType::OuterWall), uValue);
    // Only the name may change; the name given to Wall() here plays no part, since just the layers
    // are compared.
    EXPECT_EQ(project.document->FindConstruction("Außenwand gedämmt")->layers, Wall("x").layers);
}

TEST(ConstructionEditor, KeepsAConstructionThatComponentsUse)
{
    DialogProject project;
    project.document->Constructions() = {Wall("Außenwand")};
    project.AddComponent(*project.room, ComponentType::OuterWall, "Außenwand");

    OnNextModal<Editor>([](Editor& editor) {
        // No name was passed to EditConstructions, so the only construction is the one selected
        // for deletion.
        Click(editor, Editor::kDeleteButton);
        EXPECT_EQ(Item<QListWidget>(editor, Editor::kConstructionList).count(), 1);
        Click(editor, kOkButton);
    });
    EditConstructions(project.window, *project.document);

    ASSERT_EQ(Dialogs().messages.size(), 1u);
    // The number in brackets counts the components that use the construction, here the single
    // outer wall.
    EXPECT_EQ(
        Dialogs().messages[0].text,
        "Das Schichtbauteil „Außenwand“ wird verwendet (Bauteile: 1) und kann daher nicht gelöscht werden. "
        "Geben Sie diesen Bauteilen zuerst ein anderes Schichtbauteil.");
    ASSERT_EQ(project.document->Constructions().size(), 1u);
    // OK closes the editor here with nothing changed, which must not mark the document as
    // modified.
    EXPECT_FALSE(project.document->IsModified());
}

TEST(ConstructionEditor, RefusesANameThatIsEmptyANumberOrTaken)
{
    // Each case replaces the name of "Außenwand". The last one collides with the other
    // construction in the list, not with the edited one itself.
    const struct
    {
        const char* typed;
        const char* message;
    } cases[] = {
        {"", "Geben Sie dem Schichtbauteil einen Namen."},
        {"1,3", "Der Name eines Schichtbauteils darf keine Zahl sein, denn ein Bauteil gibt an seiner Stelle "
                "auch einen U-Wert als Zahl an."},
        {"Innenwand", "Ein Schichtbauteil „Innenwand“ gibt es schon. Wählen Sie einen anderen Namen."},
    };
    for (const auto& refused : cases) {
        SCOPED_TRACE(refused.typed);
        Dialogs().messages.clear();
        // Every case starts with a fresh project and an emptied message list, so that one refusal
        // cannot hide or add to another.
        DialogProject project;
        project.document->Constructions() = {Wall("Außenwand"), Wall("Innenwand")};
        OnNextModal<Editor>([&refused](Editor& editor) {
            Type(editor, Editor::kNameEdit, refused.typed);
            Click(editor, kOkButton);
            EXPECT_TRUE(editor.isVisible()); // the check failed: the editor stays open
            // The refused name is still in the edit; Cancel must drop it, as the check of the
            // first construction's name shows.
            Click(editor, kCancelButton);
        });
        EditConstructions(project.window, *project.document, "Außenwand");
        ASSERT_EQ(Dialogs().messages.size(), 1u);
        EXPECT_EQ(Dialogs().messages[0].text, refused.message);
        EXPECT_EQ(project.document->Constructions()[0].name, "Außenwand");
    }
}

TEST(ConstructionEditor, RefusesALayerValueOutsideItsRangeAndKeepsTheLastOne)
{
    DialogProject project;
    project.document->Constructions() = {Wall("Außenwand")};
    OnNextModal<Editor>([](Editor& editor) {
        auto& layers = Item<QTableWidget>(editor, Editor::kLayerTable);
        // 0 is below the smallest conductivity of 0.001. It is refused as the cell closes, and the
        // cell returns to Wall()'s 2.1 for concrete.
        TypeCells(layers, 0, LayerTable::kConductivity, {"0"});
        EXPECT_EQ(layers.item(0, LayerTable::kConductivity)->text(), "2,1");
        Click(editor, kOkButton);
    });
    EditConstructions(project.window, *project.document);
    // One message in all: the OK after the refusal found only valid values and raised no second
    // one.
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_EQ(Dialogs().messages[0].text, "Geben Sie eine Zahl zwischen 0,001 und 1000 ein.");
    EXPECT_EQ(project.document->Constructions()[0].layers, Wall("x").layers);
}

TEST(ConstructionEditor, RefusesALayerThatLacksAValueTheCalculationNeeds)
{
    DialogProject project;
    OnNextModal<Editor>([](Editor& editor) {
        Click(editor, Editor::kNewButton);
        // Fills three of the five cells. Density and specific heat stay empty, which only an air
        // layer may do.
        TypeCells(Item<QTableWidget>(editor, Editor::kLayerTable), 0, 0, {"Ziegel", "0,24", "0,5"});
        Click(editor, kOkButton);
        EXPECT_TRUE(editor.isVisible());
        Click(editor, kCancelButton);
    });
    EditConstructions(project.window, *project.document);
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_EQ(Dialogs().messages[0].text,
              "Geben Sie für die Schicht 1 die Dicke, die Wärmeleitfähigkeit, die Dichte und die "
              "Wärmekapazität an (für eine Luftschicht genügen Dicke und Wärmeleitfähigkeit).");
    // The new construction existed in the editor alone; after Cancel the document has none.
    EXPECT_TRUE(project.document->Constructions().empty());
}

TEST(ConstructionEditor, TakesAUValueGivenDirectly)
{
    DialogProject project;
    project.document->Constructions() = {Wall("Fenster")};
    OnNextModal<Editor>([](Editor& editor) {
        // Switching to a directly given U-value locks the layer table but does not empty it.
        Click(editor, Editor::kDirectRadio);
        EXPECT_FALSE(editor.GetDlgItem(Editor::kLayerTable)->isEnabled());
        Type(editor, Editor::kUValueEdit, "1,1");
        Click(editor, kOkButton);
    });
    EditConstructions(project.window, *project.document);
    const Construction& window = project.document->Constructions()[0];
    EXPECT_EQ(window.uValue, 1.1);
    EXPECT_EQ(window.layers.size(), 2u); // kept for a return to the layers
}

} // namespace
