// The balance of the room air at the end of each design day, by the calculation method; the
// infiltration load, relaxed from day to day; and the hourly results after the iteration.

#include "zone/WdZone.h"

#include "Checks.h"

#include <cmath>

namespace {

/// Share of the new infiltration temperature difference taken each day.
constexpr double kInfiltrationRelaxation = 0.33;

} // namespace

// Positive gains warm the air. The infiltration part was set at the start of the day, so it rests
// on the air of the day before.
double WdZone::ConvectiveLoads(int hour) const
{
    const auto h = std::size_t(hour);
    return double(QLoadsConv[h]) + QLoadInf[h] + double(QSolConv[h]);
}

// Solves the steady balance of the air for its temperature: the heat input plus area x film
// coefficient x face temperature, over the sum of area x film coefficient. With 100 W and one face
// of 10 m², 2.5 W/(m²K) and 20 °C this gives (100 + 500) / 25 = 24 °C. At least one face must have
// a film conductance, since it is the divisor.
void WdZone::FreeAirTemperature(int hour, double heatInput)
{
    const auto h = std::size_t(hour);
    double weighted = heatInput;
    double conductance = 0;
    for (const WdSurface* s : m_surfaces) {
        weighted += s->Area * s->hi * s->insideSurfaceTemperature[h];
        conductance += s->Area * s->hi;
        if (s->HasSecondFace()) {
            weighted += s->Area * s->ho * s->outsideSurfaceTemperature[h];
            conductance += s->Area * s->ho;
        }
    }
    TmpZoneAir[h] = weighted / conductance;
}

// Needs the final air temperature of the step. The stored fluxes count positive into the face,
// while QConvByWall counts positive into the air, hence the subtraction.
void WdZone::ConvectiveExchange(int hour)
{
    const auto h = std::size_t(hour);
    const double air = TmpZoneAir[h];
    double toAir = 0;
    for (WdSurface* s : m_surfaces) {
        s->insideConvectiveFlux[h] = s->hi * (air - s->insideSurfaceTemperature[h]);
        toAir -= s->Area * s->insideConvectiveFlux[h];
        if (s->HasSecondFace()) {
            s->outsideConvectiveFlux[h] = s->ho * (air - s->outsideSurfaceTemperature[h]);
            toAir -= s->Area * s->outsideConvectiveFlux[h];
        }
    }
    QConvByWall[h] = toAir;
}

void WdZone::CalcMeanRadiantAndOperative(int hour)
{
    const auto h = std::size_t(hour);
    if (m_totalInsideArea > 1e-6) {
        // Fourth powers of absolute temperatures: faces at -10 and +10 °C average to about 0.1 °C.
        double sum = 0;
        for (const WdSurface* s : m_surfaces) {
            const double inside = s->insideSurfaceTemperature[h] + kZeroCelsius;
            sum += s->Area * (inside * inside) * (inside * inside);
            if (s->HasSecondFace()) {
                const double outside = s->outsideSurfaceTemperature[h] + kZeroCelsius;
                sum += s->Area * (outside * outside) * (outside * outside);
            }
        }
        // The divisor counts internal mass twice, matching the two terms summed for it above; both
        // sums must cover the same faces.
        TSurfaceAvg[h] = std::sqrt(std::sqrt(sum / m_totalInsideArea)) - kZeroCelsius;
    } else {
        TSurfaceAvg[h] = TmpZoneAir[h];
    }
    TmpOperativ[h] = (1 - m_airWeight) * TSurfaceAvg[h] + m_airWeight * TmpZoneAir[h];
}

// The cooling target is tested first, so it wins if the targets cross. With targets of 20 and 26,
// 28 becomes 26, 18 becomes 20 and 23 stays.
double WdZone::ClampIntoTargets(int hour, double temperature) const
{
    const auto h = std::size_t(hour);
    if (TrgtTmpCool[h] < temperature)
        return TrgtTmpCool[h];
    if (TrgtTmpHeat[h] > temperature)
        return TrgtTmpHeat[h];
    return temperature;
}

