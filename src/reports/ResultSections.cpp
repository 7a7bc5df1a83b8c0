/*
 * Turns calculation settings and hourly results into keyed text values, written under the tree
 * node that the caller passes in. The functions keep no state between calls and none needs another
 * to have run first. Results are read by calculation hour, 0 to 23, while the shown hour serves
 * only for printing. For the peak, one hour is picked from the dry cooling load, and the breakdown
 * by source, the sums and the blocks beneath them are all read at that same hour.
 */
#include "ResultSections.h"

#include "ReportFrame.h"

#include "records/KXGebDaten.h"
#include "settings/CalculationKonfigData.h"
#include "settings/HumidityKonfigData.h"
#include "settings/temperature.h"

#include "CDataTree.h"
#include "FormatText.h"
#include "HourlyArrays.h"

#include <array>

namespace {

using R = ResultArray;
using Method = CalculationKonfigData::Method;
using Target = CalculationKonfigData::Target;

// Passed as the %s argument of the block symbols, so the translated texts carry only the
// subscript.
constexpr const char* kPhi = "Φ"; // the symbol of a heat flow
constexpr const char* kIndent = "    ";

/// A row of the peak loads: its label and its parts; a part without array prints "-".
struct LoadRow
{
    // A key for ReportText, so the printed label depends on the module's language.
    const char* label;
    ResultArray radiant;
    ResultArray convective;
    ResultArray total;
    // When false, the radiant column shows "-" and the row is left out of the radiant sum; its
    // whole load then counts as convective.
    bool hasRadiant = true;
};
// The order here is the order of the printed rows. Rows without a radiant part name the same array
// three times, so their convective and total columns print the same number and the radiant entry
// is not read.
constexpr std::array<LoadRow, 7> kLoadRows{{
    {"Beleuchtung", R::LightingRadiative, R::LightingConvective, R::LightingGain},
    {"Personen", R::PeopleRadiative, R::PeopleConvective, R::PeopleGain},
    {"Maschinen und Geräte", R::MachinesRadiative, R::MachinesConvective, R::MachinesGain},
    {"Infiltration", R::InfiltrationLoad, R::InfiltrationLoad, R::InfiltrationLoad, false},
    {"Stoffdurchsatz", R::MassFlowRadiative, R::MassFlowConvective, R::MassFlowGain},
    {"Transmittierte solare Leistung durch Fenster", R::SolarTransmittedRadiative,
     R::SolarTransmittedConvective, R::SolarTransmitted},
    {"Konvektionswärmestrom der inneren Flächen", R::SurfaceConvection, R::SurfaceConvection,
     R::SurfaceConvection, false},
}};

/// The hourly load columns of the table: key and quantity, "%.0f" W.
struct LoadColumn
{
    const char* key;
    ResultArray array;
};
// The keys are added to each hourly row in this order, next to the hour and the temperatures, so a
// further load column needs only an entry here and a matching size.
constexpr std::array<LoadColumn, 8> kLoadColumns{{
    {"VAR_KL_PER", R::PeopleGain},
    {"VAR_KL_BEL", R::LightingGain},
    {"VAR_KL_MAS", R::MachinesGain},
    {"VAR_KL_STD", R::MassFlowGain},
    {"VAR_KL_INF", R::InfiltrationLoad},
    {"VAR_KL_GES", R::CoolingLoad},
    {"VAR_KL_IFL", R::SurfaceConvection},
    {"VAR_QT_FEN", R::SolarTransmitted},
}};

std::string Mark(bool marked)
{
    return marked ? "X" : "";
}

std::string Watts(double value)
{
    return ReportNumber("%.0f", {value});
}

/// A peak block: its heading, the load per area and volume, its symbol and the load.
void AddBlock(CDataTree& parent, const std::string& heading, double load, const HourlyLoadResults& results,
              std::string_view symbol)
{
    // PerUnit turns a missing area or volume into 0 instead of dividing by it. For example, 1200 W
    // in a room of 20 m² and 50 m³ gives 60 per m² and 24 per m³.
    CDataTree& block = parent.AddChild();
    block.AddValue("STATIC_BEZ", heading);
    block.AddValue("TK0", ReportNumber("%.0f%s", {PerUnit(load, results.m_floorArea), ReportUnit("W/m²")}));
    block.AddValue("TK1", ReportNumber("%.0f%s", {PerUnit(load, results.m_volume), ReportUnit("W/m³")}));
    // The translated symbol is itself the format, so a translation has to keep its %s for the
    // Greek letter.
    block.AddValue("STATIC_KL", ReportNumber(ReportText(symbol), {kPhi}));
    block.AddValue("KL", Watts(load));
}

void AddBlocks(CDataTree& total, const HourlyLoadResults& results, std::size_t peak, int shownHour,
               bool humidity)
{
    // The hour is that of the highest dry load, also for the humid and total blocks. With 1000 W
    // dry and 200 W humid at that hour the total block shows 1200, even if another hour reaches
    // 950 + 300 = 1250.
    const float dry = results[R::CoolingLoad][peak];
    if (!humidity) {
        AddBlock(total, ReportText("Höchste berechnete Kühllast"), dry, results,
                 "@Phi(Kühllast)@%s<sub>Kühllast</sub>");
        return;
    }
    // Latent humidification is 0 or negative, so subtracting it adds its size: 300 - (-50) = 350
    // W.
    const float humid = results[R::LatentDehumidification][peak] - results[R::LatentHumidification][peak];
    const auto heading = [&](std::string_view key) { return ReportNumber(ReportText(key), {shownHour}); };
    AddBlock(total, heading("Trockene Kühllast (%dUhr)"), dry, results,
             "@Phi(Kühllast,trocken)@%s<sub>Kühllast,tr</sub>");
    AddBlock(total, heading("Feuchte Kühllast (%dUhr)"), humid, results,
             "@Phi(Kühllast,feucht)@%s<sub>Kühllast,feu</sub>");
    AddBlock(total, heading("Kühllast, gesamt (%dUhr)"), dry + humid, results,
             "@Phi(Kühllast,gesamt)@%s<sub>Kühllast,ges</sub>");
}

} // namespace

