// The sums of a load list: what the room page shows and the hourly values of the calculation.

#include "loads/CInternalLoads.h"

#include "Checks.h"

namespace {

// A count of people up to this value is taken as not given.
constexpr double kNoCount = 1e-5;
constexpr double kNoFlow = 1e-6; // W/K

} // namespace

// People without a count are derived from the density: 0.1 persons per m² on 40 m² add 4. A
// missing room is reported, and the area then counts as 0. Usage factors are not applied.
float CInternalLoads::GetTotalCount() const
{
    ReportNullPointer(m_room);
    const double area = GetFloorArea();
    float total = 0.0f;
    for (const auto& load : m_loads) {
        const auto* heat = dynamic_cast<const CInternalHeatLoad*>(load.get());
        if (m_type == int(LoadType::People) && heat && !(heat->m_count > kNoCount))
            total += static_cast<float>(heat->m_personsPerArea * area);
        else
            total += load->m_count;
    }
    return total;
}

// Without a room the argument keeps its old value; otherwise it is reset first. The fixed,
// area-related and volume-related parts add up: 30 + 0.5 * 20 + 0.5 * 50 = 65, and with a count of
// 1 and a usage factor of 50 % the result is 32.5.
void CInternalLoads::GetTotalVolumeFlow(double& volumeFlow) const
{
    if (!m_room)
        return;
    const double area = GetFloorArea();
    const double volume = GetVolume();
    volumeFlow = 0.0;
    for (const auto& load : m_loads)
        if (const auto* flow = dynamic_cast<const CInternalInfLoad*>(load.get()))
            volumeFlow +=
                flow->m_count * flow->m_usageFactor / 100.0 *
                (flow->m_volumeFlow + flow->m_volumeFlowPerArea * area + flow->m_airChanges * volume);
}

// Both results are zeroed before the checks, so another type or a missing room gives 0.
void CInternalLoads::GetHeatSplit(int type, double& convective, double& radiant) const
{
    convective = radiant = 0.0;
    if (type != m_type || !m_room)
        return;
    const double area = GetFloorArea();
    for (const auto& load : m_loads) {
        // The two weights together make up the usage factor. With 50 % usage and a convective
        // share of 40 %, a is 0.2 and b is 0.3, so 100 W give 20 W convective and 30 W radiant.
        const double a = load->m_usageFactor / 100.0 * load->m_convectiveShare / 100.0;
        const double b = load->m_usageFactor / 100.0 * (1.0 - load->m_convectiveShare / 100.0);
        const auto add = [&](double watts) {
            convective += watts * a;
            radiant += watts * b;
        };
        if (const auto* heat = dynamic_cast<const CInternalHeatLoad*>(load.get())) {
            // The three terms are load per unit by count, load per area by count, and load per
            // unit by the persons from the density.
            add(heat->m_loadPerUnit * heat->m_count);
            add(heat->m_count * heat->m_loadPerArea * area);
            add(heat->m_personsPerArea * area * heat->m_loadPerUnit);
        } else if (const auto* mass = dynamic_cast<const CInternalInfMassLoad*>(load.get())) {
            add(mass->GetSensibleLoad() * mass->m_count);
        }
    }
}

void CInternalLoads::AddHourlyGains(float floorArea, HourlyGains longWave, HourlyGains shortWave,
                                    HourlyGains convective) const
{
    // The check only reports; the loads are added all the same.
    ReportUnintendedRoutine(m_type != int(LoadType::Infiltration));
    for (auto load = m_loads.rbegin(); load != m_loads.rend(); ++load)
        (*load)->GetHourlyGains(floorArea, longWave, shortWave, convective);
}

// The supply temperature is the mean weighted by conductance: 10 W/K at 20 °C and 30 W/K at 28 °C
// give (200 + 840) / 40 = 26 °C with 40 W/K.
void CInternalLoads::AddHourlyInfiltrationGains(float floorArea, float volume, HourlyGains supplyTemperature,
                                                HourlyGains heatTransfer) const
{
    ReportUnintendedRoutine(m_type == int(LoadType::Infiltration));
    struct Flow
    {
        double conductance; ///< W/K in full use
        const operatingTime* profile;
        temperature supply;
    };
    // Each flow resolved once; the sums run over the flows from the last to the first.
    std::vector<Flow> flows;
    for (auto load = m_loads.rbegin(); load != m_loads.rend(); ++load)
        if (auto* flow = dynamic_cast<CInternalInfLoad*>(load->get()))
            flows.push_back({flow->GetVolumeFlow(floorArea, volume) * double(flow->m_count) *
                                 flow->m_density * flow->m_heatCapacity * flow->m_usageFactor / 100.0,
                             &flow->GetUsageProfile(), flow->GetSupplyTemperature()});
    for (int h = 0; h < 24; ++h) {
        double sumH = 0.0;
        double sumHT = 0.0;
        for (const Flow& flow : flows) {
            // The profile holds percent, so an hour value of 50 halves the conductance. The
            // product is rounded to float before it is compared and summed.
            const double h_i = static_cast<float>(flow.conductance * (flow.profile->GetHour(h) * 0.01));
            if (h_i > kNoFlow) {
                sumH += h_i;
                sumHT += h_i * flow.supply.GetHourValue(h).GetCelsius();
            }
        }
        // Also keeps the division from running with a sum of 0 when no flow is active in this
        // hour.
        if (sumH > kNoFlow) {
            supplyTemperature[h] = static_cast<float>(sumHT / sumH);
            heatTransfer[h] = static_cast<float>(sumH);
        }
    }
}

void CInternalLoads::AddHourlyVapour(double floorArea, double, std::vector<float>& vapour) const
{
    // The size is settled before the type check, so a rejected type still leaves 24 values. The
    // loads write straight into this vector's storage, which therefore has to exist first.
    if (vapour.size() != 24)
        vapour.assign(24, 0.0f);
    if (m_type != int(LoadType::People) && m_type != int(LoadType::Machines))
        return ReportUnintendedRoutine(false);
    for (auto load = m_loads.rbegin(); load != m_loads.rend(); ++load)
        (*load)->GetHourlyLatentGains(floorArea, HourlyGains(vapour.data(), 24));
}
