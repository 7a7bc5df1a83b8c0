/*
 * Operates the solar gain dialog through real focus changes, key presses and clicks, and checks
 * both the texts in its seven edits and the data in its m_shgc. ShownDialog puts a set of optics
 * into that member, creates and shows the window, and the tests read the same member back. The
 * edits show whole percents while the curve holds exact points, so several tests check when
 * rounded values may replace the stored ones.
 */
#include "../InputFixtures.h"

#include "faces/KXSolarHeatGainCoeffDlg.h"

#include "catalogues/CDataDlg.h"

#include "ControlIds.h"
#include "TestDialogs.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Takes pairs of angle in degrees and percent: {{0, 80}, {90, 0}} is the line falling from 80 % to
// 0 %.
SHGCCurve Curve(std::initializer_list<std::pair<double, double>> points)
{
    SHGCCurve curve;
    for (const auto& [angle, percent] : points)
        curve.Add(angle, percent);
    return curve;
}

/// The dialog shown (not modally) on a set of optics.
struct ShownDialog
{
    explicit ShownDialog(const SHGCData& optics)
    {
        dialog.m_shgc = optics;
        EXPECT_TRUE(dialog.Create());
        dialog.show();
        dialog.activateWindow();
        // Qt reports a focus widget only while a window of the application is active. Without this
        // wait focusWidget() could be null, and the tests send keys to it and compare it.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QLineEdit& Edit(int id) { return *FindControlAs<QLineEdit>(dialog, id); }
    QLineEdit& Angle(std::size_t i) { return Edit(KXSolarHeatGainCoeffDlg::kAngleEdits[i]); }
    // Six angle edits first, the diffuse one last: seven texts.
    std::vector<QString> Values()
    {
        std::vector<QString> values;
        for (std::size_t i = 0; i < KXSolarHeatGainCoeffDlg::kAngleEdits.size(); ++i)
            values.push_back(Angle(i).text());
        values.push_back(Edit(KXSolarHeatGainCoeffDlg::kDiffuseEdit).text());
        return values;
    }
    // Replaces the whole text and then leaves the edit with Tab, as leaving it is what takes or
    // refuses the value.
    void Type(QLineEdit& edit, const char* text)
    {
        edit.setFocus();
        edit.selectAll();
        QTest::keyClicks(&edit, text);
        QTest::keyClick(&edit, Qt::Key_Tab);
    }
    void ClickOk()
    {
        QTest::mouseClick(dialog.GetDlgItem(KXSolarHeatGainCoeffDlg::kOkButton), Qt::LeftButton);
    }

    // Declared before the dialog, so it is constructed first and destroyed last.
    OpenedProject project; ///< the dialog asks the project whether tool dialogs are docked
    KXSolarHeatGainCoeffDlg dialog;
};

} // namespace

