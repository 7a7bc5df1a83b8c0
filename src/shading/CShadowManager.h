#pragma once
// The process-wide cache of hourly shaded fractions: one series per distinct window key (size,
// tilt, azimuth, configuration), computed once with the cache's own scene. Single-threaded, like
// every caller.

#include "CEnvironment.h"
#include "ShadowConfig.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

class CShadowManager
{
public:
    /// The instance, created on first use.
    static CShadowManager& GetInstance();
    /// Deletes the instance; the next GetInstance starts empty.
    static void DestroyInstance();

    virtual ~CShadowManager() = default;

    void RemoveAll();
    /// Forgets every entry of that configuration, whatever the window's size.
    void RemoveConfiguration(int number);

    /// Gives the query the series of an equal window, computing it first when there is none.
    bool LookupOrCompute(const ShadingProject& project, ShadowConfig& query);
    /// Fills the window's hourly series (emptied first); false, and nothing stored, without one.
    bool AssignWindowShading(const ShadingProject& project, const ShadowConfig& window,
                             std::vector<float>* series);

    std::size_t GetCount() const { return m_entries.size(); }

private:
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

    CShadowManager() = default;
    const ShadowConfig* Find(const ShadowConfig& query) const;
    void Index(std::size_t entry);

    std::vector<ShadowConfig> m_entries; ///< in insertion order, newest last
    /// Entries by the coarse cell of their key, so that a look-up does not grow with the cache.
    std::unordered_map<CellKey, std::vector<std::size_t>, CellHash> m_index;
    CEnvironment m_scene;
};
