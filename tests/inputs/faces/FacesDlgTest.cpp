/*
 * Drives the faces list of a room with keys, clicks and grid notifications and checks the
 * components, records, messages and tool tips that result. EmptyRoom hands a document to the host
 * and answers the host's choosers; the list is declared after it in each test, so it goes before
 * the document does. Many tests start from seven example faces and address them by row: 0 wall, 1
 * its window, 2 to 4 inner walls, 5 ceiling, 6 floor. Cells are edited by real keys, which need
 * focus and turns of the event loop, or by Commit, which calls the dialog's handler directly.
 */
#include "faces/CFacesDlg.h"
#include "faces/FaceValues.h"
#include "faces/KXSolarHeatGainCoeffDlg.h"
#include "setpoints/CTempVerlaufDlg.h"
#include "setpoints/SetpointControls.h"

#include "../InputFixtures.h"

#include "elements/Adjacency.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/ZoneLevels.h"
#include "settings/KXAusPageInfo.h"
#include "settings/RecordKeys.h"

#include "ControlIds.h"
#include "HelpKey.h"
#include "TestDialogs.h"

#include "CQnDocument.h"
#include "DataTree.h"
#include "HostDialogs.h"
#include "HostRegistry.h"
#include "QnHost.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Built on first use and shared by the documents of these tests. The class registered under a key
// decides what GetRecord returns, and the casts to KXRaumDaten and KXBauteilDaten below rely on
// it.
HostRegistry& Records()
{
    static HostRegistry registry = [] {
        HostRegistry r;
        r.RegisterDataClass(int(DataClassLevel::Building), std::string(KX_BUILDING),
                            &KXGebDaten::CreateObject);
        r.RegisterDataClass(int(DataClassLevel::Section), std::string(KX_BAUAB),
                            &KXAbschnittDaten::CreateObject);
        r.RegisterDataClass(int(DataClassLevel::Storey), std::string(KX_GESCH),
                            &KXGeschossDaten::CreateObject);
        r.RegisterDataClass(int(DataClassLevel::Dwelling), std::string(KX_WOHN),
                            &KXWohnungDaten::CreateObject);
        r.RegisterDataClass(int(DataClassLevel::Room), std::string(KX_RAUM), &KXRaumDaten::CreateObject);
        r.RegisterDataClass(int(DataClassLevel::Component), std::string(KX_BT_DATEN),
                            &KXBauteilDaten::CreateObject);
        return r;
    }();
    return registry;
}

/// The host's choosers as a user answers them: a construction by the component's designation.
class AnsweringHost final : public HostDialogs
{
public:
    // Gives `next` whatever kind of component is asked for, so a test sets it before it presses
    // F8.
    std::optional<std::string> ChooseLayeredComponent(std::string_view) override { return next; }
    bool OffersInteractiveInput() const override { return measures; }
    // The comma operator counts the call and then yields the value. 7.5 and 2.5 differ from the 15
    // m² and 5 m of the inner wall that is measured, so a measured value can be told from the old
    // one.
    std::optional<double> MeasureInDrawing(bool area) override { return ++measured, area ? 7.5 : 2.5; }
    bool EditRoomGeometry(CProElement&) override { return ++geometryEdits, false; }
    std::optional<std::string> ChooseDesignation(const CProElement&, std::string_view) override
    {
        // The empty answer leaves the designation alone; the tests need to know only whether the
        // chooser was reached.
        ++designationChoices;
        return std::nullopt;
    }
    std::string next;
    // Read through OffersInteractiveInput; false takes F9 out of the hints and out of action.
    bool measures = true;
    int measured = 0;
    int geometryEdits = 0;
    int designationChoices = 0;
};

/// An open project with one empty room of 4 x 5 m, 3 m high, and constructions with U-values.
class EmptyRoom
{
public:
    // Fills the document completely before the host gets it, and installs the answering host last.
    EmptyRoom()
    {
        auto document = std::make_unique<CQnDocument>(Records());
        // The plain pointer stays good after the move below, which passes on the ownership and
        // leaves the document where it is.
        m_document = document.get();
        // A new document already holds a dwelling, under which the room is added.
        CProElement& dwelling = *m_document->GetElementsOfType(ElementType::Dwelling).front();
        room = static_cast<Raum*>(&m_document->AddElement(dwelling, ElementType::Room));
        room->SetLength(4.0);
        room->SetWidth(5.0);
        room->SetHeight(3.0);
        // Area and volume are set by hand and have to agree with the sides: 4 x 5 = 20 m² and 20 x
        // 3 = 60 m³.
        room->SetFloorArea(20.0);
        room->SetVolume(60.0);
        // Concrete with insulation outside, plaster on masonry inside, and a glazing by its U-value.
        const std::vector<Layer> outer{{"Beton", 0.24, 2.035, 2100, 0.92 / 3.6, false},
                                       {"Dämmung", 0.062, 0.047, 75, 0.84 / 3.6, false}};
        const std::vector<Layer> inner{{"Putz", 0.015, 0.7, 1400, 1.0 / 3.6, false},
                                       {"Kalksandstein", 0.115, 0.99, 1800, 1.0 / 3.6, false}};
        // Layered constructions leave the U-value empty; the window has no layers and brings its
        // U-value instead. The tests choose all of them by these names.
        AddConstruction("Wand außen", outer, {});
        AddConstruction("Wand innen", inner, {});
        AddConstruction("Decke", outer, {});
        AddConstruction("Fenster", {}, 1.1);
        KXGebDaten& building = *KXGebDaten::Of(*m_document);
        building.m_dialogsDocked = 0;
        ClimateDay& day = building.GetClimateSetting().m_designDay;
        day.SetMonth(7);
        day.SetDay(21);
        day.SetTauBeam(0.467f);
        day.SetTauDiffuse(1.949f);
        for (int h = 0; h < 24; ++h) {
            // The condition counts as 1 for the hours 9 to 19, which gives 32 °C there and 24 °C
            // in the other hours.
            day.SetDryBulb(h, 24.0f + 8.0f * float(h > 8 && h < 20));
            day.SetDewPoint(h, 15.0f);
        }
        m_previous = QnHost::Instance().SetDocument(std::move(document));
        InstallHostDialogs(&host);
    }
    ~EmptyRoom()
    {
        // The installed pointer leads to a member of this object, so it is withdrawn before the
        // member dies.
        InstallHostDialogs(nullptr);
        // The host gives back the test's document, which is destroyed here; `room` is invalid from
        // then on.
        QnHost::Instance().SetDocument(std::move(m_previous));
    }
    void AddConstruction(const char* name, std::vector<Layer> layers, std::optional<double> u)
    {
        Construction construction;
        // One past the count so far, so constructions added in a row get ascending, distinct
        // numbers.
        construction.id = int(m_document->Constructions().size()) + 1;
        construction.name = name;
        construction.layers = std::move(layers);
        construction.uValue = u;
        m_document->Constructions().push_back(construction);
    }
    CQnDocument& Document() { return *m_document; }
    // The cast to a reference throws when the record is of another class, so a wrong registration
    // shows at once.
    KXRaumDaten& RoomRecord() { return dynamic_cast<KXRaumDaten&>(*room->GetRecord(KX_RAUM)); }

