#pragma once
// The heat-balance model of one room. Its children are its surfaces, in the order in which they were
// added; that order also numbers the faces of the radiant exchange. A calculation runs the
// pre-calculation chain and then iterates the periodic design day until two days agree: each hour
// sweeps the surface balances with adaptive relaxation, each day ends with the balance of the room air.
// Temperatures in °C, loads in W; hourly arrays are indexed by the hour 0..23.

#include "Hourly.h"
#include "math/Matrix.h"
#include "zone/WdSurface.h"

#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class WdRadiation;
class WdWallContainer;

/// What the room's system does.
enum class CalculationMethod : std::int32_t
{
    LoadsAtTargets = 0,    ///< loads that hold the target temperatures
    LoadsWithinLimits = 1, ///< loads within the power limits, and the temperatures they reach
    FreeFloating = 2,      ///< no system
};

/// The building's switches that take a group of loads out of the calculation.
struct ExcludedLoads
{
    bool solar = false;
    bool people = false;
    bool lighting = false;
    bool machines = false;
    bool infiltration = false;
    bool massFlows = false;
    bool thermalCapacity = false;
};

/// A shading factor applies only while the total irradiance lies above the threshold (W/m²).
struct ShadingThreshold
{
    bool enabled = false;
    float threshold = 0;
};

/// What a surface hands back to its component after a calculation: four hourly series, empty when
/// the zone holds no results, and the room air behind a surface of kind 4 or 6.
struct SurfaceResults
{
    Hourly<float> insideTemperature{};  ///< °C
    Hourly<float> outsideTemperature{}; ///< °C
    Hourly<float> insideFlux{};         ///< W/m², into the wall
    Hourly<float> outsideFlux{};        ///< W/m², into the wall
    bool hasAdjacentTemperature = false;
    Hourly<float> adjacentTemperature{}; ///< °C, 0 where not finite
};

class WdZone final : public WdBaseObject
{
public:
    WdZone();
    ~WdZone() override;

    /// The wall constructions that the zone shares with the other zones of its calculation, and the
    /// solar calculator of its room. A zone that was handed none makes its own on first use.
    void UseWalls(std::shared_ptr<WdWallContainer> walls) { m_walls = std::move(walls); }
    void UseSun(std::shared_ptr<WdRadiation> sun) { m_sun = std::move(sun); }
    WdWallContainer& Walls();
    WdRadiation& Sun();
    /// Registers the layers of every surface with the walls, in surface order.
    void RegisterWalls();

    ResultCode Calculate() override;
    ResultCode PrepareCalculation() override;
    /// For NoConvergence, the largest error of the last day.
    std::string GetResultText(ResultCode code) const override;

    /// A new surface for a host component type, taken into the zone; null for a type without one.
    WdSurface* CreateSurface(int componentType);
    /// Takes a surface built elsewhere.
    WdSurface* AddSurface(std::unique_ptr<WdSurface> surface);
    void DeleteSurfaces() { DeleteChildren(); }
    int GetSurfaceCount() const { return int(GetChildCount()); }
    WdSurface& GetSurface(int index) { return static_cast<WdSurface&>(*GetChild(std::size_t(index))); }
    const WdSurface& GetSurface(int index) const
    {
        return static_cast<const WdSurface&>(*GetChild(std::size_t(index)));
    }

    void SetAirWeightPercent(int percent) { m_airWeight = percent * 0.01; }
    /// 10^-n K.
    void SetTolerance(int exponent);
    /// The area of all faces towards the room; internal mass counts twice.
    void CalcTotalInsideArea();
    /// Takes the hourly internal gains (W) and spreads the radiant ones over the inside faces (W/m²);
    /// call after the surfaces are built.
    void SetInternalGains(const Hourly<float>& convective, const Hourly<float>& radiantLongWave,
                          const Hourly<float>& radiantShortWave);

    // The steps of a calculation, public for the room's driver and for tests.
    void UpdateInsideLongWave(int hour);
    void UpdateOutsideLongWave(int hour);
    void UpdateInsideLongWaveForDay();
    void UpdateOutsideLongWaveForDay();
    void ResetInsideChanges();
    void ResetOutsideChanges();
    double GetMaxInsideChange() const;
    double GetMaxOutsideChange() const;
    void CalculateAirBalanceForDay();
    void updateInfiltrationLoads();
    void CalcQhvacFK();
    void CalcMeanRadiantAndOperative(int hour);

