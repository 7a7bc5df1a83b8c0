// The shading dialog's 3-D view. It needs OpenGL: under a virtual X server with Mesa's software
// renderer (ctest runs these so); without it each test says why it is skipped.

#include "../InputFixtures.h"

#include "shading/CShadowGlView.h"
#include "shading/CShadowViewDlg.h"

#include "calculation/WindowShading.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/RecordClasses.h"
#include "settings/RecordKeys.h"
#include "settings/veKonfigContainer.h"

#include "CCheckBox.h"
#include "CProElement.h"
#include "CQnDocument.h"
#include "ControlIds.h"
#include "ModuleTranslation.h"
#include "ZYButton.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace {

// The tests cast the element found under this id by reference to CQnBauteil, so it must name a
// component of the opened project; any other kind of element would throw std::bad_cast.
constexpr int kSouthWindowId = 6;

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: inside a
// helper it would leave the helper and the test would run on.
#define REQUIRE_OPENGL()                                                                                     \
    if (!CShadowGlView::OpenGLAvailable())                                                                   \
    GTEST_SKIP() << "no OpenGL here; run under xvfb-run with QT_QPA_PLATFORM=xcb"

/// The shaded share and the hour that the title shows.
struct Title
{
    // The -1 values mark a title that could not be read. The pattern takes digits without a sign,
    // so no real title yields them.
    int hour = -1;
    int minutes = -1;
    double share = -1;
};

// Searches for the pattern anywhere in the title: "um 14:05 Uhr beträgt 43%" gives hour 14,
// minutes 5 and share 43. The share is a whole percent, which limits how closely a test can
// compare it.
Title ReadTitle(const std::string& text)
{
    std::smatch m;
    static const std::regex pattern(R"(um\s*(\d+):(\d+) Uhr beträgt\s*(\d+)%)");
    if (!std::regex_search(text, m, pattern))
        return {};
    return {std::stoi(m[1]), std::stoi(m[2]), std::stod(m[3])};
}

/// A frame drawn now, with the title that it sets.
void DrawFrame(CShadowGlView& view)
{
    // The image is thrown away; what counts is that grabFramebuffer renders at once, so the title
    // belongs to the scene's present time without waiting for the event loop.
    view.grabFramebuffer();
}

class ShownShading
{
public:
    // The configuration counts from 0 for VK0. The dialog works on the project's building, so the
    // project has to be declared before this object and destroyed after it.
    ShownShading(OpenedProject& project, int configuration)
    {
        dialog.SetData(&project.Building());
        dialog.Toggle(nullptr);
        dialog.resize(700, 800);
        dialog.activateWindow();
        // EXPECT and not ASSERT, since gtest's fatal assertions return from the function and
        // cannot stand in a constructor. The key presses below need the active window for their
        // focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* list = FindControlAs<QComboBox>(dialog, kShadowConfigurationList);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        // Home leads to the entry without shading at index 0, hence one press more than the
        // number: configuration 1 takes two presses and ends on VK1.
        for (int i = 0; i <= configuration; ++i)
            QTest::keyClick(list, Qt::Key_Down);
    }
    // GetView() is null while the dialog is hidden, so a test asserts the pointer before it calls
    // this.
    CShadowGlView& View() { return *dialog.GetView(); }

    CShadowViewDlg dialog;
};

} // namespace