    Raum* room = nullptr;
    AnsweringHost host;

private:
    CQnDocument* m_document = nullptr;
    std::unique_ptr<CQnDocument> m_previous;
};

/// The faces list of the room, shown floating and active, on the grid library's grid.
struct ShownFaces
{
    // The room's record goes in before the dialog is shown, so whatever the project or the host
    // shall contribute to the list has to be set before this is constructed.
    explicit ShownFaces(EmptyRoom& room)
    {
        dialog.SetData(&room.RoomRecord());
        dialog.Toggle(nullptr);
        dialog.resize(1500, 360);
        dialog.activateWindow();
        // Type sends its keys to the application's focus widget, and there is none while no window
        // of the application is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QWidget* Grid() { return dialog.GetGrid()->Widget(); }
    /// Makes a cell current and gives the grid the keyboard.
    void Go(FacesColumn column, int row)
    {
        Grid()->setFocus();
        dialog.GetGrid()->SetCurrentCell(int(column), row);
        // Lets the changes of focus and cell arrive before the test sends its first key.
        QApplication::processEvents();
    }
    void Type(FacesColumn column, int row, const QString& text)
    {
        Go(column, row);
        // The focus widget is looked up anew for each key, because the first key can open the
        // cell's editor, which then takes the rest. Only Latin-1 characters can be typed, as
        // toLatin1 turns others into 0.
        for (const QChar character : text)
            QTest::keyClick(QApplication::focusWidget(), character.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Handling one event can post the next, so a single turn may not be enough for the entry
        // to settle.
        for (int turn = 0; turn < 4; ++turn)
            QApplication::processEvents();
    }
    // The short names in row order, ready to be compared with kExampleFaces as a whole.
    std::vector<std::string> Designations()
    {
        std::vector<std::string> codes;
        for (int row = 0; row < dialog.RowCount(); ++row)
            codes.push_back(dialog.ComponentAt(row)->GetShortName());
        return codes;
    }
    void Save(const char* name) { SaveShot(dialog, name); }
    CFacesDlg dialog;
};

// Outer wall, its window, three inner walls, ceiling and floor, in the order of the rows.
// Comparing the whole list shows a row that was added, lost, moved or renamed.
const std::vector<std::string> kExampleFaces{"AW", "AF", "IW", "IW", "IW", "DE", "FB"};

} // namespace

// Goes the whole way of a user: makes the faces with the button, gives each a construction with
// F8, and lets the document calculate without a message.
TEST(FacesDlg, ExampleFacesOfAnEmptyRoomCalculateOnceTheirConstructionsAreChosen)
{
    EmptyRoom room;
    ShownFaces faces(room);
    auto* button = FindControlAs<QPushButton>(faces.dialog, CFacesDlg::kExampleFacesButton);
    ASSERT_TRUE(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_EQ(faces.Designations(), kExampleFaces);
    const CQnBauteil& wall = *faces.dialog.ComponentAt(0);
    const CQnBauteil& window = *faces.dialog.ComponentAt(1);
    // The window is a child of the wall, yet the wall's own area stays gross: 4 x 3 = 12 m² with
    // the window's 3 m² still in it.
    EXPECT_EQ(window.GetParentComponent(), &wall);
    EXPECT_DOUBLE_EQ(wall.GetArea(), 4.0 * 3.0); // first side by the room's height
    EXPECT_DOUBLE_EQ(window.GetArea(), 2.0 * 1.5);
    EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(6)->GetArea(), 20.0);
    // A floor looks straight down. Its 180° lies beyond the 135° at which a tilt typed for the
    // wall is held.
    EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(6)->GetTilt(), 180.0);
    // The button is for the empty list; with rows in it, it is off.
    EXPECT_FALSE(button->isEnabled());
    faces.Save("faces-example");
    // Opposite walls are equally long: south and north take the first side, west and east the second.
    const struct
    {
        int row;
        double orientation;
        double width;
    } walls[] = {{0, 180.0, 4.0}, {2, 270.0, 5.0}, {3, 90.0, 5.0}, {4, 0.0, 4.0}};
    for (const auto& wall : walls) {
        EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(wall.row)->GetOrientation(), wall.orientation) << wall.row;
        EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(wall.row)->GetWidth(), wall.width) << wall.row;
    }

    // One name for each row; ceiling and floor share the same construction.
    const char* constructions[] = {"Wand außen", "Fenster", "Wand innen", "Wand innen",
                                   "Wand innen", "Decke",   "Decke"};
    for (int row = 0; row < 7; ++row) {
        // Set before the key is pressed, because the chooser returns it at once.
        room.host.next = constructions[row];
        faces.Go(FacesColumn::UValue, row);
        QTest::keyClick(faces.Grid(), Qt::Key_F8);
        EXPECT_EQ(faces.dialog.ComponentAt(row)->GetUValueText(), constructions[row]) << row;
        // Taking a construction moves the cursor on to the next input, so Go has to set the cell
        // again for the next row.
        EXPECT_EQ(faces.dialog.GetGrid()->CurrentColumn(), int(FacesColumn::AdjacentTemperature));
    }
    EXPECT_TRUE(room.Document().IsModified());
    EXPECT_TRUE(room.Document().Calculate());
    // Any message at all is a failure here, and its text tells which input the calculation lacked.
    for (const MessageEntry& entry : room.Document().Messages().Entries())
        ADD_FAILURE() << entry.text;
    EXPECT_TRUE(room.RoomRecord().m_hasResults);
    EXPECT_GT(room.RoomRecord().m_results.GetPeakCoolingLoad(), 0.0f);
    faces.Save("faces-constructions");
}

