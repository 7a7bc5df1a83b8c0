#pragma once
// A load of people, lighting or machines: a sensible load per unit and per floor area, split into a
// convective and a radiant part, and a latent load given as one of three inputs.

#include "loads/CInternalLoad.h"

class CInternalHeatLoad : public CInternalLoad
{
public:
    explicit CInternalHeatLoad(CInternalLoads* owner);
    /// A copy without owner list and with id 0, then given the source's owner list.
    CInternalHeatLoad(const CInternalHeatLoad& other);
    CInternalHeatLoad& operator=(const CInternalHeatLoad& other);

    void ResetDefaults() override;
    void ReadFromText(CProAttBase& attribute) override;
    void WriteToText(CProAttBase& attribute) const override;
    void GetHourlyGains(float floorArea, HourlyGains longWave, HourlyGains shortWave,
                        HourlyGains convective) const override;
    void GetHourlyLatentGains(double floorArea, HourlyGains vapour) const override;
    std::vector<LoadFinding> Check() const override;

    // Latent load: the first of vapour release, latent load, specific latent load above the float
    // epsilon decides. Vapour in g/h per unit, latent load in W per unit, specific in W/m² per unit.
    double GetVapourRelease(double floorArea) const;
    double GetLatentLoad(double floorArea) const;
    double GetSpecificLatentLoad(double floorArea) const;
    // Each setter keeps its input and clears the two others.
    void SetVapourRelease(float gramsPerHour);
    void SetLatentLoad(float watts);
    void SetSpecificLatentLoad(float wattsPerSquareMetre);

    /// The units that are present: for people the count, else persons per area times the floor area;
    /// for lighting and machines the count. 0 for another type (reported).
    double GetUnitCount(double floorArea) const;

    float m_loadPerUnit = 0.0f;    ///< W
    float m_loadPerArea = 0.0f;    ///< W/m² of floor
    float m_personsPerArea = 0.0f; ///< 1/m², people only: instead of the count
    float m_vapourRelease = 0.0f;  ///< g/h per unit
    float m_latentLoad = 0.0f;     ///< W per unit
    float m_specificLatent = 0.0f; ///< W/m² per unit
};