// The calculation supplies an hour with a partial shadow, the scene is set to the same sun, and
// the share in the title must match. The southern site has its noon sun in the north and its
// summer in January, which would expose a mixed-up hemisphere.
TEST(ShadingView, TheTitlesShareAgreesWithTheCalculationNorthAndSouth)
{
    REQUIRE_OPENGL();
    struct Site
    {
        const char* name;
        double latitude, longitude, timeZone;
        double orientation; ///< of the window, towards the sun at noon
        int month;          ///< of the design day, in the site's summer
    };
    for (const Site& site :
         {Site{"Köln", 50.9, 7.0, 1.0, 180.0, 7}, Site{"Sydney", -33.9, 151.2, 10.0, 0.0, 1}}) {
        SCOPED_TRACE(site.name);
        OpenedProject project;
        InitProjectDefaults(project.Document());
        KXGebDaten& building = project.Building();
        ClimateSetting& climate = building.GetClimateSetting();
        climate.m_site.m_latitude = site.latitude;
        climate.m_site.m_longitude = site.longitude;
        climate.m_site.m_timeZone = site.timeZone;
        climate.m_designDay.SetMonth(site.month);
        building.m_shadingStepsPerHour = 1; // hour h is the sun at h + 1 o'clock
        building.m_daylightSaving = 1;
        auto& window = dynamic_cast<CQnBauteil&>(*project.Document().FindElement(kSouthWindowId));
        window.SetOrientation(site.orientation);
        auto& record = dynamic_cast<KXBauteilDaten&>(*window.GetRecord(KX_BT_DATEN));
        record.m_glazing.m_shadingConfigNumber = 1;
        // Reads the site, month, orientation and configuration number set above and fills
        // m_hourlyShading, so all of them have to be in place by now.
        ASSERT_TRUE(AssignWindowShading(building, window, record));
        // Full sun or full shadow would agree even with the sun somewhat off its place; a partly
        // covered window does not forgive that.
        const auto partial = std::find_if(record.m_hourlyShading.begin(), record.m_hourlyShading.end(),
                                          [](float f) { return f > 0.1f && f < 0.9f; });
        ASSERT_NE(partial, record.m_hourlyShading.end()) << "no hour with a partial shadow";
        const int hour = int(partial - record.m_hourlyShading.begin());

        // Registered before the call at the end of the loop, which opens the modal dialog and does
        // not return until this function has closed it.
        WhenModalShown<CShadowViewDlg>([&](CShadowViewDlg& dialog) {
            ASSERT_NE(dialog.GetView(), nullptr);
            CShadowGlView& view = *dialog.GetView();
            // A running animation would move the time on between setting it and drawing.
            view.SetPaused(true);
            view.Scene().SetTimeOfDay(hour + 1.0);
            DrawFrame(view);
            const Title title = ReadTitle(dialog.windowTitle().toStdString());
            // Index 13 is the sun at 14 o'clock, shown as 15 in summer time. The remainder covers
            // midnight: index 22 is shown as hour 0.
            EXPECT_EQ(title.hour, (hour + 2) % 24) << "the title shows summer time";
            // Rounding to a whole percent costs up to 0.5: a share of 0.437 shown as 44 % is 0.3
            // off. The last 0.01 is slack for the float.
            EXPECT_NEAR(title.share, 100.0 * *partial, 0.51) << dialog.windowTitle().toStdString();
            SavePictureIfAsked(dialog, site.latitude > 0 ? "ShadowViewDlgForAWindow" : "ShadowViewDlgSouth");
            dialog.close();
        });
        EXPECT_EQ(SelectShadingConfiguration(nullptr, 1, &window), 1);
    }
}

TEST(ShadingView, ClickingASlatSelectsItsRowAndTheSkyNothing)
{
    REQUIRE_OPENGL();
    OpenedProject project;
    ShownShading shading(project, 1); // VK1, the slats
    ASSERT_NE(shading.dialog.GetView(), nullptr);
    CShadowGlView& view = shading.View();
    // Lets pending layout and paint events run before the view's size is read and its bodies are
    // picked.
    QTest::qWait(200);
    // A point over a slat, found as a click would find it.
    QPoint slat;
    int picked = 0;
    // Scans a strip of 120 pixels around the middle from the top down in steps of 6. Both loops
    // stop at the first body that belongs to a shading element; other bodies are passed over.
    for (int y = 5; y < view.height() && picked == 0; y += 6)
        for (int x = view.width() / 2 - 60; x < view.width() / 2 + 60 && picked == 0; x += 6)
            if (const int id = view.PickAt({x, y}); id >= kFirstShadingBodyId)
                picked = id, slat = {x, y};
    ASSERT_NE(picked, 0) << "no slat under the view";
    // Clears the selection in the scene and in the grid, so that what is found afterwards comes
    // from the click.
    view.Scene().DeselectAllExcept(-1);
    shading.dialog.GetGrid()->SetCurrentRow(-1);
    QTest::mouseClick(&view, Qt::LeftButton, {}, slat);
    // Body ids count up from kFirstShadingBodyId in the order of the grid's rows: the first id
    // plus 2 is row 2.
    EXPECT_EQ(shading.dialog.GetGrid()->CurrentRow(), picked - kFirstShadingBodyId);
    EXPECT_TRUE(view.Scene().Bodies().FindObject(picked)->selected);

    // A click on nothing clears the scene's selection but leaves the grid's current row where it
    // was.
    QTest::mouseClick(&view, Qt::LeftButton, {}, {3, 3}); // the sky
    EXPECT_EQ(shading.dialog.GetGrid()->CurrentRow(), picked - kFirstShadingBodyId);
    EXPECT_EQ(view.Scene().Bodies().FindFirstSelected(), nullptr);
    SavePictureIfAsked(shading.dialog, "ShadowViewDlgWithView");
}

