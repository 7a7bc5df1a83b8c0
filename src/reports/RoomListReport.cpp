/*
 * Fills one data tree with the peak cooling loads of the project and the levels below it, for the
 * print engine to read. PrintRoomListReport gives PrintProjectReport two callbacks: one picks the
 * layout, the other attaches the tree and runs Walk. Walk descends from sections over storeys and
 * dwellings to rooms and gathers the figures of a level in a Line, which FillLine turns into the
 * keys of one node. The table being filled is shared through m_table, so a table must be opened
 * before a level adds its line.
 */
#include "RoomListReport.h"

#include "LevelLoadsReport.h"
#include "PrintTree.h"
#include "ReportFrame.h"

#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/RoomSizes.h"
#include "settings/RecordKeys.h"

#include "CDataTree.h"
#include "CQnDocument.h"
#include "FormatText.h"
#include "HourlyArrays.h"
#include "PrintEngine.h"

#include <array>
#include <cmath>

namespace {

using R = ResultArray;

constexpr int kPeopleLoads = 0; // the internal-load type of people
constexpr std::array<R, 5> kInternalLoads{R::PeopleGain, R::LightingGain, R::MachinesGain, R::MassFlowGain,
                                          R::InfiltrationLoad};

CDataTree& root()
{
    static CDataTree tree; // kept until the module unloads; each build empties it
    return tree;
}

/// What a line is filled from.
struct Line
{
    std::string name;
    double area = 0.0;   // m²
    double volume = 0.0; // m³
    // Borrowed from a record that must outlive the line; FillLine dereferences it without a check,
    // so it must be set.
    const HourlyLoadResults* results = nullptr;
    double people = 0.0;
    bool humidity = false;                       // the humidity columns
    const HourlyLoadResults* airRange = nullptr; // rooms: the range of the air temperature
};

// Loads and moisture flows are all read at index p, the hour of this line's own cooling peak.
// Lines can thus refer to different hours, and the loads of the rooms need not add up to that of
// their storey.
void FillLine(CDataTree& node, const Line& line, const KXGebDaten& building)
{
    const HourlyLoadResults& r = *line.results;
    const std::size_t p = std::size_t(ArgMaxFloat(r[R::CoolingLoad]));
    double internal = 0.0;
    for (const R array : kInternalLoads)
        internal += r[array][p];
    const double cooling = r[R::CoolingLoad][p];
    node.AddValue("BEZ", line.name);
    node.AddValue("1_TAB", line.area, "%.1f");
    node.AddValue("2_TAB", line.volume, "%.1f");
    // The range covers the hours of the day, not hour p. airRange only switches it on, as the
    // values come from r; other lines get an empty text under the same key.
    node.AddValue("3_TAB", line.airRange ? FormatHourlyRangeText(r[R::AirTemperature], 0) : std::string());
    node.AddValue("4_TAB", internal, "%.0f");
    node.AddValue("5_TAB", line.people, "%.1f");
    node.AddValue("TAB_KLTR", cooling, "%.0f");
    node.AddValue("TAB_KLTRA", PerUnit(cooling, line.area), "%.1f");
    node.AddValue("TAB_KLTRV", PerUnit(cooling, line.volume), "%.1f");
    node.AddValue("9_TAB", ShownHour(&building, int(p)));
    // Without the humidity columns the three keys below are left out altogether, not set to
    // blanks.
    if (!line.humidity)
        return;
    // Taken at the cooling peak too: 300 W latent beside 1000 W cooling gives a total of 1300 W,
    // even if another hour has a higher sum.
    const double latent = double(r[R::LatentHumidification][p]) + r[R::LatentDehumidification][p];
    node.AddValue("TAB_KLFE", latent, "%.0f");
    node.AddValue("TAB_KLGES", latent + cooling, "%.0f");
    node.AddValue("TAB_FB", FormatMoistureFlow(double(r[R::MoistureToAdd][p]) + r[R::MoistureToRemove][p]));
}

/// A heading node with the kind's name and the line below it.
void AddLine(CDataTree& table, std::string_view kind, const Line& line, const KXGebDaten& building)
{
    CDataTree& heading = table.AddChild();
    heading.AddValue("UEB_ALLG", ReportText(kind));
    FillLine(heading.AddChild(), line, building);
}

std::string LevelName(const CProElement& element)
{
    return element.GetNumber() + ", " + element.GetName();
}

Line LevelLine(const CProElement& element, const KXZoneDaten& record, bool humidity)
{
    return {LevelName(element),
            SumUsableRoomSizes(element).floorArea,
            SumUsableRoomSizes(element).volume,
            &record.m_results,
            record.GetInternalLoadCount(kPeopleLoads),
            humidity,
            nullptr};
}

// Passes through the elements once, from the top down. Where PrintableLevel returns null, the
// element is skipped together with everything below it. The class holds references only, so
// document, building and list must outlive it.
class Walk
{
public:
    Walk(CQnDocument& document, KXGebDaten& building, CDataTree& list)
        : m_document(document), m_building(building), m_list(list),
          m_humidity(IsHumidityBalanceUsed(building))
    {}

