/*
 * Chooses which dialogs a message goes to and can hold messages back for later. A thread's
 * deferred set comes first, then the installed one, then stderr. A deferred set stores each call
 * as a closure, and Replay runs these against the dialogs then in force.
 */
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
thread_local UserDialogs* t_deferred = nullptr;

} // namespace

void UserDialogs::Beep(int, int) {}

UserDialogs& CurrentUserDialogs()
{
    if (t_deferred)
        return *t_deferred;
    return g_installed ? *g_installed : g_stderrDialogs;
}

void InstallUserDialogs(UserDialogs* dialogs)
{
    g_installed = dialogs;
}

void DeferredDialogs::ShowMessage(std::string_view caption, std::string_view text, MessageIcon icon)
{
    // The views may be gone by the time of the replay, so the closure owns copies of both texts.
    m_calls.push_back([caption = std::string(caption), text = std::string(text), icon](UserDialogs& dialogs) {
        dialogs.ShowMessage(caption, text, icon);
    });
}

bool DeferredDialogs::ShowSupportReport(const SupportReport& report)
{
    m_calls.push_back([report](UserDialogs& dialogs) {
        // Asked at the replay, not when the report is kept, so the answer to an earlier report can
        // still suppress this one.
        if (report.stillWanted && !report.stillWanted())
            return;
        const bool ticked = dialogs.ShowSupportReport(report);
        if (report.answered)
            report.answered(ticked);
    });
    return false;
}

void DeferredDialogs::Beep(int frequency, int milliseconds)
{
    m_calls.push_back([=](UserDialogs& dialogs) { dialogs.Beep(frequency, milliseconds); });
}

void DeferredDialogs::Replay()
{
    std::vector<std::function<void(UserDialogs&)>> calls;
    // The calls are taken out first, so one that is added during the replay does not disturb the
    // loop and waits for the next Replay.
    calls.swap(m_calls);
    for (const auto& call : calls)
        call(CurrentUserDialogs());
}

DeferDialogsOfThisThread::DeferDialogsOfThisThread(DeferredDialogs& dialogs) : m_previous(t_deferred)
{
    t_deferred = &dialogs;
}

DeferDialogsOfThisThread::~DeferDialogsOfThisThread()
{
    // Restoring the previous set instead of null lets such scopes nest.
    t_deferred = m_previous;
}
