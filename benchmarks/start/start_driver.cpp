// Start benchmark: starts a bare Qt Widgets program and the client alternately, each in a fresh
// sandbox against the loopback test service, and reports how long each takes to its first
// window (X map notify, the same method for both), how long the client takes to its login
// window and, after an automatic sign-in, to the first painted timeline row, and what memory
// and threads each holds there.
//
//   start_benchmark [--runs N] [--json FILE] [--bin DIR] [--display :N]
//
// Without --display it starts an Xvfb of its own. The client's milestones come from the
// marks it writes to WENDRO_START_MARKS (packages/start_marks).

#include "client_session/client_sandbox.h"
#include "client_session/test_service_process.h"
#include "client_session/x_person.h"
#include "input_hook/testing/private_x_server.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

namespace {

using client_session::ClientSandbox;
using client_session::TestServiceProcess;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

double msSince(Clock::time_point start, Clock::time_point at)
{
    return std::chrono::duration<double, std::milli>(at - start).count();
}

struct ProcStatus {
    double rssMiB = 0;
    double hwmMiB = 0;
    int threads = 0;
};

std::optional<ProcStatus> readStatus(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    ProcStatus status;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() < 2) {
            continue;
        }
        if (parts[0] == "VmRSS:") {
            status.rssMiB = parts[1].toDouble() / 1024.0;
        } else if (parts[0] == "VmHWM:") {
            status.hwmMiB = parts[1].toDouble() / 1024.0;
        } else if (parts[0] == "Threads:") {
            status.threads = parts[1].toInt();
        }
    }
    return status;
}

// Where a process's resident memory lies, by kind of mapping (MiB each), from /proc/PID/smaps.
// Anonymous mappings of the size of a thread's stack count as stacks; the rest of the anonymous
// memory is the allocator's (the main heap and the per-thread arenas).
std::map<QString, double> readBreakdown(pid_t pid)
{
    std::map<QString, double> kinds;
    QFile file(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) {
        return kinds;
    }
    QString kind;
    qlonglong sizeKiB = 0;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.isEmpty() || parts[0].isEmpty()) {
            continue;
        }
        if (parts[0].contains('-') && !parts[0].endsWith(':')) {
            const QList<QByteArray> range = parts[0].split('-');
            sizeKiB = (range.value(1).toULongLong(nullptr, 16) - range.value(0).toULongLong(nullptr, 16)) / 1024;
            const QByteArray path = parts.size() >= 6 ? parts.mid(5).join(' ') : QByteArray();
            const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
            if (path.isEmpty()) {
                kind = sizeKiB == 8192 || sizeKiB == 8196 ? QStringLiteral("thread stacks")
                                                           : QStringLiteral("heap (anonymous)");
            } else if (path == "[heap]") {
                kind = QStringLiteral("heap (anonymous)");
            } else if (path == "[stack]") {
                kind = QStringLiteral("thread stacks");
            } else if (name.endsWith(".ttf") || name.endsWith(".otf") || name.endsWith(".ttc") ||
                       name.endsWith(".pcf.gz") || name.contains("fontconfig") || path.contains("/fonts/")) {
                kind = QStringLiteral("font files");
            } else if (name.startsWith("libapp.so") || name.startsWith("libcorvane.so") || name == "wendro") {
                kind = QStringLiteral("own code (") + QString::fromUtf8(name) + u')';
            } else if (name.startsWith("libQt6")) {
                kind = QStringLiteral("Qt libraries");
            } else if (name.contains(".so")) {
                kind = QStringLiteral("other libraries");
            } else if (path.startsWith("/SYSV") || path.startsWith("/dev/shm") || path.startsWith("/memfd:")) {
                kind = QStringLiteral("shared memory (window buffers)");
            } else if (path.startsWith('[')) {
                kind = QStringLiteral("kernel ([vdso], [vvar])");
            } else {
                kind = QStringLiteral("other files");
            }
        } else if (parts[0] == "Rss:" && parts.size() >= 2) {
            kinds[kind] += parts[1].toDouble() / 1024.0;
        }
    }
    return kinds;
}

// Watches top-level windows being mapped on one X display.
class MapWatcher {
public:
    explicit MapWatcher(const QByteArray &display)
        : m_display(XOpenDisplay(display.constData()))
    {
        if (m_display != nullptr) {
            m_pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
            XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
            XSync(m_display, False);
        }
    }
    ~MapWatcher()
    {
        if (m_display != nullptr) {
            XCloseDisplay(m_display);
        }
    }
    MapWatcher(const MapWatcher &) = delete;
    MapWatcher &operator=(const MapWatcher &) = delete;

