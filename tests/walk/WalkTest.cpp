// The walk over the real program: the host window with the module, on a copy of the example office.
// COOLLOAD_WALK_STEPS steps (a short walk by default) from COOLLOAD_WALK_SEED. No step may crash,
// raise a support report or leave a result that is not a finite number; afterwards the project saves,
// reloads and saves again to the same bytes, and the reloaded project calculates the same peaks as the
// open one from the same start.
// A failure prints the seed, the step and the last actions, so that the walk can be repeated;
// COOLLOAD_WALK_KEEP keeps the files of a failed walk.

#include "Walk.h"

#include "CQnDocument.h"
#include "CalcReport.h"
#include "DataFolders.h"
#include "HostTypes.h"
#include "HostWindow.h"
#include "KXExtensionModule.h"
#include "QnHost.h"
#include "ResultRecords.h"
#include "TestDialogs.h"
#include "XKAApp.h"
#include "catalogues/CatalogueFiles.h"
#include "records/HourlyLoadResults.h"
#include "records/KXGebDaten.h"
#include "records/KXRaumDaten.h"

#include <QApplication>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>

namespace {

constexpr int kShortWalk = 300;
constexpr unsigned kDefaultSeed = 1;

int EnvironmentNumber(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

unsigned Seed()
{
    return unsigned(EnvironmentNumber("COOLLOAD_WALK_SEED", int(kDefaultSeed)));
}

/// Takes the links that the dialogs open (folders, the weather page) in place of the desktop.
class LinkSink final : public QObject
{
    Q_OBJECT

public slots:
    void Open(const QUrl& url) { opened.push_back(url); }

public:
    std::vector<QUrl> opened;
};

std::string Bytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

template <class Series> bool AllFinite(const Series& series)
{
    return std::all_of(series.begin(), series.end(), [](float value) { return std::isfinite(value); });
}

/// Whether the room's humidity series are all finite.
bool HumidityIsFinite(const KXRaumDaten& room)
{
    for (const std::vector<float>* series :
         {&room.m_humidityRatioHigh, &room.m_humidityRatioLow, &room.m_relativeHumidityHigh,
          &room.m_relativeHumidityLow, &room.m_humidityRatio, &room.m_relativeHumidity})
        if (!AllFinite(*series))
            return false;
    return true;
}

/// The first element whose results hold a value that is not a finite number, and which; empty
/// when there is none.
std::string FirstNonFiniteResult(const CQnDocument& document)
{
    const CProElement& project = document.GetProjectElement();
    std::vector<const CProElement*> elements{&project};
    for (const CProElement* element : project.GetDescendantsOfType(ElementType::All))
        elements.push_back(element);
    for (const CProElement* element : elements)
        for (const CProElex* record : element->GetRecords()) {
            if (const HourlyLoadResults* results = ResultsOf(record))
                for (std::size_t array = 0; array < kResultArrayCount; ++array)
                    if (!AllFinite((*results)[ResultArray(array)]))
                        return element->GetName() + ", hourly series " + std::to_string(array);
            if (const KXRaumDaten* room = RoomOf(record); room && !HumidityIsFinite(*room))
                return element->GetName() + ", humidity";
        }
    return {};
}

/// The first line in which the two texts differ, with its number, both ways; empty when they are alike.
std::string FirstDifference(const std::string& first, const std::string& second)
{
    std::istringstream a(first), b(second);
    std::string lineA, lineB;
    // NOLINTNEXTLINE(clang-diagnostic-bitwise-instead-of-logical): both texts read a line each time
    for (int line = 1; bool(std::getline(a, lineA)) | bool(std::getline(b, lineB)); ++line) {
        if (lineA != lineB)
            return "line " + std::to_string(line) + ":\n  " + lineA + "\n  " + lineB;
        lineA.clear();
        lineB.clear();
    }
    return {};
}

/// Lets every room forget the temperatures of its last calculation, so that the next one starts from
/// the set points, as the first calculation of a project just loaded does.
void ForgetWarmStarts(const CQnDocument& document)
{
    for (const CProElement* room : document.GetElementsOfType(ElementType::Room))
        for (CProElex* record : room->GetRecords())
            if (auto* data = dynamic_cast<KXRaumDaten*>(record))
                data->m_hasResults = false;
}

/// What a failed step leaves to look at besides the trace: the process's open file descriptors, each
/// catalogue of the program's folder and those of the user's, with its size or why it does not open.
std::string FilesState(const std::filesystem::path& dataFolder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const auto descriptors = std::distance(fs::directory_iterator("/proc/self/fd", error), {});
    std::string state = "open file descriptors: " + std::to_string(descriptors) + "\n";
    for (const bool user : {false, true})
        for (const std::string_view name : kCatalogueFiles) {
            const fs::path file = (user ? UserStandardsFolder(dataFolder) : SupportFolder(dataFolder)) / name;
            if (user && !fs::exists(file, error))
                continue; // the user's own are seldom there
            errno = 0;
            const std::ifstream in(file, std::ios::binary);
            state += "  " + file.string() + ": " +
                     (in.is_open() ? std::to_string(fs::file_size(file, error)) + " bytes"
                                   : "does not open (" + std::string(std::strerror(errno)) + ")") +
                     "\n";
        }
    return state;
}

std::string Peaks(const CQnDocument& document)
{
    std::ostringstream out;
    PrintRooms(document, out);
    return out.str();
}

class RandomWalk : public testing::Test
{
protected:
    void SetUp() override
    {
        // A folder that no other program or test can have, rather than one named by the process: the
        // walk's data folder must hold the catalogues that it prepared for all its steps.
        std::string made = (std::filesystem::temp_directory_path() / "coolload-walk-XXXXXX").string();
        ASSERT_NE(mkdtemp(made.data()), nullptr) << std::strerror(errno);
        folder = made;
        std::filesystem::create_directories(folder / "data");
        QnHost& host = QnHost::Instance();
        host.Settings().resourceFolder = COOLLOAD_SOURCE_DIR "/resources";
        host.Settings().dataFolder = folder / "data";
        ASSERT_EQ(PrepareDataFolder(host.Settings().dataFolder, host.Settings().resourceFolder),
                  std::nullopt);
        for (const std::string_view name : kCatalogueFiles) {
            shipped[name] = Bytes(host.Settings().resourceFolder / "catalogues" / name);
            ASSERT_FALSE(shipped[name].empty()) << "the program has no catalogue " << name;
        }
        ASSERT_EQ(ChangedCatalogue(), "");
        // Odd seeds walk in the diagnostic mode, whose project page offers the tests dialog.
        host.Settings().diagnostic = Seed() % 2 == 1;
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(scheme, &links, "Open");
        TheApp().InitInstance();
        KXExtensionModule& module = TheModule();
        module.moduleId = kCoolingLoadModuleId;
        module.RegisterWithHost(host.Registry());
        module.RegisterPrintEntries(host.Registry());
        host.AddModule(module);
        window = std::make_unique<HostWindow>(host);
        window->resize(1400, 900);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        const auto project = folder / "office.clproj";
        std::filesystem::copy_file(COOLLOAD_SOURCE_DIR "/examples/office.clproj", project);
        ASSERT_TRUE(window->OpenProject(project));
        // Tool tips under the cursor would take the walk's next mouse move.
        KXGebDaten::Of(*window->GetDocument())->m_tooltips = 0;
    }
    void TearDown() override
    {
        if (window && window->GetDocument())
            window->GetDocument()->SetModified(false);
        window.reset();
        QnHost::Instance().Shutdown();
        QnHost::Instance().Settings().diagnostic = false;
        TheApp().ExitInstance();
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
        if (HasFailure() && std::getenv("COOLLOAD_WALK_KEEP"))
            std::cerr << "the walk's files are kept in " << folder << "\n";
        else
            std::filesystem::remove_all(folder);
    }

    /// The first of the program's catalogues in the data folder that is no longer the one shipped;
    /// empty when none is. No step may write, move or remove one, and a read must find it whole.
    std::string ChangedCatalogue() const
    {
        for (const auto& [name, bytes] : shipped)
            if (Bytes(SupportFolder(QnHost::Instance().Settings().dataFolder) / name) != bytes)
                return std::string(name);
        return {};
    }

    /// After each step: no failure (a support report is one), the program's catalogues as shipped,
    /// every result a finite number.
    bool StepIsSound(const Walk& walk)
    {
        if (const std::string changed = ChangedCatalogue(); !changed.empty())
            ADD_FAILURE() << "the program's catalogue " << changed << " in the data folder has changed";
        if (const CQnDocument* document = window->GetDocument()) {
            const std::string wrong = FirstNonFiniteResult(*document);
            if (!wrong.empty())
                ADD_FAILURE() << "a result is not a finite number: " << wrong;
        } else {
            ADD_FAILURE() << "the window holds no project";
        }
        if (HasFailure()) {
            std::cerr << walk.Trace() << FilesState(QnHost::Instance().Settings().dataFolder);
            return false;
        }
        return true;
    }

    LinkSink links;
    std::filesystem::path folder;
    std::map<std::string_view, std::string> shipped; ///< the program's catalogues, by name
    std::unique_ptr<HostWindow> window;
};

TEST_F(RandomWalk, LeavesAProjectThatSavesReloadsAndCalculatesAlike)
{
    const int steps = EnvironmentNumber("COOLLOAD_WALK_STEPS", kShortWalk);
    Walk walk(*window, Seed());
    walk.Run(steps, [&] { return StepIsSound(walk); });
    for (const auto& [window, count] : walk.WindowsSeen())
        std::cout << "  " << count << " steps in " << window << "\n";
    ASSERT_FALSE(HasFailure());
    SCOPED_TRACE(walk.Trace());

    // A calculation goes on from the temperatures of the room's last one and stops once two design
    // days agree within the project's precision. At 0 decimals that is 1 K, and a room warmed by the
    // walk's many calculations ends nearer the periodic day than the cold start of a loaded project:
    // in the office's entrance hall 1203 W against 1116 W, and 1183 W after one recalculation. So the
    // open project starts cold as the reloaded one does, both calculate twice, and the peaks agree to
    // the watt whatever the precision; a setting lost on the way still shows.
    ForgetWarmStarts(*window->GetDocument());
    window->Recalculate();
    window->Recalculate();
    const std::string peaks = Peaks(*window->GetDocument());
    ASSERT_TRUE(window->SaveProjectTo(folder / "walked.clproj"));
    ASSERT_TRUE(window->OpenProject(folder / "walked.clproj")); // calculates once, from the set points
    window->Recalculate();
    ASSERT_TRUE(window->SaveProjectTo(folder / "again.clproj"));
    EXPECT_EQ(FirstDifference(Bytes(folder / "walked.clproj"), Bytes(folder / "again.clproj")), "");
    EXPECT_EQ(FirstDifference(Peaks(*window->GetDocument()), peaks), "");
    EXPECT_EQ(FirstNonFiniteResult(*window->GetDocument()), "");
}

} // namespace

#include "WalkTest.moc"
