#pragma once
// The one way in which a layer without windows speaks to the user. The window shows a dialog, the
// command line writes to stderr, a test records what was said.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class MessageIcon
{
    Information,
    Warning,
    Error,
    NoIcon, ///< the text alone
};

/// What the support-information dialog shows: caption, check-box text and the message with the
/// module's path, the source file and the line already filled in.
struct SupportReport
{
    std::string caption;
    std::string checkBoxText;
    std::string message;
    /// For a report that DeferredDialogs keeps: asked when it is replayed whether it is still to be
    /// shown, and told then whether the user ticked the check box.
    std::function<bool()> stillWanted = {};
    std::function<void(bool ticked)> answered = {};
};

class UserDialogs
{
public:
    virtual ~UserDialogs() = default;

    /// A message box with one button.
    virtual void ShowMessage(std::string_view caption, std::string_view text, MessageIcon icon) = 0;

    /// The modal support-information dialog. Returns true when the user ticked the check box and
    /// closed the dialog with its button, false when it was closed otherwise.
    virtual bool ShowSupportReport(const SupportReport& report) = 0;

    /// A short tone; frequency in Hz, duration in ms.
    virtual void Beep(int frequency, int milliseconds);

    /// The wait cursor while a long operation runs; calls nest.
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}
};

/// The dialogs in force: those last installed, else a set that writes to stderr.
UserDialogs& CurrentUserDialogs();

/// Installs the dialogs of the window, the command line or a test; null restores stderr. The caller
/// keeps ownership and must outlive its use.
void InstallUserDialogs(UserDialogs* dialogs);

/// What a thread that calculates beside the one that shows dialogs says to the user, kept in order to
/// be said later on that one. A support report counts as closed without the check box; its own
/// callbacks hear the answer of the replay.
class DeferredDialogs final : public UserDialogs
{
public:
    void ShowMessage(std::string_view caption, std::string_view text, MessageIcon icon) override;
    bool ShowSupportReport(const SupportReport& report) override;
    void Beep(int frequency, int milliseconds) override;

    /// Says everything kept to the dialogs in force, in order, and forgets it.
    void Replay();

private:
    std::vector<std::function<void(UserDialogs&)>> m_calls;
};

/// Makes the deferred dialogs those in force on the calling thread for its lifetime.
class DeferDialogsOfThisThread
{
public:
    explicit DeferDialogsOfThisThread(DeferredDialogs& dialogs);
    ~DeferDialogsOfThisThread();
    DeferDialogsOfThisThread(const DeferDialogsOfThisThread&) = delete;
    DeferDialogsOfThisThread& operator=(const DeferDialogsOfThisThread&) = delete;

private:
    UserDialogs* m_previous;
};

/// Shows the wait cursor for its lifetime.
class WaitCursor
{
public:
    WaitCursor() { CurrentUserDialogs().BeginWaitCursor(); }
    ~WaitCursor() { CurrentUserDialogs().EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
