// The project results report's tree: the notes of the project's switches, the power limit, the
// basis of the U-values and the loads per area of a project without area.

#include "ReportProject.h"

#include "ProjectResultsReport.h"
#include "ResultSections.h"

#include "records/KXGebDaten.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// Tree() and Notes() build the report anew on every call, so a switch changed in the middle of a
// test shows in the next call.
class ProjectResults : public testing::Test
{
protected:
    const CDataTree& Tree() { return *project.Build(PrintProjectResultsReport).GetDataTrees().front(); }
    Strings Notes() { return ValuesOf(Tree().GetChild(0), "ZUS_INFO"); }

    ReportProject project;
    // Bound to a part of project, so it has to be declared after it: members are initialised in
    // the order of their declaration.
    KXGebDaten& building = project.Building();
};

TEST_F(ProjectResults, NotesNameEachSwitchThatChangesTheCalculation)
{
    building.m_solarRadiationOff = 1;
    building.m_peopleOff = 1;
    building.m_massFlowsOff = 1;
    // The fractions are printed in other units: 0.3 and 0.6 as 30 - 60 %, 0.0 and 0.012 as 0 - 12
    // g/kg. The absolute limits are printed first although they are stored last.
    building.m_humidityKonfig = {1, 0.3, 0.6, 0.0, 0.012};
    EXPECT_EQ(Notes(), (Strings{"Die solare Strahlung ist global deaktiviert.",
                                "Innere Lasten durch Personen sind global deaktiviert.",
                                "Innere Lasten durch Stoffdurchsatz sind global deaktiviert.",
                                "Einstellungsgrenzen für die Feuchtebilanz:",
                                "    absolute Feuchtigkeit min.-max.: 0 - 12 g/kg",
                                "    relative Feuchtigkeit min.-max.: 30 - 60 %"}));
}

TEST_F(ProjectResults, WarnsOfOpticalDepthsThatTheClimateDataLack)
{
    building.m_solarModel = int(SolarModel::Ashrae2013Tau);
    building.m_groundReflectance = 0.2f;
    ClimateDay& day = building.GetClimateSetting().m_designDay;
    const std::string model = "Verwendetes solares Berechnungsmodell: ASHRAE 2013";
    const std::string rho = "Reflexionskoeffizient \u03c1<sub>g</sub>: 0.20";
    const std::string tau =
        "Warnung (Orts-/Klimadaten): Trübungsfaktoren \u03c4<sub>b</sub> und \u03c4<sub>d</sub> ";
    const struct
    {
        // A negative depth counts as not found and zero as not yet defined; a positive one gives
        // no warning. The warning stands between the model and the reflectance.
        float stored;
        Strings notes;
    } cases[] = {
        {-1.0f, {model, tau + "wurden nicht gefunden.", rho}},
        {0.0f, {model, tau + "wurden noch nicht definiert.", rho}},
        {0.5f, {model, rho}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        day.SetTauBeam(c.stored);
        day.SetTauDiffuse(c.stored);
        EXPECT_EQ(Notes(), c.notes);
    }
}

TEST_F(ProjectResults, PrintsTheAbsolutePowerLimitElseTheSpecificElseZero)
{
    CalculationKonfigData method;
    const struct
    {
        // An absolute limit of zero is still a limit and wins over the specific one; only a
        // negative one gives way to it. With neither set, the text falls back to 0.00W, without
        // the area unit.
        float absolute;
        float specific;
        const char* text;
    } cases[] = {
        {500.0f, 30.0f, "Max. Kühlleistung: 500.00W"},
        {0.0f, 30.0f, "Max. Kühlleistung: 0.00W"},
        {-1.0f, 30.0f, "Max. Kühlleistung: 30.00W/m²"},
        {-1.0f, 0.0f, "Max. Kühlleistung: 0.00W/m²"},
        {-1.0f, CalculationKonfigData::kUnsetLimit, "Max. Kühlleistung: 0.00W"},
    };
    for (const auto& c : cases) {
        method.coolingLimit = c.absolute;
        method.coolingLimitSpecific = c.specific;
        EXPECT_EQ(PowerLimitText(method), c.text) << c.absolute << " W, " << c.specific << " W/m²";
    }
}

TEST_F(ProjectResults, NamesTheBasisOfTheSurfaceResistances)
{
    // The last set differs from the first by only 0.001, so a comparison of values rounded to two
    // decimals would wrongly name the standard.
    const struct
    {
        SurfaceResistanceSet set;
        const char* basis;
    } cases[] = {
        {{0.13, 0.13, 0.13, 0.04}, "nach DIN EN ISO 6946"},
        {{0.12, 0.12, 0.12, 0.044}, "nach ASHRAE"},
        {{0.13, 0.13, 0.13, 0.041}, "benutzerdefiniert"},
    };
    for (const auto& c : cases) {
        building.m_surfaceResistances = c.set;
        EXPECT_EQ(ValuesOf(Tree(), "UWERT_BER1"), Strings{c.basis});
    }
}

TEST_F(ProjectResults, AProjectWithoutAreaOrVolumePrintsZeroPerAreaAndVolume)
{
    HourlyLoadResults& results = project.Results(project.Project());
    // The load sits at index 5 and daylight saving is off, so the peak is shown at 6Uhr.
    results[ResultArray::CoolingLoad][5] = 1000.0f;
    building.m_daylightSaving = 0;
    const CDataTree& loads = Tree().GetChild(1).GetChild(0);
    EXPECT_EQ(*loads.FindValue("MAX_ZEIT"), "Höchste Kühllast um 6Uhr");
    // The load itself is still printed as 1000; only the figures per m² and m³, which have nothing
    // to divide by, become zero.
    EXPECT_EQ(ValuesOf(loads, "TK0"), Strings{"0W/m²"});
    EXPECT_EQ(ValuesOf(loads, "TK1"), Strings{"0W/m³"});
    EXPECT_EQ(ValuesOf(loads, "KL"), Strings{"1000"});
}

} // namespace