    void Run()
    {
        for (const CProElement* section :
             m_document.GetProjectElement().GetChildrenOfType(ElementType::Section))
            if (const KXZoneDaten* record = PrintableLevel(*section, KX_BAUAB))
                Section(*section, *record);
    }

private:
    void Section(const CProElement& section, const KXZoneDaten& record)
    {
        // With sections in use, this table takes all storeys of the section; otherwise opening
        // tables is left to Storey.
        if (m_document.SectionsInUse()) {
            m_table = &NewTable();
            AddLine(*m_table, "Bauabschnitt", LevelLine(section, record, m_humidity), m_building);
        }
        for (const CProElement* storey : section.GetChildrenOfType(ElementType::All))
            if (const KXZoneDaten* level = PrintableLevel(*storey, KX_GESCH))
                Storey(*storey, *level);
    }

    void Storey(const CProElement& storey, const KXZoneDaten& record)
    {
        // Without sections every storey opens its own table, so three printed storeys give three
        // tables. With sections, m_table already points to the one opened in Section.
        if (!m_document.SectionsInUse())
            m_table = &NewTable();
        AddLine(*m_table, "Geschoss", LevelLine(storey, record, m_humidity), m_building);
        for (const CProElement* dwelling : storey.GetChildrenOfType(ElementType::All))
            if (const KXZoneDaten* level = PrintableLevel(*dwelling, KX_WOHN))
                Dwelling(*dwelling, *level);
    }

    void Dwelling(const CProElement& dwelling, const KXZoneDaten& record)
    {
        // Without dwellings in use only this line is dropped. The rooms are still reached through
        // the dwelling element and then follow the storey's line directly.
        if (m_document.DwellingsInUse())
            AddLine(*m_table, "Wohnung", LevelLine(dwelling, record, m_humidity), m_building);
        // The heading is added before the rooms are tested, so it appears even when none of them
        // is printed.
        CDataTree& rooms = m_table->AddChild();
        rooms.AddValue("UEB_ALLG", ReportText("Räume"));
        for (const CProElement* room : dwelling.GetChildrenOfType(ElementType::All))
            if (const auto* level = dynamic_cast<const KXRaumDaten*>(PrintableLevel(*room, KX_RAUM)))
                FillLine(rooms.AddChild(), RoomLine(*room, *level), m_building);
    }

    // Unlike LevelLine, takes the sizes from the room itself and the humidity switch from the
    // room's own record. A room may therefore lack the humidity keys in a report whose layout has
    // those columns.
    Line RoomLine(const CProElement& element, const KXRaumDaten& record) const
    {
        const auto& room = static_cast<const Raum&>(element);
        return {LevelName(room),
                room.GetFloorArea(),
                room.GetVolume(),
                &record.m_results,
                record.GetInternalLoadCount(kPeopleLoads),
                record.IsHumidityBalanceEnabled() != 0,
                &record.m_results};
    }

    /// A new table, which starts with the project's line.
    CDataTree& NewTable()
    {
        CDataTree& table = m_list.AddChild();
        const Line project{m_document.GetProjectElement().GetName(),
                           m_building.SumSectionAreas(),
                           m_building.SumSectionVolumes(),
                           &m_building.m_results,
                           m_building.GetInternalLoadCount(kPeopleLoads),
                           m_humidity,
                           nullptr};
        AddLine(table, "Projekt", project, m_building);
        return table;
    }

    CQnDocument& m_document;
    KXGebDaten& m_building;
    CDataTree& m_list;
    bool m_humidity;
    // Null until Section or Storey opens the first table.
    CDataTree* m_table = nullptr;
};

} // namespace

std::string FormatMoistureFlow(double kilogramsPerHour)
{
    // The unrounded value decides: 150 gets one decimal, 12.5 two and 0.4 three, while 9.9996 is
    // still below 10 and keeps three.
    const char* format = kilogramsPerHour >= 100.0 ? "%.1f" : kilogramsPerHour >= 10.0 ? "%.2f" : "%.3f";
    return ReportNumber(format, {kilogramsPerHour});
}

bool PrintRoomListReport(int mode, void*, CPrintEngine* engine)
{
    return PrintProjectReport(
        mode, engine, root(),
        [](const KXGebDaten& building) {
            // The same test sets Walk's m_humidity, so the layout and the keys of the levels above
            // the rooms agree.
            return IsHumidityBalanceUsed(building) ? kRoomListHumidityLayout : kRoomListLayout;
        },
        [](CPrintEngine& engine, CQnDocument& document, KXGebDaten& building) {
            // The tree is static, so the address given to the engine stays valid after this
            // callback returns.
            engine.SetDataPtr(&root());
            Walk(document, building, root().AddChild()).Run();
        });
}
