// The records through the host's project file: loaded, calculated, saved and loaded again.

#include "RecordBuilding.h"

#include "ProjectFile.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Returns null after a failed load and records the failure with the file's error text. Callers
// still have to check for null before they use the document.
std::unique_ptr<CQnDocument> Load(const std::filesystem::path& file)
{
    auto loaded = LoadProject(file, RecordRegistry());
    if (auto* error = std::get_if<ProjectFileError>(&loaded)) {
        ADD_FAILURE() << error->ToText();
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<CQnDocument>>(loaded));
}

/// Every record's node, element by element.
std::string AllNodes(const CQnDocument& document)
{
    std::string text;
    for (const CProElement* element : document.GetElementsOfType(ElementType::All))
        for (const CProElex* record : element->GetRecords())
            text += record->WriteToNode()->WriteToString();
    // The records of the project element are added by a separate loop, so the building's settings
    // are part of the comparison too.
    for (const CProElex* record : document.GetProjectElement().GetRecords())
        text += record->WriteToNode()->WriteToString();
    return text;
}

} // namespace

TEST(ProjectFileRecords, TheMinimalExampleCalculatesAndReadsBackAsSaved)
{
    const std::unique_ptr<CQnDocument> document = Load(COOLLOAD_SOURCE_DIR "/examples/minimal.clproj");
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->Calculate());
    EXPECT_TRUE(document->Messages().Entries().empty());
    for (const CProElement* room : document->GetElementsOfType(ElementType::Room)) {
        SCOPED_TRACE(room->GetName());
        // RoomRecord takes a changeable element, hence the cast; the record is only read here.
        const auto& record = RecordBuilding::RoomRecord(const_cast<CProElement&>(*room));
        EXPECT_TRUE(record.m_hasResults);
        // A plausible lower bound rather than an exact load, so the check doesn't depend on the
        // details of the calculation.
        EXPECT_GT(record.m_results.GetPeakCoolingLoad(), 100.0f);
    }

    const std::filesystem::path saved =
        std::filesystem::temp_directory_path() / "coolload-records-test.clproj";
    ASSERT_FALSE(SaveProject(*document, saved).has_value());
    const std::unique_ptr<CQnDocument> again = Load(saved);
    // Removed before the check below, so a failed load doesn't leave the file behind.
    std::filesystem::remove(saved);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Calculate()); // results are not stored
    // Compared inside EXPECT_TRUE, so a difference doesn't print the two long texts.
    EXPECT_TRUE(AllNodes(*again) == AllNodes(*document));
}