// Flags count only as a full set of 24; with a list of another length, including an empty one, the
// system runs in every hour.
bool WdZone::IsInOperation(int hour) const
{
    return m_operatingHours.size() != 24 || m_operatingHours[std::size_t(hour)] != 0;
}

// Finds the air temperature without a system, moves it into the targets and takes as load whatever
// heat the air then still receives from faces and gains. If the targets do not bind, the load
// comes out as 0 apart from rounding.
void WdZone::BalanceAtTargets(int hour)
{
    const auto h = std::size_t(hour);
    const double loads = ConvectiveLoads(hour);
    FreeAirTemperature(hour, loads);
    if (!IsInOperation(hour)) {
        ConvectiveExchange(hour);
        Qhvac[h] = 0;
        CalcMeanRadiantAndOperative(hour);
        return;
    }
    if (m_targetOperative) {
        CalcMeanRadiantAndOperative(hour);
        TmpOperativ[h] = ClampIntoTargets(hour, TmpOperativ[h]);
        // Solves the operative temperature for the air. With an air weight of 0.5, faces at 24 °C
        // and air at 30 °C, the operative 27 °C is cut to a target of 26 °C, and the air becomes
        // (26 - 12) / 0.5 = 28 °C. The weight must not be 0.
        TmpZoneAir[h] = (TmpOperativ[h] - (1 - m_airWeight) * TSurfaceAvg[h]) / m_airWeight;
        ConvectiveExchange(hour);
        Qhvac[h] = QConvByWall[h] + loads;
        return;
    }
    TmpZoneAir[h] = ClampIntoTargets(hour, TmpZoneAir[h]);
    ConvectiveExchange(hour);
    Qhvac[h] = QConvByWall[h] + loads;
    CalcMeanRadiantAndOperative(hour);
}

// Expects the unlimited load of BalanceAtTargets in Qhvac. A load beyond a limit is cut to it, and
// the temperatures follow from the heat that the system leaves in the air.
void WdZone::LimitToPower(int hour)
{
    const auto h = std::size_t(hour);
    const double loads = ConvectiveLoads(hour);
    double heatInput = 0;
    if (Qhvac[h] > m_maxCooling) {
        Qhvac[h] = m_maxCooling;
        // A load is heat taken out: with gains of 800 W and a limit of 500 W, 300 W stay in the
        // air. A heating limit of -1000 W adds 1000 W by the same rule.
        heatInput = loads - m_maxCooling;
    } else if (Qhvac[h] < m_maxHeating) {
        Qhvac[h] = m_maxHeating;
        heatInput = loads - m_maxHeating;
    } else {
        return;
    }
    // The air comes first, because both the operative temperature and the fluxes are formed from
    // it.
    FreeAirTemperature(hour, heatInput);
    CalcMeanRadiantAndOperative(hour);
    ConvectiveExchange(hour);
}

void WdZone::RelaxOperativeAir()
{
    // With an operative target the air follows the faces with a gain of 1/w; taking only w of the
    // step keeps the days from diverging at low air weights, and leaves the converged day unchanged.
    for (int hour = 0; hour < 24; ++hour)
        if (IsInOperation(hour)) {
            const auto h = std::size_t(hour);
            TmpZoneAir[h] = TmpZoneAirUsed[h] + m_airWeight * (TmpZoneAir[h] - TmpZoneAirUsed[h]);
        }
}

void WdZone::calculateAirHeatBalance_Loads()
{
    for (int h = 0; h < 24; ++h)
        BalanceAtTargets(h);
}

void WdZone::calculateAirHeatBalance_LoadsAndTemps()
{
    calculateAirHeatBalance_Loads();
    for (int h = 0; h < 24; ++h)
        if (IsInOperation(h))
            LimitToPower(h);
}

void WdZone::calculateAirHeatBalance_FreeTemps()
{
    for (int h = 0; h < 24; ++h) {
        Qhvac[std::size_t(h)] = 0;
        FreeAirTemperature(h, ConvectiveLoads(h));
        ConvectiveExchange(h);
    }
    for (int h = 0; h < 24; ++h)
        CalcMeanRadiantAndOperative(h);
}

