#include "RuntimeFolder.h"

#include <QDir>

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

void PrepareRuntimeFolder()
{
    if (const char* set = std::getenv("XDG_RUNTIME_DIR"); set && *set)
        return;
    const passwd* user = getpwuid(geteuid());
    if (!user || !user->pw_name)
        return;
    const std::string folder = QDir::tempPath().toStdString() + "/runtime-" + user->pw_name;
    mkdir(folder.c_str(), S_IRWXU); // NOLINT(hicpp-signed-bitwise): may exist already
    struct stat status = {};
    // Only a real folder of this user that no one else may enter: not a link, not another's.
    if (lstat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != geteuid() ||
        (status.st_mode & 0777) != S_IRWXU)
        return;
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}
