/*
 * Hands out temporary names inside one private folder, which a function-local static creates on
 * first use and removes at exit. A suffix with a point leads to a name that is only reserved in
 * memory; any other request leads to a file created on disk at once. An empty folder path marks
 * failure and is passed on as an empty result.
 */
#include "TempFiles.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

/// The folder and the names handed out in it. Removed at exit by the process that made it, not by
/// a forked child.
class PrivateFolder
{
public:
    PrivateFolder() : m_owner(getpid())
    {
        std::error_code error;
        const fs::path system = fs::temp_directory_path(error);
        if (error)
            return;
        std::string pattern = (system / "coolload-XXXXXX").string();
        // mkdtemp overwrites the six X in place, so pattern must be writable; on failure m_path
        // stays empty.
        if (mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~PrivateFolder()
    {
        std::error_code ignored;
        if (!m_path.empty() && getpid() == m_owner)
            fs::remove_all(m_path, ignored);
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const fs::path& Path() const { return m_path; }
    /// True when the name was free and is now taken by this process.
    bool Claim(const fs::path& name)
    {
        std::error_code error;
        // symlink_status does not follow links, so a dangling link also counts as taken. The set
        // catches names issued earlier whose files the caller has not created yet.
        return !fs::exists(fs::symlink_status(name, error)) && m_issued.insert(name).second;
    }

private:
    fs::path m_path;
    pid_t m_owner;
    std::set<fs::path> m_issued;
};

PrivateFolder& Folder()
{
    static PrivateFolder folder;
    return folder;
}

/// A random start in 1 … 2147473647, drawn once per process.
std::uint32_t RandomStart()
{
    static const std::uint32_t start = [] {
        std::random_device device;
        return std::uniform_int_distribution<std::uint32_t>(1, 2147473647)(device);
    }();
    return start;
}

std::uint32_t TickCount()
{
    using namespace std::chrono;
    return std::uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

fs::path NameWithSuffix(const fs::path& folder, std::string_view prefix, std::string_view suffix)
{
    for (std::uint32_t attempt = 0;; ++attempt) {
        char digits[9];
        // The sum wraps at 32 bits and so fits eight digits plus the final null. Two calls in the
        // same millisecond start at the same number; the second finds it claimed and moves on by
        // one.
        std::snprintf(digits, sizeof digits, "%08X", unsigned(TickCount() + RandomStart() + attempt));
        const fs::path name = folder / (std::string(prefix) + digits + std::string(suffix));
        if (Folder().Claim(name))
            return name;
    }
}

fs::path CreatedFile(const fs::path& folder, std::string_view prefix)
{
    constexpr std::string_view kExtension = ".tmp";
    std::string pattern = (folder / std::string(prefix)).string() + "XXXXXX" + std::string(kExtension);
    // The length tells mkstemps to leave ".tmp" alone and fill the X before it. The file comes
    // back open, but only its path is handed on, so the descriptor is closed.
    const int descriptor = mkstemps(pattern.data(), int(kExtension.size()));
    if (descriptor < 0)
        return {};
    close(descriptor);
    return pattern;
}

} // namespace

const fs::path& PrivateTempFolder()
{
    return Folder().Path();
}

fs::path UniqueTempFileName(std::string_view prefix, std::string_view suffix)
{
    const fs::path& folder = PrivateTempFolder();
    if (folder.empty())
        return {};
    if (!suffix.empty() && suffix.find('.') != std::string_view::npos)
        return NameWithSuffix(folder, prefix, suffix);
    return CreatedFile(folder, prefix);
}
