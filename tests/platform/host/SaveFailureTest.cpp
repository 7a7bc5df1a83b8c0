// A save that fails says so and leaves the old file whole. A full disk is a tiny tmpfs, which
// only root may mount; a read-only folder is a remounted tmpfs for root, else a folder without
// write permission.

#include "HostFixtures.h"
#include "ProjectFile.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

namespace {

// Mounts a tmpfs of a given size on a folder and takes it away again when it goes out of scope. A
// refused mount is no error here: the folder stays an ordinary one, and the test decides by
// IsMounted whether to skip or to go another way.
class SmallDisk
{
public:
    SmallDisk(const std::filesystem::path& folder, const char* size) : m_folder(folder)
    {
        // The mount point has to exist before the mount.
        std::filesystem::create_directories(folder);
        const std::string options = std::string("size=") + size;
        m_mounted = mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk()
    {
        // MNT_DETACH takes the mount out of the tree even while it is in use. The disk is a local
        // of the test body, so this happens before the fixture removes its temporary folder.
        if (m_mounted)
            umount2(m_folder.c_str(), MNT_DETACH);
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool IsMounted() const { return m_mounted; }
    bool MakeReadOnly()
    {
        // A remount changes the flags of the existing mount; source and type are ignored and may
        // be null.
        return mount(nullptr, m_folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
};

class FailedSave : public testing::Test
{
protected:
    /// Saves the sample as the old file and keeps its text.
    std::string SaveOldFile()
    {
        // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_FALSE(SaveProject(*SampleProject(registry), file));
        return ReadFile(file);
    }

    // Saves the changed project over the old file and expects an error that names the file and
    // contains the words, the old text unchanged, and no other entry in its folder.
    void ExpectFailureLeavesOldFile(const CQnDocument& changed, const std::string& old, const char* words)
    {
        const auto error = SaveProject(changed, file);
        ASSERT_TRUE(error);
        // NOLINTBEGIN(bugprone-unchecked-optional-access): ASSERT_TRUE checks the optional first
        EXPECT_EQ(error->file, file);
        EXPECT_NE(error->message.find(words), std::string::npos) << error->ToText();
        // NOLINTEND(bugprone-unchecked-optional-access)
        EXPECT_EQ(ReadFile(file), old);
        // Counts the entries of the folder; the one expected is the project file itself.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1)
            << "no temporary file is left";
    }

    HostRegistry registry = TestRegistry();
    TemporaryFolder folder;
    // The file lies in a subfolder, which can be mounted over or made read-only while the
    // temporary folder around it stays writable.
    std::filesystem::path file = folder / "disk" / "project.clproj";
};

TEST_F(FailedSave, OnAFullDiskSaysSoAndKeepsTheOldFile)
{
    SmallDisk disk(folder / "disk", "64k");
    if (!disk.IsMounted())
        GTEST_SKIP() << "a full disk needs a tmpfs, which only root may mount";
    const std::string old = SaveOldFile();
    auto bigger = SampleProject(registry);
    // A name of 256 KiB cannot fit on a disk of 64 KiB, whereas the sample itself must fit there
    // to be the old file.
    bigger->GetProjectElement().SetName(std::string(256 * 1024, 'x'));
    ExpectFailureLeavesOldFile(*bigger, old, "could not be written");
}

TEST_F(FailedSave, InAReadOnlyFolderSaysSoAndKeepsTheOldFile)
{
    SmallDisk disk(folder / "disk", "1m");
    const bool mounted = disk.IsMounted();
    // Permission bits do not stop root, so without a mount the save would succeed and the test
    // would prove nothing.
    if (!mounted && geteuid() == 0)
        GTEST_SKIP() << "root writes into any folder, and this one may not mount a read-only one";
    const std::string old = SaveOldFile();
    // The old file had to be written before this point. Read and search permission remain, as the
    // checks afterwards still read the file and list the folder.
    if (mounted)
        ASSERT_TRUE(disk.MakeReadOnly());
    else
        std::filesystem::permissions(folder / "disk",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    auto changed = SampleProject(registry);
    changed->GetProjectElement().SetName("geändert");
    ExpectFailureLeavesOldFile(*changed, old, "cannot create a file in the folder");
}

TEST_F(FailedSave, OfTextThatIsNotUtf8SaysSoAndKeepsTheOldFile)
{
    // No SmallDisk creates the folder in this test.
    std::filesystem::create_directories(file.parent_path());
    const std::string old = SaveOldFile();
    auto changed = SampleProject(registry);
    changed->GetProjectElement().SetName("B\xfcro"); // Latin-1, not UTF-8
    ExpectFailureLeavesOldFile(*changed, old, "not UTF-8");
}

TEST_F(FailedSave, OntoAFolderSaysSo)
{
    // The folder is given some content, so that replacing or emptying it would be noticed below.
    std::filesystem::create_directories(folder / "taken" / "inside");
    const auto error = SaveProject(*SampleProject(registry), folder / "taken");
    ASSERT_TRUE(error);
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): ASSERT_TRUE checks the optional first
    EXPECT_NE(error->message.find("folder"), std::string::npos) << error->ToText();
    EXPECT_TRUE(std::filesystem::exists(folder / "taken" / "inside"));
}

} // namespace