std::string PowerLimitText(const CalculationKonfigData& method)
{
    const std::string format = ReportText("Max. Kühlleistung: 1!%.2f2!%s");
    // A negative limit stands for one that is not given, while 0 is a limit of its own. An
    // absolute limit of -1 with a specific one of 40 prints 40.00 with the unit W/m².
    if (method.coolingLimit >= 0.0f)
        return ReportNumber(format, {method.coolingLimit, ReportUnit("W")});
    if (method.coolingLimitSpecific >= 0.0f)
        return ReportNumber(format, {method.coolingLimitSpecific, ReportUnit("W/m²")});
    return ReportNumber(format, {0.0f, ReportUnit("W")});
}

void AddMethodKeys(CDataTree& node, const CalculationKonfigData& method)
{
    const bool limited = method.method == Method::LimitedPower;
    const bool floating = method.method == Method::FreeFloating;
    // The first box takes every method that is neither limited nor free-floating, so exactly one
    // of the three is marked.
    node.AddValue("X_BER_1", Mark(!limited && !floating));
    node.AddValue("X_BER_2", Mark(limited));
    node.AddValue("X_BER_3", Mark(floating));
    node.AddValue("BER_ZUS1", "");
    node.AddValue("BER_ZUS2", limited ? PowerLimitText(method) : std::string());
    node.AddValue("BER_ZUS3", "");
}

void AddTargetKeys(CDataTree& node, const CalculationKonfigData& method)
{
    // Without a target the boxes and additions are left blank and the two labels become dashes, so
    // the node still receives the full set of keys.
    if (method.method == Method::FreeFloating) {
        node.AddValue("BER_ZIEL0", ReportText("Berechnungsziel entfällt"));
        for (const char* key : {"X_BERZIEL_1", "X_BERZIEL_2"})
            node.AddValue(key, "");
        for (const char* key : {"BER_ZIEL1", "BER_ZIEL2"})
            node.AddValue(key, "-");
        for (const char* key : {"ZIEL_ZUS1", "ZIEL_ZUS2"})
            node.AddValue(key, "");
        return;
    }
    node.AddValue("BER_ZIEL0", ReportText("Berechnungsziel"));
    node.AddValue("BER_ZIEL1", ReportText("Lufttemperatur"));
    node.AddValue("BER_ZIEL2", ReportText("Operative Temperatur"));
    const bool air = method.target == Target::AirTemperature;
    const bool operative = method.target == Target::OperativeTemperature;
    // With a target that is neither of the two, the heading and labels stay, but the marks and
    // additions are not added to the node at all.
    if (!air && !operative)
        return;
    node.AddValue("X_BERZIEL_1", Mark(air));
    node.AddValue("X_BERZIEL_2", Mark(operative));
    node.AddValue("ZIEL_ZUS1", "");
    // The weight of the air temperature is printed for the operative temperature only, as it has
    // no part in a pure air temperature target.
    node.AddValue("ZIEL_ZUS2", operative ? ReportNumber(ReportText("Gewichtsfaktor Lufttemp.: 1!%d2!%s"),
                                                        {method.airTemperatureWeight, ReportUnit("%")})
                                         : std::string());
}

