/*
 * Defines the columns of the hourly table and computes what each one holds from an element's
 * results. Columns are addressed by index alone, so the column array, the enumeration and the list
 * of gain arrays have to keep the same order. Rooms and the other levels share all columns and
 * differ in the styles and in the temperatures, which read 0 outside rooms. Hours are zero-based
 * calculation hours; turning them into displayed rows is left to the caller. TableCellValue and
 * MarkedSeriesOf dereference the results, so callers check for them first.
 */
#include "ResultTableColumns.h"

#include "ResultRecords.h"

#include "ModuleTranslation.h"
#include "TranslateWindow.h"
#include "Translation.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include <cmath>

namespace {

using grid::ColumnKind;

// Styles: the first a room's, the second the other levels'. A room shows its net load in column 1,
// the other levels cooling and heating apart in columns 2 and 3.
constexpr unsigned kTimeStyle = 0x5000;
constexpr unsigned kShownLoad = 0x5100;
// 0x5100 with the bit 0x0400 gives 0x5500: the column stays in the grid with its other style bits
// and is merely not shown.
constexpr unsigned kHiddenLoad = kShownLoad | kHiddenColumn;
constexpr unsigned kValueStyle = 0x1000;

// An entry's position is its column index. Adding or moving one also affects the enumeration,
// kGainArrays, the limits in ClipboardFormat and CResultFrameTab::kColumns. Share columns have a
// null unit and bring the line break in their header text instead.
constexpr ResultTableColumn kColumns[] = {
    {"@Spalte@Zeit", "@Stunde@h", ColumnKind::Text, ColumnFormat::None, 8, kTimeStyle, kTimeStyle,
     "Die zu betrachtende Uhrzeit"},
    {"@Spalte@Kühllast", "W", ColumnKind::Number, ColumnFormat::Load, 10, kShownLoad, kHiddenLoad,
     "Ermittelte Kühllast"},
    {"@Spalte@Kühllast", "W", ColumnKind::Number, ColumnFormat::Load, 10, kHiddenLoad, kShownLoad,
     "Ermittelte Kühllast"},
    {"@Spalte@Heizlast", "W", ColumnKind::Number, ColumnFormat::Load, 10, kHiddenLoad, kShownLoad,
     "Ermittelte Heizlast"},
    {"@Spalte Außentemperatur@Außentemp.", "°C", ColumnKind::Number, ColumnFormat::Temperature, 10,
     kValueStyle, kValueStyle, "Außentemperatur"},
    {"@Spalte Lufttemperatur@Lufttemp.", "°C", ColumnKind::Number, ColumnFormat::Temperature, 10, kValueStyle,
     kValueStyle, "Temperatur der Luft in diesem Raum"},
    {"@Spalte Operativtemperatur@Operativtemp.", "°C", ColumnKind::Number, ColumnFormat::Temperature, 10,
     kValueStyle, kValueStyle, "Operative Temperatur"},
    {"@Spalte@Maschinen", "W", ColumnKind::Number, ColumnFormat::Load, 10, kValueStyle, kValueStyle,
     "Summe der Wärmeabgabe durch Maschinen"},
    {"@Spalte@Anteil\nkonvektiv", nullptr, ColumnKind::Number, ColumnFormat::Load, 7, kValueStyle,
     kValueStyle, "Konvektiver Anteil der Maschinenlasten."},
    {"@Spalte@Personen", "W", ColumnKind::Number, ColumnFormat::Load, 10, kValueStyle, kValueStyle,
     "Summe der Wärmeabgabe durch Personen"},
    {"@Spalte@Anteil\nkonvektiv", nullptr, ColumnKind::Number, ColumnFormat::Load, 7, kValueStyle,
     kValueStyle, "Konvektiver Anteil der Personenlasten"},
    {"@Spalte@Beleuchtung", "W", ColumnKind::Number, ColumnFormat::Load, 10, kValueStyle, kValueStyle,
     "Summe der Wärmeabgabe durch Beleuchtung"},
    {"@Spalte@Anteil\nkonvektiv", nullptr, ColumnKind::Number, ColumnFormat::Load, 7, kValueStyle,
     kValueStyle, "Konvektiver Anteil der Beleuchtungslasten"},
    {"@Spalte@Infiltration", "W", ColumnKind::Number, ColumnFormat::Load, 10, kValueStyle, kValueStyle,
     "Summe der Wärmeabgabe durch Infiltration"},
    {"@Spalte@Stoffdurchsatz", "W", ColumnKind::Number, ColumnFormat::Load, 10, kValueStyle, kValueStyle,
     "Summe der Wärmeabgabe durch Stoffdurchsatz"},
    {"@Spalte@Anteil\nkonvektiv", nullptr, ColumnKind::Number, ColumnFormat::Load, 7, kValueStyle,
     kValueStyle, "Konvektiver Anteil der Wärmeleistung durch Stoffdurchsatz"},
    {"@Spalte solare Leistung auf die Außenwände@Sol. AW", "W", ColumnKind::Number, ColumnFormat::Load, 10,
     kValueStyle, kValueStyle, "Solare Wärmeleistung auf die Außenwände"},
    {"@Spalte solare Tranmission@Sol Transm.", "W", ColumnKind::Number, ColumnFormat::Load, 10, kValueStyle,
     kValueStyle, "Transmittierte solare Strahlung durch Fenster"},
    {"@Spalte @Anteil\nkonvektiv", nullptr, ColumnKind::Number, ColumnFormat::Load, 7, kValueStyle,
     kValueStyle, "Konvektiver Anteil der transmittierten solaren Strahlung durch Fenster"},
};

/// The hourly arrays of columns 7 to 18.
constexpr ResultArray kGainArrays[] = {
    ResultArray::MachinesGain,       ResultArray::MachinesConvective,
    ResultArray::PeopleGain,         ResultArray::PeopleConvective,
    ResultArray::LightingGain,       ResultArray::LightingConvective,
    ResultArray::InfiltrationLoad,   ResultArray::MassFlowGain,
    ResultArray::MassFlowConvective, ResultArray::SolarAbsorbedOutside,
    ResultArray::SolarTransmitted,   ResultArray::SolarTransmittedConvective,
};
// Column 7 maps to index 0 of kGainArrays and column 18 to index 11, its last entry.
constexpr int kFirstGainColumn = 7;

// Names the columns that need a rule of their own; the later ones are read straight from
// kGainArrays. ClipboardFormat compares with these values, so their order matters and not just
// their being distinct.
enum Column
{
    kTime = 0,
    kNetLoad = 1,
    kCooling = 2,
    kHeating = 3,
    kOutside = 4,
    kAir = 5,
    kOperative = 6,
};

/// A net load of at most this magnitude shows 0, W.
constexpr double kZeroLoad = 0.001;

// The outside temperature is not part of the element's results but comes from the design day of
// its building. Without a building it reads 0.
double OutsideTemperature(const CProElex* record, int hour)
{
    const KXGebDaten* building = BuildingOf(record);
    return building ? double(building->GetClimateSetting().m_designDay.GetDryBulb(hour)) : 0.0;
}

// Collects a column through TableCellValue, so the marks are found on the same values that the
// cells show. The record must hold results.
std::vector<double> Series(const CProElex* record, int column)
{
    std::vector<double> values(kResultHours);
    for (int hour = 0; hour < int(kResultHours); ++hour)
        values[std::size_t(hour)] = TableCellValue(record, column, hour);
    return values;
}

} // namespace