// Halves round up, so 57.5 shows as 58. A value outside 0 to 100 is not clamped to the nearer end:
// 104.2 and -3 both show as 100.
TEST(SolarHeatGainCoeffDlg, ShowsTheCurveAtTheSixAnglesInWholePercent)
{
    struct Case
    {
        const char* name;
        SHGCCurve curve;
        std::array<int, 6> shown;
    };
    // The line from 80 % at 0° to 0 % at 90° gives 80, 44.44, 35.56, 26.67, 17.78 and 8.89; the one
    // from 50 % at 0° to -3 % at 80° falls by 0.6625 % a degree: 23.5, 16.875, 10.25, 3.625, -3.
    const Case cases[] = {
        {"straight line", Curve({{0, 80}, {90, 0}}), {80, 44, 36, 27, 18, 9}},
        {"one point", Curve({{30, 57.5}}), {58, 58, 58, 58, 58, 58}},
        {"empty", SHGCCurve(), {100, 100, 100, 100, 100, 100}},
        {"above 100", Curve({{0, 104.2}}), {100, 100, 100, 100, 100, 100}},
        {"below 0", Curve({{0, 50}, {80, -3}}), {50, 24, 17, 10, 4, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::size_t i = 0; i < c.shown.size(); ++i)
            EXPECT_EQ(KXSolarHeatGainCoeffDlg::ShownValue(c.curve, KXSolarHeatGainCoeffDlg::kAngles[i]),
                      c.shown[i])
                << KXSolarHeatGainCoeffDlg::kAngles[i];
    }
    ShownDialog defaults{SHGCData()};
    EXPECT_EQ(defaults.Values(), std::vector<QString>(7, "100"));
    EXPECT_EQ(defaults.dialog.windowTitle(), "Gesamtenergiedurchlassgrad");
    SavePictureIfAsked(defaults.dialog, "g-value-dialog");
}

TEST(SolarHeatGainCoeffDlg, TabbingThroughKeepsTheCurveAndAnEditWritesTheSixPoints)
{
    SHGCData optics;
    optics.name = "Isolierglas";
    // Two exact points whose values at the other angles are fractions. If tabbing wrote the shown
    // values back, the curve would have six rounded points and the comparison below would fail.
    optics.shgcCurve = Curve({{0, 80}, {90, 0}});
    optics.shgcDiffuse = 70;
    {
        ShownDialog shown(optics);
        shown.Angle(0).setFocus();
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        shown.ClickOk();
        EXPECT_EQ(shown.dialog.result(), QDialog::Accepted);
        EXPECT_EQ(shown.dialog.m_shgc, optics);
    }
    ShownDialog shown(optics);
    shown.Type(shown.Angle(1), "45");
    shown.ClickOk();
    EXPECT_EQ(shown.dialog.result(), QDialog::Accepted);
    const SHGCCurve& curve = shown.dialog.m_shgc.shgcCurve;
    // One edit replaces the curve by the shown values: 45 as typed, 36 for 35.56 at 50°, and no
    // point at 90° any more.
    EXPECT_EQ(curve, Curve({{0, 80}, {40, 45}, {50, 36}, {60, 27}, {70, 18}, {80, 9}}));
    EXPECT_EQ(shown.dialog.m_shgc.shgcDiffuse, 70);
    EXPECT_EQ(shown.dialog.m_shgc.name, "Isolierglas");
}

TEST(SolarHeatGainCoeffDlg, EnterTakesAValueAndEscapeShowsTheStoredOnesWithoutClosing)
{
    SHGCData optics;
    optics.shgcCurve = Curve({{0, 80}, {90, 0}});
    optics.shgcDiffuse = 70;
    ShownDialog shown(optics);
    QLineEdit& edit = shown.Angle(1);
    edit.setFocus();
    edit.selectAll();
    QTest::keyClicks(&edit, "45");
    QTest::keyClick(&edit, Qt::Key_Return);
    // Compared without leaving the edit or clicking OK, so Enter alone must have stored the value.
    const SHGCCurve taken = Curve({{0, 80}, {40, 45}, {50, 36}, {60, 27}, {70, 18}, {80, 9}});
    EXPECT_EQ(shown.dialog.m_shgc.shgcCurve, taken);
    EXPECT_EQ(QApplication::focusWidget(), &edit);

    QLineEdit& diffuse = shown.Edit(KXSolarHeatGainCoeffDlg::kDiffuseEdit);
    diffuse.setFocus();
    diffuse.selectAll();
    QTest::keyClicks(&diffuse, "12");
    QTest::keyClick(&diffuse, Qt::Key_Escape);
    EXPECT_EQ(diffuse.text(), "70");
    EXPECT_EQ(QApplication::focusWidget(), &diffuse);
    EXPECT_TRUE(shown.dialog.isVisible());
    EXPECT_EQ(shown.dialog.m_shgc.shgcDiffuse, 70);
    // Escape drops only the pending "12"; the curve taken by Enter before it stays.
    EXPECT_EQ(shown.dialog.m_shgc.shgcCurve, taken);
}

TEST(SolarHeatGainCoeffDlg, AValueAbove100IsRefusedWhenItsEditIsLeft)
{
    ShownDialog shown{SHGCData()};
    for (const int id : {KXSolarHeatGainCoeffDlg::kAngleEdits[3], KXSolarHeatGainCoeffDlg::kDiffuseEdit}) {
        // Messages accumulate, so they are cleared to count those of this edit alone.
        Dialogs().messages.clear();
        shown.Type(shown.Edit(id), "101");
        ASSERT_EQ(Dialogs().messages.size(), 1u) << id;
        EXPECT_NE(Dialogs().messages[0].text.find("100"), std::string::npos) << Dialogs().messages[0].text;
        EXPECT_EQ(QApplication::focusWidget(), &shown.Edit(id));
        // With "101" still in it, the edit would be refused again as soon as the next one takes
        // the focus.
        shown.Edit(id).setText("100");
    }
    EXPECT_EQ(shown.dialog.m_shgc, SHGCData());
}

TEST(SolarHeatGainCoeffDlg, TheCatalogueButtonFillsTheValuesOfTheChosenGlazing)
{
    ShippedCatalogues catalogues;
    ShownDialog shown{SHGCData()};
    // Set up before the click, because the picker is modal and has to be answered while it is
    // open.
    WhenModalShown<CDataDlg>([](CDataDlg& picker) { ChooseInPicker(picker, "Zweifachglas 3 mm (5a)"); });
    QTest::mouseClick(shown.dialog.GetDlgItem(KXSolarHeatGainCoeffDlg::kSelectButton), Qt::LeftButton);
    QTest::qWait(50);
    // The shipped set: 76, 74, 71, 64, 50 and 26 % by angle, 66 % diffuse.
    EXPECT_EQ(shown.Values(), (std::vector<QString>{"76", "74", "71", "64", "50", "26", "66"}));
    EXPECT_EQ(shown.Edit(KXSolarHeatGainCoeffDlg::kNameEdit).text(), "Zweifachglas 3 mm (5a)");
}

TEST(SolarHeatGainCoeffDlg, TheNameOfALongGlazingIsShownInFull)
{
    SHGCData optics;
    optics.name = "Zweifach-Wärmeschutzglas, ε=0.1 (21c) mit außenliegendem Sonnenschutz";
    ShownDialog shown{optics};
    QLineEdit& name = shown.Edit(KXSolarHeatGainCoeffDlg::kNameEdit);
    // Compares the edit with the text's width in the edit's own font; a clipped name would fail.
    EXPECT_GT(name.width(), name.fontMetrics().horizontalAdvance(name.text()));
}
