/*
 * Drives the set-point editors with simulated keys and clicks and checks what arrives in the
 * project's records. SetpointProject puts a small document into the shared QnHost and hands out
 * pointers to its records; OpenDialog shows the floating dialog on one of them, so a test makes
 * the project first and the dialog second, and both go in reverse order. A slider edit stays
 * pending in the editor before it reaches the record, which is why many tests close, hide or
 * re-target the dialog at once and read the record afterwards. The limit order and the slider
 * scale are also tested directly, without a dialog.
 */
#include "setpoints/CTempVerlaufDlg.h"
#include "setpoints/LimitOrder.h"
#include "setpoints/RQOperatingTempDlg.h"
#include "setpoints/TempVerlaufWnd.h"

#include "CQnDocument.h"
#include "Construction.h"
#include "ControlIds.h"
#include "HostDialogs.h"
#include "QnHost.h"
#include "TestDialogs.h"
#include "loads/CInternalInfLoad.h"
#include "loads/CInternalLoads.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/ZoneLevels.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

/// An open project with one room and one outer wall, its set points 24 °C above and 19 °C below.
class SetpointProject
{
public:
    // Works from the project element down to the wall, because AddElement needs the parent first.
    // A new document must already hold one section, one storey and one dwelling, as front() is
    // taken unchecked. The elements own the records; the three pointers kept here only borrow them
    // and are valid as long as the document lives.
    SetpointProject()
    {
        auto document = std::make_unique<CQnDocument>(QnHost::Instance().Registry());
        building = static_cast<KXGebDaten*>(
            &document->GetProjectElement().SetRecord(std::make_unique<KXGebDaten>()));
        building->m_heatingLimitActive = 1;
        building->m_dialogsDocked = 0;
        building->EditCoolingSetpoint().SetConstant(24.0f);
        building->EditHeatingSetpoint().SetConstant(19.0f);
        document->GetElementsOfType(ElementType::Section)
            .front()
            ->SetRecord(std::make_unique<KXAbschnittDaten>());
        document->GetElementsOfType(ElementType::Storey)
            .front()
            ->SetRecord(std::make_unique<KXGeschossDaten>());
        CProElement& dwelling = *document->GetElementsOfType(ElementType::Dwelling).front();
        dwelling.SetRecord(std::make_unique<KXWohnungDaten>());
        CProElement& roomElement = document->AddElement(dwelling, ElementType::Room);
        room = static_cast<KXRaumDaten*>(&roomElement.SetRecord(std::make_unique<KXRaumDaten>()));
        auto& wallElement =
            static_cast<CQnBauteil&>(document->AddElement(roomElement, ElementType::Component));
        wallElement.SetComponentType(ComponentType::OuterWall);
        wall = static_cast<KXBauteilDaten*>(&wallElement.SetRecord(std::make_unique<KXBauteilDaten>()));
        // Clears what the set-up itself may have marked, so that Modified() reports the test's own
        // edits.
        document->SetModified(false);
        // The host hands back the document it held; it is kept here so that the destructor can
        // restore it for the next test.
        previous = QnHost::Instance().SetDocument(std::move(document));
    }
    // The test document comes back as the unused return value and is destroyed with it, so the
    // record pointers must not be used after this. A dialog that shows one of the records has to
    // be gone by then.
    ~SetpointProject() { QnHost::Instance().SetDocument(std::move(previous)); }

    bool Modified() const { return QnHost::Instance().GetDocument()->IsModified(); }

    KXGebDaten* building = nullptr;
    KXRaumDaten* room = nullptr;
    KXBauteilDaten* wall = nullptr;
    std::unique_ptr<CQnDocument> previous;
};

float Constant(const temperature& setpoint)
{
    // A start value far from every temperature used here: if GetConstant fails without writing,
    // the caller's comparison fails too and shows -999.
    float value = -999.0f;
    EXPECT_TRUE(setpoint.GetConstant(value));
    return value;
}

