#pragma once
// The one way in which a layer without windows speaks to the user. The window shows a dialog, the
// command line writes to stderr, a test records what was said.

#include <string>
#include <string_view>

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

/// Shows the wait cursor for its lifetime.
class WaitCursor
{
public:
    WaitCursor() { CurrentUserDialogs().BeginWaitCursor(); }
    ~WaitCursor() { CurrentUserDialogs().EndWaitCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};
