#pragma once
// The sections of one room's tree in the room-by-room report, each filled by its own file.

#include "records/HourlyLoadResults.h"

#include <string>

class CDataTree;
class CQnDocument;
class KXGebDaten;
class KXRaumDaten;
class Raum;
class ReportChart;

/// The bitmap pixels per window pixel of a room's charts: 1486 pixels over 17 cm (220 dpi). A report
/// of many rooms holds hundreds of charts, each read back once when its page is printed.
inline constexpr int kRoomChartScale = 2;

/// What every section of a room reads.
struct RoomContext
{
    CQnDocument& document;
    KXGebDaten& building;
    Raum& room;
    KXRaumDaten& record;
    ReportChart* chart = nullptr; ///< null without charts
};

/// The six keys that open each section: section, storey, dwelling, room number, short name, name.
void AddRoomHeader(CDataTree& node, const RoomContext& room);

/// The components' table (RoomComponents.cpp) and the loads at the room's peak hour.
void AddComponentSection(CDataTree& root, const RoomContext& room);
void AddPeakSection(CDataTree& root, const RoomContext& room);
/// The title of the internal loads and one section per kind (RoomLoads.cpp).
void AddLoadSections(CDataTree& root, const RoomContext& room);
/// The heat of a kind's loads in each calculation hour, W, as its chart shows it: count, usage
/// profile and usage factor applied as the calculation applies them.
HourlyLoadResults::Series KindHeatFlow(const RoomContext& room, int loadType);
/// The page of charts (RoomCharts.cpp).
void AddChartPage(CDataTree& root, const RoomContext& room);
