#include "CShadowManager.h"
#include "CEnvironment.h"

#include <algorithm>

#include <cmath>
#include <functional>
#include <mutex>

namespace {

constexpr double kCellSize = 1e-3;  ///< m and degrees; far coarser than the matching tolerance
constexpr double kTolerance = 1e-5; ///< m and degrees, as ShadowConfig::Matches

std::array<double, 4> KeyValues(const ShadowConfig& key)
{
    return {key.width, key.height, key.tilt, key.azimuth};
}

} // namespace

std::size_t CShadowManager::CellHash::operator()(const CellKey& key) const
{
    std::size_t hash = std::hash<int>()(key.configurationNumber);
    for (std::int64_t c : key.cell) {
        hash = hash * 1000003u ^ std::hash<std::int64_t>()(c);
    }
    return hash;
}

std::size_t CShadowManager::GetCount() const
{
    std::shared_lock lock(m_mutex);
    return m_entries.size();
}

CShadowManager::Inputs CShadowManager::InputsOf(const ShadingProject& project, int configurationNumber)
{
    Inputs inputs{project.GetSite(), project.GetSubSteps(), std::nullopt};
    if (const ShadingConfiguration* configuration = project.FindConfiguration(configurationNumber))
        inputs.configuration = *configuration;
    return inputs;
}

namespace {

/// The index cell of a key value. Values beyond ±1e15 cells (a width of 1e12 m, say, from a damaged
/// file) share the outermost cell, so that the conversion to an integer stays defined; the key
/// comparison itself still tells such entries apart.
std::int64_t CellOf(double value, double cellSize)
{
    constexpr double kOutermost = 1e15;
    return static_cast<std::int64_t>(std::clamp(std::floor(value / cellSize), -kOutermost, kOutermost));
}

} // namespace

void CShadowManager::Index(std::size_t entry)
{
    CellKey key{m_entries[entry].window.configurationNumber, {}};
    const auto values = KeyValues(m_entries[entry].window);
    for (std::size_t d = 0; d < values.size(); ++d) {
        key.cell[d] = CellOf(values[d], kCellSize);
    }
    m_index[key].push_back(entry);
}

const CShadowManager::Entry* CShadowManager::Find(const ShadowConfig& query, const Inputs& inputs) const
{
    // A match lies in the query's cell, or in the neighbour of a dimension where the query lies
    // within the tolerance of the cell's border.
    const auto values = KeyValues(query);
    std::array<std::array<std::int64_t, 2>, 4> choices{};
    std::array<int, 4> counts{};
    for (std::size_t d = 0; d < values.size(); ++d) {
        const std::int64_t cell = CellOf(values[d], kCellSize);
        choices[d][0] = cell;
        counts[d] = 1;
        if (CellOf(values[d] - kTolerance, kCellSize) < cell) {
            choices[d][counts[d]++] = cell - 1;
        } else if (CellOf(values[d] + kTolerance, kCellSize) > cell) {
            choices[d][counts[d]++] = cell + 1;
        }
    }
    const Entry* newest = nullptr;
    std::size_t newestIndex = 0;
    for (int a = 0; a < counts[0]; ++a) {
        for (int b = 0; b < counts[1]; ++b) {
            for (int c = 0; c < counts[2]; ++c) {
                for (int e = 0; e < counts[3]; ++e) {
                    const CellKey key{query.configurationNumber,
                                      {choices[0][a], choices[1][b], choices[2][c], choices[3][e]}};
                    const auto found = m_index.find(key);
                    if (found == m_index.end()) {
                        continue;
                    }
                    for (auto i = found->second.rbegin(); i != found->second.rend(); ++i) {
                        const Entry& entry = m_entries[*i];
                        if ((newest == nullptr || *i > newestIndex) && entry.window.Matches(query) &&
                            entry.inputs == inputs) {
                            newest = &m_entries[*i];
                            newestIndex = *i;
                            break;
                        }
                    }
                }
            }
        }
    }
    return newest;
}

bool CShadowManager::LookupOrCompute(const ShadingProject& project, ShadowConfig& query)
{
    const Inputs inputs = InputsOf(project, query.configurationNumber);
    {
        std::shared_lock lock(m_mutex);
        if (const Entry* entry = Find(query, inputs)) {
            query = entry->window;
            return true;
        }
    }
    // The series is computed outside the lock, so that other windows are looked up meanwhile; a
    // thread that computed the same key first wins, with the same series.
    CEnvironment scene;
    scene.SetSiteAndDate(inputs.site);
    scene.SetWindow(query, &project);
    scene.BuildShadingObjects();
    scene.CalcHourlyShading(query.series, inputs.subSteps);
    std::unique_lock lock(m_mutex);
    if (const Entry* entry = Find(query, inputs)) {
        query = entry->window;
        return true;
    }
    m_entries.push_back({query, inputs});
    Index(m_entries.size() - 1);
    return true;
}

bool CShadowManager::AssignWindowShading(const ShadingProject& project, const ShadowConfig& window,
                                         std::vector<float>* series)
{
    ShadowConfig query = window;
    query.series.clear();
    if (series == nullptr) {
        return false;
    }
    const bool found = LookupOrCompute(project, query);
    series->clear();
    if (found) {
        series->assign(query.series.begin(), query.series.end());
    }
    return found;
}
