/*
 * Opens the property dialogs of rooms, storeys, components and the other levels through
 * EditElementProperties and checks what they store. The actions are handed to OnNextModal before
 * the call that blocks in the dialog; the call returns true when the dialog ended with OK and
 * false when it was cancelled. Two marks on the document are told apart throughout: modified, and
 * recalculation requested, which only a change that affects the calculation may set.
 */
#include "ChoiceDialog.h"
#include "ComponentDialog.h"
#include "DialogDriver.h"
#include "DialogParts.h"
#include "HostWindowDialogs.h"
#include "LevelDialogs.h"
#include "RoomDialog.h"
#include "TestDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

TEST(RoomProperties, ARangeCheckRefuses300DegreesAndStoresNothing)
{
    DialogProject project;
    // A known start value: the valid 6 typed over it must not be stored when another field is
    // refused.
    project.room->SetLength(5.0);
    OnNextModal<RoomDialog>([](RoomDialog& dialog) {
        Type(dialog, RoomDialog::kLengthEdit, "6");
        Type(dialog, RoomDialog::kCoolingEdit, "300");
        Click(dialog, kOkButton);
        EXPECT_TRUE(dialog.isVisible());
        // After the refusal the focus is back in the field at fault. Escape then cancels the
        // dialog, so the call returns false.
        EXPECT_EQ(QApplication::focusWidget(), dialog.GetDlgItem(RoomDialog::kCoolingEdit));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    EXPECT_FALSE(EditElementProperties(project.window, *project.document, *project.room));

    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_EQ(Dialogs().messages[0].text, "Geben Sie eine Temperatur zwischen -273,15 und 273,15°C ein.");
    // All fields are checked before the first is stored; otherwise the length would be 6 by now.
    EXPECT_EQ(project.room->GetLength(), 5.0);
    // 26 °C is what a new room starts with, as is the 20 °C for heating that a later test relies
    // on.
    EXPECT_EQ(project.room->CoolingDesignTemperature().GetCelsius(), 26.0);
    EXPECT_FALSE(project.document->IsModified());
}

TEST(RoomProperties, BindsADesignTemperatureToTheVariableChosenForIt)
{
    DialogProject project;
    project.AddTemperatureVariable("Tkühl", 25.0);
    project.AddTemperatureVariable("Tsoll", 24.0);
    OnNextModal<RoomDialog>([](RoomDialog& dialog) {
        // Has to be armed before the click that opens the chooser, because that click does not
        // return until the chooser has closed.
        OnNextModal<ChoiceDialog>([](ChoiceDialog& chooser) {
            auto& list = Item<QTreeWidget>(chooser, ChoiceDialog::kChoiceList);
            // The room is bound to no variable yet, so the selection starts at Tkühl and one step
            // down reaches Tsoll.
            QTest::keyClick(&list, Qt::Key_Down);
            QTest::keyClick(&list, Qt::Key_Return);
        });
        Click(dialog, RoomDialog::kCoolingVariableButton);
        // A bound temperature shows the variable's name in the edit, and the label beside it gives
        // the value instead of the bare unit.
        EXPECT_EQ(Item<QLineEdit>(dialog, RoomDialog::kCoolingEdit).text(), "Tsoll");
        EXPECT_EQ(Item<QLabel>(dialog, RoomDialog::kCoolingUnit).text(), "= 24 °C");
        Click(dialog, kOkButton);
    });
    EXPECT_TRUE(EditElementProperties(project.window, *project.document, *project.room));

    const CTemperatur& cooling = project.room->CoolingDesignTemperature();
    EXPECT_EQ(cooling.GetVariable(), "Tsoll");
    EXPECT_EQ(cooling.GetCelsius(), 24.0);
    // The binding must touch the cooling temperature alone.
    EXPECT_EQ(project.room->HeatingDesignTemperature().GetCelsius(), 20.0);
    EXPECT_TRUE(project.document->IsModified());
    EXPECT_TRUE(project.document->IsRecalculationRequested());
}

TEST(RoomProperties, KeepsTheCoolingCapacitiesOfTheRoomWithoutARecalculation)
{
    DialogProject project;
    OnNextModal<RoomDialog>([](RoomDialog& dialog) {
        Type(dialog, RoomDialog::kCeilingCapacityEdit, "600");
        Type(dialog, RoomDialog::kSurfaceCapacityEdit, "312,5");
        Click(dialog, kOkButton);
    });
    EXPECT_TRUE(EditElementProperties(project.window, *project.document, *project.room));
    EXPECT_EQ(project.room->GetCoolingCeilingCapacity(), 600.0);
    EXPECT_EQ(project.room->GetSurfaceCoolingCapacity(), 312.5);
    // The capacity has to be available under its value id as well as through the room's own
    // getter.
    EXPECT_EQ(project.room->QueryValue(kCoolingCeilingValueId, 0.0), 600.0);
    EXPECT_TRUE(project.document->IsModified());
    // The capacities are stored with the project but do not enter the load calculation, so the
    // document is modified without asking for a new one.
    EXPECT_FALSE(project.document->IsRecalculationRequested());
}

TEST(RoomProperties, DerivesTheFloorAreaAndTheVolumeFromWhatIsTyped)
{
    DialogProject project;
    OnNextModal<RoomDialog>([](RoomDialog& dialog) {
        Type(dialog, RoomDialog::kLengthEdit, "4,2");
        Type(dialog, RoomDialog::kWidthEdit, "5,1");
        Type(dialog, RoomDialog::kHeightEdit, "2,5");
        // 4.2 x 5.1 = 21.42 m², and 21.42 x 2.5 = 53.55 m³. Both are filled in while typing,
        // before OK.
        EXPECT_EQ(Item<QLineEdit>(dialog, RoomDialog::kAreaEdit).text(), "21,42");
        EXPECT_EQ(Item<QLineEdit>(dialog, RoomDialog::kVolumeEdit).text(), "53,55");
        Type(dialog, RoomDialog::kVolumeEdit, "64,26"); // a suspended ceiling higher up
        // A typed volume works backwards on the height and leaves the area alone: 64.26 / 21.42 =
        // 3.
        EXPECT_EQ(Item<QLineEdit>(dialog, RoomDialog::kHeightEdit).text(), "3");
        Click(dialog, kOkButton);
    });
    EXPECT_TRUE(EditElementProperties(project.window, *project.document, *project.room));
    EXPECT_EQ(project.room->GetFloorArea(), 21.42);
    EXPECT_EQ(project.room->GetVolume(), 64.26);
    EXPECT_EQ(project.room->GetHeight(), 3.0);
}

TEST(RoomProperties, KeepsEveryDigitOfAValueThatWasOnlyTabbedThrough)
{
    DialogProject project;
    // One third has no finite decimal text, so a value read back from its edit would differ. The
    // exact comparisons below hold only if fields that were not edited keep their stored number.
    project.room->SetFloorArea(1.0 / 3.0);
    project.room->CoolingDesignTemperature() = CTemperatur(26.123456789012345);
    OnNextModal<RoomDialog>([](RoomDialog& dialog) {
        Type(dialog, RoomDialog::kNameEdit, "Büro Süd");
        Click(dialog, kOkButton);
    });
    EXPECT_TRUE(EditElementProperties(project.window, *project.document, *project.room));
    EXPECT_EQ(project.room->GetName(), "Büro Süd");
    EXPECT_EQ(project.room->GetFloorArea(), 1.0 / 3.0);
    EXPECT_EQ(project.room->CoolingDesignTemperature().GetCelsius(), 26.123456789012345);
    EXPECT_TRUE(project.document->IsModified());
    EXPECT_FALSE(project.document->IsRecalculationRequested()); // a name changes no load
}

TEST(StoreyProperties, ShowsTheFloorElevationAndRefusesASlabAsThickAsTheStorey)
{
    DialogProject project;
    CProElement& section = *project.document->GetElementsOfType(ElementType::Section).front();
    auto& ground = *static_cast<Storey*>(section.GetChildrenOfType(ElementType::Storey).front());
    // The second storey of the section stands on the first, so its floor elevation follows from
    // the ground storey's values set here.
    auto& upper = static_cast<Storey&>(project.document->AddElement(section, ElementType::Storey));
    ground.SetHeight(3.5);
    ground.SetSlabThickness(0.3);
    OnNextModal<StoreyDialog>([](StoreyDialog& dialog) {
        EXPECT_EQ(Item<QLabel>(dialog, StoreyDialog::kElevationLabel).text(), "3,800 m"); // 0.3 + 3.5
        // The slab must be thinner than the storey is high, which 3 is not for a new storey. The
        // dialog stays open after the refusal, so the second value is typed into the same one.
        Type(dialog, StoreyDialog::kSlabEdit, "3");
        Click(dialog, kOkButton);
        EXPECT_TRUE(dialog.isVisible());
        Type(dialog, StoreyDialog::kSlabEdit, "0,25");
        Click(dialog, kOkButton);
    });
    EXPECT_TRUE(EditElementProperties(project.window, *project.document, upper));
    // A single message: 0.25 was accepted without another.
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_EQ(Dialogs().messages[0].text, "Die Deckendicke muss kleiner als die Geschosshöhe sein.");
    EXPECT_EQ(upper.GetSlabThickness(), 0.25);
    EXPECT_TRUE(project.document->IsRecalculationRequested());
}

TEST(LevelProperties, RenamesASectionADwellingAndTheProject)
{
    DialogProject project;
    // One dialog class serves all three levels. The trace tells which of them failed, as the
    // loop's checks are the same.
    for (const ElementType type : {ElementType::Section, ElementType::Dwelling, ElementType::Project}) {
        SCOPED_TRACE(int(type));
        CProElement& element = *project.document->GetElementsOfType(type).front();
        OnNextModal<LevelDialog>([](LevelDialog& dialog) {
            Type(dialog, LevelDialog::kNameEdit, "Neubau Nord");
            Click(dialog, kOkButton);
        });
        EXPECT_TRUE(EditElementProperties(project.window, *project.document, element));
        EXPECT_EQ(element.GetName(), "Neubau Nord");
    }
    // Checked after all three renames: a name is not part of the calculation on any level.
    EXPECT_FALSE(project.document->IsRecalculationRequested());
}

// A component's surface heating is the host's: ticked in its properties, it is kept; cancelled,
// nothing changes. The calculation does not use it, so nothing is recalculated.
TEST(ComponentProperties, TicksSurfaceHeatingAndCancelKeepsIt)
{
    DialogProject project;
    CQnBauteil& floor = project.AddComponent(*project.room, ComponentType::Floor, "");
    // The order counts: the first round ticks the box and keeps it with OK, the second unticks it
    // and cancels, so the floor must be ticked after both.
    for (const int button : {kOkButton, kCancelButton}) {
        SCOPED_TRACE(button);
        OnNextModal<ComponentDialog>([button](ComponentDialog& dialog) {
            auto& box = Item<QCheckBox>(dialog, ComponentDialog::kSurfaceHeatingBox);
            EXPECT_EQ(box.text(), "Für Flächentemperierung benutzt");
            EXPECT_EQ(box.isChecked(), button == kCancelButton); // ticked by the first round
            // Clicks near the left edge, on the box itself. The control can be wider than its
            // text, and a click in its middle could then land beside it.
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
            Click(dialog, button);
        });
        EXPECT_EQ(EditElementProperties(project.window, *project.document, floor), button == kOkButton);
        EXPECT_TRUE(floor.IsUsedForSurfaceHeating());
    }
    // Set by the first round and not taken back by the cancelled one.
    EXPECT_TRUE(project.document->IsModified());
    EXPECT_FALSE(project.document->IsRecalculationRequested());
}

} // namespace