// A component that carries surface heating or cooling keeps its designation and its count: typing
// or choosing a designation is refused with a box, and the count cell takes no keys. Its neighbour
// without the flag takes both.
TEST(FacesDlg, AComponentUsedForSurfaceHeatingKeepsItsDesignationAndCount)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    const int ceiling = 5, floor = 6;
    // Set on the component itself, past the dialog, so the grid is asked to refresh before the
    // picture is taken.
    faces.dialog.ComponentAt(floor)->SetUsedForSurfaceHeating(true);
    faces.dialog.GetGrid()->RefreshCell(-1, -1);
    QApplication::processEvents();
    faces.Save("faces-surface-heating");
    const std::string refusal =
        "Bauteil wird zur Flächentemperierung benutzt und kann daher nicht verändert werden.";

    faces.Type(FacesColumn::Designation, floor, "DE");
    // The messages add up over the test: the first comes from typing, the second from F8.
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_EQ(Dialogs().messages[0].text, refusal);
    // Return may have moved the cursor, so the cell is made current again.
    faces.Go(FacesColumn::Designation, floor);
    QTest::keyClick(faces.Grid(), Qt::Key_F8);
    ASSERT_EQ(Dialogs().messages.size(), 2u);
    EXPECT_EQ(Dialogs().messages[1].text, refusal);
    // The refusal comes before the host is asked, not after the user has already chosen something.
    EXPECT_EQ(room.host.designationChoices, 0);
    EXPECT_EQ(faces.Designations(), kExampleFaces);
    EXPECT_EQ(faces.dialog.ComponentAt(floor)->GetComponentType(), ComponentType::Floor);

    // The same keys go to both rows. The ceiling's count becomes 3 and the floor's stays 1,
    // without a box: the number of messages is still 2 at the end.
    for (const int row : {ceiling, floor})
        faces.Type(FacesColumn::Count, row, "3");
    EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(ceiling)->GetCount(), 3.0);
    EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(floor)->GetCount(), 1.0);
    faces.Go(FacesColumn::Designation, ceiling);
    QTest::keyClick(faces.Grid(), Qt::Key_F8);
    // The counter-check: without the flag, F8 does reach the host's chooser.
    EXPECT_EQ(room.host.designationChoices, 1);
    EXPECT_EQ(Dialogs().messages.size(), 2u);
}

// A factor above 1 brings a box and leaves the old value; one within the range is stored without a
// box.
TEST(FacesDlg, RadiationFactorsOutsideZeroToOneAreRefused)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    const auto& factors = dynamic_cast<KXBauteilDaten&>(*faces.dialog.ComponentAt(2)->GetRecord(KX_BT_DATEN))
                              .m_glazing.m_radiation;
    // Compared exactly later on, because a refused entry must leave the number untouched and not
    // merely close.
    const float before = factors.longWaveInside;
    faces.Type(FacesColumn::EmissionInside, 2, "1.01");
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_EQ(Dialogs().messages[0].text, "Es sind nur Werte zwischen 0.0 und 1.0 erlaubt.");
    EXPECT_EQ(factors.longWaveInside, before);
    // The comma is read as the decimal sign: 0,9 is stored as 0.9. Were it the end of the number,
    // 0 would be stored.
    faces.Type(FacesColumn::EmissionInside, 2, "0,9");
    EXPECT_FLOAT_EQ(factors.longWaveInside, 0.9f);
    EXPECT_EQ(Dialogs().messages.size(), 1u);
}

// The grid shows its numbers with a decimal comma; the radiation factors beside the dimensions follow
// it. The tilt keeps its point: a comma there ends the number when the cell is read back.
TEST(FacesDlg, TheRadiationFactorsShowTheirDecimalsWithACommaAsTheDimensionsDo)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    faces.Type(FacesColumn::Width, 0, "4,25");
    // Typed with a point on purpose: the cell shall show 0,90 whichever sign was used, and with
    // two decimals.
    faces.Type(FacesColumn::EmissionInside, 0, "0.9");
    const auto* grid = qobject_cast<QAbstractItemView*>(faces.Grid());
    ASSERT_TRUE(grid);
    // Reads the text that the grid's model hands out for display, not the value in the record.
    const auto shown = [grid](int row, FacesColumn column) {
        return grid->model()->index(row, int(column)).data(Qt::DisplayRole).toString();
    };
    EXPECT_EQ(shown(0, FacesColumn::Width), "4,25");
    EXPECT_EQ(shown(0, FacesColumn::EmissionInside), "0,90");
    // Looks for a point between two digits, so other points in a cell are not taken for a decimal
    // sign.
    const QRegularExpression decimalPoint(QStringLiteral("[0-9]\\.[0-9]"));
    for (int row = 0; row < faces.dialog.RowCount(); ++row)
        for (const FacesColumn column :
             {FacesColumn::SolarOutside, FacesColumn::EmissionInside, FacesColumn::EmissionOutside,
              FacesColumn::Width, FacesColumn::Height, FacesColumn::Area})
            EXPECT_FALSE(shown(row, column).contains(decimalPoint))
                << "row " << row << ", column " << int(column) << ": " << shown(row, column).toStdString();
    // What the cell shows must also be accepted when it is typed: 0,85 with its comma has to
    // arrive as 0.85.
    faces.Type(FacesColumn::EmissionInside, 0, "0,85");
    const auto& factors = dynamic_cast<KXBauteilDaten&>(*faces.dialog.ComponentAt(0)->GetRecord(KX_BT_DATEN))
                              .m_glazing.m_radiation;
    EXPECT_FLOAT_EQ(factors.longWaveInside, 0.85f);
}

// F5 puts an empty row at the cursor and pushes the others down: seven rows become eight, with the
// new one at row 3. Leaving it without a designation restores the old list.
TEST(FacesDlg, ARowInsertedWithF5AndLeftWithoutADesignationDisappears)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    faces.Go(FacesColumn::Designation, 3);
    QTest::keyClick(faces.Grid(), Qt::Key_F5);
    ASSERT_EQ(faces.dialog.RowCount(), 8);
    EXPECT_EQ(faces.dialog.ComponentAt(3)->GetComponentType(), ComponentType::None);
    faces.Save("faces-inserted");
    // Moving down leaves the row, which is what makes the dialog drop it; the events are processed
    // before the list is read again.
    QTest::keyClick(faces.Grid(), Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(faces.Designations(), kExampleFaces);
}

// Each refused text brings exactly one box and leaves all seven designations as they were.
TEST(FacesDlg, RefusedDesignationsChangeNothing)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    // ABF is a known designation, but a deduction needs a face above it to be taken from, and row
    // 0 has none. The other two texts are not known at all.
    const std::pair<const char*, const char*> cases[] = {
        {"wg", "Keine gültige Raumbauteilbezeichnung oder Nummer."},
        {"XY", "Keine gültige Raumbauteilbezeichnung oder Nummer."},
        {"ABF", "Keine Fläche vorhanden, von der abgezogen werden kann"},
    };
    for (auto [text, message] : cases) {
        // Emptied for each case, so that entry 0 is the box of this case.
        Dialogs().messages.clear();
        faces.Type(FacesColumn::Designation, 0, text);
        ASSERT_EQ(Dialogs().messages.size(), 1u) << text;
        EXPECT_EQ(Dialogs().messages[0].text, message);
        EXPECT_EQ(faces.Designations(), kExampleFaces);
    }
    // The same text is accepted in row 2, where there are faces above it.
    faces.Type(FacesColumn::Designation, 2, "ABF");
    EXPECT_EQ(faces.dialog.ComponentAt(2)->GetComponentType(), ComponentType::Deduction);
}

