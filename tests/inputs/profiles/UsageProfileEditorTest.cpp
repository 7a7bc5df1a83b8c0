/*
 * Works the profile editor's sliders, lists and check box by keyboard and click, and reads the 24
 * hours back from the record being edited. A test first prepares the project and the room's or
 * building's record, then opens an Editor on it, because the dialog takes its profile kind, load
 * and record before it is shown. Edits reach the record at once, whereas the request for a
 * recalculation is checked after Hide(), which lets pending events run. The building's daylight
 * saving setting decides which stored hour a slider stands for, so it is set before the dialog
 * opens.
 */
#include "../InputFixtures.h"

#include "profiles/COperatingTimeDlg.h"

#include "ControlIds.h"
#include "TestDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

/// A project of one room in its dwelling, without daylight saving, whose levels take the project's
/// usage profile.
std::unique_ptr<CQnDocument> OneRoom(bool underDwelling = true)
{
    auto document = std::make_unique<CQnDocument>(RecordRegistry());
    // front() needs at least one element of the type, so the new document must already contain a
    // storey and a dwelling. The choice decides whether a dwelling lies between the room and the
    // storey.
    CProElement& parent =
        *document->GetElementsOfType(underDwelling ? ElementType::Dwelling : ElementType::Storey).front();
    auto& room = static_cast<Raum&>(document->AddElement(parent, ElementType::Room));
    room.SetFloorArea(20.0);
    room.SetVolume(60.0);
    return document;
}

/// The editor over a record, shown floating.
class Editor
{
public:
    // The load stays null for a profile that belongs to a level or to the plant. It is passed on
    // before SetData, together with the kind.
    Editor(CProElex& record, ProfileKind kind, CInternalLoad* load = nullptr)
    {
        dialog.Editor().SetProfileKind(kind);
        dialog.SetLoad(load);
        dialog.SetData(&record);
        dialog.Toggle(nullptr);
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    // The result is dereferenced unchecked, so the id must belong to a control of exactly the
    // requested kind.
    template <class Control> Control& Item(int id) { return *FindControlAs<Control>(dialog.Editor(), id); }
    // The sliders' ids follow one another, so the shown hour is simply added. It is the position
    // in the window, which differs from the stored hour under daylight saving.
    QSlider& HourSlider(int shownHour) { return Item<QSlider>(TimeProfilWnd::kFirstHourSlider + shownHour); }
    QString Label(int id) { return Item<QLabel>(id).text(); }
    void Press(QWidget& control, Qt::Key key, int times = 1)
    {
        control.setFocus();
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&control, key);
    }
    std::vector<QString> Sources()
    {
        std::vector<QString> texts;
        auto& list = Item<QComboBox>(TimeProfilWnd::kSourceList);
        for (int i = 0; i < list.count(); ++i)
            texts.push_back(list.itemText(i));
        return texts;
    }
    /// Hides the dialog as its page does, and lets the report arrive.
    void Hide()
    {
        dialog.ShowDlg(CModelessBaseDlg::ShowCommand::Hide);
        QCoreApplication::processEvents();
    }

    COperatingTimeDlg dialog;
};

// Both ends are included: Hours(8, 17) puts ten hours at 100 and the rest at 0, and Hours(0, 0)
// puts a single hour at 100.
operatingTime Hours(int from, int to)
{
    operatingTime profile;
    profile.SetRange(0, 23, 0);
    profile.SetRange(from, to, 100);
    return profile;
}

} // namespace

TEST(UsageProfileEditor, TheAllHoursSliderMovesOnlyTheHoursAtTheTop)
{
    struct Case
    {
        operatingTime before;
        int from, to; ///< the hours that move to 80 %
    };
    operatingTime constant;
    constant.Reset(100);
    // The first case has hours below the top, which must stay at 0. In the second all 24 are at
    // the top and move together.
    for (const Case& c : {Case{Hours(8, 17), 8, 17}, Case{constant, 0, 23}}) {
        SCOPED_TRACE(c.from);
        OpenedProject project(OneRoom());
        project.Building().m_daylightSaving = 0;
        KXRaumDaten& room = project.FirstRoomRecord();
        // The room must be its own source, so that the editor changes the room's hours and not the
        // project's.
        room.m_usageSource = int(SettingSource::Room);
        room.m_usageProfile = c.before;
        Editor editor(room, ProfileKind::LevelUsage);
        // Two page steps of 10 take the top from 100 to 80.
        editor.Press(editor.Item<QSlider>(TimeProfilWnd::kAllHoursSlider), Qt::Key_PageDown, 2);
        for (int hour = 0; hour < 24; ++hour)
            EXPECT_EQ(room.m_usageProfile.GetHour(hour), hour >= c.from && hour <= c.to ? 80 : 0) << hour;
        EXPECT_EQ(editor.Label(TimeProfilWnd::kAllHoursLabel), "max.\n\n80");
        editor.Hide();
        EXPECT_TRUE(project.Document().IsRecalculationRequested()); // hidden at once: reported at once
    }
}

