#pragma once
// The hourly shaded fractions of the windows of one project, each series computed once for all that
// decides it: the window's size, tilt and azimuth, its configuration's elements and reveal, the
// site and design day and the sun positions per hour. An edit therefore finds a new key and no
// caller clears the cache, while an edit that changes nothing keeps what was computed.
//
// The building record owns one cache, as the module's root of one document: the host's document
// knows no shading types. Rooms calculated side by side may ask at the same time: a look-up reads
// under a shared lock and a missing series is computed outside it, with a scene of its own. Filled in
// the tree's order (the rooms' preparation), the cache gives every window the same series whatever
// number of threads reads it afterwards.

#include "ShadingProject.h"
#include "ShadowConfig.h"

#include <array>
#include <cstdint>
#include <optional>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

class CShadowManager
{
public:
    CShadowManager() = default;
    virtual ~CShadowManager() = default;
    CShadowManager(const CShadowManager&) = delete;
    CShadowManager& operator=(const CShadowManager&) = delete;

    /// Gives the query the series of an equal window of the project as it stands, computing it first
    /// when there is none. The project is read on the calling thread only.
    bool LookupOrCompute(const ShadingProject& project, ShadowConfig& query);
    /// Fills the window's hourly series (emptied first); false, and nothing stored, without one.
    bool AssignWindowShading(const ShadingProject& project, const ShadowConfig& window,
                             std::vector<float>* series);

    std::size_t GetCount() const;

private:
    /// What besides the window's key decides a series.
    struct Inputs
    {
        ShadingSite site;
        int subSteps = 0;
        std::optional<ShadingConfiguration> configuration;
        bool operator==(const Inputs&) const = default;
    };
    struct Entry
    {
        ShadowConfig window; ///< the key and its series
        Inputs inputs;
    };
    using Cell = std::array<std::int64_t, 4>;
    struct CellKey
    {
        int configurationNumber = -1;
        Cell cell{};
        bool operator==(const CellKey&) const = default;
    };
    struct CellHash
    {
        std::size_t operator()(const CellKey& key) const;
    };

    static Inputs InputsOf(const ShadingProject& project, int configurationNumber);
    const Entry* Find(const ShadowConfig& query, const Inputs& inputs) const;
    void Index(std::size_t entry);

    mutable std::shared_mutex m_mutex;
    std::vector<Entry> m_entries; ///< in insertion order, newest last
    /// Entries by the coarse cell of their key, so that a look-up does not grow with the cache.
    std::unordered_map<CellKey, std::vector<std::size_t>, CellHash> m_index;
};