namespace {

/// A committed cell as the grid reports it.
void Commit(CFacesDlg& dialog, FacesColumn column, int row, const std::string& text, int integer = 0)
{
    // Calls the handler without keyboard, editor or event loop. The effect is complete on return,
    // and texts such as an empty one reach the dialog exactly as written.
    grid::GridNotification n;
    n.grid = dialog.GetGrid();
    n.controlId = CFacesDlg::kFirstGrid;
    n.code = grid::Code::CellCommitted;
    n.column = int(column);
    n.row = row;
    n.text = text;
    n.integer = integer;
    dialog.OnGridNotify(n);
}

KXBauteilDaten& RecordAt(CFacesDlg& dialog, int row)
{
    // Looks the component up by its row at the time of the call. The reference belongs to that
    // component, so it does not follow the row when rows are inserted or deleted.
    return dynamic_cast<KXBauteilDaten&>(*dialog.ComponentAt(row)->GetRecord(KX_BT_DATEN));
}

} // namespace

// A tilt is corrected silently: 200 is held at 135, -5 ends at 0, 12,5 stops at the comma and
// gives 12, and 30° loses its sign.
TEST(FacesDlg, TiltIsReadUpToItsFirstNonDigitAndHeldWithinZeroTo135Degrees)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    const std::pair<const char*, double> cases[] = {
        {"200", 135.0}, {"-5", 0.0}, {"12,5", 12.0}, {"30°", 30.0}};
    for (auto [text, tilt] : cases) {
        Commit(faces.dialog, FacesColumn::Tilt, 0, text);
        EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(0)->GetTilt(), tilt) << text;
    }
    // Without a leading number nothing is read, and the 30 of the last case stays.
    Commit(faces.dialog, FacesColumn::Tilt, 0, "steil");
    EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(0)->GetTilt(), 30.0);
    EXPECT_TRUE(Dialogs().messages.empty());
}

TEST(FacesDlg, AnAdjacentTemperatureThatIsNeitherANumberNorAModeIsRefused)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    KXBauteilDaten& wall = RecordAt(faces.dialog, 2); // an inner wall towards another room
    Commit(faces.dialog, FacesColumn::AdjacentTemperature, 2, "18");
    // Typing a number also switches the mode to the component's own temperature; the refusals
    // below are then measured against these 18 °C.
    ASSERT_EQ(wall.m_adjacentMode, int(AdjacentTemperatureMode::Individual));
    EXPECT_FLOAT_EQ(float(wall.m_ownAdjacentTemperature.GetHourValue(0).GetCelsius()), 18.0f);
    // One number beyond 273.15, one word that is not a mode, and an empty cell. Empty is refused
    // here, while in the shading column it means no shading.
    for (const char* typo : {"300", "Raumtemp", ""}) {
        Dialogs().messages.clear();
        Commit(faces.dialog, FacesColumn::AdjacentTemperature, 2, typo);
        ASSERT_EQ(Dialogs().messages.size(), 1u) << typo;
        EXPECT_EQ(Dialogs().messages[0].text, "Geben Sie eine Temperatur zwischen -273.15 und 273.15°C ein.");
        EXPECT_FLOAT_EQ(float(wall.m_ownAdjacentTemperature.GetHourValue(0).GetCelsius()), 18.0f) << typo;
    }
}

TEST(FacesDlg, AShadingChoiceReadsEveryDigitAndKeepsANumberThatNoConfigurationHas)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    // Twelve configurations, numbered 0 to 11, so that there is one with two digits; reading a
    // single digit would turn VK11 into 1.
    for (int i = 0; i < 12; ++i)
        KXGebDaten::Of(room.Document())->m_shadingConfigs.AddNew().name = "Markise";
    // A reference into the record, so it shows the new number after every commit.
    const int& number = RecordAt(faces.dialog, 1).m_glazing.m_shadingConfigNumber;
    // The cases build on each other. VK40 and the bare VK are not accepted and leave the 11 of the
    // case before them; -1 stands for no shading and must differ from VK0, which is a real
    // configuration.
    const std::pair<const char*, int> cases[] = {{"VK7 (Markise)", 7},
                                                 {"VK11 (Markise)", 11},
                                                 {"VK40 (Markise)", 11},
                                                 {"VK", 11},
                                                 {"--", -1},
                                                 {"VK0 (Markise)", 0},
                                                 {"", -1}};
    for (auto [text, expected] : cases) {
        Commit(faces.dialog, FacesColumn::ExternalShading, 1, text);
        EXPECT_EQ(number, expected) << text;
    }
}

TEST(FacesDlg, DeletingRowsTakesTheInsertedComponentsAlongAndStopsAtTheLastRow)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    grid::GridNotification n;
    n.code = grid::Code::RowDelete;
    // For this notification the column field holds the number of rows to delete. The window goes
    // along with its wall but counts as one of the three, so just the first inner wall follows and
    // IW, IW, DE, FB remain.
    n.column = 3; // the wall, its window and the first inner wall
    n.row = 0;
    faces.dialog.OnGridNotify(n);
    EXPECT_EQ(faces.Designations(), (std::vector<std::string>{"IW", "IW", "DE", "FB"}));
    // Five rows are asked for from row 2 of a list of four: rows 2 and 3 go, and the deletion ends
    // there.
    n.column = 5;
    n.row = 2;
    faces.dialog.OnGridNotify(n);
    EXPECT_EQ(faces.Designations(), (std::vector<std::string>{"IW", "IW"}));
    EXPECT_EQ(n.handled, 1);
}

