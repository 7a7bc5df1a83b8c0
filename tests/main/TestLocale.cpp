#include "TestLocale.h"
#include "TestRun.h"

#include <cstdlib>
#include <string>
#include <unistd.h>

const std::filesystem::path& GermanLocaleFolder()
{
    static const std::filesystem::path folder = [] {
        // Shared by all test processes: building it takes a while.
        const auto path = SharedTempFolder() / "coolload-test-locales";
        const auto target = path / "de_DE.UTF-8";
        if (std::filesystem::exists(target / "LC_NUMERIC"))
            return path;
        // Built aside and renamed, since other test processes may be building it at the same time.
        const auto aside = path / ("building-" + std::to_string(getpid()));
        const std::string command = "localedef -i de_DE -f UTF-8 '" + aside.string() + "' >/dev/null 2>&1";
        std::filesystem::create_directories(path);
        std::system(command.c_str()); // it warns about some categories, yet writes them all
        std::error_code ignored;
        std::filesystem::rename(aside, target, ignored);
        std::filesystem::remove_all(aside, ignored);
        return std::filesystem::exists(target / "LC_NUMERIC") ? path : std::filesystem::path();
    }();
    return folder;
}
