// The room page's captions and hints, built from the room's inputs as at each paint.

#include "KXRaumPage.h"
#include "RoomProject.h"

#include "loads/CInternalHeatLoad.h"
#include "loads/CInternalInfLoad.h"
#include "loads/CInternalInfMassLoad.h"

#include <gtest/gtest.h>

namespace {

/// The page of the project's room, set up as the host does; not shown.
struct LoadedPage
{
    // The element is set before the initial update, which needs a room to load. Nothing is
    // calculated, as these texts come from the inputs alone.
    LoadedPage()
    {
        page.SetElement(&project.Room());
        page.OnInitialUpdate();
    }
    // Reads the record again and rebuilds the texts on each call, so a test can change an input
    // and ask once more. The reference is to the page's own button, so a text read earlier may
    // change with the next call.
    const emfbutton& Button(int command)
    {
        page.UpdateData(false);
        page.BuildButtonTexts();
        for (const auto& button : page.Buttons())
            if (button->commandId == command)
                return *button;
        // Ends the test with an exception, as there is no button to return a reference to.
        throw std::runtime_error("no button");
    }
    KXRaumDaten& Room() const { return project.RoomRecord(); }

    RoomProject project;
    KXRaumPage page{RoomDialogTable()};
};

CInternalInfMassLoad& AddMassFlow(KXRaumDaten& room)
{
    // 100 kg/h x 0.2788 Wh/(kg K) x (40 - 22) K = 501.8 W
    CInternalInfMassLoad& flow = *room.GetInternalLoadsOfType(4).AddMassFlowLoad(0);
    flow.m_massFlow = 100.0f;
    // The goods come in warmer than they leave, so the 18 K between the two temperatures are a
    // gain for the room.
    flow.m_entryTemperature = CTemperatur(40.0);
    flow.m_exitTemperature = CTemperatur(22.0);
    return flow;
}

} // namespace

TEST(RoomButtonTexts, LoadsShowTheirCountAndPowerAndATinyCountKeepsTheBaseTexts)
{
    LoadedPage loaded;
    // So small a count is treated as no people at all. Otherwise the caption would read 0.0St and
    // 0W.
    CInternalHeatLoad& people = loaded.project.AddPeople(0.00001f, 80.0f);
    EXPECT_EQ(loaded.Button(kPeopleCommand).caption, "Personen");
    EXPECT_EQ(loaded.Button(kPeopleCommand).hint, "fügen Sie dieser Zone Personen hinzu");

    // Changes the load already in the room. The next Button() call picks it up without a further
    // step.
    people.m_count = 2.0f;
    people.m_convectiveShare = 40; // of 160 W: 64 W convective, 96 W the rest
    EXPECT_EQ(loaded.Button(kPeopleCommand).caption, "Personen (2.0St, 160W)");
    EXPECT_EQ(loaded.Button(kPeopleCommand).hint,
              "Anzahl Personen: 2.0St\nungewichtete Lastsumme: 160W\n"
              "davon konvektiver Anteil: 64W\ndavon sensibler Anteil: 96W");

    CInternalHeatLoad& machine = *loaded.Room().GetInternalLoadsOfType(2).AddHeatLoad(0);
    machine.m_count = 3.0f;
    // 3 machines of 150 W each make the 450W in the caption.
    machine.m_loadPerUnit = 150.0f;
    EXPECT_EQ(loaded.Button(kMachinesCommand).caption, "Maschinen und Geräte (3.0St, 450W)");
    EXPECT_TRUE(loaded.Button(kMachinesCommand).hint.starts_with("Anzahl Geräte-Lasten: 3.0St\n"));
}

TEST(RoomButtonTexts, AirFlowsShowTheirVolumeFlowPerAreaAndVolumeAndMassFlowsTheirLoad)
{
    LoadedPage loaded;
    AddMassFlow(loaded.Room());
    // The 501.8 W are rounded to 502 and count as wholly convective, which leaves 0W for the other
    // share. The same lines are expected again below, after those of the air flow.
    const std::string massLines = "ungewichtete Lastsumme durch Stoffdurchsatz: 502W\n"
                                  "davon konvektiver Anteil: 502W\ndavon sensibler Anteil: 0W";
    EXPECT_EQ(loaded.Button(kInfiltrationCommand).caption, "Infiltration (502W)");
    EXPECT_EQ(loaded.Button(kInfiltrationCommand).hint, massLines);

    // 120 m³/h in 20 m² and 60 m³
    loaded.Room().GetInternalLoadsOfType(3).AddInfiltrationLoad(0)->m_volumeFlow = 120.0f;
    EXPECT_EQ(loaded.Button(kInfiltrationCommand).caption, "Infiltration (120m³/h, 502W)");
    // 120 / 20 gives the 6.00 per m² and 120 / 60 the 2.00 per m³. An empty line separates the air
    // flow from the mass flow.
    EXPECT_EQ(loaded.Button(kInfiltrationCommand).hint,
              "Luftvolumenstrom absolut: 120m³/h\npro m²: 6.00m³/(hm²)\npro m³: 2.00m³/(hm³)\n\n" +
                  massLines);
}