std::span<const ResultTableColumn> ResultTableColumns()
{
    return kColumns;
}

QString ColumnHeader(const ResultTableColumn& column)
{
    const QString header = Tr(column.header, ModuleTranslation());
    if (!column.unit)
        return header;
    // A unit with an '@', such as "@Stunde@h", is a translation key and goes through Tr. A plain
    // unit such as "W" or "°C" goes through TranslateUnits.
    const std::string unit = std::string_view(column.unit).find('@') == std::string_view::npos
                                 ? ModuleTranslation().TranslateUnits(column.unit)
                                 : Tr(column.unit, ModuleTranslation()).toStdString();
    return header + '\n' + QString::fromStdString(unit);
}

std::string ResultTableFormats::Of(ColumnFormat format) const
{
    switch (format) {
    case ColumnFormat::Load:
        return load;
    case ColumnFormat::Temperature:
        return temperature;
    case ColumnFormat::None:
        break;
    }
    // The time column has no number format, so an empty string is returned for it.
    return {};
}

ResultTableFormats TableFormats(const CProElex* record)
{
    ResultTableFormats formats;
    // Only zone and building records are asked for the diagnostic flag. The casts give null for
    // other types and for a null record, which then keep the default: 21.46 shows as 21.5, in
    // diagnostic mode as 21.46.
    const auto* zone = dynamic_cast<const KXZoneDaten*>(record);
    const auto* building = dynamic_cast<const KXGebDaten*>(record);
    if ((zone && zone->m_diagnostic) || (building && building->m_diagnostic))
        formats.temperature = "%.2f";
    return formats;
}

