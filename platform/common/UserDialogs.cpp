#include "UserDialogs.h"

#include <cstdio>

namespace {

class StderrDialogs final : public UserDialogs
{
public:
    void ShowMessage(std::string_view caption, std::string_view text, MessageIcon) override
    {
        std::fprintf(stderr, "%.*s: %.*s\n", int(caption.size()), caption.data(), int(text.size()),
                     text.data());
    }

    bool ShowSupportReport(const SupportReport& report) override
    {
        std::fprintf(stderr, "%s\n%s\n", report.caption.c_str(), report.message.c_str());
        return false;
    }
};

StderrDialogs g_stderrDialogs;
UserDialogs* g_installed = nullptr;

} // namespace

void UserDialogs::Beep(int, int) {}

UserDialogs& CurrentUserDialogs()
{
    return g_installed ? *g_installed : g_stderrDialogs;
}

void InstallUserDialogs(UserDialogs* dialogs)
{
    g_installed = dialogs;
}
