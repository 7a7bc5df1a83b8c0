#pragma once
// The run of a solar developer test: its log in the user's standards folder with the user's decimal
// separator, and a calculator of the run's own set up with the project's solar settings to write its
// rows there. The log is closed when the run ends.

#include "LogDecimalSeparator.h"

#include <filesystem>
#include <memory>

class KXGebDaten;
class WdRadiation;

/// The log that the solar tests and the calculator write to.
inline constexpr const char* kSolarLogChannel = "SOL";
/// The length of the rule lines between the blocks of a test's log.
inline constexpr int kLogRuleLength = 74;

class SolarTestLog
{
public:
    /// The log's file in the user's standards folder, which is created when missing.
    explicit SolarTestLog(const char* fileName);
    ~SolarTestLog();
    SolarTestLog(const SolarTestLog&) = delete;
    SolarTestLog& operator=(const SolarTestLog&) = delete;

    const std::filesystem::path& Path() const { return m_path; }

    /// The calculator with its log opened on this file (rows of every step when `detailed`), the
    /// building's time mode, solar model and sub-steps, and no prepared day.
    WdRadiation& StartCalculator(const KXGebDaten& building, bool detailed);

private:
    ScopedLogDecimalSeparator m_separator;
    std::filesystem::path m_path;
    std::unique_ptr<WdRadiation> m_calculator;
};