TEST(FacesDlg, TheRoomTemperaturesOfTheToolTipFollowTheClockUnderDaylightSaving)
{
    EmptyRoom room;
    ShownFaces faces(room);
    KXGebDaten& building = *KXGebDaten::Of(room.Document());
    building.m_daylightSaving = 1;
    building.m_daylightSavingHours = 1;
    auto& air = room.RoomRecord().m_results[ResultArray::AirTemperature];
    for (int hour = 0; hour < 24; ++hour)
        air[std::size_t(hour)] = float(hour); // calculation hour h holds h °C
    // Added to the document directly and then named through the dialog. With the designation SM
    // the room itself lies on its other side, so the tool tip has the room's own temperatures to
    // show.
    auto& mass = static_cast<CQnBauteil&>(room.Document().AddElement(*room.room, ElementType::Component));
    faces.dialog.SetDesignation(mass, "SM", 0);
    ASSERT_EQ(mass.GetMedium(), int(Medium::SameRoom));
    grid::GridNotification n;
    n.code = grid::Code::CellTooltip;
    n.column = int(FacesColumn::AdjacentTemperature);
    n.row = 0;
    faces.dialog.OnGridNotify(n);
    const QStringList lines = QString::fromStdString(n.text).split('\n');
    // Two lines of heading and then one line for each hour of the clock.
    ASSERT_EQ(lines.size(), 2 + 24);
    EXPECT_EQ(lines[1], "Lufttemperatur dieses Raums");
    EXPECT_EQ(lines[2], "23.0"); // 0 to 1 o'clock summer time is calculation hour 23
    EXPECT_EQ(lines[3], "0.0");
    EXPECT_EQ(lines[25], "22.0");
}

// The tool tip of the temperature behind a component names its hours while they take at most 50
// characters (a "°" is one character, not two bytes), and their range beyond. The range's own
// limit of 30 characters does not apply to the hours.
TEST(FacesDlg, TheAdjacentTemperatureTipNamesTheHoursWhileTheyFitFiftyCharacters)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    const int wall = 2;
    KXBauteilDaten& record = RecordAt(faces.dialog, wall);
    record.m_adjacentMode = int(AdjacentTemperatureMode::Individual);
    record.SetAdjacentTemperatureExtended(true);
    // Each pair is the first and last warm hour, counted from 0 and both included, while the tip
    // counts from 1: 10 to 16 becomes 11-17h. The second case has five bands, which would take 82
    // characters, so only the range from lowest to highest is shown.
    const std::pair<std::vector<int>, const char*> cases[] = {
        {{10, 16}, "1-10h (19.0°C), 11-17h (24.0°C), 18-24h (19.0°C)"}, // 48 characters, 51 bytes
        {{10, 16, 20, 21}, "19.0-24.0°C"},
    };
    for (const auto& [warm, shown] : cases) {
        SCOPED_TRACE(shown);
        temperature& profile = record.EditAdjacentTemperatureProfile();
        // Both cases write to the same profile, so the warm hours of the case before are wiped
        // first.
        profile.SetAllHours(19.0f);
        for (std::size_t band = 0; band < warm.size(); band += 2)
            for (int hour = warm[band]; hour <= warm[band + 1]; ++hour)
                profile.SetHour(hour, 24.0f);
        grid::GridNotification n;
        n.code = grid::Code::CellTooltip;
        n.column = int(FacesColumn::AdjacentTemperature);
        n.row = wall;
        faces.dialog.OnGridNotify(n);
        EXPECT_EQ(n.text, std::string("Temperatur an der Rückseite des Bauteils\nTemperaturvorgabe "
                                      "(Individuell):\n") +
                              shown);
    }
}

// Row 2 is 5 m wide and faces 270°, row 4 is 4 m wide and faces 0°. After pasting, row 4 has the
// typed 6.5 m and the 270° of row 2.
TEST(FacesDlg, ARowCopiedAndPastedGivesItsSettingsButNotItsDesignation)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    faces.Type(FacesColumn::Width, 2, "6,5");
    // Return in Type can move the cursor, so the row to copy is made current again.
    faces.Go(FacesColumn::Width, 2);
    QTest::keyClick(faces.Grid(), Qt::Key_C, Qt::ControlModifier);
    faces.Go(FacesColumn::Width, 4);
    QTest::keyClick(faces.Grid(), Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();
    const CQnBauteil& target = *faces.dialog.ComponentAt(4);
    EXPECT_DOUBLE_EQ(target.GetWidth(), 6.5);
    EXPECT_DOUBLE_EQ(target.GetOrientation(), 270.0);
    EXPECT_EQ(target.GetShortName(), "IW");
    EXPECT_EQ(faces.Designations(), kExampleFaces);
}

TEST(FacesDlg, APastedRowWhoseKindOrMediumNoWholeNumberHoldsKeepsThoseOfTheRow)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    CQnBauteil& target = *faces.dialog.ComponentAt(4);
    const int medium = target.GetMedium();
    // Too large, too small, infinite and not a number. Converting such a double to int is
    // undefined in C++, so it has to be tested before the conversion.
    for (const char* number : {"3777777777777777777777", "-1e300", "inf", "nan"}) {
        SCOPED_TRACE(number);
        CProNodeBase node;
        // The text itself must parse; it is the reading of the settings afterwards that has to
        // turn the values down.
        ASSERT_FALSE(node.ReadFromString(std::string("BAUTEIL {\n WIDTH = \"3\"\n KIND = \"") + number +
                                         "\"\n MEDIUM = \"" + number + "\"\n}\n"));
        // Reading counts as successful although two settings are dropped: the width of 3 in the
        // same text is still taken.
        EXPECT_TRUE(ReadComponentSettings(target, node));
        EXPECT_DOUBLE_EQ(target.GetWidth(), 3.0);
        EXPECT_EQ(target.GetMedium(), medium);
        EXPECT_EQ(target.GetKind(), ComponentKind::Normal);
    }
}

TEST(FacesDlg, PastedSettingsThatTheProjectFileWouldRefuseKeepTheRowsOwn)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    CQnBauteil& window = *faces.dialog.ComponentAt(1);
    ASSERT_TRUE(window.HasGlassShare());
    // A value that clamping could not produce: GLASS 5 held to the range would give 1 and GLASS -1
    // would give 0. Finding 0.7 again proves that the row's own value was kept.
    window.SetGlassShare(0.7);
    const double width = window.GetWidth();
    const double height = window.GetHeight();
    // Each text is valid as a node but has a share outside 0 to 1 and negative dimensions or
    // areas.
    for (const char* settings :
         {"GLASS = \"5\"\n WIDTH = \"-2\"\n HEIGHT = \"-1\"\n AREA = \"-3\"",
          "GLASS = \"-1\"\n WIDTH = \"-0.5\"\n HEIGHT = \"-0.5\"", "GLASS = \"1.5\"\n AREA = \"-1e300\""}) {
        SCOPED_TRACE(settings);
        CProNodeBase node;
        ASSERT_FALSE(node.ReadFromString(std::string("BAUTEIL {\n ") + settings + "\n}\n"));
        EXPECT_TRUE(ReadComponentSettings(window, node));
        EXPECT_DOUBLE_EQ(window.GetGlassShare(), 0.7);
        EXPECT_DOUBLE_EQ(window.GetWidth(), width);
        EXPECT_DOUBLE_EQ(window.GetHeight(), height);
        // For the area only the sign is checked, not that it is unchanged.
        EXPECT_GE(window.GetArea(), 0.0);
    }
}