    [[nodiscard]] bool isOpen() const { return m_display != nullptr; }

    /// Forgets windows mapped before now.
    void drain()
    {
        XSync(m_display, False);
        while (XPending(m_display) > 0) {
            XEvent event;
            XNextEvent(m_display, &event);
        }
    }

    /// When `pid` first maps a top-level window before `deadline`: the time and the window.
    std::optional<std::pair<Clock::time_point, Window>> waitForMap(pid_t pid, Clock::time_point deadline)
    {
        while (Clock::now() < deadline) {
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                const auto at = Clock::now();
                if (event.type == MapNotify && windowPid(event.xmap.window) == pid) {
                    return std::make_pair(at, event.xmap.window);
                }
            }
            pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
            ::poll(&fd, 1, 5);
        }
        return std::nullopt;
    }

    /// The window's rectangle on the screen.
    QRect geometry(Window window)
    {
        Window root = 0;
        Window child = 0;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        if (XGetGeometry(m_display, window, &root, &x, &y, &width, &height, &border, &depth) == 0) {
            return {};
        }
        int rootX = 0;
        int rootY = 0;
        XTranslateCoordinates(m_display, window, root, 0, 0, &rootX, &rootY, &child);
        return QRect(rootX, rootY, static_cast<int>(width), static_cast<int>(height));
    }

private:
    long windowPid(Window window)
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        long pid = -1;
        if (XGetWindowProperty(m_display, window, m_pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                               &data) == Success &&
            data != nullptr) {
            if (format == 32 && count == 1) {
                pid = *reinterpret_cast<long *>(data);
            }
            XFree(data);
        }
        return pid;
    }

    Display *m_display = nullptr;
    Atom m_pidAtom = 0;
};

std::map<QString, Clock::time_point> readMarks(const QString &path)
{
    std::map<QString, Clock::time_point> marks;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return marks;
    }
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        bool ok = false;
        const qlonglong ns = parts.size() == 2 ? parts[1].toLongLong(&ok) : 0;
        if (ok) {
            marks.emplace(QString::fromUtf8(parts[0]), Clock::time_point(std::chrono::nanoseconds(ns)));
        }
    }
    return marks;
}

std::optional<Clock::time_point> waitForMark(const QString &path, const QString &name, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        const auto marks = readMarks(path);
        if (const auto it = marks.find(name); it != marks.end()) {
            return it->second;
        }
        QThread::msleep(5);
    }
    return std::nullopt;
}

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

struct Sample {
    std::optional<double> firstWindowMs;
    std::optional<double> loginReadyMs;
    std::optional<double> timelineMs;
    std::optional<ProcStatus> atWindow; ///< bare: 1 s after its window; host: at the login window
    std::optional<ProcStatus> signedIn; ///< 5 s after the timeline
    std::map<QString, double> signedInBreakdown;
    std::map<QString, double> phases;   ///< the client's marks, ms after the spawn
};

