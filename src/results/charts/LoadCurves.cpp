/*
 * Supplies the formulas that turn one hour's results into the watts of each load curve. Two
 * constant tables, one for a room and one for the other levels, pair a legend key and curve index
 * with a plain function; LoadCurveRules hands out a view of one of them, which stays valid for the
 * whole run. Heating and humidification enter with negative sign, so the totals subtract the
 * opposing latent load to add its magnitude.
 */
#include "LoadCurves.h"

#include "records/HourlyLoadResults.h"

namespace {

/// A heating load from which on an hour counts as heating, W.
constexpr double kHeatingThreshold = -0.001;

double Value(const HourlyLoadResults& results, ResultArray array, int hour)
{
    // The hour must lie in 0 … 23; the cast would turn a negative one into a huge index.
    return double(results[array][std::size_t(hour)]);
}

// C cooling, H heating (0 or less), D dehumidification, U humidification (0 or less).
double C(const HourlyLoadResults& r, int h)
{
    return Value(r, ResultArray::CoolingLoad, h);
}
double H(const HourlyLoadResults& r, int h)
{
    return Value(r, ResultArray::HeatingLoad, h);
}
double D(const HourlyLoadResults& r, int h)
{
    return Value(r, ResultArray::LatentDehumidification, h);
}
double U(const HourlyLoadResults& r, int h)
{
    return Value(r, ResultArray::LatentHumidification, h);
}

// The array is a template argument so that each instance is a plain function whose address fits
// the table's function pointer, which can carry no extra data.
template <ResultArray array> double Gain(const HourlyLoadResults& r, int h)
{
    return Value(r, array, h);
}

// The table order is the drawing order. The dry curve is a signed sum: 500 W cooling and -200 W
// heating show as 300 W.
constexpr LoadCurveRule kRoomCurves[] = {
    {"Kühllast trocken", LoadCurve::DryCooling,
     [](const HourlyLoadResults& r, int h) { return C(r, h) + H(r, h); }},
    {"Kühllast feucht", LoadCurve::Dehumidification,
     [](const HourlyLoadResults& r, int h) { return D(r, h) + U(r, h); }},
    {"Kühllast gesamt", LoadCurve::TotalCooling, &RoomTotalLoad},
    {"@Maschinen und Geräte@Masch. und Ger.", LoadCurve::Machines, &Gain<ResultArray::MachinesGain>},
    {"Personen", LoadCurve::People, &Gain<ResultArray::PeopleGain>},
    {"Beleuchtung", LoadCurve::Lighting, &Gain<ResultArray::LightingGain>},
    {"Infiltration", LoadCurve::Infiltration, &Gain<ResultArray::InfiltrationLoad>},
    {"Stoffdurchsatz", LoadCurve::MassFlow, &Gain<ResultArray::MassFlowGain>},
};

// Both totals are computed for each hour here, without the choice between heating and cooling that
// RoomTotalLoad makes.
constexpr LoadCurveRule kLevelCurves[] = {
    {"Kühllast trocken", LoadCurve::DryCooling, &C},
    {"Heizlast trocken", LoadCurve::DryHeating, &H},
    {"@Chart Legende@Entfeuchtung", LoadCurve::Dehumidification, &D},
    {"@Chart Legende@Befeuchtung", LoadCurve::Humidification, &U},
    {"Kühllast gesamt", LoadCurve::TotalCooling,
     [](const HourlyLoadResults& r, int h) { return C(r, h) + D(r, h) - U(r, h); }},
    {"Heizlast gesamt", LoadCurve::TotalHeating,
     [](const HourlyLoadResults& r, int h) { return H(r, h) + U(r, h) - D(r, h); }},
    {"@Maschinen und Geräte@Masch. und Ger.", LoadCurve::Machines, &Gain<ResultArray::MachinesGain>},
    {"Personen", LoadCurve::People, &Gain<ResultArray::PeopleGain>},
    {"Beleuchtung", LoadCurve::Lighting, &Gain<ResultArray::LightingGain>},
    {"Infiltration", LoadCurve::Infiltration, &Gain<ResultArray::InfiltrationLoad>},
    {"Stoffdurchsatz", LoadCurve::MassFlow, &Gain<ResultArray::MassFlowGain>},
};

} // namespace

double RoomTotalLoad(const HourlyLoadResults& r, int h)
{
    // With C 800, H 0, D 100 and U -50 the hour cools: 800 + 100 + 50 = 950 W. With H -300, U -50
    // and D 20 it heats: -300 - 50 - 20 = -370 W, and C is left out. The small threshold keeps a
    // rounding remainder such as -0.0005 W from switching the hour to heating.
    return H(r, h) >= kHeatingThreshold ? C(r, h) + D(r, h) - U(r, h) : H(r, h) + U(r, h) - D(r, h);
}

std::span<const LoadCurveRule> LoadCurveRules(bool room)
{
    if (room)
        return kRoomCurves;
    return kLevelCurves;
}
