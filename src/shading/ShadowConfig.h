#pragma once
// A window's shading key (size, orientation, configuration) with its 24 hourly shaded fractions.

#include <vector>

struct ShadowConfig
{
    double width = 0.0;   ///< m
    double height = 0.0;  ///< m
    double tilt = 0.0;    ///< degrees, 90 vertical
    double azimuth = 0.0; ///< degrees, 180 south
    int configurationNumber = -1;
    std::vector<float> series; ///< shaded fraction of each hour index 0..23, 0..1

    void Reset() { *this = ShadowConfig(); }
    /// Same configuration, and sizes and angles within 1e-5.
    bool Matches(const ShadowConfig& other) const;
};
