#pragma once
// What every fuzz target stands on: the input as text or as files, a check that stops the run with
// the finding, and dialogs that stay silent. A support report tells of a fault of the program, never
// of a damaged input: a target whose reader is held to that makes every report a finding.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

std::string_view AsText(const std::uint8_t* data, std::size_t size);

/// The input cut where the separator byte first stands; the second part is empty when none does.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char separator);

/// Writes the text to a file of that name in this process's own temporary folder.
std::filesystem::path WriteFile(std::string_view name, std::string_view text);

/// Stops the run with the finding when the condition does not hold.
void Require(bool condition, std::string_view finding);

/// True when every value is a finite number.
template <class Values> bool AllFinite(const Values& values)
{
    for (const auto value : values)
        if (!std::isfinite(double(value)))
            return false;
    return true;
}

/// What a support report is to a target.
enum class SupportReports
{
    Findings,  ///< the reader answers every input with its own result: a report is a finding
    Tolerated, ///< the target has not been held to that yet
};

/// Installs the silent dialogs; call once from LLVMFuzzerInitialize.
void InstallDialogs(SupportReports reports = SupportReports::Tolerated);

} // namespace fuzz
