#include "Walk.h"

#include "HostWindow.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's own function, absent without one
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

constexpr std::size_t kRememberedActions = 20;
/// Draws of an action kind before a step gives up (each kind may find nothing to act on).
constexpr int kDrawsPerStep = 8;
/// Polls of the closing of the modal windows at the end, 5 ms apart, before the walk gives up.
constexpr int kClosingPolls = 2000;

/// The trace of the walk that runs, for a crash: written by the signal or sanitizer handler.
std::string g_trace;

void WriteTrace()
{
    [[maybe_unused]] const auto written = write(STDERR_FILENO, g_trace.data(), g_trace.size());
}

void WriteTraceAndDie(int signal)
{
    WriteTrace();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// A crash prints the trace: the sanitizers' handlers stay in place and call back before they end.
void InstallCrashTrace()
{
    if (__sanitizer_set_death_callback) {
        __sanitizer_set_death_callback(&WriteTrace);
        return;
    }
    for (const int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL})
        std::signal(signal, &WriteTraceAndDie);
}

bool IsBox(QWidget* widget)
{
    return qobject_cast<QMessageBox*>(widget) || qobject_cast<QFileDialog*>(widget) ||
           widget->windowFlags().testFlag(Qt::Popup);
}

/// Closes a modal window as the user's Escape or the title bar's cross would.
void CloseModal(QWidget& modal)
{
    if (auto* dialog = qobject_cast<QDialog*>(&modal))
        dialog->reject();
    else
        modal.close();
}

} // namespace

QWidget* WaitingModal()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal->isVisible() ? modal : nullptr;
}

Walk::Walk(HostWindow& window, unsigned seed) : m_window(window), m_seed(seed), m_random(seed)
{
    InstallCrashTrace();
}

Walk::~Walk()
{
    g_trace.clear();
}

void Walk::Run(int steps, const std::function<bool()>& check)
{
    m_steps = steps;
    m_check = check;
    QEventLoop loop;
    m_loop = &loop;
    QTimer::singleShot(0, &loop, [this] { Next(); });
    loop.exec();
    m_loop = nullptr;
}

int Walk::Below(std::size_t count)
{
    return std::uniform_int_distribution<int>(0, int(count) - 1)(m_random);
}

void Walk::Next()
{
    if (m_stopped)
        return;
    QWidget* modal = WaitingModal();
    if (!m_running.empty() && m_running.back() == modal) {
        // A step's own actions let the events run: the next step waits until that one is done.
        QTimer::singleShot(1, m_loop, [this] { Next(); });
        return;
    }
    if (m_step >= m_steps) {
        Finish();
        return;
    }
    // Set before the action, so that it runs inside a modal dialog that the action opens.
    QTimer::singleShot(0, m_loop, [this] { Next(); });
    m_running.emplace_back(modal);
    TakeStep();
    m_running.pop_back();
    if (!m_stopped && !m_check())
        Finish();
}

void Walk::ChooseTarget()
{
    if (QWidget* modal = WaitingModal()) {
        m_target = modal;
        m_scope = IsBox(modal) ? Scope::Box : Scope::Dialog;
        return;
    }
    std::vector<QWidget*> windows{&m_window};
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != &m_window && widget->isVisible() && qobject_cast<QDialog*>(widget))
            windows.push_back(widget);
    m_target = Pick(windows);
    m_scope = Scope::Window;
}

void Walk::CountTarget()
{
    ++m_seen[m_target->metaObject()->className()];
    for (const QDialog* docked : m_target->findChildren<QDialog*>())
        if (docked->isVisible() && !docked->isWindow())
            ++m_seen[docked->metaObject()->className()];
}

void Walk::TakeStep()
{
    ++m_step;
    ChooseTarget();
    CountTarget();
    std::vector<const WalkAction*> fitting;
    std::vector<int> weights;
    for (const WalkAction& action : WalkActions())
        if (unsigned(action.scope) & unsigned(m_scope)) {
            fitting.push_back(&action);
            weights.push_back(action.weight);
        }
    std::discrete_distribution<std::size_t> draw(weights.begin(), weights.end());
    const QString where =
        m_target->windowTitle().isEmpty() ? m_target->metaObject()->className() : m_target->windowTitle();
    const int step = m_step;
    for (int attempt = 0; attempt < kDrawsPerStep && !fitting.empty(); ++attempt) {
        const WalkAction& action = *fitting[draw(m_random)];
        Record(std::string(action.name) + " in \"" + where.toStdString() + "\"");
        const std::string done = action.act(*this); // the steps inside a dialog that it opens run first
        std::string* entry = Entry(step);
        if (!done.empty() || m_step != step) { // after steps inside, the target may be gone
            if (entry && !done.empty())
                *entry += ": " + done;
            g_trace = Trace();
            return;
        }
        std::erase_if(m_last, [step](const auto& last) { return last.first == step; });
    }
    Record("nothing to do in \"" + where.toStdString() + "\"");
}

std::string* Walk::Entry(int step)
{
    for (auto& [number, action] : m_last)
        if (number == step)
            return &action;
    return nullptr;
}

void Walk::Record(const std::string& action)
{
    m_last.emplace_back(m_step, action);
    while (m_last.size() > kRememberedActions)
        m_last.pop_front();
    g_trace = Trace(); // before the action, which may crash
}

std::string Walk::Trace() const
{
    std::string trace = "walk with COOLLOAD_WALK_SEED=" + std::to_string(m_seed) + " at step " +
                        std::to_string(m_step) + " of " + std::to_string(m_steps) + "; the last actions:\n";
    for (const auto& [step, action] : m_last)
        trace += "  " + std::to_string(step) + " " + action + "\n";
    return trace;
}

void Walk::Finish()
{
    m_stopped = true;
    auto* closer = new QTimer(m_loop);
    auto polls = std::make_shared<int>(0);
    QObject::connect(closer, &QTimer::timeout, closer, [this, closer, polls] {
        if (QWidget* modal = WaitingModal(); modal && ++*polls < kClosingPolls) {
            CloseModal(*modal);
            return;
        }
        if (*polls >= kClosingPolls)
            ADD_FAILURE() << "a modal window would not close at the walk's end\n" << Trace();
        if (m_running.empty() || *polls >= kClosingPolls) {
            closer->stop();
            m_loop->quit();
        }
    });
    closer->start(5);
}
