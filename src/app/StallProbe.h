#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

class QSocketNotifier;
class QWidget;

// Measures how long the GUI thread keeps events waiting, for bench/gui_stalls.sh. A thread
// of its own posts one timestamped event at a time to the GUI thread, 2 ms after the last one
// was answered; the time each waited is the event loop's latency, and its longest since a
// command is what a person would have felt as a stall.
//
// It takes commands on standard input, one a line, and answers on standard output:
//   idle MS          answers "done MAX" after MS milliseconds of doing nothing
//   expect-open PATH answers "done MAX" once the window shows PATH as its ticker and has settled
//   import PATH      imports the OPML file through File > Import OPML File... (the file dialog
//                    and the closing message answered), then answers "done MAX" once settled
// MAX is the longest wait in milliseconds since the command. "Settled": nothing is loading
// and no event waited more than 16 ms for half a second. Started only when the environment
// names TICKERINE_STALL_PROBE.
class StallProbe : public QObject {
    Q_OBJECT
public:
    explicit StallProbe(QWidget& mainWindow);
    ~StallProbe() override;

    static bool Wanted();

private:
    using Clock = std::chrono::steady_clock;
    enum class Waiting { Nothing, Idle, Open, Import };

    void post();
    void answered(Clock::time_point posted);
    void readCommand();
    void start(Waiting what, const QString& argument);
    bool effectSeen() const;
    bool loading() const;
    void finish();

    QPointer<QWidget> m_main;
    QSocketNotifier* m_input = nullptr;
    std::string m_buffer; // standard input up to the end of a command
    std::atomic<bool> m_pending{false};
    std::atomic<bool> m_stop{false};
    std::jthread m_poster;
    Waiting m_waiting = Waiting::Nothing;
    QString m_argument;
    Clock::time_point m_started;
    Clock::time_point m_lastSlow;
    Clock::duration m_longest{};
    int m_idleMs = 0;
};
