#pragma once
// The project's choice of site, design day and climate files, and the stored forms of the climate
// records in the project file: node KX_BUILDING_CLIMATE below the project node, each attribute a
// list of sub-strings.

#include "climate/ClimateDay.h"
#include "climate/ClimateLocation.h"

#include <string>
#include <string_view>

class CProNodeBase;

/// Names of the stored node and attributes.
namespace ClimateStorage {
constexpr std::string_view kSettingNode = "KX_BUILDING_CLIMATE";
constexpr std::string_view kPath = "CDSD";                    ///< the climate-file path
constexpr std::string_view kLocation = "KX_BUILDING_CLIMLOC"; ///< the site
constexpr std::string_view kDayData = "CD_DATA";              ///< month, day, tau_b, tau_d, kind
constexpr std::string_view kDryBulbs = "CD_DBTEMPS";          ///< the dry-bulb profile text
constexpr std::string_view kDewPoints = "CD_DPTEMPS";         ///< the dew-point profile text
/// Older files: month, day, dry-bulb profile text, tau_b, tau_d, kind; read, never written.
constexpr std::string_view kOldDay = "KX_BUILDING_CLIMDAY";
} // namespace ClimateStorage

class ClimateSetting
{
public:
    bool operator==(const ClimateSetting& other) const
    {
        return m_path == other.m_path && m_designDay == other.m_designDay && m_site == other.m_site;
    }

    /// Adds the child node KX_BUILDING_CLIMATE to the project node.
    void WriteToNode(CProNodeBase& projectNode) const;
    /// Reads the node itself or the child of that name; without it nothing changes. Each
    /// attribute is read only when present.
    void ReadFromNode(const CProNodeBase& node);

    ClimateLocation m_site;
    ClimateDay m_designDay;
    std::string m_path; ///< the climate files it came from; empty for a user-defined day
};