void WdZone::CalculateAirBalanceForDay()
{
    // Must be copied before a balance overwrites the air: RelaxOperativeAir steps from this value
    // and LargestDayChange measures against it.
    TmpZoneAirUsed = TmpZoneAir;
    switch (m_method) {
    case CalculationMethod::LoadsAtTargets:
        calculateAirHeatBalance_Loads();
        break;
    case CalculationMethod::LoadsWithinLimits:
        calculateAirHeatBalance_LoadsAndTemps();
        break;
    case CalculationMethod::FreeFloating:
        calculateAirHeatBalance_FreeTemps();
        break;
    default:
        ReportUnintendedRoutine(false);
        return;
    }
    // Free-floating air is not derived by dividing by the air weight, so it needs no damping.
    if (m_targetOperative && m_method != CalculationMethod::FreeFloating)
        RelaxOperativeAir();
    LogAirBalance();
}

void WdZone::updateInfiltrationLoads()
{
    m_infiltrationDelta = 0;
    Hourly<double> differences{};
    for (std::size_t h = 0; h < 24; ++h) {
        const double difference = differences[h] = Tavg[h] - TmpZoneAir[h];
        // Takes a third of the way, roughly: from 0 towards a difference of 10 K the value goes to
        // 3.3 and the remaining change is 6.7. If the difference stays, the next day gives 5.511.
        dTA2Aused[h] = (1 - kInfiltrationRelaxation) * dTA2Aused[h] + kInfiltrationRelaxation * difference;
        const float change = float(std::abs(dTA2Aused[h] - difference));
        // A NaN is taken over and then stays, since no later comparison with it holds; JudgeDay
        // therefore cannot report success on the infiltration.
        if (change > float(m_infiltrationDelta) || std::isnan(change))
            m_infiltrationDelta = change;
        QLoadInf[h] = HV[h] * float(dTA2Aused[h]);
    }
    LogInfiltration(differences);
}

// Lowers the cooling load by the heat that faces give off over their shares; the shares come as
// negative watts. A load of 500 W with -80 W gives 420 W, while 50 W with -80 W gives 0, as do
// heating hours.
void WdZone::CalcQhvacFK()
{
    for (int hour = 0; hour < 24; ++hour) {
        double shared = 0;
        for (const WdSurface* s : m_surfaces)
            shared += s->GetSharedConvectiveRelease(hour);
        ReportUnintendedRoutine(!(shared > 0));
        const auto h = std::size_t(hour);
        QhvacFK[h] = Qhvac[h] + shared > 0 ? Qhvac[h] + shared : 0.0;
    }
}

std::vector<SurfaceResults> WdZone::StoreSurfaceResults() const
{
    std::vector<SurfaceResults> results(static_cast<std::size_t>(GetSurfaceCount()));
    for (int i = 0; i < GetSurfaceCount(); ++i) {
        const WdSurface& s = GetSurface(i);
        SurfaceResults& r = results[std::size_t(i)];
        // Without results the loop does not run and the four series keep their initial values.
        for (std::size_t h = 0; h < 24 && m_hasResults; ++h) {
            r.insideTemperature[h] = float(s.insideSurfaceTemperature[h]);
            r.outsideTemperature[h] = float(s.outsideSurfaceTemperature[h]);
            r.insideFlux[h] = float(s.insideConductionFlux[h]);
            r.outsideFlux[h] = float(s.outsideConductionFlux[h]);
        }
        r.hasAdjacentTemperature =
            s.kind == SurfaceKind::AdiabaticSymmetric || s.kind == SurfaceKind::InternalMass;
        // Runs even without results; a value that is not finite is handed over as 0.
        for (std::size_t h = 0; h < 24 && r.hasAdjacentTemperature; ++h) {
            const double air = s.adjacentTemperature[h];
            r.adjacentTemperature[h] = std::isfinite(air) ? float(air) : 0.0f;
        }
    }
    return results;
}
