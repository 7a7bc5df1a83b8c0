/*
 * Puts a test project into the host, gives access to its records, and wraps the library's chart so
 * that added curves can be read back. Open is the one way a document gets in, from the
 * constructors and from SaveAndReopen alike. The chart wrapper notes each addition and then passes
 * it on, which keeps its list in step with the library's.
 */
#include "ResultFixtures.h"

#include "../data/records/RecordBuilding.h"

#include "CQnDocument.h"
#include "HostRegistry.h"
#include "LateControls.h"
#include "ProjectFile.h"
#include "QnHost.h"
#include "TestProjects.h"
#include "records/KXBauteilDaten.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"
#include "records/ZoneLevels.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cstdio>

HostRegistry& ResultRegistry()
{
    return RecordRegistry();
}

// The project

ResultProject::ResultProject()
{
    // Sends Qt's standard paths to test locations, away from the user's own files.
    QStandardPaths::setTestModeEnabled(true);
    auto document = std::make_unique<CQnDocument>(ResultRegistry());
    CProElement& dwelling = *document->GetElementsOfType(ElementType::Dwelling).front();
    auto& room = static_cast<Raum&>(document->AddElement(dwelling, ElementType::Room));
    room.SetName("Büro 1.01");
    room.SetFloorArea(20.0);
    room.SetVolume(60.0);
    Open(std::move(document));
    // Building() reads m_document, so this has to follow Open.
    Building().m_daylightSaving = 1;
    Building().m_daylightSavingHours = 1;
}

ResultProject::ResultProject(const std::filesystem::path& file)
{
    QStandardPaths::setTestModeEnabled(true);
    Open(LoadProjectOrFail(file, ResultRegistry()));
}

void ResultProject::Open(std::unique_ptr<CQnDocument> document)
{
    // After a failed load an empty document stands in, so the accessors still have one to ask.
    if (!document)
        document = std::make_unique<CQnDocument>(ResultRegistry());
    m_document = document.get();
    std::unique_ptr<CQnDocument> previous = QnHost::Instance().SetDocument(std::move(document));
    // Only the first call keeps what the host held; a later one lets the replaced project go. The
    // flag is needed because the kept document may itself be null.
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
    // Needs at least one room; a record of another class makes the reference cast throw
    // std::bad_cast.
    CProElement& room = *m_document->GetElementsOfType(ElementType::Room).front();
    return dynamic_cast<KXRaumDaten&>(*room.GetRecord(KX_RAUM));
}

KXZoneDaten& ResultProject::Dwelling() const
{
    CProElement& dwelling = *m_document->GetElementsOfType(ElementType::Dwelling).front();
    return dynamic_cast<KXZoneDaten&>(*dwelling.GetRecord(KX_WOHN));
}

// Records fetched earlier die with the replaced document and must be fetched again.
void ResultProject::SaveAndReopen()
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / "coolload-results-test.clproj";
    ASSERT_FALSE(SaveProject(*m_document, file).has_value());
    std::unique_ptr<CQnDocument> loaded = LoadProjectOrFail(file, ResultRegistry());
    // Removed before the check below, which returns on failure and would leave the file behind.
    std::filesystem::remove(file);
    ASSERT_NE(loaded, nullptr);
    Open(std::move(loaded));
}

void SetHours(HourlyLoadResults& results, ResultArray array, const std::function<double(int)>& value)
{
    // Values are narrowed to float, so 0.1 reads back as 0.1f.
    for (int hour = 0; hour < int(kResultHours); ++hour)
        results[array][std::size_t(hour)] = float(value(hour));
}

// The noting chart

NotingChart::NotingChart(QWidget& parent) : m_chart(CreateChart(parent)) {}

// The first match wins. The pointer leads into the vector and is lost when a series is added or
// purged.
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
    // The caller gets the library's index, which must equal the position of this note: both lists
    // grow and are purged together.
    series.push_back({name, colour, line, band, {}});
    return m_chart->AddDataSeries(name, colour, line, band);
}

void NotingChart::AddDataPoint(const chart::DataPoint& point, int index)
{
    // at() throws on an index without a noted series.
    series.at(std::size_t(index)).points.push_back(point);
    m_chart->AddDataPoint(point, index);
}

void NotingChart::PurgeSeries()
{
    series.clear();
    m_chart->PurgeSeries();
}
