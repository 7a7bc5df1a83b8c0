/*
 * ReplaceFile drives the whole sequence: it clears old temporaries, has a TemporaryFile create,
 * fill and rename the new one, then syncs the folder. The steps that can stop it yield an errno
 * value, which ReplaceFile pairs with the step. TemporaryFile owns both the descriptor and the
 * name on disk, so an early return cleans up through its destructor.
 */
#include "AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

/// A temporary file beside the target, removed again unless it was renamed.
class TemporaryFile
{
public:
    explicit TemporaryFile(const std::filesystem::path& target)
        : m_name((target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string())
    {
        // mkstemp overwrites the six X in m_name with the characters it chose, so the later rename
        // and unlink name the real file.
        m_descriptor = mkstemp(m_name.data());
    }
    ~TemporaryFile()
    {
        if (m_descriptor >= 0)
            close(m_descriptor);
        if (!m_renamed)
            unlink(m_name.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return m_descriptor >= 0; }

    /// Writes everything, syncs and closes; the errno of the first failure, else 0.
    int WriteAndClose(std::string_view text, mode_t mode)
    {
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t written = write(m_descriptor, text.data() + done, text.size() - done);
            if (written < 0 && errno != EINTR)
                return errno;
            if (written == 0)
                return ENOSPC; // a device that takes nothing more is as good as full
            // An interrupted write (-1 with EINTR) adds nothing and is tried again; a short write
            // moves done on, so the next call sends only the rest.
            done += written > 0 ? std::size_t(written) : 0;
        }
        // mkstemp gives access to the owner alone, so the wanted mode is set here, before the
        // rename puts the file under its final name.
        if (fchmod(m_descriptor, mode) != 0 || fsync(m_descriptor) != 0)
            return errno;
        // The member is cleared first so that the destructor does not close the descriptor a
        // second time, even when this close fails.
        const int descriptor = std::exchange(m_descriptor, -1);
        return close(descriptor) == 0 ? 0 : errno;
    }

    int RenameTo(const std::filesystem::path& target)
    {
        std::error_code error;
        std::filesystem::rename(m_name, target, error);
        if (error)
            return error.value();
        m_renamed = true;
        return 0;
    }

private:
    std::string m_name;
    int m_descriptor = -1;
    bool m_renamed = false;
};

/// The mode of the file that is replaced, else what the process's umask leaves of rw-rw-rw-.
mode_t ModeFor(const std::filesystem::path& target)
{
    struct stat status
    {};
    if (stat(target.c_str(), &status) == 0)
        return status.st_mode & 07777;
    // umask reports the mask only while setting another, so 0 is set and the old mask put back at
    // once; a mask of 022 gives 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

void SyncFolder(const std::filesystem::path& folder)
{
    const int descriptor = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

/// ".NAME." followed by the six letters and digits that mkstemp puts in place of "XXXXXX".
bool IsTemporaryNameOf(const std::string& candidate, const std::string& prefix)
{
    constexpr std::size_t kRandomLength = 6;
    // For the prefix ".a.txt." the name ".a.txt.Ab3xY9" fits with 7 + 6 characters, while
    // ".a.txt.old.Ab3xY9", a temporary of "a.txt.old", is too long.
    if (candidate.size() != prefix.size() + kRandomLength || candidate.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < candidate.size(); ++i) {
        const char c = candidate[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

} // namespace

void RemoveLeftoverTemporaries(const std::filesystem::path& file)
{
    const std::string prefix = "." + file.filename().string() + ".";
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        std::error_code ignored; // what cannot be removed stays, as it would without this
        if (IsTemporaryNameOf(entry->path().filename().string(), prefix) &&
            entry->symlink_status(ignored).type() == std::filesystem::file_type::regular)
            std::filesystem::remove(entry->path(), ignored);
    }
}

std::optional<ReplaceFailure> ReplaceFile(const std::filesystem::path& file, std::string_view text,
                                          std::optional<mode_t> mode)
{
    // Must run before the new temporary exists, since that file's name matches the same pattern.
    RemoveLeftoverTemporaries(file);
    TemporaryFile temporary(file);
    if (!temporary.IsOpen())
        return ReplaceFailure{ReplaceFailure::Step::Create, errno};
    if (const int error = temporary.WriteAndClose(text, mode ? *mode : ModeFor(file)))
        return ReplaceFailure{ReplaceFailure::Step::Write, error};
    if (const int error = temporary.RenameTo(file))
        return ReplaceFailure{ReplaceFailure::Step::Replace, error};
    // The rename has already taken effect, so a folder that cannot be synced is not reported as a
    // failure.
    SyncFolder(file.parent_path());
    return std::nullopt;
}

std::string_view SystemErrorText(int error)
{
    return std::strerror(error);
}
