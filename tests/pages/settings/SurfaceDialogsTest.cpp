// The options page and the two dialogs of the surface heat transfer, driven by real key and mouse
// events: presets, ranges, and what the page stores at once.

#include "SettingsFixtures.h"

#include "CShadowManager.h"
#include "ControlIds.h"
#include "TestDialogs.h"
#include "records/KXGebDaten.h"
#include "settings/KXKonfigPage.h"
#include "settings/KXResolveUValueDlg.h"
#include "settings/KXWaermeUebergang.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QLineEdit* Edit(QWidget& window, int id)
{
    // Gives null when the id belongs to no line edit, which TypeAndPress reports as a failure.
    return qobject_cast<QLineEdit*>(FindControl(window, id));
}

bool Enabled(QWidget& window, int id)
{
    return FindControl(window, id)->isEnabled();
}

QAbstractButton* Button(QWidget& window, int id)
{
    return qobject_cast<QAbstractButton*>(FindControl(window, id));
}

/// The options page of the project, as the host's options sheet makes it, shown.
struct ShownOptions
{
    explicit ShownOptions(SettingsProject& project)
    {
        page.SetElement(&project.Document().GetProjectElement());
        page.OnInitialUpdate();
        page.show();
        page.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&page));
    }
    // Belongs to the struct, so each instance starts with a page that has no changes of its own.
    KXKonfigPage page;
};

/// A project with one shading configuration: a reveal alone.
class RevealOnly : public ShadingProject
{
public:
    ShadingSite GetSite() const override { return {}; }
    int GetSubSteps() const override { return 6; }
    const ShadingConfiguration* FindConfiguration(int number) const override
    {
        // Number 4 is the only one known here; any other gives null. The pointer stays valid as
        // long as the project object.
        return number == m_reveal.number ? &m_reveal : nullptr;
    }

private:
    mutable ShadingConfiguration m_reveal{4, 0.1, {}};
};

/// A window's series from the building's shading cache, with the building's sub-steps.
std::vector<float> ShadingSeries(KXGebDaten& building)
{
    // Replaces the fixed 6 sub-steps by a settable number, so the cache is asked with what the
    // options page has stored.
    struct WithSteps : RevealOnly
    {
        int steps = 6;
        int GetSubSteps() const override { return steps; }
    } project;
    // Read at every call, so a call after the edit asks with the new number of steps.
    project.steps = building.m_shadingStepsPerHour;
    std::vector<float> series;
    building.GetShadingCache().AssignWindowShading(project, {1.2, 1.5, 90.0, 180.0, 4, {}}, &series);
    return series;
}

} // namespace

TEST(SurfaceDialogs, TheCoefficientPresetsGreyTheirOwnButton)
{
    KXWaermeUebergang dialog;
    ASSERT_TRUE(dialog.Create());
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // A new dialog starts with the VDI 6007 values. The button of the preset in force is disabled,
    // as pressing it would change nothing.
    EXPECT_FALSE(Enabled(dialog, KXWaermeUebergang::kVdi6007Button));
    EXPECT_TRUE(Enabled(dialog, KXWaermeUebergang::kAshraeButton));
    EXPECT_EQ(Edit(dialog, KXWaermeUebergang::kInsideHorizontalEdit)->text(), "2,7");

    ClickOn(Button(dialog, KXWaermeUebergang::kAshraeButton));
    const ConvectionCoefficientSet& set = dialog.m_coefficients;
    // The ASHRAE coefficients are reciprocals of resistances: 1 / 0.11 is about 9.0909 and 1 /
    // 0.16 is 6.25. They are held as floats, hence the tolerance.
    EXPECT_NEAR(set.insideUpward, 1 / 0.11, 1e-5);
    EXPECT_NEAR(set.insideHorizontal, 1 / 0.12, 1e-5);
    EXPECT_NEAR(set.insideDownward, 1 / 0.16, 1e-5);
    for (const float outside : {set.outsideUpward, set.outsideHorizontal, set.outsideDownward})
        EXPECT_NEAR(outside, 1 / 0.044, 1e-4);
    EXPECT_FALSE(Enabled(dialog, KXWaermeUebergang::kAshraeButton));
    EXPECT_TRUE(Enabled(dialog, KXWaermeUebergang::kVdi6007Button));

    // Rounded to three decimals the set is still the ASHRAE preset; the VDI 6007 test is exact.
    TypeAndTab(Edit(dialog, KXWaermeUebergang::kInsideUpwardEdit), "9,0909");
    // 9.0909 and 1 / 0.11 = 9.090909... both round to 9.091, so the preset still counts as chosen.
    EXPECT_FALSE(Enabled(dialog, KXWaermeUebergang::kAshraeButton));
    ClickOn(Button(dialog, KXWaermeUebergang::kVdi6007Button));
    // Rounded to three decimals this would be 1.7, yet the button is enabled again, as this
    // comparison allows no difference.
    TypeAndTab(Edit(dialog, KXWaermeUebergang::kInsideUpwardEdit), "1,7001");
    EXPECT_TRUE(Enabled(dialog, KXWaermeUebergang::kVdi6007Button));
}