    std::int16_t m_maxDays = 500;
    std::int16_t m_maxIterations = 300;
    std::int16_t m_hour = 0;
    WdMatrix m_matLeitf; ///< radiant conductance of the inside faces, W/K per (K/100)^4
    std::string m_roomText;
    std::string m_logPrefix;
    bool m_diagnostic = false;
    /// On entry: the zone holds the temperatures of an earlier success; on exit: this run succeeded.
    bool m_hasResults = false;
    ExcludedLoads m_excluded;
    ShadingThreshold m_externalShading;
    ShadingThreshold m_internalShading;
    CalculationMethod m_method = CalculationMethod::LoadsAtTargets;
    bool m_targetOperative = false;
    double m_airWeight = 0.5; ///< share of the air in the operative temperature
    float m_maxHeating = 0;   ///< W, lower bound of the load, not positive
    float m_maxCooling = 0;   ///< W, upper bound of the load, not negative

    float m_groundReflectance = 0;
    std::int32_t m_solarModel = 0; ///< kept, not used by the zone
    std::int32_t m_month = 0;
    std::int32_t m_day = 0;
    float m_latitude = 0;  ///< degrees north
    float m_longitude = 0; ///< degrees east
    float m_timeZone = 0;  ///< hours east of UTC
    float m_tauBeam = 0;
    float m_tauDiffuse = 0;

    double m_tolerance = 0.001; ///< K between two days
    double absDeltaT = 1.0;     ///< K, largest change of the last day
    double m_thresholdInside = 0.1;
    double m_thresholdOutside = 0.1;
    double m_totalInsideArea = 0; ///< m²

    Hourly<double> Qhvac{};   ///< sensible load, cooling positive
    Hourly<double> QhvacFK{}; ///< after the convective share of warmer faces, never negative
    Hourly<double> TmpZoneAir{};
    Hourly<double> TmpZoneAirUsed{}; ///< the air temperatures that the day's sweeps used
    Hourly<double> TmpExtAir{};
    Hourly<double> TmpOperativ{};
    Hourly<double> TSurfaceAvg{}; ///< mean radiant temperature of the inside faces
    Hourly<double> TrgtTmpCool{};
    Hourly<double> TrgtTmpHeat{};
    Hourly<double> QLoadInf{};
    Hourly<float> HV{};   ///< W/K of the infiltrating air
    Hourly<float> Tavg{}; ///< °C, mean temperature of the infiltrating air
    Hourly<double> dTA2Aused{};
    Hourly<float> QLoadsConv{};
    Hourly<float> qRadLW{}; ///< W/m² of inside face
    Hourly<float> qRadSW{}; ///< W/m² of inside face
    Hourly<double> QConvByWall{};
    Hourly<float> QSolTrnsRad{};
    Hourly<float> qSolTrnsRad{};
    Hourly<float> QSolConv{};

    double m_infiltrationDelta = 0; ///< K, largest change at the last update
    /// What the last calculation that passed its preparation took: the days computed and the sweeps
    /// of all their hours.
    int m_daysComputed = 0;
    int m_sweepsComputed = 0;
    std::vector<std::int32_t> m_operatingHours; ///< 24 flags (1 in operation), or empty
    std::string m_logName;
    /// Where the diagnostic logs go (the user's standards folder).
    std::filesystem::path m_logFolder;

    /// The results of every surface, in child order.
    std::vector<SurfaceResults> StoreSurfaceResults() const;

    /// Writes the surfaces' data and hourly values to the named log.
    void LogSurfaceTable(const std::string& logName) const;

private:
    // Diagnostic output (WdZoneLog.cpp).
    void Narrate(const std::string& text) const;
    std::filesystem::path LogFile(const char* name) const;
    void OpenIterationLog();
    void LogDayHeader(int day) const;
    void LogDayChange(int day) const;
    void CloseIterationLog(int days) const;
    void LogAirBalance() const;
    void LogHourlyTable() const;
    void LogSolarGain(int index, const WdSurface& surface) const;
    void LogInfiltration(const Hourly<double>& differences) const;
    void LogConductanceMatrix(const std::vector<std::pair<const char*, const WdMatrix*>>& matrices) const;

    // The pre-calculation chain (WdZonePreCalc.cpp).
    ResultCode CheckTemperaturesAndStart();
    ResultCode CheckEnvelope();
    ResultCode CalcSolarGains();
    ResultCode DistributeTransmittedSolar();
    ResultCode DistributeInternalLoads();
    ResultCode InitInfiltration();
    ResultCode CalcConductanceMatrix();
    ResultCode AssignCTFs();
    ResultCode CalcSkyLongWave();
    void CollectFaces();
    ResultCode CheckSite();
    void CheckViewFactors(const WdMatrix& view, const WdMatrix& areas) const;
    void FillIrradiance(WdSurface& surface);
    void CalcSurfaceSolarGain(WdSurface& surface);
    void CalcWindowSolarGain(WdSurface& window);
    void AddTransmittedSolar(const WdSurface& surface);
    std::vector<double> SkyLongWave(const WdSurface& surface) const;

