#pragma once
// The results of one design day: a room's own, or the sum over the rooms below a dwelling, storey,
// section or the building. Values per calculation hour 0 … 23. Powers in W, temperatures in °C,
// moisture flows in kg/h. Not stored: every calculation clears and fills it again.

#include <array>
#include <cstddef>
#include <vector>

/// The hourly quantities of a result record, by their index.
enum class ResultArray : int
{
    AirTemperature = 0,        ///< °C
    OperativeTemperature,      ///< °C
    MeanRadiantTemperature,    ///< °C, of the inside faces
    CoolingLoad,               ///< sensible, W, 0 or more
    HeatingLoad,               ///< sensible, W, 0 or less
    AdjustedCoolingLoad,       ///< "Kuehllast (Bereinigt)": after the release of faces warmer than the air, W
    MachinesGain,              ///< sensible, W
    MachinesRadiative,         ///< W
    MachinesConvective,        ///< W
    PeopleGain,                ///< sensible, W
    PeopleRadiative,           ///< W
    PeopleConvective,          ///< W
    LightingGain,              ///< W
    LightingRadiative,         ///< W
    LightingConvective,        ///< W
    InfiltrationLoad,          ///< W
    MassFlowGain,              ///< "Stoffdurchsatz", W
    MassFlowRadiative,         ///< W
    MassFlowConvective,        ///< W
    SolarAbsorbedOutside,      ///< absorbed on the outer faces of exterior components, W
    SolarTransmitted,          ///< through the windows: radiative plus convective part, W
    SolarTransmittedRadiative, ///< W
    SolarTransmittedConvective, ///< W
    SurfaceConvection,          ///< convective heat of the inside faces to the room air, W
    MoistureToRemove,           ///< kg/h, 0 or more
    MoistureToAdd,              ///< kg/h, 0 or less
    LatentDehumidification,     ///< W, 0 or more
    LatentHumidification,       ///< W, 0 or less
};
inline constexpr std::size_t kResultArrayCount = 28;
inline constexpr std::size_t kResultHours = 24;

class HourlyLoadResults
{
public:
    using Series = std::array<float, kResultHours>;

    HourlyLoadResults() = default;

    Series& operator[](ResultArray array) { return m_arrays[static_cast<std::size_t>(array)]; }
    const Series& operator[](ResultArray array) const { return m_arrays[static_cast<std::size_t>(array)]; }

    double m_floorArea = 0.0; ///< m², of the room or the rooms summed
    double m_volume = 0.0;    ///< m³

    /// Every value 0.
    void Clear();
    /// Adds another record: every array but the room's own temperatures and cleaned load (0, 1, 2
    /// and 5), which have no meaning in a sum, and both doubles.
    void Add(const HourlyLoadResults& other);
    /// Each hour's load (at least 24 values): above 0 into the cooling load, below 0 into the
    /// heating load; 0 and NaN nowhere.
    void AddHourlyLoad(const std::vector<double>& loads);
    /// Each hour's value into the cleaned cooling load.
    void AddAdjustedCoolingLoad(const std::vector<double>& loads);

    /// The largest hourly cooling load; 0 when it is negative.
    float GetPeakCoolingLoad() const;
    float GetPeakAdjustedCoolingLoad() const;
    /// The hour of the largest sum of both latent loads (the first on ties) and that sum, which may
    /// be negative.
    void GetPeakLatentLoad(int& hour, float& value) const;
    /// The moisture to remove in g/h, 24 values.
    void GetMoistureToRemove(std::vector<double>& gramsPerHour) const;
    /// The moisture to add in g/h (0 or less), 24 values.
    void GetMoistureToAdd(std::vector<double>& gramsPerHour) const;

private:
    std::array<Series, kResultArrayCount> m_arrays{};
};
