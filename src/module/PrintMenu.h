#pragma once
// The module's entries in the host's print menu: the group "Kühllastberechnung nach ASHRAE" with its
// five reports and the separate entry "Kühlbilanz". Only reports that have a callback are offered.

#include "PrintMenuEntry.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class CPrintEngine;
class HostRegistry;

/// A report of the menu: its German title and the callback that builds it.
struct PrintReportRow
{
    std::string_view title;
    PrintCallback callback = nullptr;
};

inline constexpr std::size_t kGroupReportCount = 5;
using GroupReportRows = std::array<PrintReportRow, kGroupReportCount>;

/// The group's reports in menu order, and the separate entry.
extern const GroupReportRows kCoolingLoadReports;
extern const PrintReportRow kCoolingBalanceReport;

class PrintMenu
{
public:
    PrintMenu(const GroupReportRows& groupReports, PrintReportRow separateReport);
    ~PrintMenu();
    PrintMenu(const PrintMenu&) = delete;
    PrintMenu& operator=(const PrintMenu&) = delete;

    /// Registers the group and the separate entry with the host, again on every call: the titles
    /// are translated anew, while the group's reports are added and the engines made once.
    void RegisterEntries(HostRegistry& registry);

    const PrintMenuEntry& GetGroup() const { return m_group; }
    const PrintMenuEntry& GetSeparateEntry() const { return m_separate; }

private:
    void Fill(PrintMenuEntry& entry, const PrintReportRow& row);

    GroupReportRows m_groupRows;
    PrintReportRow m_separateRow;
    PrintMenuEntry m_group;
    std::array<PrintMenuEntry, kGroupReportCount> m_reports;
    PrintMenuEntry m_separate;
    std::vector<std::unique_ptr<CPrintEngine>> m_engines;
};