TEST(RoomButtonTexts, AWindowListedRightAfterTheWallItSitsInHangsBelowIt)
{
    LoadedPage loaded;
    CQnDocument& document = loaded.project.Document();
    // Both windows are inserted into the same wall, one after the other. Ost directly follows the
    // wall in the list and hangs below it. West follows Ost, so it stands at the margin like a
    // part of its own.
    for (const char* name : {"Ost", "West"}) {
        auto& window =
            static_cast<CQnBauteil&>(document.AddElement(loaded.project.Wall(), ElementType::Component));
        window.SetComponentType(ComponentType::OuterWindow);
        window.SetKind(ComponentKind::Inserted);
        window.SetName(name);
    }
    const emfbutton& faces = loaded.Button(kFacesCommand);
    // The wall and its two windows make three.
    EXPECT_EQ(faces.caption, "Hüllflächen (3St)");
    EXPECT_EQ(faces.hint, "Folgende Bauteile hüllen diesen Raum ein:\n\n"
                          "Außenwand Südwand\n └ Außenfenster Ost\nAußenfenster West\n");
}

TEST(RoomButtonTexts, SetTemperaturesShortenTheirCaptionToTheRangeAndJoinTheHeatingRange)
{
    LoadedPage loaded;
    loaded.project.Room().CoolingDesignTemperature() = CTemperatur(24.0); // the room's own set point
    EXPECT_EQ(loaded.Button(kSetpointsCommand).caption, "Solltemp. 24h (24.0°C)");

    loaded.Room().SetCoolingSetpointExtended(1); // the room's own hours
    temperature cooling;
    cooling.SetConstant(24.0f);
    // After SetConstant() the hours outside the range drop to the lower bound, which the hint
    // below shows as 19.0°C. After SetAllHours(), as used in the project page's test, they keep
    // their value.
    cooling.SetRange(8, 17, 24.0f); // the other hours at the lower bound
    loaded.Room().SetCoolingSetpoint(cooling);
    const std::string hours = cooling.Describe(true, false);
    // Guards the premise: the full text of the hours has to be long, or there would be no reason
    // to shorten it.
    ASSERT_GT(hours.size(), 24u);
    const emfbutton& hourly = loaded.Button(kSetpointsCommand);
    // Built with the same Describe() call the caption should use, so this checks how the caption
    // is put together. The hint below is compared with literal text.
    EXPECT_EQ(hourly.caption, "Solltemp. " + cooling.Describe(true, true));
    EXPECT_TRUE(
        hourly.hint.ends_with("obere Temperaturgrenze:\n1-8h (19.0°C)\n9-18h (24.0°C)\n19-24h (19.0°C)"))
        << hourly.hint;

    // Without this flag the lower limit would stay out of the texts, whatever its value.
    loaded.Room().SetHeatingSetpointActive(1);
    temperature heating;
    heating.SetConstant(20.0f);
    loaded.Room().SetHeatingSetpoint(heating);
    const emfbutton& both = loaded.Button(kSetpointsCommand);
    EXPECT_EQ(both.caption, "Solltemp. " + cooling.Describe(true, true) + "/" +
                                loaded.Room().GetHeatingSetpointRef().Describe(true, true));
    EXPECT_TRUE(both.hint.ends_with("\nuntere Temperaturgrenze:\n24h (20.0°C)")) << both.hint;
}

TEST(RoomButtonTexts, AnHourlyUsageProfileIsVariableInTheCaptionAndListedPartByPartInTheHint)
{
    LoadedPage loaded;
    operatingTime& profile = loaded.Room().GetUsageProfile();
    // Odd indices run at 100% and even ones at 0, so no two neighbouring hours merge and 12
    // separate parts remain.
    for (int hour = 0; hour < 24; ++hour)
        profile.SetHour(hour, hour % 2 ? 100 : 0);
    const emfbutton& usage = loaded.Button(kUsageProfileCommand);
    EXPECT_EQ(usage.caption, "Nutzungsprofil (variabel)");
    const std::string lead = "Für diesen Raum wird folgendes Lastprofil verwendet (Projekteinstellung):\n\n";
    ASSERT_TRUE(usage.hint.starts_with(lead)) << usage.hint;
    const std::string parts = usage.hint.substr(lead.size());
    EXPECT_EQ(std::count(parts.begin(), parts.end(), '\n'), 11) << parts; // 12 parts of one hour
    // In the hint the parts are separated by line breaks, so no comma separator may be left
    // between them.
    EXPECT_EQ(parts.find(", "), std::string::npos);
}

TEST(RoomButtonTexts, TheMethodHintNamesTheTargetOnlyForLoadCalculations)
{
    LoadedPage loaded;
    const std::string lead = "Stellen sie hier ggf. eine raumspezifische Berechnungsmethode ein.\n\n";
    // Set on the project, not on the room. The room's hint shows it because the room has no method
    // of its own yet.
    loaded.project.Building().GetCalculationKonfig().target =
        CalculationKonfigData::Target::OperativeTemperature;
    EXPECT_EQ(loaded.Button(kMethodCommand).hint,
              lead + "In diesem Raum aktive Berechnungsmethode (Projekteinstellung):\n - Lastberechnung\n"
                     "Berechnungsziel:\n - Operative Temperatur\n - Gewichtsfaktor Lufttemperatur: 50%");
    // Switches the room from the project's method to its own, and the hint then says
    // Raumeinstellung. Free-floating temperatures have no target, so the text ends after the
    // method.
    loaded.Room().m_ownMethod = 1;
    loaded.Room().m_ownCalculationKonfig.method = CalculationKonfigData::Method::FreeFloating;
    EXPECT_EQ(loaded.Button(kMethodCommand).hint,
              lead + "In diesem Raum aktive Berechnungsmethode (Raumeinstellung):\n"
                     " - Freischwingende Temperatur ermitteln\n");
    EXPECT_EQ(loaded.Button(kMethodCommand).caption, "Berechnungsmethode");
}