TEST(UsageProfileEditor, SlidersShowTheClockHoursOfDaylightSaving)
{
    OpenedProject project(OneRoom());
    project.Building().m_daylightSaving = 1;
    project.Building().m_daylightSavingHours = 1;
    KXRaumDaten& room = project.FirstRoomRecord();
    room.m_usageSource = int(SettingSource::Room);
    // Calculation hour 0 gets 100 and hour 23 gets 40: two different values on either side of
    // midnight, where the shift by one hour wraps round.
    room.m_usageProfile = Hours(0, 0);
    room.m_usageProfile.SetHour(23, 40);
    Editor editor(room, ProfileKind::LevelUsage);
    EXPECT_EQ(editor.HourSlider(0).value(), 40); // labelled 1: calculation hour 23
    // Slider 1 less the hour of daylight saving is calculation hour 0. Its label says 2, since
    // labels count from 1.
    EXPECT_EQ(editor.HourSlider(1).value(), 100);
    EXPECT_EQ(editor.Label(TimeProfilWnd::kFirstHourLabel), " 1\n\n40");
    EXPECT_EQ(editor.Label(TimeProfilWnd::kFirstHourLabel + 1), " 2\n\n100");
    editor.Press(editor.HourSlider(0), Qt::Key_Up);
    // One step up, 40 to 41, must land in the stored hour 23 and not in hour 0, the slider's
    // position.
    EXPECT_EQ(room.m_usageProfile.GetHour(23), 41);
    editor.dialog.resize(800, 300);
    SavePictureIfAsked(editor.dialog, "usage-profile");
    editor.dialog.resize(600, 240);
    SavePictureIfAsked(editor.dialog, "usage-profile-smallest");
}

TEST(UsageProfileEditor, ThePlantsProfileIsOnOrOffPerHour)
{
    OpenedProject project(OneRoom());
    project.Building().m_daylightSaving = 0;
    KXGebDaten& building = project.Building();
    building.m_operatingProfile.Reset(100);
    Editor editor(building, ProfileKind::PlantOperation);
    // The slider has only the positions 0 and 1, while the record stores 0 and 100. One step down
    // therefore takes hour 5 from 100 to 0.
    EXPECT_EQ(editor.HourSlider(5).maximum(), 1);
    EXPECT_EQ(editor.Label(TimeProfilWnd::kTopScale), "Ein");
    EXPECT_EQ(editor.Label(TimeProfilWnd::kBottomScale), "Aus");
    EXPECT_TRUE(editor.Item<QComboBox>(TimeProfilWnd::kSourceList).isHidden());
    editor.Press(editor.HourSlider(5), Qt::Key_Down);
    EXPECT_EQ(building.m_operatingProfile.GetHour(5), 0);
    EXPECT_EQ(building.m_operatingProfile.GetHour(6), 100);
    EXPECT_EQ(editor.Label(TimeProfilWnd::kFirstHourLabel + 5), " 6\n\nAus");
    // Only the first 15 characters are compared, the word and its colon; what follows in the title
    // is left open.
    EXPECT_EQ(editor.dialog.windowTitle().left(15), "Betriebsprofil:");
    SavePictureIfAsked(editor.dialog, "plant-profile");
}