double TableCellValue(const CProElex* record, int column, int hour)
{
    const HourlyLoadResults& results = *ResultsOf(record);
    const auto value = [&](ResultArray array) { return double(results[array][std::size_t(hour)]); };
    // Decides whether the three temperature columns hold values or 0.
    const bool room = LevelOf(record) == ResultLevel::Room;
    switch (column) {
    case kTime:
        return hour + 1.0;
    case kNetLoad: {
        // Heating loads are negative, so the sum is the net load: 500 W of cooling and -200 W of
        // heating give 300 W. A remainder such as -0.0004 W becomes a plain 0, while -0.002 W is
        // kept.
        const double net = value(ResultArray::CoolingLoad) + value(ResultArray::HeatingLoad);
        return std::fabs(net) <= kZeroLoad ? 0.0 : net;
    }
    case kCooling:
        return value(ResultArray::CoolingLoad);
    case kHeating:
        return value(ResultArray::HeatingLoad);
    case kOutside:
        // At the other levels the 0 is only a filler, which is why MarkedSeriesOf leaves the
        // temperatures out there.
        return room ? OutsideTemperature(record, hour) : 0.0;
    case kAir:
        return room ? value(ResultArray::AirTemperature) : 0.0;
    case kOperative:
        return room ? value(ResultArray::OperativeTemperature) : 0.0;
    default:
        // Column 12 reads index 5, the convective share of the lighting. Columns above 18 would
        // read past the array, so the caller has to keep the index in range; CellValue does this
        // with InTable.
        return value(kGainArrays[column - kFirstGainColumn]);
    }
}

const char* ClipboardFormat(int column)
{
    if (column == kTime)
        return "1!%.0f";
    // Relies on the column order: 1 to 3 are loads with one decimal, 4 to 6 temperatures with two,
    // and the gains after them have none. Copies can therefore be finer than the display: a load
    // shown as 812 may be copied as 812.5.
    if (column <= kHeating)
        return "1!%.1f";
    return column <= kOperative ? "1!%.2f" : "1!%.0f";
}

std::vector<MarkedSeries> MarkedSeriesOf(const CProElex* record)
{
    // The net load is summed directly instead of through Series, so the values here are not set to
    // 0 below the threshold that TableCellValue applies.
    std::vector<double> net(kResultHours);
    const HourlyLoadResults& results = *ResultsOf(record);
    for (std::size_t hour = 0; hour < kResultHours; ++hour)
        net[hour] =
            double(results[ResultArray::CoolingLoad][hour]) + double(results[ResultArray::HeatingLoad][hour]);
    // Only heating is reversed, because its strongest hour is its most negative one. The loads are
    // listed for all levels, including the columns a level hides.
    std::vector<MarkedSeries> series{
        {kNetLoad, net}, {kCooling, Series(record, kCooling)}, {kHeating, Series(record, kHeating), true}};
    if (LevelOf(record) != ResultLevel::Room)
        return series;
    series.push_back({kAir, Series(record, kAir)});
    series.push_back({kOperative, Series(record, kOperative)});
    const KXGebDaten* building = BuildingOf(record);
    // Without dry bulb temperatures in the design day the outside column has no extremes to mark,
    // so its series is left out.
    if (building && building->GetClimateSetting().m_designDay.HasDryBulbs())
        series.push_back({kOutside, Series(record, kOutside)});
    return series;
}

const char* ColumnHelpText(int column)
{
    // The cast makes the comparison signed, and a negative index is caught before it. The returned
    // text is a literal or a table entry, so the caller need not free it.
    return column >= 0 && column < int(std::size(kColumns)) ? kColumns[column].help : "";
}
