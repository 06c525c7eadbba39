#pragma once

// What drivers of the running client measure it with: its /proc status and memory by kind of
// mapping, its windows being mapped, its start-up marks, posix_spawn children, and the seeded
// sign-in that leaves a sandbox starting signed in. The start benchmark and the soak run share it.

#include "client_session/client_sandbox.h"
#include "client_session/test_service_process.h"

#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QThread>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <map>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <utility>
#include <vector>

struct _XDisplay;

namespace client_watch {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct ProcStatus {
    double rssMiB = 0;
    double hwmMiB = 0;
    double rssAnonMiB = 0; ///< the anonymous part of VmRSS: not given back when the kernel reclaims file pages
    int threads = 0;
};

std::optional<ProcStatus> readStatus(pid_t pid);

// Where a process's resident memory lies, by kind of mapping (MiB each), from /proc/PID/smaps.
// Anonymous mappings of the size of a thread's stack count as stacks; the rest of the anonymous
// memory is the allocator's (the main heap and the per-thread arenas).
std::map<QString, double> readBreakdown(pid_t pid);

// Watches top-level windows being mapped on one X display.
class MapWatcher {
public:
    using WindowId = unsigned long; ///< an X window (XID)

    explicit MapWatcher(const QByteArray &display);
    ~MapWatcher();
    MapWatcher(const MapWatcher &) = delete;
    MapWatcher &operator=(const MapWatcher &) = delete;

    [[nodiscard]] bool isOpen() const { return m_display != nullptr; }

    /// Forgets windows mapped before now.
    void drain();
    /// When `pid` first maps a top-level window before `deadline`: the time and the window.
    std::optional<std::pair<Clock::time_point, WindowId>> waitForMap(pid_t pid, Clock::time_point deadline);
    /// The window's rectangle on the screen.
    QRect geometry(WindowId window);

private:
    long windowPid(WindowId window);

    _XDisplay *m_display = nullptr;
    unsigned long m_pidAtom = 0;
};

/// The client's start-up marks (WENDRO_START_MARKS): name and time.
std::map<QString, Clock::time_point> readMarks(const QString &path);
std::optional<Clock::time_point> waitForMark(const QString &path, const QString &name, Clock::time_point deadline);

// One child process started with posix_spawn (no shell, no Qt in between, so the time from the
// call to exec is the same for both programs).
class Child {
public:
    Child(const QString &program, const QProcessEnvironment &environment)
    {
        const QByteArray path = program.toLocal8Bit();
        std::vector<QByteArray> envStore;
        for (const QString &entry : environment.toStringList()) {
            envStore.push_back(entry.toLocal8Bit());
        }
        std::vector<char *> envp;
        for (QByteArray &entry : envStore) {
            envp.push_back(entry.data());
        }
        envp.push_back(nullptr);
        char *argv[] = {const_cast<char *>(path.constData()), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        started = Clock::now();
        if (posix_spawn(&pid, path.constData(), &actions, nullptr, argv, envp.data()) != 0) {
            pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() { stop(); }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    void stop()
    {
        if (pid <= 0) {
            return;
        }
        ::kill(pid, SIGTERM);
        for (int i = 0; i < 300; ++i) {
            if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = -1;
                return;
            }
            QThread::msleep(10);
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        pid = -1;
    }

    pid_t pid = -1;
    Clock::time_point started;
};

// Signs a seeded user in by hand once (password form, automatic sign-in on) and opens "大厅",
// so copies of this sandbox start signed in on that channel.
bool primeSignedIn(const client_session::TestServiceProcess &service, const client_session::ClientSandbox &box,
                   const QString &bin, const QString &display, MapWatcher &watcher,
                   const QString &phone = QStringLiteral("13800000001"));

} // namespace client_watch
