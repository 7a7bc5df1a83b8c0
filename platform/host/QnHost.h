#pragma once
// The host application as the modules see it: its settings, its registry, the open document and
// its folders. One per process.

#include "CQnDocument.h"
#include "HostRegistry.h"
#include "ProjectFile.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CDataTree;
class CQnExtensionModule;

struct HostSettings
{
    bool diagnostic = false;              ///< --diagnostic: the modules write their diagnostic logs
    int threads = 0;                      ///< --threads: of the rooms phase; 0 for one per core
    std::filesystem::path dataFolder;     ///< the user's application-data folder, or --data-dir
    std::filesystem::path iconFolder;     ///< the program's icons
    std::filesystem::path resourceFolder; ///< the program's own catalogues, pictures and layouts
    // The names under which the modules keep their own settings, such as window placements: the
    // company's store and the application's key in it.
    std::string companyKey = "coolload";
    std::string applicationKey = "coolload";
};

class QnHost
{
public:
    static QnHost& Instance();

    HostSettings& Settings() { return m_settings; }
    HostRegistry& Registry() { return m_registry; }

    /// The open document; null before the first one.
    CQnDocument* GetDocument() const { return m_document.get(); }
    /// Makes a document the open one and returns the one it replaces.
    std::unique_ptr<CQnDocument> SetDocument(std::unique_ptr<CQnDocument> document);

    /// A module that has registered; it is asked for the defaults of every project opened later.
    void AddModule(CQnExtensionModule& module);
    const std::vector<CQnExtensionModule*>& Modules() const { return m_modules; }

    /// A new project with the modules' defaults, made the open one.
    CQnDocument& NewProject();
    /// Loads a project, gives the modules their defaults, calculates it and makes it the open one.
    /// On failure the open project stays as it was.
    std::optional<ProjectFileError> OpenProject(const std::filesystem::path& file);

    /// Closes the document, lets the modules release their print data and forgets what they
    /// registered: everything of a module goes while its code is still loaded.
    void Shutdown();

    /// The host's treatment of each node of a module's print data, before it prints (none is set
    /// by default).
    using PrintNodeRoutine = std::function<void(CDataTree&)>;
    void SetPrintNodeRoutine(PrintNodeRoutine routine) { m_printNodeRoutine = std::move(routine); }
    void ProcessPrintNode(CDataTree& node) const
    {
        if (m_printNodeRoutine)
            m_printNodeRoutine(node);
    }

    /// Told on the calculating thread, while the rooms phase runs, how many of the rooms are done.
    using ProgressListener = std::function<void(int done, int total)>;
    void SetProgressListener(ProgressListener listener) { m_progressListener = std::move(listener); }
    const ProgressListener& GetProgressListener() const { return m_progressListener; }

private:
    HostSettings m_settings;
    ProgressListener m_progressListener;
    HostRegistry m_registry;
    std::unique_ptr<CQnDocument> m_document;
    std::vector<CQnExtensionModule*> m_modules;
    PrintNodeRoutine m_printNodeRoutine;
};

/// The host's global data as the modules ask it.
struct QN_GLOBAL_DATA
{
    /// Whether diagnostic mode is on: a setting of the host, off by default.
    static bool CheckBetaCode();
};