// Signs the seeded user in by hand once (password form, automatic sign-in on) and opens "大厅",
// so copies of this sandbox start signed in on that channel.
bool primeSignedIn(const TestServiceProcess &service, const ClientSandbox &box, const QString &bin, const QString &display,
                   MapWatcher &watcher)
{
    watcher.drain();
    Child host(bin + QStringLiteral("/wendro"), client_session::clientEnvironment(service, box, display));
    const auto mapped = watcher.waitForMap(host.pid, Clock::now() + 20s);
    if (!mapped || !waitForMark(box.marks, QStringLiteral("login-ready"), Clock::now() + 20s)) {
        std::fprintf(stderr, "start_benchmark: no login window to sign in with\n");
        return false;
    }
    QThread::msleep(300);
    const QRect login = watcher.geometry(mapped->second);
    client_session::XPerson input(display);
    if (!input.isOpen() || login.isEmpty()) {
        std::fprintf(stderr, "start_benchmark: cannot type into the login window\n");
        return false;
    }
    input.click(login.topLeft() + QPoint(550, 345)); // "使用密码登录"
    input.click(login.topLeft() + QPoint(460, 96));  // phone
    input.type(QStringLiteral("13800000001"));
    input.click(login.topLeft() + QPoint(460, 174)); // password
    input.type(QStringLiteral("Test1234"));
    input.click(login.topLeft() + QPoint(555, 258)); // "登录"
    // The main window may be a window of its own or the login window grown.
    const auto deadline = Clock::now() + 20s;
    QRect main;
    std::vector<Window> windows{mapped->second};
    while (Clock::now() < deadline && main.width() <= 700) {
        if (const auto next = watcher.waitForMap(host.pid, Clock::now() + 50ms)) {
            windows.push_back(next->second);
        }
        for (const Window window : windows) {
            if (const QRect rect = watcher.geometry(window); rect.width() > 700) {
                main = rect;
            }
        }
    }
    if (main.width() <= 700) {
        std::fprintf(stderr, "start_benchmark: no main window after signing in\n");
        return false;
    }
    QThread::msleep(1500);
    // The first-run guide covers the page: its two steps, then the channel.
    input.click(main.topLeft() + QPoint(590, 172)); // "下一步"
    QThread::msleep(600);
    input.click(main.topLeft() + QPoint(716, 616)); // "我知道了"
    QThread::msleep(600);
    input.click(main.topLeft() + QPoint(118, 212)); // "大厅"
    if (!waitForMark(box.marks, QStringLiteral("timeline-painted"), Clock::now() + 20s)) {
        std::fprintf(stderr, "start_benchmark: no timeline row painted after opening the channel\n");
        return false;
    }
    QThread::msleep(1000); // the last channel and the sealed session reach the store
    host.stop();
    QFile::remove(box.marks);
    return true;
}

struct Summary {
    double median = 0;
    double worst = 0;
    int count = 0;
};