    // The design day (WdZoneIteration.cpp).
    struct HourThresholds
    {
        double inside;
        double outside;
    };
    std::optional<ResultCode> JudgeDay(int day, double previousChange, HourThresholds& thresholds) const;
    void StartDay(int day);
    void SweepHour(double thresholdInside, double thresholdOutside);
    void EndDay();
    double LargestDayChange() const;

    // The air balance (WdZone.cpp), one day by each method.
    void calculateAirHeatBalance_Loads();
    void calculateAirHeatBalance_LoadsAndTemps();
    void calculateAirHeatBalance_FreeTemps();
    double ConvectiveLoads(int hour) const;
    void FreeAirTemperature(int hour, double heatInput);
    void ConvectiveExchange(int hour);
    double ClampIntoTargets(int hour, double temperature) const;
    bool IsInOperation(int hour) const;
    void BalanceAtTargets(int hour);
    void LimitToPower(int hour);
    void RelaxOperativeAir();

    /// The faces of the radiant exchange: one per surface, a second one for internal mass.
    struct Face
    {
        WdSurface* surface;
        bool second;
    };
    /// Recompute the long-wave exchange of the hour and give the largest change of any surface. A
    /// fresh exchange starts the surfaces' changes from 0, as after a reset; otherwise it adds to them.
    double ExchangeInsideLongWave(int hour, bool fresh);
    double ExchangeOutsideLongWave(int hour, bool fresh);
    /// The same for the hour that the exchange was last pointed at.
    double ExchangeInsideOfHour(bool fresh);
    double ExchangeOutsideOfHour(bool fresh);
    /// Points the exchange at the hour's entries of the faces' series.
    void PointExchangeAt(int hour);
    void ExchangeForDay();

    /// Once per calculation: the sweep's view of every surface and the exchange matrix by columns.
    void PrepareSweeps();
    /// Once per hour: the conduction histories and every term that the sweeps do not change.
    void PrepareHour(int hour);
    /// One sweep of every surface balance, relaxed by the factors.
    void BalanceSurfaces(double relaxInside, double relaxOutside);

    std::shared_ptr<WdWallContainer> m_walls;
    std::shared_ptr<WdRadiation> m_sun;
    std::vector<WdSurface*> m_surfaces;
    std::vector<WdSurface*> m_outsideExchange; ///< surfaces of kinds 1 and 3
    std::vector<Face> m_faces;
    std::vector<double> m_faceEmission; ///< ((T + 273.15) / 100)^4 of each face
    std::vector<SurfaceHour> m_sweep;
    std::vector<double> m_exchangeByColumn;          ///< m_matLeitf, column after column; empty when unusable
    std::vector<double> m_faceInverseArea;           ///< 1/m²
    std::vector<double> m_faceScratch;               ///< the faces' temperatures, then their net gains
    std::vector<const double*> m_faceTemperature;    ///< the face's temperature of the hour, °C
    std::vector<double*> m_faceLongWave;             ///< the face's net long-wave gain of the hour, W/m²
    std::vector<double> m_outsideRadiance;           ///< εo x 5.670373 of each surface of kind 1 or 3
    std::vector<double> m_outsideIncoming;           ///< W/m² of the hour from sky, air and ground
    std::vector<const double*> m_outsideTemperature; ///< the outside face's temperature of the hour
    std::vector<double*> m_outsideLongWave;          ///< its net long-wave flux of the hour
};

/// Stefan-Boltzmann constant for temperatures in hundreds of kelvin, W/(m² (100 K)^4).
inline constexpr double kStefanBoltzmann100 = 5.670373;
inline constexpr double kZeroCelsius = 273.15;

/// The balance of one surface for the zone's present hour: the 2x2 system of its two faces with the
/// conduction histories of the hour, relaxed by the factors. With a trace, the terms are written there.
void CalcSurfaceHeatBalance(WdSurface& surface, double relaxInside, double relaxOutside,
                            std::string* trace = nullptr);

/// The same for the hour and room air given, with the surface's system prepared beforehand by
/// PrepareSurfaceBalance once its coefficients and transfer functions stand.
void BalanceSurface(WdSurface& surface, int hour, double roomAir, double relaxInside, double relaxOutside,
                    std::string* trace = nullptr);
void PrepareSurfaceBalance(WdSurface& surface);

/// Forms the surface's conduction histories of the hour from the past hours of the periodic day.
void FormFluxHistories(WdSurface& surface, int hour);
