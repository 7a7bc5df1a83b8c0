/*
 * Fills and sums the hourly arrays of a result record and reads peaks and moisture flows from
 * them. The Add methods accumulate onto what is there, so a record has to be cleared before a new
 * calculation fills it. Sums over rooms skip the arrays that IsRoomOwn names, which therefore keep
 * the values of the receiving record.
 */
#include "records/HourlyLoadResults.h"

#include "HourlyArrays.h"

#include <cmath>

namespace {

/// The arrays that a sum over rooms leaves alone: a room's own temperatures and its cleaned load.
bool IsRoomOwn(std::size_t array)
{
    return array <= 2 || array == static_cast<std::size_t>(ResultArray::AdjustedCoolingLoad);
}

float PeakOrZero(const HourlyLoadResults::Series& series)
{
    // The largest value with its sign, not the largest magnitude: a series with -5 and -3 as its
    // only values gives 0, not 5.
    const float peak = series[static_cast<std::size_t>(ArgMaxFloat(series))];
    return peak < 0.0f ? 0.0f : peak;
}

void ToGramsPerHour(const HourlyLoadResults::Series& kilogramsPerHour, std::vector<double>& gramsPerHour)
{
    // Whatever the caller's vector held is replaced, and its size is 24 afterwards.
    gramsPerHour.resize(kResultHours);
    for (std::size_t hour = 0; hour < kResultHours; ++hour)
        gramsPerHour[hour] = static_cast<float>(kilogramsPerHour[hour] * 1000.0);
}

} // namespace

void HourlyLoadResults::Clear()
{
    *this = HourlyLoadResults();
}

void HourlyLoadResults::Add(const HourlyLoadResults& other)
{
    for (std::size_t array = 0; array < kResultArrayCount; ++array)
        if (!IsRoomOwn(array))
            for (std::size_t hour = 0; hour < kResultHours; ++hour)
                m_arrays[array][hour] += other.m_arrays[array][hour];
    m_floorArea += other.m_floorArea;
    m_volume += other.m_volume;
}

void HourlyLoadResults::AddHourlyLoad(const std::vector<double>& loads)
{
    // A shorter vector is accepted; the hours beyond its end stay as they were.
    for (std::size_t hour = 0; hour < kResultHours && hour < loads.size(); ++hour) {
        // The sign is tested after narrowing to float, so a value that rounds to 0 counts as no
        // load. Loads of 500 and -200 raise the cooling load by 500 in one hour and lower the
        // heating load by 200 in the other.
        const float load = static_cast<float>(loads[hour]);
        if (load > 0.0f)
            (*this)[ResultArray::CoolingLoad][hour] += load;
        else if (load < 0.0f)
            (*this)[ResultArray::HeatingLoad][hour] += load;
    }
}

void HourlyLoadResults::AddAdjustedCoolingLoad(const std::vector<double>& loads)
{
    // No split by sign here: a negative value lowers the hour's sum.
    for (std::size_t hour = 0; hour < kResultHours && hour < loads.size(); ++hour)
        (*this)[ResultArray::AdjustedCoolingLoad][hour] += static_cast<float>(loads[hour]);
}

float HourlyLoadResults::GetPeakCoolingLoad() const
{
    return PeakOrZero((*this)[ResultArray::CoolingLoad]);
}

float HourlyLoadResults::GetPeakAdjustedCoolingLoad() const
{
    return PeakOrZero((*this)[ResultArray::AdjustedCoolingLoad]);
}

void HourlyLoadResults::GetPeakLatentLoad(int& hour, float& value) const
{
    // Both loads are added per hour before the search, so they offset each other: 300 and -50
    // count as 250.
    Series sums{};
    for (std::size_t h = 0; h < kResultHours; ++h)
        sums[h] =
            (*this)[ResultArray::LatentDehumidification][h] + (*this)[ResultArray::LatentHumidification][h];
    hour = ArgMaxFloat(sums);
    value = sums[static_cast<std::size_t>(hour)];
}

void HourlyLoadResults::GetMoistureToRemove(std::vector<double>& gramsPerHour) const
{
    ToGramsPerHour((*this)[ResultArray::MoistureToRemove], gramsPerHour);
}

void HourlyLoadResults::GetMoistureToAdd(std::vector<double>& gramsPerHour) const
{
    ToGramsPerHour((*this)[ResultArray::MoistureToAdd], gramsPerHour);
}
