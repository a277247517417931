/*
 * Runs a GUI-latency probe driven over standard input and output. A background thread keeps at
 * most one timestamped call queued to the GUI thread, and answered() takes each reply, tracks the
 * longest wait since the latest command and decides whether that command is done. readCommand()
 * splits the input into lines, and start() resets the measurement for each command. finish()
 * prints the result and returns to waiting for nothing, so replies that arrive between commands
 * are only drained.
 */
#include "app/StallProbe.h"

#include "platform/gui/Dialogs.h"

#include <QAction>
#include <QLabel>
#include <QSocketNotifier>
#include <QWidget>

#include <cstdio>
#include <string>

#include <unistd.h>

namespace {
using namespace std::chrono_literals;
// How often the poster thread checks whether its previous call was answered, so a new call follows
// within about 2 ms of the answer.
constexpr auto ProbeGap = 2ms;
// A wait longer than this counts as a stall and restarts the settle period.
constexpr auto SlowEvent = 16ms;
constexpr auto Settle = 500ms;
} // namespace

bool StallProbe::Wanted()
{
    return qEnvironmentVariableIsSet("TICKERINE_STALL_PROBE");
}

StallProbe::StallProbe(QWidget& mainWindow) : m_main(&mainWindow)
{
    m_input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_input, &QSocketNotifier::activated, this, &StallProbe::readCommand);
    // m_pending is set here and cleared by answered(), and exchange posts only when it was false.
    // Only one call is in flight at a time, so a wait never includes time spent behind earlier
    // probe calls in the queue.
    m_poster = std::jthread([this](const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            if (!m_pending.exchange(true)) {
                const Clock::time_point posted = Clock::now();
                QMetaObject::invokeMethod(
                    this, [this, posted] { answered(posted); }, Qt::QueuedConnection);
            }
            std::this_thread::sleep_for(ProbeGap);
        }
    });
    // Tells the driving script that it can now send commands.
    std::printf("probe-ready\n");
    std::fflush(stdout);
}

StallProbe::~StallProbe()
{
    // Stops the poster before the members it reads, and the object it posts to, are destroyed.
    m_poster.request_stop();
    m_poster.join();
}

void StallProbe::answered(Clock::time_point posted)
{
    const Clock::time_point now = Clock::now();
    // Cleared before any return, so the poster queues the next call even while no command is
    // pending.
    m_pending = false;
    if (m_waiting == Waiting::Nothing)
        return;
    const Clock::duration waited = now - posted;
    m_longest = std::max(m_longest, waited);
    if (waited > SlowEvent)
        m_lastSlow = now;
    // For example, after "idle 1000" the first answer that arrives at least 1000 ms after start
    // finishes the command. For the other commands m_lastSlow starts at m_started, so they finish
    // no sooner than 500 ms after the command.
    const bool done = m_waiting == Waiting::Idle ? now - m_started >= std::chrono::milliseconds(m_idleMs)
                                                 : effectSeen() && !loading() && now - m_lastSlow >= Settle;
    if (done)
        finish();
}

void StallProbe::readCommand()
{
    std::string& buffer = m_buffer;
    char chunk[4096];
    const ssize_t got = ::read(STDIN_FILENO, chunk, sizeof chunk);
    // End of input or a read error disables the notifier, so it no longer fires.
    if (got <= 0) {
        m_input->setEnabled(false);
        return;
    }
    buffer.append(chunk, size_t(got));
    // A chunk may carry several commands or only part of one, and the unfinished tail stays in
    // m_buffer for the next read. Unknown commands are ignored.
    for (size_t end = buffer.find('\n'); end != std::string::npos; end = buffer.find('\n')) {
        const QString line = QString::fromLocal8Bit(buffer.data(), qsizetype(end)).trimmed();
        buffer.erase(0, end + 1);
        const QString command = line.section(QLatin1Char(' '), 0, 0);
        // Takes everything after the first space, so "import /a b.opml" keeps the space inside its
        // path.
        const QString argument = line.section(QLatin1Char(' '), 1);
        if (command == QLatin1String("idle"))
            start(Waiting::Idle, argument);
        else if (command == QLatin1String("expect-open"))
            start(Waiting::Open, argument);
        else if (command == QLatin1String("import"))
            start(Waiting::Import, argument);
    }
}

void StallProbe::start(Waiting what, const QString& argument)
{
    m_waiting = what;
    m_argument = argument;
    // An idle argument that is not a number gives 0, which finishes at the first answer.
    m_idleMs = what == Waiting::Idle ? argument.toInt() : 0;
    m_started = Clock::now();
    m_lastSlow = m_started;
    m_longest = {};
    if (what != Waiting::Import)
        return;
    // The menu's own command, with the answers a person would give: the file, then OK.
    Dialogs::queueFileName(argument);
    Dialogs::queueButton(QMessageBox::Ok);
    if (auto* action = m_main->findChild<QAction*>(QStringLiteral("importOpmlAction")))
        action->trigger();
}

bool StallProbe::effectSeen() const
{
    // m_main is a QPointer: once the window is gone no effect counts, so an open or import command
    // cannot finish.
    if (!m_main)
        return false;
    if (m_waiting == Waiting::Import)
        return Dialogs::queuedAnswers() == 0;
    const auto* status = m_main->findChild<QLabel*>(QStringLiteral("documentStatusLabel"));
    return status && status->toolTip() == m_argument;
}

bool StallProbe::loading() const
{
    return m_main && m_main->property("loading").toBool();
}

void StallProbe::finish()
{
    m_waiting = Waiting::Nothing;
    // The longest wait in milliseconds with one decimal, for example "done 23.4".
    std::printf("done %.1f\n", std::chrono::duration<double, std::milli>(m_longest).count());
    std::fflush(stdout);
}
