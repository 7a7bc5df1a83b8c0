/*
 * Builds the print menu entries from two constant tables of titles and callbacks and registers
 * them with the host. The entries are members that are refilled on each registration, so titles
 * follow the current translation, while the group's list of children and the print engines are
 * kept from the first call.
 */
#include "PrintMenu.h"

#include "CoolingBalanceReport.h"
#include "LevelLoadsReport.h"
#include "ProjectResultsReport.h"
#include "RoomListReport.h"
#include "RoomReport.h"

#include "HostRegistry.h"
#include "HostTypes.h"
#include "ModuleTranslation.h"
#include "PrintEngine.h"

const GroupReportRows kCoolingLoadReports = {{
    {"Projektergebnisse", PrintProjectResultsReport},
    {"Kühllast der Abschnitte", PrintSectionsReport},
    {"Kühllast Raumliste", PrintRoomListReport},
    {"Kühllast raumweise detailliert mit Grafik", PrintRoomReportWithCharts},
    {"Kühllast raumweise detailliert ohne Grafik", PrintRoomReportWithoutCharts},
}};
const PrintReportRow kCoolingBalanceReport = {"Kühlbilanz", PrintCoolingBalanceReport};

namespace {
constexpr std::string_view kGroupTitle = "Kühllastberechnung nach ASHRAE";
} // namespace

PrintMenu::PrintMenu(const GroupReportRows& groupReports, PrintReportRow separateReport)
    : m_groupRows(groupReports), m_separateRow(separateReport)
{}

// Defined here because the header only declares CPrintEngine, and destroying the owned engines
// needs the complete type.
PrintMenu::~PrintMenu() = default;

void PrintMenu::RegisterEntries(HostRegistry& registry)
{
    // Read before the loop: tested inside it, the list would no longer be empty after the first
    // report and the rest would be left out.
    const bool firstCall = m_group.children.empty();
    m_group.title = TranslateText(kGroupTitle);
    m_group.moduleId = kCoolingLoadModuleId;
    for (std::size_t i = 0; i < kGroupReportCount; ++i) {
        if (!m_groupRows[i].callback)
            continue;
        Fill(m_reports[i], m_groupRows[i]);
        if (firstCall)
            m_group.children.push_back(&m_reports[i]);
    }
    m_group.isGroup = true;
    m_group.kind = PrintMenuEntry::kGroupKind;
    if (!m_group.children.empty())
        registry.RegisterPrintEntry(m_group);

    if (!m_separateRow.callback)
        return;
    Fill(m_separate, m_separateRow);
    // Fill() has just assigned the title afresh, so repeated calls do not pile up blanks.
    m_separate.title += ' '; // the entry has always been titled with a blank at its end
    m_separate.kind = PrintMenuEntry::kSeparateKind;
    registry.RegisterPrintEntry(m_separate);
}

void PrintMenu::Fill(PrintMenuEntry& entry, const PrintReportRow& row)
{
    entry.title = TranslateText(row.title);
    entry.moduleId = kCoolingLoadModuleId;
    entry.callback = row.callback;
    // The entry holds a plain pointer and m_engines owns the engine; when the vector grows, the
    // owners move but the engines stay where they are.
    if (!entry.engine)
        entry.engine = m_engines.emplace_back(CPrintEngine::newInstance(ModuleTranslation())).get();
}