void AddPeakLoads(CDataTree& node, const HourlyLoadResults& results, const KXGebDaten& building,
                  bool humidity, std::string_view noLoad)
{
    const std::size_t peak = std::size_t(ArgMaxFloat(results[R::CoolingLoad]));
    const int shownHour = ShownHour(&building, int(peak));
    // A peak of 0 W or less selects the caller's text for a day without load. The rows and blocks
    // below are still written, with the values of the hour that was found.
    const bool hasLoad = results[R::CoolingLoad][peak] > 0.0f;
    node.AddValue("MAX_ZEIT",
                  ReportNumber(ReportText(hasLoad ? "Höchste Kühllast um 1!%dUhr" : noLoad), {shownHour}));
    // The sums add the unrounded loads, so they can differ from the printed rows: two rows of 10.4
    // W print as 10 each, but add up to 21.
    double radiant = 0.0;
    double convective = 0.0;
    for (const LoadRow& row : kLoadRows) {
        CDataTree& line = node.AddChild();
        line.AddValue("LAST_BEZEICHNUNG", ReportText(row.label));
        line.AddValue("LAST_RAD", row.hasRadiant ? Watts(results[row.radiant][peak]) : std::string("-"));
        line.AddValue("LAST_KONV", Watts(results[row.convective][peak]));
        line.AddValue("LAST_GES", Watts(results[row.total][peak]));
        if (row.hasRadiant)
            radiant += results[row.radiant][peak];
        convective += results[row.convective][peak];
    }
    node.AddChild(); // the empty row
    CDataTree& total = node.AddChild();
    total.AddValue("LAST_BEZEICHNUNG", ReportText("Summe gesamt"));
    total.AddValue("LAST_RAD", Watts(radiant));
    total.AddValue("LAST_KONV", Watts(convective));
    // The sum row has no figure in this column; the cooling load itself appears in the blocks that
    // AddBlocks hangs beneath this row.
    total.AddValue("LAST_GES", "");
    AddBlocks(total, results, peak, shownHour, humidity);
}

void AddHourlyRows(CDataTree& table, const KXGebDaten& building, const HourlyLoadResults& results,
                   const temperature& setpoint)
{
    const ClimateDay& day = building.GetClimateSetting().m_designDay;
    for (int shown = 1; shown <= 24; ++shown) {
        // Looping over the shown hours keeps the rows in the order 1 to 24, even where daylight
        // saving shifts them against the calculation hours. Every value of the row must be read
        // with c, not with the shown hour.
        const int c = CalcHourOfShown(&building, shown);
        CDataTree& row = table.AddChild();
        row.AddValue("VAR_STUNDE", shown);
        // Without outside temperatures the key is missing from the row rather than filled with a
        // zero.
        if (day.HasDryBulbs())
            row.AddValue("VAR_TEMP_A", ReportNumber("%.1f", {double(day.GetDryBulb(c))}));
        row.AddValue("VAR_TEMP_S", ReportNumber("%.1f", {setpoint.GetHourValue(c).GetCelsius()}));
        for (const LoadColumn& column : kLoadColumns)
            row.AddValue(column.key, ReportNumber("%.0f", {results[column.array][std::size_t(c)]}));
    }
}

void AddHumidityLimitNotes(CDataTree& notes, const HumidityKonfigData& humidity)
{
    notes.AddChild().AddValue("ZUS_INFO", ReportText("Einstellungsgrenzen für die Feuchtebilanz:"));
    // The limits are held in kg/kg and printed in g/kg: 0.008 becomes 8.
    notes.AddChild().AddValue(
        "ZUS_INFO", kIndent + ReportNumber(ReportText("absolute Feuchtigkeit min.-max.: %.0f - %.0f %s"),
                                           {humidity.minAbsoluteHumidity * 1000.0,
                                            humidity.maxAbsoluteHumidity * 1000.0, ReportUnit("g/kg")}));
    // The relative limits are held as fractions, so 0.4 prints as 40.
    notes.AddChild().AddValue(
        "ZUS_INFO", kIndent + ReportNumber(ReportText("relative Feuchtigkeit min.-max.: %.0f - %.0f %s"),
                                           {humidity.minRelativeHumidity * 100.0,
                                            humidity.maxRelativeHumidity * 100.0, ReportUnit("%")}));
}