TEST(FacesDlg, AMediumThatAnInsertedWindowCannotTakeBecomesAMessageOnTheWindow)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    const CQnBauteil& window = *faces.dialog.ComponentAt(1);
    // The condition that the test rests on: the wall may lie against the ground, the window in it
    // may not.
    ASSERT_FALSE(IsAdjacencyTypeAllowed(&window, int(Medium::Ground), false));
    Commit(faces.dialog, FacesColumn::Adjacency, 0, GetAdjacencyShortName(int(Medium::Ground)));
    ASSERT_EQ(faces.dialog.ComponentAt(0)->GetMedium(), int(Medium::Ground));
    const auto& entries = room.Document().Messages().Entries();
    ASSERT_EQ(entries.size(), 1u);
    // The medium was set on the wall in row 0, but the message carries the window's id, so that it
    // appears in the window's row.
    EXPECT_EQ(entries[0].elementId, window.GetId());
    EXPECT_EQ(dynamic_cast<const KXAusPageInfo&>(*entries[0].info).GetTopic(),
              KXAusPageInfo::Topic::EnvelopeFaces);
    // Asks for the cell as the grid does when it draws it; the handler writes its answer into the
    // notification.
    grid::GridNotification n;
    n.code = grid::Code::CellText;
    n.column = int(FacesColumn::Messages);
    n.row = 1;
    faces.dialog.OnGridNotify(n);
    EXPECT_EQ(n.integer, 0); // the red mark
}

TEST(FacesDlg, ExampleFacesComeWhenTheProjectAsksForThemAndTheRoomHasASize)
{
    // Each side gets a room and a list of its own, since the faces are made when the list is
    // opened, and so the flag and the sizes must be set before that.
    for (double side : {4.0, 0.0}) {
        EmptyRoom room;
        KXGebDaten::Of(room.Document())->m_createStandardFaces = 1;
        room.room->SetLength(side);
        room.room->SetWidth(side);
        room.room->SetFloorArea(side * side);
        ShownFaces faces(room);
        // With 4 m all seven faces come; a room without a size gets none, although the project
        // asks for them.
        EXPECT_EQ(faces.dialog.RowCount(), side > 0.0 ? 7 : 0) << side;
    }
}

// The inner wall in row 2 starts 5 m wide. F3 goes to the host from a column that has nothing to
// do with geometry; what F9 does depends on the column.
TEST(FacesDlg, F3OpensTheRoomsGeometryAndF9MeasuresTheCurrentCellsLengthOrArea)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    faces.Go(FacesColumn::Tilt, 2);
    QTest::keyClick(faces.Grid(), Qt::Key_F3);
    EXPECT_EQ(room.host.geometryEdits, 1);
    QTest::keyClick(faces.Grid(), Qt::Key_F9); // no measure in this column
    EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(2)->GetWidth(), 5.0);
    faces.Go(FacesColumn::Width, 2);
    QTest::keyClick(faces.Grid(), Qt::Key_F9);
    // The measured length goes into the cell, and the cursor moves on to the height.
    EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(2)->GetWidth(), 2.5);
    EXPECT_EQ(faces.dialog.GetGrid()->CurrentColumn(), int(FacesColumn::Height));
    faces.Go(FacesColumn::Area, 2);
    QTest::keyClick(faces.Grid(), Qt::Key_F9);
    EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(2)->GetArea(), 7.5);
    // A measured area stands for itself. The width falls to 0, because 7.5 m² is no longer the
    // product of the two sides.
    EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(2)->GetWidth(), 0.0);
}

// A host without a drawing to measure in: the hints name F8 alone, and F9 measures nothing.
TEST(FacesDlg, WithoutAHostThatMeasuresTheHintsLeaveOutF9AndTheKeyDoesNothing)
{
    EmptyRoom room;
    // Set before the list is built, so that it holds from the first moment the dialog can ask the
    // host.
    room.host.measures = false;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    // Plays the grid asking for a tool tip: the handler fills in the text of the notification.
    auto tip = [&faces](FacesColumn column) {
        grid::GridNotification n;
        n.code = grid::Code::CellTooltip;
        n.column = int(column);
        n.row = 2;
        faces.dialog.OnGridNotify(n);
        return n.text;
    };
    EXPECT_EQ(tip(FacesColumn::Width), "Breite = 5.00m\nsiehe auch F8");
    // F9 was the only key in the hint of the area, so the whole line goes; the width keeps its
    // line for F8.
    EXPECT_EQ(tip(FacesColumn::Area), "Fläche = 15.00 m²");
    for (const FacesColumn column : {FacesColumn::Width, FacesColumn::Height, FacesColumn::Area}) {
        faces.Go(column, 2);
        QTest::keyClick(faces.Grid(), Qt::Key_F9);
        // After a measurement the cursor would have moved on, so staying put shows that the key
        // had no effect.
        EXPECT_EQ(faces.dialog.GetGrid()->CurrentColumn(), int(column));
    }
    EXPECT_EQ(room.host.measured, 0);
    EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(2)->GetWidth(), 5.0);
    EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(2)->GetArea(), 15.0);
}

// F8 on a direction opens the cell's editor with the direction as it stands; a window faces with
// its wall, and what is typed there turns the wall.
TEST(FacesDlg, F8OnTheDirectionOffersItToBeTypedOver)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    faces.Go(FacesColumn::Orientation, 1);
    QTest::keyClick(faces.Grid(), Qt::Key_F8);
    // The editor has to open and take the focus before it can be found as the focus widget.
    QApplication::processEvents();
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(editor);
    // The window in row 1 shows the direction of its wall, which faces south.
    EXPECT_EQ(editor->text(), "S / 180°");
    // Selected as a whole, so that the letter replaces the old text instead of being added to it.
    // O is east, 90°.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_O);
    QTest::keyClick(editor, Qt::Key_Return);
    for (int turn = 0; turn < 4; ++turn)
        QApplication::processEvents();
    // The entry was made in the window's row but is checked on row 0, the wall.
    EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(0)->GetOrientation(), 90.0);
}

