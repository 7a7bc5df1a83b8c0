/*
 * Drives the modal variable editor through its real controls and checks what reaches the project
 * afterwards. Each test queues a handler with OnNextModal and only then calls EditVariables, so
 * the typing and clicking happen while the dialog is open. The expectations after that call look
 * at the document, the room and the message boxes recorded in Dialogs(). BoundRecord stands in for
 * a module's record, so that a variable can be in use without a design temperature being bound to
 * it.
 */
#include "VariableEditor.h"
#include "DataTree.h"
#include "DialogDriver.h"
#include "DialogParts.h"
#include "HostWindowDialogs.h"
#include "TestDialogs.h"

#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Editor = VariableEditor;

/// A module's record that holds a set point bound to a variable, in the host's stored form.
class BoundRecord : public CProElex
{
public:
    explicit BoundRecord(std::string stored) : m_stored(std::move(stored)) { SetKey("KX_TEST"); }
    std::unique_ptr<CProNodeBase> WriteToNode() const override
    {
        // Built afresh on each call and handed to the caller; the record keeps only the stored
        // text.
        auto node = std::make_unique<CProNodeBase>(GetKey());
        node->AddAttr("KX_SOLL", m_stored);
        return node;
    }

private:
    std::string m_stored;
};

TEST(VariableEditor, ChangesAValueAndTheDesignTemperaturesBoundToIt)
{
    DialogProject project;
    project.AddTemperatureVariable("Tsoll", 24.0);
    project.room->CoolingDesignTemperature().BindToVariable(*project.document, "Tsoll");
    OnNextModal<Editor>([](Editor& editor) {
        // A decimal comma is typed, so 22,5 has to arrive as 22.5 in the variable and in the room
        // bound to it.
        TypeCells(Item<QTableWidget>(editor, Editor::kTemperatureTable), 0, Editor::kValueColumn, {"22,5"});
        Click(editor, kOkButton);
    });
    EditVariables(project.window, *project.document);

    EXPECT_EQ(project.document->FindVariable("Tsoll", "T")->value, 22.5);
    EXPECT_EQ(project.room->CoolingDesignTemperature().GetCelsius(), 22.5);
    EXPECT_EQ(project.room->CoolingDesignTemperature().GetVariable(), "Tsoll");
    EXPECT_TRUE(project.document->IsRecalculationRequested());
    EXPECT_TRUE(Dialogs().messages.empty());
}

TEST(VariableEditor, KeepsTheNameOfAVariableThatValuesAreBoundTo)
{
    const struct
    {
        const char* bound;
        const char* counts;
    } cases[] = {{"design temperature", "Auslegungstemperaturen: 1, Elemente mit Eingaben der Module: 0"},
                 {"module record", "Auslegungstemperaturen: 0, Elemente mit Eingaben der Module: 1"}};
    for (const auto& use : cases) {
        SCOPED_TRACE(use.bound);
        // The recorded messages outlast a pass of the loop, and the count of two below holds for
        // one pass only.
        Dialogs().messages.clear();
        DialogProject project;
        project.AddTemperatureVariable("Tsoll", 24.0);
        if (std::string_view(use.bound) == "module record")
            project.room->SetRecord(std::make_unique<BoundRecord>("$Tsoll=24:"));
        else
            project.room->CoolingDesignTemperature().BindToVariable(*project.document, "Tsoll");
        OnNextModal<Editor>([](Editor& editor) {
            auto& table = Item<QTableWidget>(editor, Editor::kTemperatureTable);
            // The rename is refused as soon as it is typed: the cell shows the old name again
            // before OK is clicked.
            TypeCells(table, 0, Editor::kNameColumn, {"Traum"});
            EXPECT_EQ(table.item(0, Editor::kNameColumn)->text(), "Tsoll");
            Click(editor, Editor::kDeleteButton);
            EXPECT_EQ(table.rowCount(), 1);
            Click(editor, kOkButton);
        });
        EditVariables(project.window, *project.document, "T");

        ASSERT_EQ(Dialogs().messages.size(), 2u);
        EXPECT_EQ(Dialogs().messages[0].text, std::string("An die Variable „Tsoll“ sind Werte gebunden (") +
                                                  use.counts + "); sie behält daher ihren Namen.");
        EXPECT_NE(Dialogs().messages[1].text.find("kann daher nicht gelöscht werden"), std::string::npos);
        ASSERT_NE(project.document->FindVariable("Tsoll", "T"), nullptr);
        // OK after two refused edits changes nothing, so the project must not count as modified.
        EXPECT_FALSE(project.document->IsModified());
    }
}

TEST(VariableEditor, AddsAHeightAndRefusesANameThatIsBadOrTakenInItsKind)
{
    DialogProject project;
    project.AddTemperatureVariable("H1", 20.0); // the same name of another kind is no clash
    project.document->Variables().push_back({"Hgeschoss", "H", 3.0});
    OnNextModal<Editor>([](Editor& editor) {
        // The kind "H" passed to EditVariables opens the second tab, that of the heights.
        EXPECT_EQ(Item<QTabWidget>(editor, Editor::kKindTabs).currentIndex(), 1);
        Click(editor, Editor::kNewButton);
        auto& heights = Item<QTableWidget>(editor, Editor::kHeightTable);
        // The new row proposes H1 although a temperature has that name, since names need to be
        // unique within their kind only.
        EXPECT_EQ(heights.item(1, Editor::kNameColumn)->text(), "H1");
        for (const char* refused : {"Hgeschoss", "a=b", "$H"})
            TypeCells(heights, 1, Editor::kNameColumn, {refused});
        TypeCells(heights, 1, Editor::kNameColumn, {"Hbrüstung", "0,9"});
        Click(editor, kOkButton);
    });
    EditVariables(project.window, *project.document, "H");

    // One message for each refused name, in the order typed: the first is taken, the other two
    // hold "=" and "$".
    ASSERT_EQ(Dialogs().messages.size(), 3u);
    EXPECT_EQ(Dialogs().messages[0].text,
              "Eine Variable „Hgeschoss“ gibt es schon. Wählen Sie einen anderen Namen.");
    for (const int refused : {1, 2})
        EXPECT_EQ(Dialogs().messages[std::size_t(refused)].text,
                  "Ein Variablenname darf nicht leer sein und weder „:“, „,“, „=“, „$“ noch „\\“ enthalten.");
    const Variable* added = project.document->FindVariable("Hbrüstung", "H");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->value, 0.9);
    EXPECT_EQ(project.document->Variables().size(), 3u);
}

} // namespace
