#include "ResultFixtures.h"

#include "../data/records/RecordBuilding.h"

#include "CQnDocument.h"
#include "HostRegistry.h"
#include "LateControls.h"
#include "ProjectFile.h"
#include "QnHost.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/ZoneLevels.h"

#include <QDir>
#include <QHeaderView>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdio>

HostRegistry& ResultRegistry()
{
    return RecordRegistry();
}

// The project

namespace {

std::unique_ptr<CQnDocument> Load(const std::filesystem::path& file)
{
    auto loaded = LoadProject(file, ResultRegistry());
    if (auto* error = std::get_if<ProjectFileError>(&loaded)) {
        ADD_FAILURE() << error->ToText();
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<CQnDocument>>(loaded));
}

} // namespace

ResultProject::ResultProject()
{
    QStandardPaths::setTestModeEnabled(true);
    auto document = std::make_unique<CQnDocument>(ResultRegistry());
    CProElement& dwelling = *document->GetElementsOfType(ElementType::Dwelling).front();
    auto& room = static_cast<Raum&>(document->AddElement(dwelling, ElementType::Room));
    room.SetName("Büro 1.01");
    room.SetFloorArea(20.0);
    room.SetVolume(60.0);
    Open(std::move(document));
    Building().m_daylightSaving = 1;
    Building().m_daylightSavingHours = 1;
}

ResultProject::ResultProject(const std::filesystem::path& file)
{
    QStandardPaths::setTestModeEnabled(true);
    Open(Load(file));
}

void ResultProject::Open(std::unique_ptr<CQnDocument> document)
{
    if (!document)
        document = std::make_unique<CQnDocument>(ResultRegistry());
    m_document = document.get();
    std::unique_ptr<CQnDocument> previous = QnHost::Instance().SetDocument(std::move(document));
    if (!m_open)
        m_previous = std::move(previous);
    m_open = true;
}

ResultProject::~ResultProject()
{
    QnHost::Instance().SetDocument(std::move(m_previous));
}

KXGebDaten& ResultProject::Building() const
{
    return *KXGebDaten::Of(*m_document);
}

KXRaumDaten& ResultProject::Room() const
{
    CProElement& room = *m_document->GetElementsOfType(ElementType::Room).front();
    return dynamic_cast<KXRaumDaten&>(*room.GetRecord(KX_RAUM));
}

KXZoneDaten& ResultProject::Dwelling() const
{
    CProElement& dwelling = *m_document->GetElementsOfType(ElementType::Dwelling).front();
    return dynamic_cast<KXZoneDaten&>(*dwelling.GetRecord(KX_WOHN));
}

void ResultProject::SaveAndReopen()
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "coolload-results-test.clproj";
    ASSERT_FALSE(SaveProject(*m_document, file).has_value());
    std::unique_ptr<CQnDocument> loaded = Load(file);
    std::filesystem::remove(file);
    ASSERT_NE(loaded, nullptr);
    Open(std::move(loaded));
}

void SetHours(HourlyLoadResults& results, ResultArray array, const std::function<double(int)>& value)
{
    for (int hour = 0; hour < int(kResultHours); ++hour)
        results[array][std::size_t(hour)] = float(value(hour));
}

// The noting chart

NotingChart::NotingChart(QWidget& parent) : m_chart(CreateChart(parent)) {}

const NotedSeries* NotingChart::Find(const QString& name) const
{
    for (const NotedSeries& noted : series)
        if (noted.name == name)
            return &noted;
    return nullptr;
}

void NotingChart::AddLegendItem(const QString& name, unsigned colour)
{
    legend.push_back(name);
    m_chart->AddLegendItem(name, colour);
}

void NotingChart::PurgeLegend()
{
    legend.clear();
    m_chart->PurgeLegend();
}

int NotingChart::AddDataSeries(const QString& name, unsigned colour, chart::SeriesLine line, unsigned band)
{
    series.push_back({name, colour, line, band, {}});
    return m_chart->AddDataSeries(name, colour, line, band);
}

void NotingChart::AddDataPoint(const chart::DataPoint& point, int index)
{
    series.at(std::size_t(index)).points.push_back(point);
    m_chart->AddDataPoint(point, index);
}

void NotingChart::PurgeSeries()
{
    series.clear();
    m_chart->PurgeSeries();
}

// The grid's stand-in

TableGrid::TableGrid(QWidget& parent) : QTableWidget(&parent)
{
    verticalHeader()->hide();
}

void TableGrid::SetListener(grid::GridListener* listener, int controlId)
{
    m_listener = listener;
    m_controlId = controlId;
}

void TableGrid::Reset()
{
    clear();
    setRowCount(0);
    setColumnCount(0);
    m_kinds.clear();
    m_formats.clear();
    m_markings.clear();
    styles.clear();
}

int TableGrid::AddColumn(grid::ColumnKind kind, const QString& header, const std::string& format, int width,
                         unsigned style)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    setHorizontalHeaderItem(column, new QTableWidgetItem(header));
    setColumnWidth(column, width * fontMetrics().averageCharWidth());
    setColumnHidden(column, (style & 0x400) != 0);
    m_kinds.push_back(kind);
    m_formats.push_back(format);
    styles.push_back(style);
    return column;
}

grid::GridNotification TableGrid::Ask(grid::Code code, int column, int row)
{
    grid::GridNotification request;
    request.grid = this;
    request.controlId = m_controlId;
    request.code = code;
    request.column = column;
    request.row = row;
    m_listener->OnGridNotify(request);
    return request;
}

QString TableGrid::CellText(int column, int row)
{
    const grid::GridNotification answer = Ask(grid::Code::CellText, column, row);
    if (!answer.handled)
        return {};
    if (m_kinds[std::size_t(column)] == grid::ColumnKind::Text)
        return QString::fromStdString(answer.text);
    char text[64];
    std::snprintf(text, sizeof text, m_formats[std::size_t(column)].c_str(), answer.number);
    return QString::fromLatin1(text).replace('.', ',');
}

void TableGrid::RefreshCell(int, int)
{
    if (!m_listener || columnCount() == 0)
        return;
    int rows = 0;
    while (Ask(grid::Code::CellText, 0, rows).handled)
        ++rows;
    setRowCount(rows);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columnCount(); ++column)
            setItem(row, column, new QTableWidgetItem(CellText(column, row)));
}

void TableGrid::SetCellMarking(int column, int row, int marking)
{
    if (row >= 0) {
        m_markings[{column, row}] = marking;
        return;
    }
    for (auto it = m_markings.begin(); it != m_markings.end();)
        it = it->first.first == column ? m_markings.erase(it) : std::next(it);
    if (marking != 0)
        for (int each = 0; each < rowCount(); ++each)
            m_markings[{column, each}] = marking;
}

int TableGrid::MarkingOf(int column, int row) const
{
    const auto found = m_markings.find({column, row});
    return found == m_markings.end() ? 0 : found->second;
}

std::vector<int> TableGrid::RowsMarked(int column, int marking) const
{
    std::vector<int> rows;
    for (const auto& [cell, mark] : m_markings)
        if (cell.first == column && mark == marking)
            rows.push_back(cell.second);
    return rows;
}

QString ShotFolder()
{
    return qEnvironmentVariable("COOLLOAD_SCREENSHOT_DIR");
}

void SaveShot(QWidget& widget, const QString& name)
{
    QDir().mkpath(ShotFolder());
    EXPECT_TRUE(widget.grab().save(ShotFolder() + "/" + name + ".png"));
}