// F1 in the list shows the help text of its current cell, as its tool tip does.
TEST(FacesDlg, F1ShowsTheCurrentCellsHelpText)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    faces.Go(FacesColumn::Width, 2);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // The text comes from the widget with the focus and changes with the current cell. This host
    // measures, so the hint names F9 beside F8.
    EXPECT_EQ(HelpTextOf(*QApplication::focusWidget()).toStdString(), "Breite = 5.00m\nsiehe auch F8/F9");
    faces.Go(FacesColumn::Count, 3);
    EXPECT_EQ(HelpTextOf(*QApplication::focusWidget()).toStdString(), "Anzahl der Bauteile");
}

// Splits the area by the glass share: 0.7 of 3 m² is 2.10 m² of glass and leaves 0.90 m² for the
// frame.
TEST(FacesDlg, TheAreaHelpOfAWindowSplitsGlassAndFrame)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    auto tip = [&faces] {
        grid::GridNotification n;
        n.code = grid::Code::CellTooltip;
        n.column = int(FacesColumn::Area);
        n.row = 1;
        faces.dialog.OnGridNotify(n);
        return n.text;
    };
    faces.dialog.ComponentAt(1)->SetGlassShare(0.7); // of 2 m x 1.5 m
    EXPECT_EQ(tip(),
              "Fläche = 3.00 m²\nGlasflächenanteil = 2.10 m²\nRahmenflächenanteil = 0.90 m²\nsiehe auch F9");
    // With nothing left for the frame, both lines of the split are dropped.
    faces.dialog.ComponentAt(1)->SetGlassShare(1.0);
    EXPECT_EQ(tip(), "Fläche = 3.00 m²\nsiehe auch F9");
}

TEST(FacesDlg, TheUValueHelpEndsWithTheCoefficientsAndResistancesOfTheComponent)
{
    EmptyRoom room;
    KXGebDaten& building = *KXGebDaten::Of(room.Document());
    // Inside and outside get different numbers, so that a mix-up of the two sides would show in
    // the text.
    building.m_convectionCoefficients.insideHorizontal = 2.5f;
    building.m_convectionCoefficients.outsideHorizontal = 18.0f;
    building.m_surfaceResistances.outerInside = 0.13;
    building.m_surfaceResistances.outerOutside = 0.04;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    ASSERT_EQ(faces.dialog.ComponentAt(1)->GetComponentType(), ComponentType::OuterWindow);
    grid::GridNotification n;
    n.code = grid::Code::CellTooltip;
    n.column = int(FacesColumn::UValue);
    n.row = 1;
    faces.dialog.OnGridNotify(n);
    // Only the end of the text is compared, so what the tip says before it is left open.
    const std::string tail = "\nhci/hco = 2.50/18.00 W/(m²K)\nRsi/Rse = 0.13/0.04 (m²K)/W\nsiehe auch F8";
    // Guards the subtraction below: with a shorter text the unsigned difference would wrap and
    // substr would throw.
    ASSERT_GE(n.text.size(), tail.size()) << n.text;
    EXPECT_EQ(n.text.substr(n.text.size() - tail.size()), tail) << n.text;
}

TEST(FacesDlg, F8OnTheGValueOpensTheAngleDialogAndOnlyOkTakesItsValues)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    const int window = 1;
    KXBauteilDaten& glazing = RecordAt(faces.dialog, window);
    ASSERT_TRUE(glazing.HasGlazingValues());
    // The same 60 at every angle, so a change at one angle stands out.
    glazing.m_glazing.SetConstantSHGC(60);
    // Cancel comes first and has to leave the 60; the second pass then starts from the same state
    // and takes the 70.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // Armed before the key is pressed, because F8 does not return until the dialog is closed.
        WhenModalShown<KXSolarHeatGainCoeffDlg>([ok](KXSolarHeatGainCoeffDlg& dialog) {
            auto* first = FindControlAs<QLineEdit>(dialog, KXSolarHeatGainCoeffDlg::kAngleEdits[0]);
            first->setFocus();
            first->selectAll();
            QTest::keyClicks(first, "70");
            // Leaves the field, which ends the entry before the button is clicked.
            QTest::keyClick(first, Qt::Key_Tab);
            const int button =
                ok ? KXSolarHeatGainCoeffDlg::kOkButton : KXSolarHeatGainCoeffDlg::kCancelButton;
            QTest::mouseClick(dialog.GetDlgItem(button), Qt::LeftButton);
        });
        faces.Go(FacesColumn::Shgc, window);
        QTest::keyClick(faces.Grid(), Qt::Key_F8);
        QTest::qWait(50);
        EXPECT_EQ(glazing.m_glazing.GetSHGC(0.0), ok ? 70.0 : 60.0);
        // Only the first angle was typed over, so 60° keeps its value even after OK.
        EXPECT_EQ(glazing.m_glazing.GetSHGC(60.0), 60.0);
    }
    // The change replaces a point of the curve and adds none.
    EXPECT_EQ(glazing.m_glazing.shgcCurve.getSize(), 6u);
    EXPECT_EQ(faces.dialog.GetGrid()->CurrentColumn(), int(FacesColumn::Shgc) + 1);
}

namespace {

/// The faces list with its questions answered by the test.
class AnsweredFaces final : public CFacesDlg
{
public:
    // Stands in for the question box: notes the text and answers at once, so no modal box holds up
    // the test.
    Answer Ask(const std::string& text, bool) override
    {
        questions.push_back(text);
        return answer;
    }
    // Yes unless a test changes it before the question comes.
    Answer answer = Answer::Yes;
    std::vector<std::string> questions;
};

} // namespace