TEST(UsageProfileEditor, OffersTheLevelsThatHaveTheirOwnProfileUpToTheFirstMissingOne)
{
    struct Case
    {
        bool underDwelling;
        bool withLoad;
        std::vector<QString> sources;
    };
    const Case cases[] = {
        {false, false, {"Nutzungsprofil (Projekt)", "Nutzungsprofil (Geschoss)"}},
        {true,
         true,
         {"Nutzungsprofil (Projekt)", "Nutzungsprofil (Geschoss)", "Nutzungsprofil (Raum)",
          "Nutzungsprofil (Individuell)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.underDwelling);
        OpenedProject project(OneRoom(c.underDwelling));
        CProElement& storey = *project.Document().GetElementsOfType(ElementType::Storey).front();
        RecordBuilding::Record<KXZoneDaten>(storey, KX_GESCH).m_usageSource = int(SettingSource::Storey);
        KXRaumDaten& room = project.FirstRoomRecord();
        CInternalHeatLoad* load = c.withLoad ? room.GetInternalLoadsOfType(0).AddHeatLoad(0) : nullptr;
        // Kind and load have to agree: RoomLoad comes with the load just added, LevelUsage with a
        // null pointer.
        Editor editor(room, c.withLoad ? ProfileKind::RoomLoad : ProfileKind::LevelUsage, load);
        EXPECT_EQ(editor.Sources(), c.sources);
    }
}

TEST(UsageProfileEditor, AChoiceThatChangesNoHourMarksTheProjectWithoutARecalculation)
{
    OpenedProject project(OneRoom());
    project.Building().m_daylightSaving = 0;
    KXRaumDaten& room = project.FirstRoomRecord();
    room.m_usageSource = int(SettingSource::Room);
    room.m_usageProfile = Hours(8, 12);
    // With 8 to 12 already set, the room now holds just what the last preset would give, so
    // choosing it changes no hour.
    room.m_usageProfile.SetRange(14, 19, 100); // the last preset
    project.Document().SetModified(false);
    Editor editor(room, ProfileKind::LevelUsage);

    editor.Press(editor.Item<QComboBox>(TimeProfilWnd::kPresetList), Qt::Key_End);
    EXPECT_EQ(room.m_usageProfile.GetHour(14), 100);
    // Hiding lets a pending report arrive, so the two checks below cannot pass merely because they
    // come too early.
    editor.Hide();
    EXPECT_FALSE(project.Document().IsModified());
    EXPECT_FALSE(project.Document().IsRecalculationRequested());

    editor.dialog.Toggle(nullptr);
    // The box is stored in the record and so marks the project, but it alters no hour and needs no
    // new calculation.
    editor.Item<QCheckBox>(TimeProfilWnd::kEditableBox).click();
    EXPECT_EQ(room.m_usageProfileEditableBelow, 1);
    EXPECT_TRUE(project.Document().IsModified());
    EXPECT_FALSE(project.Document().IsRecalculationRequested());
}

TEST(UsageProfileEditor, ChangingTheSourceWritesItAtOnceAndReportsADifferentProfile)
{
    OpenedProject project(OneRoom());
    project.Building().m_daylightSaving = 0;
    project.Building().m_usageProfile = Hours(8, 17);
    KXRaumDaten& room = project.FirstRoomRecord();
    room.m_usageSource = int(SettingSource::Room);
    // The same hours as the project's, so changing the source alters the setting but not the
    // profile in effect.
    room.m_usageProfile = Hours(8, 17);
    project.Document().SetModified(false);
    Editor editor(room, ProfileKind::LevelUsage);
    auto& sources = editor.Item<QComboBox>(TimeProfilWnd::kSourceList);

    editor.Press(sources, Qt::Key_Home); // the project's, equal to the room's
    EXPECT_EQ(room.m_usageSource, int(SettingSource::Building));
    EXPECT_TRUE(project.Document().IsModified());
    editor.Hide();
    EXPECT_FALSE(project.Document().IsRecalculationRequested());

    // Now the two differ: hour 7 is at 100 in the project's profile and at 0 in the room's. The
    // slider at 100 thus proves that the new source is shown.
    project.Building().m_usageProfile = Hours(7, 19);
    room.m_usageSource = int(SettingSource::Room);
    editor.dialog.Toggle(nullptr);
    editor.Press(sources, Qt::Key_Home);
    EXPECT_EQ(editor.HourSlider(7).value(), 100);
    editor.Hide();
    EXPECT_TRUE(project.Document().IsRecalculationRequested());
}
