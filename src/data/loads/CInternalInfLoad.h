#pragma once
// An air flow into the room (infiltration, outside air, supply air): a volume flow given absolutely,
// per floor area or as air changes, entering at a supply temperature that comes from a level's
// cooling set point, the load's own temperature or the outside air of the design day.

#include "loads/CInternalLoad.h"
#include "settings/temperature.h"

class Raum;

class CInternalInfLoad : public CInternalLoad
{
public:
    explicit CInternalInfLoad(CInternalLoads* owner);
    /// Copies the base values and every value of the air flow, its temperature source, extended flag
    /// and own temperature included, so that a room group's temperature reaches all its rooms.
    CInternalInfLoad& operator=(const CInternalInfLoad& other);

    void ResetDefaults() override;
    void ReadFromText(CProAttBase& attribute) override;
    void WriteToText(CProAttBase& attribute) const override;
    std::string GetTemperatureSourceText(int source = -1) const override;
    bool SetTemperatureSourceFromText(std::string_view text) override;
    /// An air flow's gains are those of its list (CInternalLoads::AddHourlyInfiltrationGains).
    void GetHourlyGains(float floorArea, HourlyGains longWave, HourlyGains shortWave,
                        HourlyGains convective) const override;
    void GetHourlyLatentGains(double floorArea, HourlyGains vapour) const override;
    std::vector<LoadFinding> Check() const override;

    /// m³/h: the first of volume flow, flow per area times floor area, air changes times volume that
    /// lies above 0; else 0.
    float GetVolumeFlow(float floorArea, float volume) const;
    double GetVolumeFlowD(double floorArea, double volume) const;

    /// The supply temperature that applies, resolved anew at each call and without changing the
    /// load: for the outside air the design day's dry bulbs, with bounds that just hold them.
    temperature GetSupplyTemperature() const;
    /// What an editor and a new load start from: an unknown source becomes the own temperature, the
    /// own temperature takes the outside air's for that source and is constant while not extended.
    void ResolveOwnTemperature();

    /// The choice list of a grid cell: the current text, then "|" and the texts of the sources 6 to
    /// 0; a section, storey or dwelling that passes the building's set point on is left out.
    std::string BuildTemperatureSourceList(const Raum* roomElement) const;
    /// A source's text, or a text that begins with a number from -273.15 to 273.15 °C (decimal
    /// comma or point), which becomes the own constant. False, and nothing changes, for any other
    /// text: a typo must not pass for 0 °C.
    bool SetTemperatureFromText(std::string_view text);

    bool IsTemperatureEditable() const;
    bool ResolvesTemperatureSourceTo(int mode) const;
    bool IsTemperatureExtended() const;
    void SetTemperatureExtended(bool extended);

    float m_volumeFlow = 0.0f;        ///< m³/h
    float m_volumeFlowPerArea = 0.0f; ///< m³/(h m²) of floor
    float m_airChanges = 0.0f;        ///< 1/h of room volume
    float m_density = 1.2f;           ///< kg/m³
    float m_heatCapacity = 0.2788f;   ///< Wh/(kg K)
    /// % of the entering air; outside 0..100 the humidity balance takes its default.
    int m_relativeHumidity = -1;
    int m_temperatureSource = int(SettingSource::OutsideAir);
    int m_temperatureExtended = 0; ///< the own temperature may hold 24 hours
    temperature m_ownTemperature;

private:
    int CheckedTemperatureSource() const;
    LoadSettingLevel* SourceLevel(int source) const;
    /// The design day's dry bulbs, with bounds that just hold them (0 °C without a design day).
    temperature OutsideAirTemperature() const;
};