TEST(FacesDlg, AWholeGValueAsksWhetherItHoldsAtEveryAngleAndNoOpensTheAngles)
{
    EmptyRoom room;
    AnsweredFaces faces;
    faces.SetData(&room.RoomRecord());
    faces.Toggle(nullptr);
    faces.GenerateExampleFaces();
    // A reference to the window's own values, so each commit below can be read from it directly.
    const SHGCData& glazing = RecordAt(faces, 1).m_glazing;
    // 120 is not refused but held at 100, and the diffuse value follows the constant one.
    const std::pair<const char*, int> constants[] = {{"45", 45}, {"120", 100}};
    for (const auto& [typed, percent] : constants) {
        Commit(faces, FacesColumn::Shgc, 1, typed);
        EXPECT_EQ(glazing.GetSHGC(0.0), percent) << typed;
        EXPECT_EQ(glazing.shgcDiffuse, percent) << typed;
    }
    // One question for each whole number.
    EXPECT_EQ(faces.questions.size(), 2u);
    // Refused with either decimal sign, and before anything is asked: the number of questions
    // stays at 2.
    for (const char* fraction : {"45.5", "45,5"}) {
        Dialogs().messages.clear();
        Commit(faces, FacesColumn::Shgc, 1, fraction);
        ASSERT_EQ(Dialogs().messages.size(), 1u) << fraction;
        EXPECT_EQ(Dialogs().messages[0].text, "Es sind nur Werte von 0 bis 100 erlaubt.");
    }
    EXPECT_EQ(faces.questions.size(), 2u);

    faces.answer = CFacesDlg::Answer::No;
    WhenModalShown<KXSolarHeatGainCoeffDlg>([](KXSolarHeatGainCoeffDlg& dialog) {
        // The last of the angle fields, which belongs to 80°.
        auto* last = FindControlAs<QLineEdit>(dialog, KXSolarHeatGainCoeffDlg::kAngleEdits[5]);
        last->setFocus();
        last->selectAll();
        QTest::keyClicks(last, "30");
        QTest::mouseClick(dialog.GetDlgItem(KXSolarHeatGainCoeffDlg::kOkButton), Qt::LeftButton);
    });
    Commit(faces, FacesColumn::Shgc, 1, "45");
    EXPECT_EQ(glazing.GetSHGC(80.0), 30.0);
    // The typed 45 is dropped. The other angles keep the curve from before, which is the 100 that
    // 120 was held to.
    EXPECT_EQ(glazing.GetSHGC(0.0), 100.0);
}

// F8 on the temperature behind an inner wall, which is adiabatic, asks whether it shall exchange
// heat again; yes opens the hourly editor of that temperature on the wall, and what is typed there
// is the wall's.
TEST(FacesDlg, F8OnTheAdjacentTemperatureOpensItsEditorOnTheComponent)
{
    EmptyRoom room;
    AnsweredFaces faces;
    faces.SetData(&room.RoomRecord());
    faces.Toggle(nullptr);
    faces.GenerateExampleFaces();
    const int wall = 2;
    KXBauteilDaten& record = RecordAt(faces, wall);
    // The starting point of the question: an inner wall of the example faces exchanges no heat
    // with the other side.
    ASSERT_EQ(record.m_adjacentMode, int(AdjacentTemperatureMode::AdiabaticSymmetric));
    // Set from inside the step, so the test can tell that the editor really came.
    bool shown = false;
    WhenModalShown<CTempVerlaufDlg>([&shown](CTempVerlaufDlg& editor) {
        shown = true;
        auto* upper = FindControlAs<QLineEdit>(editor.Editor(), kUpperEdit);
        ASSERT_TRUE(upper && upper->isEnabled());
        upper->setFocus();
        upper->selectAll();
        QTest::keyClicks(upper, "21");
        QTest::keyClick(upper, Qt::Key_Tab);
        QTest::mouseClick(qobject_cast<QWidget*>(FindControl(editor, kCloseButton)), Qt::LeftButton);
    });
    faces.GetGrid()->Widget()->setFocus();
    faces.GetGrid()->SetCurrentCell(int(FacesColumn::AdjacentTemperature), wall);
    QTest::keyClick(faces.GetGrid()->Widget(), Qt::Key_F8);
    QTest::qWait(50);
    EXPECT_TRUE(shown);
    // The one question is whether to leave the adiabatic state; the default answer is yes, and the
    // mode then becomes the component's own.
    ASSERT_EQ(faces.questions.size(), 1u);
    EXPECT_EQ(record.m_adjacentMode, int(AdjacentTemperatureMode::Individual));
    // Two hours far apart stand for the day: the single value typed applies to both.
    for (const int hour : {0, 13})
        EXPECT_FLOAT_EQ(float(record.m_ownAdjacentTemperature.GetHourValue(hour).GetCelsius()), 21.0f);
    EXPECT_EQ(faces.GetGrid()->CurrentColumn(), int(FacesColumn::AdjacentTemperature) + 1);
}

// What the last edited window leaves for the next one is the project's, not one list's: a window
// typed into another room's list, on another page, starts from the g-value given to the first.
TEST(FacesDlg, ANewWindowInAnotherRoomStartsFromTheLastEditedWindow)
{
    EmptyRoom room;
    {
        // This list is destroyed before the second one is made, so the value can reach the new
        // window only through the project.
        AnsweredFaces faces;
        faces.SetData(&room.RoomRecord());
        faces.Toggle(nullptr);
        faces.GenerateExampleFaces();
        Commit(faces, FacesColumn::Shgc, 1, "37");
        ASSERT_EQ(RecordAt(faces, 1).m_glazing.GetSHGC(0.0), 37.0);
    }
    CProElement& dwelling = *room.room->GetParent();
    CProElement& other = room.Document().AddElement(dwelling, ElementType::Room);
    CFacesDlg faces;
    faces.SetData(other.GetRecord(KX_RAUM));
    faces.Toggle(nullptr);
    faces.resize(1500, 360);
    faces.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&faces));
    QWidget* grid = faces.GetGrid()->Widget();
    grid->setFocus();
    // The second room has no faces yet; F5 gives it one empty row to type into.
    QTest::keyClick(grid, Qt::Key_F5);
    ASSERT_EQ(faces.RowCount(), 1);
    faces.GetGrid()->SetCurrentCell(int(FacesColumn::Designation), 0);
    QApplication::processEvents();
    // Typed as a user would, with the focus looked up for each key because the editor may open at
    // the first.
    for (const char character : {'A', 'F'})
        QTest::keyClick(QApplication::focusWidget(), character);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    for (int turn = 0; turn < 4; ++turn)
        QApplication::processEvents();
    ASSERT_EQ(faces.ComponentAt(0)->GetComponentType(), ComponentType::OuterWindow);
    // The g-value was never entered in this room; 37 is what the window of the first room was
    // given.
    EXPECT_EQ(RecordAt(faces, 0).m_glazing.GetSHGC(0.0), 37.0);
}

TEST(FacesDlg, AValueTypedJustBeforeTheListHidesIsKept)
{
    EmptyRoom room;
    ShownFaces faces(room);
    faces.dialog.GenerateExampleFaces();
    // Clears what making the faces has set, so that the check at the end speaks for the typed
    // value alone.
    room.Document().SetModified(false);
    faces.Go(FacesColumn::Width, 2);
    // No Return follows: the text is still in the open editor when the list is hidden, and hiding
    // has to commit it as 7.5.
    for (const char character : {'7', ',', '5'})
        QTest::keyClick(QApplication::focusWidget(), character);
    // The page goes in the same turn of the event loop: no event is processed before the check.
    faces.dialog.hide();
    EXPECT_DOUBLE_EQ(faces.dialog.ComponentAt(2)->GetWidth(), 7.5);
    EXPECT_TRUE(room.Document().IsModified());
}