Summary summarise(std::vector<double> values)
{
    Summary s;
    s.count = static_cast<int>(values.size());
    if (values.empty()) {
        return s;
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    s.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.worst = values.back();
    return s;
}

template <typename Pick>
std::vector<double> collect(const std::vector<Sample> &samples, Pick pick)
{
    std::vector<double> values;
    for (const Sample &sample : samples) {
        if (const std::optional<double> value = pick(sample)) {
            values.push_back(*value);
        }
    }
    return values;
}

QJsonArray toJson(const std::vector<double> &values)
{
    QJsonArray array;
    for (double v : values) {
        array.append(v);
    }
    return array;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int runs = 10;
    QString jsonPath;
    QString bin = QCoreApplication::applicationDirPath();
    QString display;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QStringLiteral("--runs") && hasValue) {
            runs = std::max(1, args[++i].toInt());
        } else if (arg == QStringLiteral("--json") && hasValue) {
            jsonPath = args[++i];
        } else if (arg == QStringLiteral("--bin") && hasValue) {
            bin = args[++i];
        } else if (arg == QStringLiteral("--display") && hasValue) {
            display = args[++i];
        } else {
            std::fprintf(stderr, "usage: start_benchmark [--runs N] [--json FILE] [--bin DIR] [--display :N]\n");
            return 2;
        }
    }

    std::optional<input_hook::testing::PrivateXServer> xServer;
    if (display.isEmpty()) {
        xServer.emplace();
        if (!xServer->isRunning()) {
            std::fprintf(stderr, "start_benchmark: Xvfb could not start\n");
            return 1;
        }
        display = xServer->displayName();
    }
    MapWatcher watcher(display.toLocal8Bit());
    if (!watcher.isOpen()) {
        std::fprintf(stderr, "start_benchmark: cannot open display %s\n", qPrintable(display));
        return 1;
    }

    QTemporaryDir work;
    TestServiceProcess service;
    if (!work.isValid() || !service.start(bin, work.filePath(QStringLiteral("service.json")))) {
        std::fprintf(stderr, "start_benchmark: the test service did not start from %s\n", qPrintable(bin));
        return 1;
    }

    const ClientSandbox primed = ClientSandbox::make(work.path(), QStringLiteral("primed"));
    const bool signedInRuns = primeSignedIn(service, primed, bin, display, watcher);
    if (!signedInRuns) {
        std::fprintf(stderr, "start_benchmark: the seeded sign-in failed; signed-in figures are left out\n");
    }

    std::vector<Sample> bare;
    std::vector<Sample> host;
    std::vector<Sample> hostSignedIn;
    QProcessEnvironment bareEnv = QProcessEnvironment::systemEnvironment();
    bareEnv.insert(QStringLiteral("DISPLAY"), display);
    bareEnv.remove(QStringLiteral("QT_QPA_PLATFORM"));
    for (int run = 0; run < runs; ++run) {
        {
            const ClientSandbox box = ClientSandbox::make(work.path(), QStringLiteral("bare%1").arg(run));
            QProcessEnvironment env = bareEnv;
            env.insert(QStringLiteral("HOME"), box.home);
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), box.runtime);
            watcher.drain();
            Child child(bin + QStringLiteral("/start_bare_window"), env);
            Sample sample;
            if (const auto mapped = watcher.waitForMap(child.pid, Clock::now() + 10s)) {
                sample.firstWindowMs = msSince(child.started, mapped->first);
                QThread::msleep(1000);
                sample.atWindow = readStatus(child.pid);
            }
            bare.push_back(sample);
        }
        {
            const ClientSandbox box = ClientSandbox::make(work.path(), QStringLiteral("host%1").arg(run));
            watcher.drain();
            Child child(bin + QStringLiteral("/wendro"), client_session::clientEnvironment(service, box, display));
            Sample sample;
            if (const auto mapped = watcher.waitForMap(child.pid, Clock::now() + 20s)) {
                sample.firstWindowMs = msSince(child.started, mapped->first);
            }
            if (const auto ready = waitForMark(box.marks, QStringLiteral("login-ready"), Clock::now() + 20s)) {
                sample.loginReadyMs = msSince(child.started, *ready);
                sample.atWindow = readStatus(child.pid);
            }
            for (const auto &[name, at] : readMarks(box.marks)) {
                sample.phases[name] = msSince(child.started, at);
            }
            host.push_back(sample);
        }
        if (signedInRuns) {
            const ClientSandbox box = ClientSandbox::make(work.path(), QStringLiteral("signed%1").arg(run));
            client_session::copyTree(primed.home, box.home);
            watcher.drain();
            Child child(bin + QStringLiteral("/wendro"), client_session::clientEnvironment(service, box, display));
            Sample sample;
            if (const auto mapped = watcher.waitForMap(child.pid, Clock::now() + 20s)) {
                sample.firstWindowMs = msSince(child.started, mapped->first);
            }
            if (const auto painted = waitForMark(box.marks, QStringLiteral("timeline-painted"), Clock::now() + 30s)) {
                sample.timelineMs = msSince(child.started, *painted);
                QThread::sleep(5);
                sample.signedIn = readStatus(child.pid);
                sample.signedInBreakdown = readBreakdown(child.pid);
            }
            hostSignedIn.push_back(sample);
        }
        std::fprintf(stderr, "run %d/%d done\n", run + 1, runs);
    }

    const auto firstWindow = [](const Sample &s) { return s.firstWindowMs; };
    const auto rss = [](const Sample &s) { return s.atWindow ? std::optional(s.atWindow->rssMiB) : std::nullopt; };
    const auto hwm = [](const Sample &s) { return s.atWindow ? std::optional(s.atWindow->hwmMiB) : std::nullopt; };
    const auto threads = [](const Sample &s) {
        return s.atWindow ? std::optional(double(s.atWindow->threads)) : std::nullopt;
    };
    const auto signedRss = [](const Sample &s) { return s.signedIn ? std::optional(s.signedIn->rssMiB) : std::nullopt; };
    const auto signedHwm = [](const Sample &s) { return s.signedIn ? std::optional(s.signedIn->hwmMiB) : std::nullopt; };
    const auto signedThreads = [](const Sample &s) {
        return s.signedIn ? std::optional(double(s.signedIn->threads)) : std::nullopt;
    };

    struct Row {
        const char *name;
        std::vector<double> bareValues;
        std::vector<double> hostValues;
    };
    const std::vector<Row> rows = {
        {"first window mapped (ms)", collect(bare, firstWindow), collect(host, firstWindow)},
        {"login window ready (ms)", {}, collect(host, [](const Sample &s) { return s.loginReadyMs; })},
        {"first window, signed in (ms)", {}, collect(hostSignedIn, firstWindow)},
        {"timeline painted, signed in (ms)", {}, collect(hostSignedIn, [](const Sample &s) { return s.timelineMs; })},
        {"VmRSS at the window (MiB)", collect(bare, rss), collect(host, rss)},
        {"VmHWM at the window (MiB)", collect(bare, hwm), collect(host, hwm)},
        {"threads at the window", collect(bare, threads), collect(host, threads)},
        {"VmRSS signed in +5 s (MiB)", collect(bare, rss), collect(hostSignedIn, signedRss)},
        {"VmHWM signed in +5 s (MiB)", collect(bare, hwm), collect(hostSignedIn, signedHwm)},
        {"threads signed in +5 s", collect(bare, threads), collect(hostSignedIn, signedThreads)},
    };

    QTextStream out(stdout);
    out << QStringLiteral("start benchmark: %1 runs per program on %2\n").arg(runs).arg(display);
    // Where the client's time goes up to its login window (median ms after the spawn).
    std::map<double, QString> phaseOrder;
    for (const char *name : {"qt-ready", "library-loaded", "services-ready", "pause-done", "store-open", "window-ready",
                             "root-view", "version-latest", "webview-installed", "pending-finished", "login-ready"}) {
        const QString key = QString::fromLatin1(name);
        const Summary s = summarise(collect(host, [&](const Sample &sample) {
            const auto it = sample.phases.find(key);
            return it == sample.phases.end() ? std::nullopt : std::optional(it->second);
        }));
        if (s.count > 0) {
            phaseOrder.emplace(s.median, key);
        }
    }
    out << "client phases (median ms after the spawn):";
    for (const auto &[at, name] : phaseOrder) {
        out << u' ' << name << u'=' << QString::number(at, 'f', 1);
    }
    out << u'\n';
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("metric"), -34)
               .arg(QStringLiteral("bare med"), 10)
               .arg(QStringLiteral("bare worst"), 11)
               .arg(QStringLiteral("host med"), 10)
               .arg(QStringLiteral("host worst"), 11)
               .arg(QStringLiteral("host/bare"), 10);
    QJsonObject json;
    json.insert(QStringLiteral("runs"), runs);
    QJsonObject metrics;
    for (const Row &row : rows) {
        const Summary b = summarise(row.bareValues);
        const Summary h = summarise(row.hostValues);
        const auto cell = [](const Summary &s, double v, int width) {
            return s.count == 0 ? QStringLiteral("-").rightJustified(width) : QString::number(v, 'f', 1).rightJustified(width);
        };
        const QString ratio = b.count > 0 && h.count > 0 && b.median > 0
                                  ? QString::number(h.median / b.median, 'f', 2) + u'x'
                                  : QStringLiteral("-");
        out << QString::fromUtf8(row.name).leftJustified(34) << u' ' << cell(b, b.median, 10) << u' '
            << cell(b, b.worst, 11) << u' ' << cell(h, h.median, 10) << u' ' << cell(h, h.worst, 11) << u' '
            << ratio.rightJustified(10) << u'\n';
        QJsonObject metric;
        metric.insert(QStringLiteral("bare"), toJson(row.bareValues));
        metric.insert(QStringLiteral("host"), toJson(row.hostValues));
        metric.insert(QStringLiteral("bareMedian"), b.median);
        metric.insert(QStringLiteral("hostMedian"), h.median);
        metric.insert(QStringLiteral("hostWorst"), h.worst);
        metrics.insert(QString::fromUtf8(row.name), metric);
    }
    json.insert(QStringLiteral("metrics"), metrics);
    // What the signed-in client's resident memory is made of (median MiB per kind).
    std::map<QString, bool> kindNames;
    for (const Sample &sample : hostSignedIn) {
        for (const auto &[name, value] : sample.signedInBreakdown) {
            kindNames[name] = true;
        }
    }
    if (!kindNames.empty()) {
        out << "signed-in resident memory by kind (median MiB):\n";
        QJsonObject breakdown;
        for (const auto &[name, present] : kindNames) {
            const auto values = collect(hostSignedIn, [&](const Sample &sample) {
                const auto it = sample.signedInBreakdown.find(name);
                return sample.signedIn ? std::optional(it == sample.signedInBreakdown.end() ? 0.0 : it->second)
                                       : std::nullopt;
            });
            const Summary s = summarise(values);
            out << QStringLiteral("  ") << name.leftJustified(34) << u' ' << QString::number(s.median, 'f', 1).rightJustified(8)
                << u'\n';
            breakdown.insert(name, s.median);
        }
        json.insert(QStringLiteral("signedInBreakdownMedian"), breakdown);
    }
    out.flush();
    if (!jsonPath.isEmpty()) {
        QFile file(jsonPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::fprintf(stderr, "start_benchmark: cannot write %s\n", qPrintable(jsonPath));
            return 1;
        }
        file.write(QJsonDocument(json).toJson());
    }
    service.stop();
    return 0;
}
