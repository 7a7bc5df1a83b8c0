#pragma once
// A mass flow of material through the room, entering at one temperature and leaving at another: its
// sensible gain is mass flow times heat capacity times the temperature drop.

#include "loads/CInternalLoad.h"

#include "CTemperatur.h"

class CInternalInfMassLoad : public CInternalLoad
{
public:
    explicit CInternalInfMassLoad(CInternalLoads* owner);
    CInternalInfMassLoad& operator=(const CInternalInfMassLoad& other);

    void ResetDefaults() override;
    void ReadFromText(CProAttBase& attribute) override;
    void WriteToText(CProAttBase& attribute) const override;
    void GetHourlyGains(float floorArea, HourlyGains longWave, HourlyGains shortWave,
                        HourlyGains convective) const override;
    void GetHourlyLatentGains(double floorArea, HourlyGains vapour) const override;
    std::vector<LoadFinding> Check() const override;

    /// W: heat capacity x mass flow x (entry - exit temperature), for one unit in full use.
    double GetSensibleLoad() const;

    float m_massFlow = 0.0f;        ///< kg/h
    float m_heatCapacity = 0.2788f; ///< Wh/(kg K)
    CTemperatur m_entryTemperature{22.0};
    CTemperatur m_exitTemperature{22.0};
    float m_vapourRelease = 0.0f; ///< offered by the editor; used by no calculation
};
