#pragma once
// A seeded random walk of user actions over the host window and whatever it opens. Each step looks at
// what a user could act on: a message box or a menu that waits for an answer, an open modal dialog, or
// else the main window and its floating tool dialogs. It picks one action of the table in
// WalkActions.cpp that fits, weighted, from one std::mt19937. The steps run from the event loop one
// after the other, so a step that opens a modal dialog goes on inside that dialog's own loop, as the
// user's next click would.

#include <QPointer>
#include <QWidget>

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

class HostWindow;
class Walk;

/// What a step acts on.
enum class Scope : unsigned
{
    Window = 1,  ///< no modal window: the main window or a floating tool dialog
    Dialog = 2,  ///< a modal dialog of the program
    Box = 4,     ///< a message box, a file chooser or a popup menu, to be answered
    Anywhere = 3 ///< Window or Dialog
};

/// One kind of action: its name in the trace, its weight, where it fits, and the action itself, which
/// says what it did (empty when it found nothing to act on, and another kind is drawn).
struct WalkAction
{
    const char* name;
    int weight;
    Scope scope;
    std::string (*act)(Walk& walk);
};

/// The table of every kind of action (WalkActions.cpp).
const std::vector<WalkAction>& WalkActions();

class Walk
{
public:
    Walk(HostWindow& window, unsigned seed);
    ~Walk();

    /// Runs the steps from the event loop; returns when they are done, or a check failed, and every
    /// modal window is closed again. `check` runs after each step and says whether to go on.
    void Run(int steps, const std::function<bool()>& check);

    HostWindow& Window() const { return m_window; }
    /// What this step acts on: the modal window, or the main window or one of its tool dialogs.
    QWidget& Target() const { return *m_target; }
    Scope CurrentScope() const { return m_scope; }
    /// A whole number in [0, count), from the walk's generator.
    int Below(std::size_t count);
    template <class T> T& Pick(std::vector<T>& items) { return items[std::size_t(Below(items.size()))]; }
    /// The visible, enabled widgets of the class in the target, in their order of creation.
    template <class T> std::vector<T*> InTarget() const
    {
        std::vector<T*> found;
        for (T* widget : m_target->findChildren<T*>())
            if (widget->isVisible() && widget->isEnabled())
                found.push_back(widget);
        return found;
    }

    int StepNumber() const { return m_step; }
    unsigned Seed() const { return m_seed; }
    /// The seed, the step and the last actions, for a replay.
    std::string Trace() const;
    /// The classes of the windows that the steps acted on, and of the dialogs docked in them, with the
    /// count of steps in each.
    const std::map<std::string, int>& WindowsSeen() const { return m_seen; }

private:
    void Next();
    void TakeStep();
    void ChooseTarget();
    void CountTarget();
    void Record(const std::string& action);
    /// The entry of the step among the last actions; null when it is no longer among them.
    std::string* Entry(int step);
    void Finish();

    HostWindow& m_window;
    unsigned m_seed;
    std::mt19937 m_random;
    int m_step = 0;
    int m_steps = 0;
    bool m_stopped = false;
    std::function<bool()> m_check;
    QPointer<QWidget> m_target;
    Scope m_scope = Scope::Window;
    /// The modal window under each step that is still running: a step that fires while its own
    /// actions let the events run waits for it.
    std::vector<QPointer<QWidget>> m_running;
    std::deque<std::pair<int, std::string>> m_last; ///< step, action
    std::map<std::string, int> m_seen;
    class QEventLoop* m_loop = nullptr;
};

/// The modal window that waits for the user: a popup menu, else the modal dialog; null without one.
QWidget* WaitingModal();
