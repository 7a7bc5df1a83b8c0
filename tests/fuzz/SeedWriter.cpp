// Writes the seeds of the fuzz targets that read a record's node or a pasted row, from the example
// projects: every record's node, every load's row as the clipboard holds it and every component's
// settings. Each seed starts with the byte that chooses its record or list. It also writes the
// weather target's whole years, too large to keep beside the sources.
//
//     fuzz_seeds OUTPUT_FOLDER PROJECT...

#include "FuzzSupport.h"
#include "RecordBuilding.h"
#include "WeatherSeeds.h"

#include "faces/FaceValues.h"
#include "loads/CInternalLoads.h"
#include "loads/LoadListRows.h"

#include "CProElement.h"
#include "ProjectFile.h"

#include <cstdio>
#include <fstream>

namespace {

constexpr char kFacesList = char(kLoadTypeCount);

class Seeds
{
public:
    explicit Seeds(std::filesystem::path folder) : m_folder(std::move(folder))
    {
        std::filesystem::create_directories(m_folder / "attributes");
        std::filesystem::create_directories(m_folder / "pasted_rows");
    }

    void Write(const char* target, char choice, const std::string& text)
    {
        const auto file = m_folder / target / (m_prefix + std::to_string(m_count++));
        std::ofstream(file, std::ios::binary) << choice << text;
    }

    void WriteProject(const CQnDocument& document, std::string prefix)
    {
        m_prefix = std::move(prefix);
        for (const CProElex* record : document.GetProjectElement().GetRecords())
            Write("attributes", 0, record->WriteToNode()->WriteToString());
        for (CProElement* element : document.GetElementsOfType(ElementType::All))
            WriteElement(*element);
    }

private:
    void WriteElement(CProElement& element)
    {
        for (const CProElex* record : element.GetRecords())
            Write("attributes", 0, record->WriteToNode()->WriteToString());
        if (const auto* component = dynamic_cast<const CQnBauteil*>(&element))
            Write("pasted_rows", kFacesList, WriteComponentSettings(*component)->WriteToString());
        if (element.GetType() == ElementType::Room)
            WriteLoads(RecordBuilding::RoomRecord(element));
    }

    void WriteLoads(KXRaumDaten& room)
    {
        for (int type = 0; type < kLoadTypeCount; ++type) {
            const CInternalLoads& loads = room.GetInternalLoads(type);
            for (int index = 0; index < loads.GetCount(); ++index)
                Write("pasted_rows", char(type), LoadRowText(*loads.GetAt(index), loads.GetTypeKey()));
        }
    }

    std::filesystem::path m_folder;
    std::string m_prefix;
    int m_count = 0;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz_seeds OUTPUT_FOLDER PROJECT...\n");
        return 2;
    }
    fuzz::InstallDialogs();
    Seeds seeds(argv[1]);
    std::filesystem::create_directories(std::filesystem::path(argv[1]) / "weather");
    WriteWeatherSeeds(std::filesystem::path(argv[1]) / "weather");
    for (int argument = 2; argument < argc; ++argument) {
        auto loaded = LoadProject(argv[argument], RecordRegistry());
        if (const auto* error = std::get_if<ProjectFileError>(&loaded)) {
            std::fprintf(stderr, "fuzz_seeds: %s\n", error->ToText().c_str());
            return 1;
        }
        seeds.WriteProject(*std::get<std::unique_ptr<CQnDocument>>(loaded),
                           std::filesystem::path(argv[argument]).stem().string() + "-");
    }
    return 0;
}
