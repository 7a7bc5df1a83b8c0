#pragma once
// Seeds of the weather target: a whole year of a small station, and copies of it with one value each
// that no weather file can hold or that the format marks as missing.

#include <filesystem>

/// Writes the seeds into the folder, which must exist.
void WriteWeatherSeeds(const std::filesystem::path& folder);