TEST(SurfaceDialogs, OutOfRangeValuesAreRefusedAndKeepTheDialogOpen)
{
    SettingsProject project;
    struct Case
    {
        int edit;
        const char* text;
    };
    KXWaermeUebergang coefficients;
    KXResolveUValueDlg resistances;
    // Each dialog gets one value below and one above what it accepts, in two different edits.
    const std::pair<CDialog*, std::vector<Case>> dialogs[] = {
        {&coefficients,
         {{KXWaermeUebergang::kOutsideDownwardEdit, "0"}, {KXWaermeUebergang::kInsideUpwardEdit, "1000,5"}}},
        {&resistances,
         {{KXResolveUValueDlg::kOuterInsideEdit, "0,005"}, {KXResolveUValueDlg::kInnerOtherEdit, "1,2"}}},
    };
    for (const auto& [dialog, cases] : dialogs) {
        ASSERT_TRUE(dialog->Create());
        dialog->show();
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            // Emptied for each case, so the single message counted below belongs to this value.
            Dialogs().messages.clear();
            TypeAndTab(Edit(*dialog, c.edit), c.text);
            EXPECT_EQ(Dialogs().messages.size(), 1u);
            // The refused text is still in the edit, so OK must not close the dialog.
            dialog->OnOK();
            EXPECT_TRUE(dialog->isVisible());
            // Writes the dialog's values back into the edits, so the refused text is gone before
            // the next case begins.
            dialog->UpdateData(false);
        }
    }
    // Both sets still equal newly made ones, so no refused value reached them, neither on leaving
    // the edit nor on OK.
    EXPECT_EQ(coefficients.m_coefficients, ConvectionCoefficientSet());
    EXPECT_EQ(resistances.m_resistances, SurfaceResistanceSet());
}

TEST(SurfaceDialogs, TheResistancePresetsAreComparedExactlyAndTheCallersValuesShow)
{
    SettingsProject project;
    KXResolveUValueDlg dialog;
    // Differs from the DIN value only in the seventh decimal, which is enough to keep the DIN
    // button enabled, and the edit shows all of its digits.
    dialog.m_resistances.outerInside = 0.1300001;
    ASSERT_TRUE(dialog.Create());
    EXPECT_TRUE(Enabled(dialog, KXResolveUValueDlg::kDinButton));
    EXPECT_EQ(Edit(dialog, KXResolveUValueDlg::kOuterInsideEdit)->text(), "0,1300001");
    ClickOn(Button(dialog, KXResolveUValueDlg::kAshraeButton));
    EXPECT_EQ(dialog.m_resistances, (SurfaceResistanceSet{0.12, 0.12, 0.12, 0.044}));
    EXPECT_FALSE(Enabled(dialog, KXResolveUValueDlg::kAshraeButton));
    ClickOn(Button(dialog, KXResolveUValueDlg::kDinButton));
    // The DIN preset is also what a newly made set holds, so the two can be compared directly.
    EXPECT_EQ(dialog.m_resistances, SurfaceResistanceSet());
    EXPECT_FALSE(Enabled(dialog, KXResolveUValueDlg::kDinButton));
}

TEST(OptionsPage, StoresEachValueAsItIsLeft)
{
    SettingsProject project;
    ShownOptions shown(project);
    KXGebDaten& building = project.Building();
    EXPECT_EQ(shown.page.windowTitle(), "Kühllast dynamisch");

    // Puts the first series into the cache. The returned values do not matter in this test, only
    // how many entries the calls leave.
    ShadingSeries(building);
    const CShadowManager& cache = building.GetShadingCache();
    ASSERT_EQ(cache.GetCount(), 1u);
    TypeAndTab(Edit(shown.page, KXKonfigPage::kPrecisionEdit), "4");
    EXPECT_EQ(building.m_precision, 4);
    // The same request again: it must find the existing entry, so the count stays at 1.
    ShadingSeries(building);
    EXPECT_EQ(cache.GetCount(), 1u); // the precision leaves the shading alone
    EXPECT_FALSE(project.Document().IsRecalculationRequested());
    TypeAndPress(Edit(shown.page, KXKonfigPage::kShadingStepsEdit), "12", Qt::Key_Return);
    EXPECT_EQ(building.m_shadingStepsPerHour, 12);
    ShadingSeries(building); // new steps, a new series, without a word to the cache
    // The series for the earlier number of steps stays in the cache beside the new one.
    EXPECT_EQ(cache.GetCount(), 2u);

    // 51 is one above the range and is refused, so the transparency stays 0; the bound itself, 50,
    // is accepted below.
    TypeAndTab(Edit(shown.page, KXKonfigPage::kTransparencyEdit), "51");
    EXPECT_EQ(building.m_dialogTransparency, 0);
    EXPECT_EQ(ShownMessages(), "Geben Sie eine Zahl zwischen 0 und 50 ein.\n");
    TypeAndTab(Edit(shown.page, KXKonfigPage::kTransparencyEdit), "50");
    EXPECT_EQ(building.m_dialogTransparency, 50);
    // SettingsProject switched the tooltips off, so this click must turn the stored 0 into 1.
    ClickOn(Button(shown.page, KXKonfigPage::kTooltipsBox));
    EXPECT_EQ(building.m_tooltips, 1);
    EXPECT_TRUE(shown.page.IsModified());
}

TEST(OptionsPage, TheCoefficientDialogChangesTheProjectOnlyWhenItsValuesChanged)
{
    SettingsProject project;
    // The unchanged run comes first because both share one project: once the ASHRAE values are
    // stored, the last check could no longer expect them to be absent.
    for (const bool change : {false, true}) {
        SCOPED_TRACE(change);
        project.Document().SetModified(false);
        ShownOptions shown(project);
        OnNextModal([change](QWidget& modal) {
            if (change)
                ClickOn(Button(modal, KXWaermeUebergang::kAshraeButton));
            // Accepts the dialog in both runs, so the first shows that OK alone, with equal
            // values, does not mark the page or the project.
            ClickOn(Button(modal, 1));
        });
        ClickOn(Button(shown.page, KXKonfigPage::kCoefficientsButton));
        EXPECT_EQ(shown.page.IsModified(), change);
        EXPECT_EQ(project.Modified(), change);
        EXPECT_EQ(project.Building().m_convectionCoefficients.IsAshraePreset(), change);
    }
}
