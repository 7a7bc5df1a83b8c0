/*
 * Collects the remarks on project settings for a results report, each as a child node with one
 * ZUS_INFO text. AddProjectNotes() sets the order: solar radiation, the global shading values, the
 * switched-off parts of the calculation and last the humidity limits, which
 * AddHumidityLimitNotes() writes. The helpers read the building record and append to the notes
 * node without keeping state, so a setting that does not apply simply leaves no line.
 */
#include "ProjectNotes.h"

#include "ReportFrame.h"
#include "ResultSections.h"

#include "records/KXGebDaten.h"

#include "CDataTree.h"
#include "FormatText.h"

#include <array>
#include <cmath>

namespace {

constexpr const char* kIndent = "    ";
// The Greek letters go in as arguments, so the keys looked up for translation hold only %s in
// their place.
constexpr const char* kTau = "\u03c4";
constexpr const char* kRho = "\u03c1";
// Depths from 0 up to this limit count as found but not yet defined; negative stored ones count as
// not found.
constexpr float kUndefinedDepth = 0.001f;

void Note(CDataTree& notes, const std::string& text)
{
    notes.AddChild().AddValue("ZUS_INFO", text);
}

/// The texts of the solar time points 0 … 3; the last two name the number of steps.
constexpr std::array<const char*, 4> kTimePoints{
    "- zur vollen Stunde (z.B. 12:00Uhr um 12:00Uhr berechnet).",
    "- zur Mitte der vergangenen Stunde (z.B. 12:00Uhr um 11:30Uhr berechnet).",
    "- Durchschnitt der vergangenen Stunde (z.B. 12:00 Uhr von 11:00 Uhr bis 12:00 Uhr berechnet). "
    "Anzahl Berechnungsschritte: %d",
    "- Durchschnitt um die volle Stunde herum (z.B. 12:00 Uhr von 11:30 Uhr bis 12:30 Uhr berechnet). "
    "Anzahl Berechnungsschritte: %d",
};

// Modes 2 and 3 print the step count: mode 2 with 4 steps ends in "Anzahl Berechnungsschritte: 4".
// Texts 0 and 1 have no placeholder, so the argument goes unused there. A mode outside 0 … 3 gives
// "Fehler!" and never indexes the array.
std::string TimePointNote(const KXGebDaten& building)
{
    const int point = building.m_solarTimeMode;
    if (point < 0 || point >= int(kTimePoints.size()))
        return ReportText("Fehler!");
    return kIndent +
           ReportNumber(ReportText(kTimePoints[std::size_t(point)]), {building.m_solarStepsPerHour});
}

/// Both optical depths stored and 0 or more (NaN is not).
bool HasOpticalDepths(const ClimateDay& day)
{
    return day.GetStoredTauBeam() >= 0.0f && day.GetStoredTauDiffuse() >= 0.0f;
}

// Gives at most one warning. Missing depths are tested first, so a stored -1 leads to "nicht
// gefunden"; the second test runs only when both are stored, and there one depth below 0.001 is
// enough for "noch nicht definiert".
void AddOpticalDepthWarning(CDataTree& notes, const ClimateDay& day)
{
    const char* warning = nullptr;
    if (!HasOpticalDepths(day))
        warning = "Warnung (Orts-/Klimadaten): Trübungsfaktoren 1!%s<sub>b</sub> und 2!%s<sub>d</sub> wurden "
                  "nicht gefunden.";
    else if (day.GetTauDiffuse() < kUndefinedDepth || day.GetTauBeam() < kUndefinedDepth)
        warning = "Warnung (Orts-/Klimadaten): Trübungsfaktoren 1!%s<sub>b</sub> und 2!%s<sub>d</sub> wurden "
                  "noch nicht definiert.";
    if (warning)
        Note(notes, ReportNumber(ReportText(warning), {kTau, kTau}));
}

void AddSolarNotes(CDataTree& notes, const KXGebDaten& building)
{
    // With the radiation switched off this stays the only solar note: time point, model, optical
    // depths and ground reflectance are left out.
    if (building.m_solarRadiationOff) {
        Note(notes, ReportText("Die solare Strahlung ist global deaktiviert."));
        return;
    }
    if (building.m_diagnostic) {
        Note(notes, ReportText("Einstellung des Berechnungs-Zeitpunkts für die solare Strahlung:") + "\n");
        Note(notes, TimePointNote(building));
    }
    if (building.m_solarModel == int(SolarModel::Ashrae2013Tau))
        Note(notes, ReportText("Verwendetes solares Berechnungsmodell: ASHRAE 2013"));
    else if (building.m_solarModel == int(SolarModel::Ashrae2005))
        Note(notes, ReportText("Verwendetes solares Berechnungsmodell: ASHRAE 2005"));
    // Only the 2013 model has its optical depths checked; with 2005, missing ones give no note.
    if (building.m_solarModel == int(SolarModel::Ashrae2013Tau))
        AddOpticalDepthWarning(notes, building.GetClimateSetting().m_designDay);
    Note(notes, ReportNumber(ReportText("@rho_g@Reflexionskoeffizient 1!%s<sub>g</sub>: 2!%.2f"),
                             {kRho, building.m_groundReflectance}));
}

/// A switch of the project and the note that it gives when it is on.
struct SwitchNote
{
    int KXGebDaten::*on;
    const char* text;
};
// The size must match the entries: with fewer, the rest would hold null member pointers, which the
// loop in AddProjectNotes() would dereference.
constexpr std::array<SwitchNote, 6> kSwitchedOff{{
    {&KXGebDaten::m_thermalCapacityOff, "Die Wärmekapazität von Baustoffen ist global deaktiviert."},
    {&KXGebDaten::m_peopleOff, "Innere Lasten durch Personen sind global deaktiviert."},
    {&KXGebDaten::m_lightingOff, "Innere Lasten durch Beleuchtung sind global deaktiviert."},
    {&KXGebDaten::m_machinesOff, "Innere Lasten durch Maschinen und Geräte sind global deaktiviert."},
    {&KXGebDaten::m_infiltrationOff, "Innere Lasten durch Infiltration sind global deaktiviert."},
    {&KXGebDaten::m_massFlowsOff, "Innere Lasten durch Stoffdurchsatz sind global deaktiviert."},
}};

void AddShadingNotes(CDataTree& notes, const KXGebDaten& building)
{
    // The three switches are independent, so up to three lines appear; a value stored behind a
    // switch that is off stays out of the report.
    if (building.m_useGlobalIac)
        Note(notes, ReportNumber(ReportText("Globaler Wert für die interne Verschattung (IAC): 1!%d%"),
                                 {building.m_globalIac}));
    if (building.m_useGlobalConvectiveShare)
        Note(notes, ReportNumber(ReportText("Globaler Konvektivanteil a<sub>konv</sub> für die in Räume "
                                            "eintretende solare Strahlung: 1!%d%"),
                                 {building.m_globalConvectiveShare}));
    if (building.m_iacThresholdOn)
        Note(notes, ReportNumber(ReportText("Die interne Verschattung (IAC) wird erst ab einer solaren "
                                            "Strahlungsstärke von 1!%.0f W/m² angewendet."),
                                 {building.m_iacThreshold}));
}

} // namespace

void AddProjectNotes(CDataTree& notes, const KXGebDaten& building)
{
    AddSolarNotes(notes, building);
    AddShadingNotes(notes, building);
    for (const SwitchNote& note : kSwitchedOff)
        if (building.*note.on)
            Note(notes, ReportText(note.text));
    if (building.m_humidityKonfig.enabled)
        AddHumidityLimitNotes(notes, building.m_humidityKonfig);
}
