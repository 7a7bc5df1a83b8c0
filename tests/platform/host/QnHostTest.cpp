/*
 * Runs the host with a made-up module and checks the order in which a project is opened, set up
 * and calculated, and what the reports print. The fixture registers the module with the one host
 * instance, and OpenSample saves a sample project and opens it again. Module and records write
 * into a shared log, from which the tests read the order of events. The log must therefore be
 * cleared before the steps that a test looks at.
 */
#include "QnHost.h"
#include "CQnExtensionModule.h"
#include "CalcReport.h"
#include "HostFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

/// A module whose room records answer a peak load and whose defaults are noted in the record log.
class FakeModule : public CQnExtensionModule
{
public:
    struct Room : ZoneRecord
    {
        Room() : ZoneRecord("KX_RAUM") {}
        bool GetValue(int id, double& value) const override
        {
            // The value is written for any id; the return value tells whether it is an answer. The
            // fraction makes rounding show: an id of 2 gives 200.8, printed as 201.
            value = GetElement()->GetId() * 100.4;
            return id == kPeakCoolingLoadValueId;
        }
        bool Calculate(CalculationPhase phase) override
        {
            // Logged only when something is wrong, so the test can count these entries and expect
            // none.
            if (QnHost::Instance().GetDocument() != &GetElement()->GetDocument())
                RecordLog().push_back("calc outside the open project");
            return ZoneRecord::Calculate(phase);
        }
    };

    void RegisterPrintEntries(HostRegistry&) override {}
    void RegisterWithHost(HostRegistry& registry) override
    {
        registry.RegisterDataClass(1, "KX_BUILDING",
                                   [] { return std::make_unique<NamedRecord>("KX_BUILDING"); });
        registry.RegisterDataClass(5, "KX_RAUM", [] { return std::make_unique<Room>(); });
    }
    void InitProjectDefaults(CQnDocument& document) override
    {
        // Notes whether the host already calls this document the open one while the module fills
        // it.
        const bool open = QnHost::Instance().GetDocument() == &document;
        RecordLog().push_back(open ? "defaults" : "defaults outside the open project");
    }
};

class Host : public testing::Test
{
protected:
    void SetUp() override
    {
        // The log outlives a single test, so entries of the previous one must go first.
        RecordLog().clear();
        module.RegisterWithHost(host.Registry());
        host.AddModule(module);
    }
    // The host lives on after the test but the module does not. TearDown runs before the fixture's
    // members are destroyed, so the module still exists during the shutdown.
    void TearDown() override { host.Shutdown(); }

    /// Saves the sample project and opens it in the host.
    void OpenSample()
    {
        // SaveProject and OpenProject return an error if there is one, so false means success.
        ASSERT_FALSE(SaveProject(*SampleProject(host.Registry()), file));
        // Drops what building and saving the sample may have logged; the log then begins with the
        // opening.
        RecordLog().clear();
        ASSERT_FALSE(host.OpenProject(file));
    }

    QnHost& host = QnHost::Instance();
    FakeModule module;
    TemporaryFolder folder;
    std::filesystem::path file = folder / "project.clproj";
};

TEST_F(Host, OpeningAProjectGivesTheDefaultsAndEndsWithACalculation)
{
    OpenSample();
    const auto& log = RecordLog();
    // Guards the access to log[0] and log.back() below.
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[0], "read KX_BUILDING 1");
    const auto defaults = std::find(log.begin(), log.end(), "defaults");
    const auto firstCalculation = std::find_if(
        log.begin(), log.end(), [](const std::string& entry) { return entry.starts_with("calc"); });
    // If no "defaults" were logged, the first iterator would be the end, which lies before
    // nothing, and the check would fail as it should.
    EXPECT_LT(defaults, firstCalculation);
    EXPECT_EQ(log.back(), "calc 2 1") << "the project's building sums last";
    EXPECT_EQ(std::count(log.begin(), log.end(), "calc outside the open project"), 0);
}

TEST_F(Host, ANewProjectIsTheOpenOneWhenTheModulesSetItUp)
{
    host.NewProject();
    // The exact list also shows that a new project reads no record and logs no calculation.
    EXPECT_EQ(RecordLog(), std::vector<std::string>{"defaults"});
}

TEST_F(Host, TheCalcReportListsEachRoomWithTheLoadItsRecordAnswers)
{
    OpenSample();
    CQnDocument& document = *host.GetDocument();
    CProElement& room = *document.GetElementsOfType(ElementType::Room).front();
    document.AddWarning(room, kCoolingLoadModuleId, "Raum hat noch keine Fläche!", 0, nullptr, -1, -1);
    std::ostringstream rooms;
    std::ostringstream messages;
    PrintRooms(document, rooms);
    PrintMessages(document, messages);
    // Worked out as FakeModule::Room does it, then rounded to whole watts like the report.
    const std::string load = std::to_string(int(std::round(room.GetId() * 100.4)));
    EXPECT_EQ(rooms.str(), "room\tname\tpeak cooling load [W]\n0.01\t" + room.GetName() + "\t" + load + "\n");
    EXPECT_EQ(messages.str(), "warning: room 0.01 " + room.GetName() + ": Raum hat noch keine Fläche!\n");
}

TEST_F(Host, DiagnosticModeIsASettingThatIsOffByDefault)
{
    EXPECT_FALSE(QN_GLOBAL_DATA::CheckBetaCode());
    host.Settings().diagnostic = true;
    EXPECT_TRUE(QN_GLOBAL_DATA::CheckBetaCode());
    // The settings belong to the shared host, so the flag is put back for the tests that follow.
    host.Settings().diagnostic = false;
}

} // namespace