/// The project's tool dialog, floating and shown on the project record.
struct OpenDialog
{
    // The record is set before the dialog is toggled open, so it appears already filled. The wait
    // matters because the simulated keys rely on focus, and a widget has focus only in an active
    // window. EXPECT is used since a fatal ASSERT cannot return from a constructor.
    explicit OpenDialog(CProElex* record)
    {
        dialog.SetData(record);
        dialog.Toggle(nullptr);
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    // Searches the embedded editor, not the frame around it; the close button belongs to the
    // dialog itself and is looked up there.
    QWidget* Item(int id) { return FindControl(dialog.Editor(), id); }
    template <class T> T* ItemAs(int id) { return qobject_cast<T*>(Item(id)); }

    /// Types into a constant field and leaves it with Tab, as a user does.
    void Type(int id, const QString& text)
    {
        auto* edit = ItemAs<QLineEdit>(id);
        QTest::mouseDClick(edit, Qt::LeftButton); // a double click asks for a variable: none chosen
        edit->setFocus();
        // With the whole text selected, the first key replaces it; otherwise "18" would be typed
        // into the "24" already there.
        edit->selectAll();
        QTest::keyClicks(edit, text);
        // Tab takes the focus out of the field, and the tests read the record directly after it
        // without a further step.
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    /// Clicks a check box on its mark.
    void Tick(int id)
    {
        auto* box = ItemAs<QCheckBox>(id);
        // By default QTest clicks the centre of a widget. In a box much wider than its label that
        // point lies beside mark and text, where QCheckBox ignores the click, so the position is
        // set 8 pixels from the left edge at half height.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    }

    RQOperatingTempDlg dialog;
};

std::string PicturePath(const char* name)
{
    // Screenshots are wanted only when this variable names a folder. If it is unset, the path is
    // empty and the callers skip the grab; with "out" the result is for example
    // "out/setpoints-hourly.png".
    const char* folder = std::getenv("COOLLOAD_PICTURES");
    return folder ? std::string(folder) + "/" + name : std::string();
}

} // namespace

// Escape on a box of the embedded editor closes the whole dialog, which shows its editor again
// when it opens next; no empty frame stays behind.
TEST(SetpointEditor, EscapeAfterTickingTheLowerLimitClosesTheWholeDialog)
{
    SetpointProject project;
    OpenDialog open(project.building);
    // Two clicks bring the box back to its first state but leave the focus on it. Escape must come
    // from a control inside the embedded editor, so the focus is asserted before the key is sent.
    open.Tick(kLowerActiveBox);
    open.Tick(kLowerActiveBox);
    auto* box = open.ItemAs<QCheckBox>(kLowerActiveBox);
    ASSERT_TRUE(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_FALSE(open.dialog.isVisible());
    // isHidden() tells whether the editor itself was hidden. isVisible() would be no use here, as
    // it is false for any child of a closed dialog.
    EXPECT_FALSE(open.dialog.Editor().isHidden());
    open.dialog.Toggle(nullptr);
    EXPECT_TRUE(open.dialog.isVisible());
    EXPECT_TRUE(open.dialog.Editor().isVisible());
}

TEST(SetpointEditor, AnUpperLimitBelowTheLowerOnePullsItAlongAndTheReverse)
{
    SetpointProject project;
    OpenDialog open(project.building);
    EXPECT_EQ(open.ItemAs<QLineEdit>(kUpperEdit)->text(), "24");
    // Starting from 24 above and 19 below, 18 in the upper field would cross the lower limit, so
    // the lower one drops to 18 as well. Then 26 in the lower field lifts the upper one from 18 to
    // 26. Record and untouched field are both checked, because the pulled limit has to be written
    // and shown again.
    open.Type(kUpperEdit, "18");
    EXPECT_EQ(Constant(project.building->GetCoolingSetpoint()), 18.0f);
    EXPECT_EQ(Constant(project.building->GetHeatingSetpoint()), 18.0f);
    EXPECT_EQ(open.ItemAs<QLineEdit>(kLowerEdit)->text(), "18");
    open.Type(kLowerEdit, "26");
    EXPECT_EQ(Constant(project.building->GetCoolingSetpoint()), 26.0f);
    EXPECT_EQ(open.ItemAs<QLineEdit>(kUpperEdit)->text(), "26");
    EXPECT_TRUE(project.Modified());
    if (const std::string path = PicturePath("setpoints-constant.png"); !path.empty())
        open.dialog.grab().save(QString::fromStdString(path));
}

TEST(SetpointEditor, RefusesATemperatureOutsideTheRangeAndKeepsTheValue)
{
    SetpointProject project;
    OpenDialog open(project.building);
    open.Type(kUpperEdit, "300");
    // One message exactly: the refused text must not be reported a second time while the field is
    // left. The count needs a message list that is empty when the test starts.
    ASSERT_EQ(Dialogs().messages.size(), 1u);
    EXPECT_NE(Dialogs().messages[0].text.find("273,15"), std::string::npos);
    EXPECT_EQ(Constant(project.building->GetCoolingSetpoint()), 24.0f);
    EXPECT_FALSE(project.Modified());
}

TEST(SetpointEditor, ADraggedHourlySliderIsKeptWhenTheDialogClosesAtOnce)
{
    SetpointProject project;
    OpenDialog open(project.building);
    open.Tick(kUpperExtendedBox);
    ASSERT_TRUE(open.dialog.Editor().UpperCurve().isVisible());
    // Ticking the box is an edit too. The flag is cleared so that the last check can be met only
    // by the slider.
    QnHost::Instance().GetDocument()->SetModified(false);
    // Display hour 2 is calculation hour 0 under the default daylight saving of one hour; its
    // slider at the bottom stands for the band's lower bound.
    auto* slider = FindControlAs<QSlider>(open.dialog.Editor().UpperCurve(), kFirstHourSlider + 1);
    slider->setFocus();
    // End jumps to the slider's maximum. Position 0 stands for the upper bound and kSliderSteps
    // for the lower, so this one key takes the hour from 24 °C to 19 °C.
    QTest::keyClick(slider, Qt::Key_End);
    ASSERT_EQ(slider->value(), kSliderSteps);
    // Proves that the value still waits in the editor when the close button is clicked; without
    // this the test could pass on an edit that was stored at once.
    EXPECT_TRUE(open.dialog.Editor().IsCommitPending());
    QTest::mouseClick(qobject_cast<QWidget*>(FindControl(open.dialog, kCloseButton)), Qt::LeftButton);
    EXPECT_FALSE(open.dialog.isVisible());
    const temperature& cooling = project.building->m_coolingSetpoint;
    EXPECT_FLOAT_EQ(float(cooling.GetHourValue(0).GetCelsius()), 19.0f);
    // Hour 5 was not touched and must stay at 24 °C: storing the curve may not move its
    // neighbours.
    EXPECT_FLOAT_EQ(float(cooling.GetHourValue(5).GetCelsius()), 24.0f);
    EXPECT_TRUE(project.Modified());
}

// The modal dialog of one component: the curve edit reaches the component although the dialog is
// closed by its close box at once, and the owner is not told: the caller compares for itself.
TEST(SetpointEditor, AModalCurveEditIsKeptWhenTheCloseBoxEndsTheDialogAtOnce)
{
    SetpointProject project;
    project.wall->m_adjacentMode = int(AdjacentTemperatureMode::Individual);
    project.wall->SetAdjacentTemperatureExtended(true);
    temperature& profile = project.wall->EditAdjacentTemperatureProfile();
    profile.SetAllHours(22.0f);
    // Read before the dialog opens, as the expected result of the End key. It must lie below 22
    // °C, or moving the slider there would prove nothing.
    const float lowest = float(profile.GetLowerBound().GetCelsius());
    ASSERT_LT(lowest, 22.0f);
    CTempVerlaufDlg dialog;
    dialog.SetData(project.wall);
    bool pending = false;
    // DoModal() blocks until the dialog closes, so the steps are queued beforehand and run once
    // its event loop starts. An ASSERT in here leaves only the lambda, not the test.
    QTimer::singleShot(0, [&] {
        ASSERT_EQ(QApplication::activeModalWidget(), &dialog);
        auto* slider = FindControlAs<QSlider>(dialog.Editor().UpperCurve(), kFirstHourSlider + 1);
        slider->setFocus();
        QTest::keyClick(slider, Qt::Key_End);
        // Carried out in a variable because the state has to be seen before close(), while the
        // check follows after DoModal() has returned.
        pending = dialog.Editor().IsCommitPending();
        dialog.close();
    });
    dialog.DoModal();
    EXPECT_TRUE(pending);
    EXPECT_FLOAT_EQ(float(profile.GetHourValue(0).GetCelsius()), lowest);
    // The other hours are read back from their sliders, to a thousandth of the band.
    EXPECT_NEAR(profile.GetHourValue(5).GetCelsius(), 22.0, 0.01);
    EXPECT_FALSE(project.Modified());
}

TEST(SetpointEditor, ShowingACurveGrowsTheDialogToTheEditorsNewHeight)
{
    SetpointProject project;
    OpenDialog open(project.building);
    open.dialog.resize(open.dialog.width(), 1); // as small as the dialog lets itself be
    const int before = open.dialog.height();
    open.Tick(kUpperExtendedBox);
    TempProfilWnd& editor = open.dialog.Editor();
    ASSERT_TRUE(editor.UpperCurve().isVisible());
    EXPECT_GT(open.dialog.height(), before);
    // Growth alone could still leave the curve cut off, so the editor must also get at least the
    // height it asks for.
    EXPECT_GE(editor.height(), editor.NeededHeight());
}

TEST(SetpointEditor, TheEditableBoxAloneMarksTheProjectModified)
{
    SetpointProject project;
    OpenDialog open(project.building);
    // This box changes no temperature, so the modified flag has to come from the option itself and
    // not from a comparison of the set points.
    open.Tick(kEditableBelowBox);
    EXPECT_EQ(project.building->m_setpointsEditableBelow, 1);
    EXPECT_TRUE(project.Modified());
}

TEST(SetpointEditor, TheAllHoursSliderMovesExactlyTheHighestHours)
{
    SetpointProject project;
    // Set on the record before the dialog opens, so that the curve is there from the start and no
    // tick is needed.
    project.building->m_coolingLimitExtended = 1;
    temperature& cooling = project.building->m_coolingSetpoint;
    cooling.SetRange(8, 17, 24.0f); // 19 °C, the lower bound, in the other hours
    OpenDialog open(project.building);
    auto* all = FindControlAs<QSlider>(open.dialog.Editor().UpperCurve(), kAllHoursSlider);
    // The slider stands at the top although fourteen hours lie at the bottom: it follows the
    // highest hours, here 8 to 17 at 24 °C.
    ASSERT_EQ(all->value(), 0);
    all->setFocus();
    for (int step = 0; step < 4; ++step) // 4 x 50 of 1000 steps down a band of 5 K: 1 K
        QTest::keyClick(all, Qt::Key_PageDown);
    if (const std::string path = PicturePath("setpoints-hourly.png"); !path.empty())
        open.dialog.grab().save(QString::fromStdString(path));
    // Hiding must store the pending curve, as closing does. The ten highest hours go from 24 to 23
    // °C; the others stay at 19 °C and are not shifted by the same 1 K.
    open.dialog.ShowDlg(CModelessBaseDlg::ShowCommand::Hide);
    for (int hour = 0; hour < 24; ++hour)
        EXPECT_FLOAT_EQ(float(cooling.GetHourValue(hour).GetCelsius()),
                        hour >= 8 && hour <= 17 ? 23.0f : 19.0f)
            << "hour " << hour;
}

TEST(SetpointEditor, ACurveEditGoesToItsOwnRecordWhenTheDialogTakesAnother)
{
    SetpointProject project;
    CProElement& dwelling = *project.room->GetElement()->GetParent();
    CProElement& other = QnHost::Instance().GetDocument()->AddElement(dwelling, ElementType::Room);
    auto* second = static_cast<KXRaumDaten*>(&other.SetRecord(std::make_unique<KXRaumDaten>()));
    // Both rooms get the same source and the same 24 °C in every hour, so an edit that lands in
    // the wrong room shows as a difference.
    for (KXRaumDaten* room : {project.room, second}) {
        room->m_setpointSource = int(SettingSource::Room);
        room->m_coolingLimitExtended = 1;
        room->m_coolingSetpoint.SetAllHours(24.0f);
    }
    OpenDialog open(project.room);
    auto* slider = FindControlAs<QSlider>(open.dialog.Editor().UpperCurve(), kFirstHourSlider + 1);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    ASSERT_TRUE(open.dialog.Editor().IsCommitPending());
    // The pending edit has to be stored before the dialog changes its record. Stored later it
    // would go to the second room; dropped, the first would still read 24 °C.
    open.dialog.SetData(second);
    EXPECT_FLOAT_EQ(float(project.room->m_coolingSetpoint.GetHourValue(0).GetCelsius()), 19.0f);
    EXPECT_FLOAT_EQ(float(second->m_coolingSetpoint.GetHourValue(0).GetCelsius()), 24.0f);

    // A refresh of the same record (another dialog's edit reloads the page's dialogs) keeps it too.
    slider->setFocus();
    // The slider now shows the second room's hour and is back at the top. Had it stayed at the
    // bottom, End would change nothing and the next assertion would fail.
    QTest::keyClick(slider, Qt::Key_End);
    ASSERT_TRUE(open.dialog.Editor().IsCommitPending());
    // UpdateData(false) fills the controls from the record, so an edit still pending must be
    // written first or the old 24 °C would overwrite it.
    open.dialog.UpdateData(false);
    EXPECT_FLOAT_EQ(float(second->m_coolingSetpoint.GetHourValue(0).GetCelsius()), 19.0f);
}

TEST(SetpointEditor, AComponentTakesTheOutsideTemperatureWithoutASupportReport)
{
    SetpointProject project;
    // Gives the outside air a curve of its own, from 20 °C at hour 0 in steps of 0.5 K to 31.5 °C
    // at hour 23.
    for (int h = 0; h < 24; ++h)
        project.building->GetClimateSetting().m_designDay.SetDryBulb(h, 20.0f + float(h) * 0.5f);
    CTempVerlaufDlg dialog;
    dialog.SetData(project.wall);
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    EXPECT_EQ(project.wall->m_adjacentMode, int(AdjacentTemperatureMode::Individual)); // was adiabatic
    auto* sources = FindControlAs<QComboBox>(dialog.Editor(), kSourceList);
    ASSERT_EQ(sources->itemText(0).toStdString(), "Außentemperatur");
    // The key below moves one entry relative to the current one: only from index 1 does Up reach
    // entry 0, the outside temperature.
    ASSERT_EQ(sources->currentIndex(), 1);
    sources->setFocus();
    QTest::keyClick(sources, Qt::Key_Up);
    EXPECT_EQ(project.wall->m_adjacentMode, int(AdjacentTemperatureMode::OutsideAir));
    // With the outside air as source the value comes from the climate data, so the field is
    // locked.
    EXPECT_FALSE(FindControl(dialog.Editor(), kUpperEdit)->isEnabled());
    dialog.UpdateData(false); // a refresh asks the record nothing that it would report
    if (const std::string path = PicturePath("setpoints-component.png"); !path.empty())
        dialog.grab().save(QString::fromStdString(path));
}

TEST(SetpointEditor, ANewSourceWithEqualValuesMarksTheProjectModified)
{
    SetpointProject project;
    project.wall->m_adjacentMode = int(AdjacentTemperatureMode::Individual);
    // The component's own temperature equals the project's, so the new source alters no value. A
    // test for modification that compares temperatures alone would miss it.
    project.wall->m_ownAdjacentTemperature = project.building->GetCoolingSetpoint();
    CTempVerlaufDlg dialog;
    dialog.SetData(project.wall);
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    // Whatever opening the dialog may have marked must not count as the change of source.
    QnHost::Instance().GetDocument()->SetModified(false);
    auto* sources = FindControlAs<QComboBox>(dialog.Editor(), kSourceList);
    sources->setFocus();
    QTest::keyClick(sources, Qt::Key_End); // "Temperaturvorgabe (Projekt)"
    EXPECT_EQ(project.wall->m_adjacentMode, int(AdjacentTemperatureMode::Project));
    EXPECT_TRUE(project.Modified());
}

TEST(CurveEditor, PlacesValuesOnTheSlidersFromTheTopBound)
{
    temperature band;
    band.SetLowerBound(CTemperatur(19.0));
    band.SetUpperBound(CTemperatur(24.0));
    // Positions count downwards from the upper bound in thousandths of the band: 200 of 1000 in a
    // band of 5 K is 1 K below 24 °C, hence 23 °C. Each pair is checked in both directions.
    const struct
    {
        int position;
        float celsius;
    } cases[] = {{0, 24.0f}, {1000, 19.0f}, {500, 21.5f}, {200, 23.0f}};
    for (const auto& [position, celsius] : cases) {
        EXPECT_FLOAT_EQ(TempVerlaufWnd::ValueAtPosition(band, position), celsius);
        EXPECT_EQ(TempVerlaufWnd::PositionOfValue(band, celsius), position);
    }
}

TEST(CurveEditor, ABandOfZeroWidthPutsEverySliderAtTheTop)
{
    SetpointProject project;
    temperature flat;
    // All hours and both bounds are 21 °C. A position is a share of the band's width, which is
    // zero here, so there is nothing to divide by and 0 is the expected answer.
    flat.SetAllHours(21.0f);
    flat.SetLowerBound(CTemperatur(21.0));
    flat.SetUpperBound(CTemperatur(21.0));
    TempVerlaufWnd curve;
    curve.SetWorkingCopy(flat);
    ASSERT_TRUE(curve.Create());
    curve.UpdateData(false);
    // Relies on consecutive ids, with the slider for all hours directly after those of the single
    // hours.
    for (int id = kFirstHourSlider; id <= kAllHoursSlider; ++id)
        EXPECT_EQ(FindControlAs<QSlider>(curve, id)->value(), 0);
}

TEST(LimitOrder, TheLimitThatDidNotChangeGivesWay)
{
    // The night value goes to all hours first and 8 to 17 are then overwritten; in the other order
    // the day value would be lost. The checks at 12 and 3 o'clock take one hour from inside that
    // range and one from outside.
    const auto hours = [](float day, float night) {
        temperature setpoint;
        setpoint.SetAllHours(night);
        setpoint.SetRange(8, 17, day);
        return setpoint;
    };
    const auto constant = [](float celsius) {
        temperature setpoint;
        setpoint.SetConstant(celsius);
        return setpoint;
    };
    struct Case
    {
        const char* name;
        temperature upper, lower;
        bool upperHourly, lowerHourly, upperChanged;
        float upperAt12, upperAt3, lowerAt12, lowerAt3;
    };
    // A constant limit has to clear the other curve as a whole, an hourly one gives way only where
    // they cross. Upper 22 by day and 26 at night pushes a constant lower 23 down to 22, the
    // curve's lowest hour. A constant upper 21 caps an hourly lower 23/18 to 21/18; if the lower
    // is the one that changed, the upper rises to 23, the highest hour. With both hourly, 22
    // against 23 is raised by day, while 26 against 20 stays as it is at night.
    const Case cases[] = {
        {"hourly upper changed, constant lower", hours(22, 26), constant(23), true, false, true, 22, 26, 22,
         22},
        {"constant upper changed, hourly lower", constant(21), hours(23, 18), false, true, true, 21, 21, 21,
         18},
        {"hourly lower changed, constant upper", constant(21), hours(23, 18), false, true, false, 23, 23, 23,
         18},
        {"both hourly, lower changed", hours(22, 26), hours(23, 20), true, true, false, 23, 26, 23, 20},
        {"both constant, upper changed", constant(18), constant(19), false, false, true, 18, 18, 18, 18},
        {"both constant, lower changed", constant(24), constant(26), false, false, false, 26, 26, 26, 26},
    };
    // Taken by value because KeepLimitsOrdered changes the temperatures it is given; the results
    // are then read from this copy.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        KeepLimitsOrdered({c.upper, c.upperHourly}, {c.lower, c.lowerHourly}, c.upperChanged);
        EXPECT_FLOAT_EQ(float(c.upper.GetHourValue(12).GetCelsius()), c.upperAt12);
        EXPECT_FLOAT_EQ(float(c.upper.GetHourValue(3).GetCelsius()), c.upperAt3);
        EXPECT_FLOAT_EQ(float(c.lower.GetHourValue(12).GetCelsius()), c.lowerAt12);
        EXPECT_FLOAT_EQ(float(c.lower.GetHourValue(3).GetCelsius()), c.lowerAt3);
    }
}

TEST(SetpointEditor, AnAirFlowsOwnSupplyTemperatureIsEditedAsOneLimit)
{
    SetpointProject project;
    CInternalInfLoad* load =
        project.room->GetInternalLoads(int(LoadType::Infiltration)).AddInfiltrationLoad(0);
    load->m_temperatureSource = int(SettingSource::Individual);
    load->m_ownTemperature.SetConstant(20.0f);
    CTempVerlaufDlg dialog;
    // The load is set before the record, so the editor already knows that it edits the load's own
    // temperature when SetData names the room.
    dialog.Editor().SetLoad(load);
    dialog.SetData(project.room);
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // An air flow has one temperature and no second limit, so the controls for the lower limit and
    // for editing further below are hidden.
    EXPECT_FALSE(FindControl(dialog.Editor(), kLowerActiveBox)->isVisible());
    EXPECT_FALSE(FindControl(dialog.Editor(), kEditableBelowBox)->isVisible());
    auto* edit = FindControlAs<QLineEdit>(dialog.Editor(), kUpperEdit);
    ASSERT_TRUE(edit->isEnabled());
    edit->setFocus();
    edit->selectAll();
    // Typed with a decimal comma, and stored by Return while the field keeps the focus, unlike the
    // Tab used elsewhere.
    QTest::keyClicks(edit, "16,5");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_FLOAT_EQ(Constant(load->m_ownTemperature), 16.5f);
}

TEST(SetpointEditor, APresetSetsItsHoursToTheUpperBoundAndTheOthersToTheLower)
{
    SetpointProject project;
    project.building->m_coolingLimitExtended = 1;
    // 22 °C lies between the bounds of 19 and 24 °C, so every hour has to move, whether the preset
    // raises or lowers it.
    project.building->m_coolingSetpoint.SetAllHours(22.0f);
    OpenDialog open(project.building);
    auto* presets = open.ItemAs<QComboBox>(kPresetList);
    presets->setFocus();
    QTest::keyClick(presets, Qt::Key_F4);   // opens the list
    for (int entry = 0; entry < 4; ++entry) // the fourth preset: 8 to 17 h
        QTest::keyClick(presets->view(), Qt::Key_Down);
    // The open list is a popup of its own, so the keys go to its view and not to the box; Return
    // there chooses the entry.
    QTest::keyClick(presets->view(), Qt::Key_Return);
    const temperature& cooling = project.building->m_coolingSetpoint;
    for (int hour = 0; hour < 24; ++hour)
        EXPECT_FLOAT_EQ(float(cooling.GetHourValue(hour).GetCelsius()),
                        hour >= 8 && hour <= 17 ? 24.0f : 19.0f)
            << "hour " << hour;
    EXPECT_TRUE(project.Modified());
}

TEST(SetpointEditor, TheRoomsOwnSourceShowsAndWritesTheRoomsDesignTemperatures)
{
    SetpointProject project;
    project.room->m_setpointSource = int(SettingSource::Room);
    // With the room as source the limits are the design temperatures of this element. 25 and 21 °C
    // differ from the project's 24 and 19 °C, so fields that still show the project's values are
    // noticed.
    Raum& room = *project.room->GetRoomElement();
    room.CoolingDesignTemperature() = CTemperatur(25.0);
    room.HeatingDesignTemperature() = CTemperatur(21.0);
    OpenDialog open(project.room);
    EXPECT_EQ(open.ItemAs<QLineEdit>(kUpperEdit)->text(), "25");
    EXPECT_EQ(open.ItemAs<QLineEdit>(kLowerEdit)->text(), "21");
    open.Type(kUpperEdit, "20");
    EXPECT_EQ(room.CoolingDesignTemperature().GetCelsius(), 20.0);
    EXPECT_EQ(room.HeatingDesignTemperature().GetCelsius(), 20.0); // pulled along below the upper limit
}

TEST(SetpointEditor, ALimitTypedJustBeforeClosingIsKept)
{
    SetpointProject project;
    OpenDialog open(project.building);
    auto* edit = open.ItemAs<QLineEdit>(kUpperEdit);
    edit->setFocus();
    edit->selectAll();
    // Neither Tab nor Return follows: the text is only in the field when the dialog is hidden, and
    // hiding must take it over.
    QTest::keyClicks(edit, "25");
    open.dialog.ShowDlg(CModelessBaseDlg::ShowCommand::Hide); // as the page does when it hides
    EXPECT_FALSE(open.dialog.isVisible());
    EXPECT_EQ(Constant(project.building->GetCoolingSetpoint()), 25.0f);
}

// A floating dialog keeps the focus in its field while the user picks another element in the
// host's tree: the typed limit, or the typed upper bound of an hourly limit, belongs to the record
// it was typed on.
TEST(SetpointEditor, ATypedFieldGoesToItsOwnRecordWhenTheDialogTakesAnother)
{
    // The upper band field exists within the curve's window, the constant field in the editor
    // itself; that is why the search below starts from a different window for each case.
    struct Case
    {
        bool hourly;
        int field;
    };
    for (const Case& c : {Case{false, kUpperEdit}, Case{true, kUpperBandEdit}}) {
        SCOPED_TRACE(c.field);
        SetpointProject project;
        auto* second = static_cast<KXRaumDaten*>(
            &QnHost::Instance()
                 .GetDocument()
                 ->AddElement(*project.room->GetElement()->GetParent(), ElementType::Room)
                 .SetRecord(std::make_unique<KXRaumDaten>()));
        for (KXRaumDaten* room : {project.room, second}) {
            room->m_setpointSource = int(SettingSource::Room);
            room->m_coolingLimitExtended = c.hourly;
        }
        OpenDialog open(project.room);
        // A copy, not a reference: it has to keep the state from before the edit for the
        // comparison at the end.
        const temperature secondBefore = second->GetCoolingSetpoint();
        TempProfilWnd& editor = open.dialog.Editor();
        const QWidget& window = c.hourly ? static_cast<QWidget&>(editor.UpperCurve()) : editor;
        auto* edit = FindControlAs<QLineEdit>(window, c.field);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, "25");
        // The field still has the focus and its text is not yet stored. SetData has to write it to
        // the first room before it loads the second.
        open.dialog.SetData(second);
        const temperature& first = project.room->GetCoolingSetpoint();
        EXPECT_EQ(c.hourly ? float(first.GetUpperBound().GetCelsius()) : Constant(first), 25.0f);
        EXPECT_FALSE(second->GetCoolingSetpoint() != secondBefore);
        EXPECT_TRUE(project.Modified());
    }
}

namespace {

/// The host's chooser, answering with one variable.
class ChoosingHost : public HostDialogs
{
public:
    // Answers the chooser for as long as the object lives, so it must exist before F8 is pressed;
    // the destructor takes it out again.
    explicit ChoosingHost(std::string name) : m_name(std::move(name)) { InstallHostDialogs(this); }
    ~ChoosingHost() override { InstallHostDialogs(nullptr); }
    std::optional<std::string> ChooseVariable(std::string_view, std::string_view) override { return m_name; }

private:
    std::string m_name;
};

} // namespace

TEST(SetpointEditor, AVariablePickedWithF8ForTheLowerBoundAboveTheUpperRaisesTheUpperBound)
{
    SetpointProject project;
    // At 26 °C the variable lies above the band's upper bound of 24 °C, which forces the upper
    // bound to follow.
    QnHost::Instance().GetDocument()->Variables().push_back(
        {"Tsommer", std::string(kTemperatureVariable), 26.0});
    project.building->m_coolingLimitExtended = 1;
    project.building->m_coolingSetpoint.SetRange(8, 17, 24.0f);
    OpenDialog open(project.building);
    ChoosingHost host("Tsommer");
    auto* lower = FindControlAs<QLineEdit>(open.dialog.Editor().UpperCurve(), kLowerBandEdit);
    lower->setFocus();
    QTest::keyClick(lower, Qt::Key_F8);
    EXPECT_EQ(lower->text(), "Tsommer");
    open.dialog.ShowDlg(CModelessBaseDlg::ShowCommand::Hide);
    const temperature& cooling = project.building->m_coolingSetpoint;
    // The bound keeps the variable's name and not just its number, while the upper bound is raised
    // to the value of 26 °C.
    EXPECT_EQ(cooling.GetLowerBound().GetVariable(), "Tsommer");
    EXPECT_EQ(cooling.GetUpperBound().GetCelsius(), 26.0);
    for (const int hour : {3, 12}) // every hour pulled into the band 26 … 26 °C
        EXPECT_FLOAT_EQ(float(cooling.GetHourValue(hour).GetCelsius()), 26.0f);
}