TEST(ShadingView, DraggingOrbitsAndPauseFreezesTheTitle)
{
    REQUIRE_OPENGL();
    OpenedProject project;
    ShownShading shading(project, 1);
    ASSERT_NE(shading.dialog.GetView(), nullptr);
    CShadowGlView& view = shading.View();
    // Held by value, because the camera turns during the drag.
    const WdGeVector3d before = view.Camera().GetViewDirection();
    const QPoint centre(view.width() / 2, view.height() / 2);
    QTest::mousePress(&view, Qt::LeftButton, {}, centre);
    QTest::mouseMove(&view, centre + QPoint(view.width() / 3, 0));
    QTest::qWait(100);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, centre + QPoint(view.width() / 3, 0));
    QTest::qWait(300);
    const WdGeVector3d after = view.Camera().GetViewDirection();
    EXPECT_GT(before.AngleTo(after), 0.01);
    // The orbit stops at 88 degrees from the base direction, about 1.536 in the radians that
    // AngleTo returns; 1e-6 allows for rounding at the stop.
    EXPECT_LE(after.AngleTo(view.Camera().GetBaseDirection()), 88.0 * M_PI / 180.0 + 1e-6);

    QTest::mouseClick(shading.dialog.GetDlgItem(kShadowPauseBox), Qt::LeftButton);
    ASSERT_TRUE(view.IsPaused());
    DrawFrame(view);
    const std::string paused = view.GetTitle();
    QTest::qWait(1200); // more than an hour of the scene's day
    DrawFrame(view);
    EXPECT_EQ(view.GetTitle(), paused);
    // The time buttons still move it: one press, ten minutes.
    auto* forward = FindControlAs<ZYButton>(shading.dialog, kShadowFastForwardButton);
    const double time = view.Scene().GetTimeOfDay();
    QTest::mouseClick(forward, Qt::LeftButton);
    // Adding 24 before the remainder keeps the step positive across midnight: from 23.95 to 0.117
    // the difference is -23.833, which becomes 0.167, ten minutes.
    EXPECT_NEAR(std::fmod(view.Scene().GetTimeOfDay() - time + 24.0, 24.0), 1.0 / 6.0, 0.05);
}

// Each pass shows the dialog and hides it again. Searching the children as well as asking
// GetView() finds a view that an earlier showing left behind.
TEST(ShadingView, AHiddenDialogHasNoViewAndFiftyShowingsLeaveOneAtMost)
{
    REQUIRE_OPENGL();
    OpenedProject project;
    CShadowViewDlg dialog;
    dialog.SetData(&project.Building());
    for (int i = 0; i < 50; ++i) {
        dialog.Toggle(nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.findChildren<CShadowGlView*>().size(), 1u);
        ASSERT_TRUE(dialog.GetView() && dialog.GetView()->IsAnimating());
        dialog.Toggle(nullptr);
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog.GetView(), nullptr);
        EXPECT_TRUE(dialog.findChildren<CShadowGlView*>().empty());
    }
}

// The view writes the elements that its scene normalised back into the project. What another
// dialog stored in a configuration shown here before must survive the next showing.
TEST(ShadingView, ShowingAgainKeepsWhatAnotherDialogStoredInAnEarlierConfiguration)
{
    REQUIRE_OPENGL();
    OpenedProject project;
    ShownShading shading(project, 0); // VK0, then VK1
    QTest::keyClick(FindControlAs<QComboBox>(shading.dialog, kShadowConfigurationList), Qt::Key_Down);
    ASSERT_EQ(shading.dialog.GetSelectedNumber(), 1);
    shading.dialog.Toggle(nullptr);
    ASSERT_EQ(shading.dialog.GetView(), nullptr);

    verschattungsKonfig& blinds = *project.Building().m_shadingConfigs.FindByNumber(0);
    ASSERT_FALSE(blinds.elements.empty());
    // Differs from the stored depth whatever its sign: -0.5 becomes 0.75 and 0.5 becomes 0.75 too.
    // A view that wrote back its earlier copy would therefore be noticed.
    const float depth = std::abs(blinds.elements[0].depth1) + 0.25f; // as the faces list's dialog stores it
    blinds.elements[0].depth1 = depth;
    shading.dialog.Toggle(nullptr);
    ASSERT_NE(shading.dialog.GetView(), nullptr);
    EXPECT_FLOAT_EQ(blinds.elements[0].depth1, depth);
}
