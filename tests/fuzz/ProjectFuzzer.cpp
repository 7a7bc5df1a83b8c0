// A project file, loaded and calculated as the host opens one. A file that loads and calculates
// must give finite results; one that does not must say why.

#include "ResultChecks.h"

#include "records/RecordClasses.h"

#include "ProjectFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::InstallDialogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    auto loaded = LoadProject(fuzz::WriteFile("project.clproj", fuzz::AsText(data, size)), RecordRegistry());
    if (const auto* error = std::get_if<ProjectFileError>(&loaded)) {
        fuzz::Require(!error->message.empty(), "a refused project without a message");
        return 0;
    }
    CQnDocument& document = *std::get<std::unique_ptr<CQnDocument>>(loaded);
    InitProjectDefaults(document);
    fuzz::CalculateAndCheck(document);
    return 0;
}
