// The soak run: the signed-in client used for SOAK_MINUTES (default 60) by a loop of real input
// (XTest, found through the accessibility tree) and the test service's controls, sampled once
// a minute. Writes soak.csv, loops.csv, a PNG per series and table.txt to the output folder and
// prints the table; fails when the client ends, reports an error or logs one.
//
//   soak_run [--minutes N] [--out DIR] [--bin DIR] [--dump-tree]
//
// A step whose screen is not there skips itself with one log line, so the loop grows with the
// client. Start-up pieces (the seeded sign-in, /proc readings) are the start benchmark's.

#include "accessible_tree.h"
#include "client_session/x_person.h"
#include "client_watch.h"
#include "input_hook/testing/private_x_server.h"
#include "soak_series.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <optional>

#include <sys/resource.h>
#include <unistd.h>

namespace {

using client_session::ClientSandbox;
using client_session::TestServiceProcess;
using client_session::XPerson;
using journeys::AccessibleNode;
using journeys::AccessibleTree;
using namespace client_watch;
namespace keys = client_session::keys;

// Wide enough for the soaked client's window and, beside it, the second client's that watches
// its share (there is no window manager: the driver places the second one by X).
constexpr int kScreenWidth = 3000;
constexpr int kScreenHeight = 1000;
constexpr int kWindowMargin = 20;
// Between two looks at the tree: reading it costs the client, so the soak looks less often
// than a journey.
constexpr int kPollGapMs = 200;

QTextStream &log()
{
    static QTextStream out(stdout);
    return out;
}

QElapsedTimer g_runClock;
// Ctrl+C or SIGTERM ends the run after the current step, with its results and its processes
// stopped, instead of leaving the client, the service and the X server behind.
volatile std::sig_atomic_t g_stopAsked = 0;

void askToStop(int) { g_stopAsked = 1; }

QString stamp()
{
    const qint64 s = g_runClock.elapsed() / 1000;
    return QStringLiteral("[%1:%2]").arg(s / 60, 3, 10, QChar(u'0')).arg(s % 60, 2, 10, QChar(u'0'));
}

void say(const QString &line)
{
    log() << stamp() << u' ' << line << Qt::endl;
}

QString findA11yLauncher()
{
    for (const char *path : {"/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher",
                             "/usr/lib/x86_64-linux-gnu/at-spi-bus-launcher"}) {
        if (QFileInfo(QString::fromLatin1(path)).isExecutable()) {
            return QString::fromLatin1(path);
        }
    }
    return {};
}

void endProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning) {
        return;
    }
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

/// The X resources the client's connections hold: how many and the pixmaps' bytes.
struct XResources {
    double count = soak::kMissing;
    double pixmapKiB = soak::kMissing;
};

// An X error during a resource query: a connection of the client's that closed between the
// listing and the query (BadValue). Xlib's own handler would end the run.
int ignoreXError(Display *, XErrorEvent *) { return 0; }

XResources readXResources(Display *display, pid_t pid)
{
    XResources result;
    // The handler is the process's; the queries wait for their replies, so it covers just them.
    const auto previousHandler = XSetErrorHandler(ignoreXError);
    struct RestoreHandler {
        decltype(previousHandler) handler;
        ~RestoreHandler() { XSetErrorHandler(handler); }
    } restore{previousHandler};
    int eventBase = 0;
    int errorBase = 0;
    if (display == nullptr || !XResQueryExtension(display, &eventBase, &errorBase)) {
        return result;
    }
    XResClientIdSpec pidQuery{None, XRES_CLIENT_ID_PID_MASK};
    long count = 0;
    XResClientIdValue *ids = nullptr;
    if (XResQueryClientIds(display, 1, &pidQuery, &count, &ids) != Success) {
        return result;
    }
    double resources = 0;
    double pixmapBytes = 0;
    bool found = false;
    for (long i = 0; i < count; ++i) {
        if (XResGetClientPid(&ids[i]) != pid) {
            continue;
        }
        found = true;
        const auto &[named, pidLength, pidValue] = ids[i];
        const XID client = named.client;
        int types = 0;
        XResType *perType = nullptr;
        // These two answer a non-zero Status on success, as Xlib's calls do, and zero when the
        // connection has gone meanwhile (its resources went with it).
        if (XResQueryClientResources(display, client, &types, &perType) != 0) {
            for (int t = 0; t < types; ++t) {
                resources += perType[t].count;
            }
            XFree(perType);
        }
        unsigned long bytes = 0;
        if (XResQueryClientPixmapBytes(display, client, &bytes) != 0) {
            pixmapBytes += double(bytes);
        }
    }
    XResClientIdsDestroy(count, ids);
    if (found) {
        result.count = resources;
        result.pixmapKiB = pixmapBytes / 1024.0;
    }
    return result;
}

/// The client's threads by name and descriptors by kind now.
soak::Inventory readInventory(pid_t pid)
{
    soak::Inventory inventory;
    const QString proc = QStringLiteral("/proc/%1").arg(pid);
    const QStringList tasks = QDir(proc + QStringLiteral("/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        QFile comm(proc + QStringLiteral("/task/") + task + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly)) {
            ++inventory.threads[QString::fromUtf8(comm.readAll().trimmed())];
        }
    }
    const QString fdDir = proc + QStringLiteral("/fd");
    const QStringList fds = QDir(fdDir).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &fd : fds) {
        char target[4096];
        const QByteArray path = QFile::encodeName(fdDir + u'/' + fd);
        const ssize_t n = ::readlink(path.constData(), target, sizeof target - 1);
        if (n > 0) {
            ++inventory.descriptors[soak::descriptorKind(QString::fromUtf8(target, int(n)))];
        }
    }
    return inventory;
}

/// What the screen shows now, for a failed step's record.
QImage screenshot(Display *display)
{
    QImage shot(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
    XImage *image = display == nullptr ? nullptr
                                       : XGetImage(display, DefaultRootWindow(display), 0, 0, kScreenWidth, kScreenHeight,
                                                   AllPlanes, ZPixmap);
    if (image == nullptr) {
        return {};
    }
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            shot.setPixel(x, y, QRgb(XGetPixel(image, x, y)) | 0xFF000000U);
        }
    }
    XDestroyImage(image);
    return shot;
}

int countEntries(const QString &folder)
{
    return int(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

std::map<QString, double> readProbe(const QString &path)
{
    std::map<QString, double> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return values;
    }
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        bool ok = false;
        const double value = parts.size() == 2 ? parts[1].toDouble(&ok) : 0;
        if (ok) {
            values[QString::fromUtf8(parts[0])] = value;
        }
    }
    return values;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The machine's one-minute load average: how busy the other builds keep it.
double loadAverage()
{
    bool ok = false;
    const double load = readAll(QStringLiteral("/proc/loadavg")).split(' ').value(0).toDouble(&ok);
    return ok ? load : soak::kMissing;
}

double valueOr(const std::map<QString, double> &values, const QString &key, double scale = 1.0)
{
    const auto it = values.find(key);
    return it == values.end() || it->second < 0 ? soak::kMissing : it->second * scale;
}

/// The nanoseconds thread `tid` of `pid` has spent on a processor (its `schedstat`), or -1.
long long threadRunNs(pid_t pid, pid_t tid)
{
    QFile file(QStringLiteral("/proc/%1/task/%2/schedstat").arg(pid).arg(tid));
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    bool number = false;
    const long long ns = QString::fromLatin1(file.readAll()).section(u' ', 0, 0).toLongLong(&number);
    return number ? ns : -1;
}

/// The parent of a process, from /proc (0 when it is gone).
pid_t parentOf(pid_t pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // "pid (comm) state ppid …": the name may hold spaces, the fields after it do not.
    const QByteArray stat = file.readAll();
    const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? pid_t(fields[1].toInt()) : 0;
}

/// The process named `name` among the descendants of `root` (the client under a wrapper).
pid_t descendantNamed(pid_t root, const QByteArray &name)
{
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool number = false;
        const pid_t pid = pid_t(entry.toInt(&number));
        QFile comm(QStringLiteral("/proc/%1/comm").arg(entry));
        if (!number || !comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != name) {
            continue;
        }
        for (pid_t up = pid; up > 1; up = parentOf(up)) {
            if (up == root) {
                return pid;
            }
        }
    }
    return 0;
}

/// The top-level windows that process `pid` has mapped (by their _NET_WM_PID).
std::vector<Window> windowsOf(Display *display, pid_t pid)
{
    std::vector<Window> found;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
        return found;
    }
    for (unsigned int i = 0; i < count; ++i) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char *value = nullptr;
        XWindowAttributes attributes;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &value) ==
                Success &&
            value != nullptr && items == 1 && format == 32 && pid_t(*reinterpret_cast<unsigned long *>(value)) == pid &&
            XGetWindowAttributes(display, children[i], &attributes) != 0 && attributes.map_state == IsViewable) {
            found.push_back(children[i]);
        }
        if (value != nullptr) {
            XFree(value);
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

/// The screen's pixels at a 15 × 15 grid inside `area` (empty when it cannot be read).
QList<unsigned long> samplePixels(Display *display, const QRect &area)
{
    QList<unsigned long> samples;
    const QRect inside = area.intersected(QRect(0, 0, kScreenWidth, kScreenHeight));
    if (display == nullptr || inside.width() < 16 || inside.height() < 16) {
        return samples;
    }
    XImage *image = XGetImage(display, DefaultRootWindow(display), inside.x(), inside.y(), unsigned(inside.width()),
                              unsigned(inside.height()), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return samples;
    }
    for (int gy = 1; gy < 16; ++gy) {
        for (int gx = 1; gx < 16; ++gx) {
            samples.append(XGetPixel(image, inside.width() * gx / 16, inside.height() * gy / 16));
        }
    }
    XDestroyImage(image);
    return samples;
}

// A client's main window, signed in, with the area's first channel listed.
bool showsMainWindow(const AccessibleTree &t)
{
    const AccessibleNode *window = t.mainWindow();
    return window != nullptr && window->extents.width() > 900 && t.contains(QStringLiteral("大厅"));
}

/// Whether the screen shows a picture in `area`, not one flat colour (a viewer's empty backdrop):
/// many shades (a frame of a screen, scaled and through JPEG), or a picture that changes between
/// two looks (the test service's synthetic sharer: one colour a frame, and a moving bar).
bool showsPicture(Display *display, const QRect &area)
{
    const QList<unsigned long> first = samplePixels(display, area);
    if (first.isEmpty()) {
        return false;
    }
    const QSet<unsigned long> colours(first.cbegin(), first.cend());
    if (colours.size() >= 8) {
        return true;
    }
    QThread::msleep(500);
    return samplePixels(display, area) != first;
}

/// Where a share viewer's picture shows: the player holding its title pill, less its title and
/// tool bars (empty when no viewer is open). The picture's own widget carries no name.
QRect viewerArea(const AccessibleTree &t)
{
    const AccessibleNode *title = t.first(QStringLiteral("VideoPlayerTitle"));
    if (title == nullptr) {
        return {};
    }
    // Its ancestors come before it in the depth-first list, each one level up.
    int depth = title->depth;
    for (qsizetype i = qsizetype(title - t.nodes.constData()); i >= 0; --i) {
        const AccessibleNode &n = t.nodes[i];
        if (n.depth < depth) {
            depth = n.depth;
            if (n.extents.width() >= 300 && n.extents.height() >= 200) {
                return n.extents.adjusted(0, 60, 0, -60);
            }
        }
    }
    return {};
}

enum class Outcome { Done, Skipped, Failed };

struct StepResult {
    Outcome outcome = Outcome::Done;
    QString why;
};

StepResult done() { return {}; }
StepResult skipped(const QString &why) { return {Outcome::Skipped, why}; }
StepResult failed(const QString &why) { return {Outcome::Failed, why}; }

class Soak {
public:
    Soak(QString bin, QString out, bool raisePriority)
        : m_bin(std::move(bin))
        , m_out(std::move(out))
        , m_raisePriority(raisePriority)
    {
    }

    int run(int minutes, bool dumpTree);

private:
    bool setUp();
    void tearDown();
    bool startClient();
    /// The second client, signed in as 10002, placed right of the first: it watches the soaked
    /// client's share.
    bool startSecondClient();
    [[nodiscard]] bool clientRunning();
    [[nodiscard]] bool secondEnded();
    /// The environment both clients share beyond the test service's: the buses, the share relay,
    /// a log file, error reports to the service (project `project` of its store).
    QProcessEnvironment soakEnvironment(const ClientSandbox &box, int project);
    /// Nice −10 for every thread of `pid` (SOAK_PRIORITY); one log line when the driver may not.
    void raisePriority(qint64 pid, const QString &what);
    /// The client's process (under a wrapper, the wrapper's child).
    pid_t clientPid();

    // The tree.
    AccessibleTree tree();
    std::optional<AccessibleTree> waitFor(const std::function<bool(const AccessibleTree &)> &done, int patienceMs);
    std::optional<AccessibleNode> node(const QString &name, const QString &role = {}, int patienceMs = 8000);
    /// `name` once two looks in a row find it at the same place: a control that slides is
    /// clicked where it stands, not where a look during the slide saw it.
    std::optional<AccessibleNode> settledNode(const QString &name, int patienceMs = 8000);
    /// The second client's tree, as `waitFor` the first's.
    std::optional<AccessibleTree> waitForSecond(const std::function<bool(const AccessibleTree &)> &done, int patienceMs);
    bool waitGone(const QString &name, int patienceMs = 8000);
    void click(const AccessibleNode &n, int button = 1) { m_person->click(n.centre(), button); }
    /// Closes what a failed step may have left open.
    void escapeAll();

    // The loop's steps.
    StepResult switchChannels();
    StepResult scrollTimeline();
    StepResult sendTexts();
    StepResult sendFiles();
    StepResult reactAndPin();
    StepResult imageViewer();
    StepResult menusAndDialogs();
    StepResult memberList();
    StepResult voice();
    StepResult ownShare();
    /// Leaves 语音一 in the soaked client and, when `second`, in the second one.
    void leaveVoice(bool second);
    /// Keeps the evidence of a failed share, leaves the channel in both clients, and fails.
    StepResult shareFailed(const QString &why);
    using TreeCheck = std::function<bool(const AccessibleTree &)>;
    using TreeWait = std::function<std::optional<AccessibleTree>(const TreeCheck &, int)>;
    /// Opens the viewer of `sharer`'s share in the client `wait` reads (the pointer rests on
    /// their card, then 观看屏幕共享) and waits for a frame; empty when one showed, else why not.
    QString watchShare(const TreeWait &wait, const QString &sharer);
    void keepShareEvidence(const QString &step);
    StepResult settings();
    StepResult switchAreas();
    StepResult pushedMessages();
    StepResult reconnect();

    // Samples.
    void sample(double minute);
    void sampleLoopEnd(int loop, double minute, bool fullLoop);
    /// Logs the thread names and descriptor kinds the client holds more of than ever before,
    /// naming the step that just ran: what starts a thread or opens a descriptor for good.
    void noteNewHoldings(const QString &step);
    bool writeResults();
    QStringList errorReports();
    QStringList severeLogLines();
    QStringList routeGroups();

    QString m_bin;
    QString m_out;
    QTemporaryDir m_work;
    /// The clients' runtime folders, in memory as a desktop session's are.
    QTemporaryDir m_memory{QStringLiteral("/dev/shm/soak-runtime-XXXXXX")};
    std::unique_ptr<input_hook::testing::PrivateXServer> m_x;
    QProcess m_sessionDaemon;
    QProcess m_a11yLauncher;
    QString m_sessionBus;
    TestServiceProcess m_service;
    std::unique_ptr<journeys::AtspiReader> m_reader;
    std::unique_ptr<XPerson> m_person;
    Display *m_display = nullptr;
    std::optional<ClientSandbox> m_box;
    QString m_probe;
    QProcess m_client;
    pid_t m_wrappedPid = 0;
    bool m_raisePriority = false;
    bool m_priorityRefused = false;
    std::optional<ClientSandbox> m_secondPrimed;
    std::optional<ClientSandbox> m_secondBox;
    QProcess m_second;
    std::unique_ptr<journeys::AtspiReader> m_secondReader;
    int m_ownShares = 0;      ///< loops whose own share the second client showed
    int m_ownShareTries = 0;  ///< loops whose own share started
    int m_memberShares = 0;   ///< loops whose simulated member's share the soaked client showed

    soak::SampleTable m_samples;
    soak::SampleTable m_loops;
    soak::LatenessByStep m_lateness;
    soak::LoopLevels m_levels;
    soak::Inventory m_firstLoopEnd;  ///< what loop 1 ended with, the loop ends' reference
    soak::Inventory m_mostHeld;      ///< per thread name and descriptor kind, the most seen
    QStringList m_firstHeld;         ///< "loop 3 voice and share: threads +1 X" as they came
    QStringList m_loopHoldings;      ///< per loop end, its change from loop 1's end
    // The allocator's heap in use across each step, summed per step from the fourth loop on (the
    // first loops fill caches): where what stays comes in.
    std::vector<std::pair<QString, std::pair<double, int>>> m_heapByStep;
    // The UI thread's time on a processor across each step (ms), per step from the second loop
    // on (the first builds what later loops reuse), and every step's start, end and time; the
    // times in CLOCK_MONOTONIC seconds, as `perf record -k CLOCK_MONOTONIC` stamps its samples.
    std::map<QString, std::vector<double>> m_uiTimeByStep;
    QString m_stepsCsv = QStringLiteral("loop,step,start_s,end_s,ui_cpu_ms\n");
    int m_loop = 0;
    int m_sent = 0;
    int m_pushed = 0;
    int m_filesSent = 0;
    QString m_lastPushedId;
    QString m_hallNewest = QStringLiteral("我觉得这个方案可以"); ///< the newest message of 大厅 the loop knows
    bool m_pinned = false;
    QElapsedTimer m_sinceDrop;
    std::map<QString, int> m_skips;
    std::map<QString, int> m_failures;
};

bool Soak::setUp()
{
    if (!m_work.isValid()) {
        say(QStringLiteral("no work folder"));
        return false;
    }
    // SOAK_DISPLAY=N keeps the run on display :N (a machine that hands out displays); else a free one.
    const int display = qEnvironmentVariableIsSet("SOAK_DISPLAY") ? qEnvironmentVariableIntValue("SOAK_DISPLAY") : -1;
    m_x = std::make_unique<input_hook::testing::PrivateXServer>(kScreenWidth, kScreenHeight, display);
    if (!m_x->isRunning()) {
        say(QStringLiteral("Xvfb could not start"));
        return false;
    }
    // A session bus of the run's own and the accessibility bus on it, as the journeys have.
    const QString runtime = m_work.filePath(QStringLiteral("runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_sessionDaemon.start(QStringLiteral("dbus-daemon"),
                          {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                           QStringLiteral("--address=unix:path=") + m_work.filePath(QStringLiteral("session_bus"))});
    if (!m_sessionDaemon.waitForStarted(5000)) {
        say(QStringLiteral("dbus-daemon could not start"));
        return false;
    }
    QDeadlineTimer busDeadline(10000);
    while (!m_sessionDaemon.canReadLine() && !busDeadline.hasExpired() && m_sessionDaemon.state() == QProcess::Running) {
        m_sessionDaemon.waitForReadyRead(100);
    }
    m_sessionBus = QString::fromUtf8(m_sessionDaemon.readLine()).trimmed();
    const QString launcher = findA11yLauncher();
    if (m_sessionBus.isEmpty() || launcher.isEmpty()) {
        say(QStringLiteral("no session bus or no at-spi-bus-launcher (scripts/install-deps installs at-spi2-core)"));
        return false;
    }
    QProcessEnvironment busEnv = QProcessEnvironment::systemEnvironment();
    busEnv.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionBus);
    busEnv.insert(QStringLiteral("DISPLAY"), m_x->displayName());
    busEnv.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    m_a11yLauncher.setProcessEnvironment(busEnv);
    m_a11yLauncher.setStandardOutputFile(QProcess::nullDevice());
    m_a11yLauncher.setStandardErrorFile(m_work.filePath(QStringLiteral("a11y.log")));
    m_a11yLauncher.start(launcher, {QStringLiteral("--launch-immediately")});
    if (!m_a11yLauncher.waitForStarted(5000)) {
        say(QStringLiteral("at-spi-bus-launcher could not start"));
        return false;
    }
    if (!m_service.start(m_bin, m_work.filePath(QStringLiteral("service.json")))) {
        say(QStringLiteral("the test service did not start from ") + m_bin);
        return false;
    }
    if (m_raisePriority) {
        raisePriority(m_x->pid(), QStringLiteral("Xvfb"));
        raisePriority(m_service.pid(), QStringLiteral("the test service"));
    }
    m_person = std::make_unique<XPerson>(m_x->displayName());
    m_display = XOpenDisplay(m_x->displayName().toLocal8Bit().constData());
    if (!m_person->isOpen() || m_display == nullptr) {
        say(QStringLiteral("cannot reach the X display"));
        return false;
    }

    // The start benchmark's seeded sign-in leaves a sandbox that starts signed in.
    const ClientSandbox primed = ClientSandbox::make(m_work.path(), QStringLiteral("primed"));
    MapWatcher watcher(m_x->displayName().toLocal8Bit());
    if (!watcher.isOpen() || !primeSignedIn(m_service, primed, m_bin, m_x->displayName(), watcher)) {
        say(QStringLiteral("the seeded sign-in failed"));
        return false;
    }
    // The watcher of the share: 10002 signed in the same way, alone on the screen while it signs in.
    const ClientSandbox secondPrimed = ClientSandbox::make(m_work.path(), QStringLiteral("second-primed"));
    if (primeSignedIn(m_service, secondPrimed, m_bin, m_x->displayName(), watcher, QStringLiteral("13800000002"))) {
        m_secondPrimed = secondPrimed;
    } else {
        say(QStringLiteral("the second client's sign-in (13800000002) failed: the own share step skips itself"));
    }
    // Past every guide, so no guide layer or prompt card sits over the pages the loop visits.
    for (const char *uid : {"10001", "10002"}) {
        m_service.post(QStringLiteral("/__fake/guide"),
                       QByteArray(R"({"uid":")") + uid +
                           R"(","content":"{\"discoverStep\":4,\"detailStep\":3,\"voiceChannelStep\":3,\"invitationRewardsStep\":2}"})");
    }
    // The soaked user holds a share plan, so the own card's button opens the picker, not the trial.
    m_service.post(QStringLiteral("/__fake/screenShare/plan"),
                   QByteArray(R"({"uid":"10001","received":true,"proEnd":)") +
                       QByteArray::number(QDateTime::currentSecsSinceEpoch() + 30 * 86400) + "}");
    // 10002 is in 语音一 as a simulated member; the second client takes its place there.
    m_service.post(QStringLiteral("/__fake/rtc/leave"), R"({"channel":"v1","userId":"10002"})");
    m_box = ClientSandbox::make(m_work.path(), QStringLiteral("soak"));
    client_session::copyTree(primed.home, m_box->home);
    if (!startClient()) {
        return false;
    }
    if (m_secondPrimed && !startSecondClient()) {
        return false;
    }
    return true;
}

QProcessEnvironment Soak::soakEnvironment(const ClientSandbox &box, int project)
{
    QProcessEnvironment env = client_session::clientEnvironment(m_service, box, m_x->displayName());
    if (m_memory.isValid()) {
        const QString runtime = m_memory.filePath(QFileInfo(box.runtime).dir().dirName());
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_sessionBus);
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    env.remove(QStringLiteral("QT_ACCESSIBILITY"));
    env.insert(QStringLiteral("ZEPH_DEV_ENABLED_LOG_TO_FILE"), QStringLiteral("true"));
    // Pushed messages and connection drops go over the service's WebSocket.
    env.insert(QStringLiteral("ZEPH_DEV_ENABLED_WEBSOCKET"), QStringLiteral("true"));
    // Shares travel between the two clients over the service's room server.
    env.insert(QStringLiteral("WENDRO_SHARE_RELAY"), m_service.rtcUrl());
    // Error reports go to the test service, which keeps every request.
    env.insert(QStringLiteral("ZEPH_DEV_DISABLE_SENTRY"), QStringLiteral("false"));
    env.insert(QStringLiteral("ZEPH_DEV_FORCE_SENTRY_DSN"), QStringLiteral("http://soak@") +
                                                              m_service.httpUrl().section(QStringLiteral("://"), 1) + u'/' +
                                                              QString::number(project));
    return env;
}

void Soak::raisePriority(qint64 pid, const QString &what)
{
    if (pid <= 0) {
        return;
    }
    // With the kernel's automatic session groups on, the processors are shared between sessions
    // first and a thread's nice counts only inside its session's group: the group (the run's
    // session, the driver's own) is raised as well.
    if (QFile group(QStringLiteral("/proc/%1/autogroup").arg(pid)); group.exists() && group.open(QIODevice::WriteOnly)) {
        if (group.write("-10") < 0 || !group.flush()) {
            if (!m_priorityRefused) {
                m_priorityRefused = true;
                say(QStringLiteral("SOAK_PRIORITY: the driver may not raise the session group of %1 (%2)").arg(what, group.errorString()));
            }
        }
    }
    // Nice values are per thread on Linux: every thread there now; later ones inherit it from
    // the thread that starts them.
    const QStringList tasks = QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &task : tasks) {
        if (setpriority(PRIO_PROCESS, id_t(task.toInt()), -10) != 0 && !m_priorityRefused) {
            m_priorityRefused = true;
            say(QStringLiteral("SOAK_PRIORITY: the driver may not raise the priority of %1 (%2); the run goes on at the usual priority")
                    .arg(what, QString::fromLocal8Bit(std::strerror(errno))));
        }
    }
}

bool Soak::startSecondClient()
{
    m_secondBox = ClientSandbox::make(m_work.path(), QStringLiteral("second"));
    client_session::copyTree(m_secondPrimed->home, m_secondBox->home);
    m_second.setProcessEnvironment(soakEnvironment(*m_secondBox, 8));
    m_second.setProcessChannelMode(QProcess::MergedChannels);
    m_second.setStandardOutputFile(QDir(m_out).filePath(QStringLiteral("second.out")));
    m_second.start(m_bin + QStringLiteral("/wendro"), {});
    if (!m_second.waitForStarted(10000)) {
        say(QStringLiteral("the second client did not start"));
        return false;
    }
    const pid_t pid = pid_t(m_second.processId());
    if (m_raisePriority) {
        raisePriority(pid, QStringLiteral("the second client"));
    }
    m_secondReader = std::make_unique<journeys::AtspiReader>(m_sessionBus, pid);
    const auto main = waitForSecond(showsMainWindow, 60000);
    if (!main) {
        say(QStringLiteral("the second client's main window with 大厅 did not show"));
        return false;
    }
    // Its change log, shown once on a machine new to this version, as the first client's.
    if (const auto later = waitForSecond([](const AccessibleTree &t) { return t.first(QStringLiteral("立即体验"), QStringLiteral("push button")) != nullptr; }, 3000)) {
        click(*later->first(QStringLiteral("立即体验"), QStringLiteral("push button")));
        waitForSecond([](const AccessibleTree &t) { return !t.contains(QStringLiteral("更新已完成")); }, 8000);
    }
    // Both windows open in the screen's middle: the first went to its left edge, the second
    // goes to its right one.
    const QRect first = tree().mainWindow() != nullptr ? tree().mainWindow()->extents : QRect();
    const QRect second = main->mainWindow()->extents;
    for (const Window window : windowsOf(m_display, pid)) {
        XMoveWindow(m_display, window, kScreenWidth - second.width() - kWindowMargin, second.y());
    }
    XSync(m_display, False);
    const auto placed = waitForSecond(
        [&](const AccessibleTree &t) {
            const AccessibleNode *window = t.mainWindow();
            return window != nullptr && window->extents.left() > first.right();
        },
        10000);
    if (!placed) {
        say(QStringLiteral("the second client's window did not move clear of the first (first %1, second %2 wide)")
                .arg(QStringLiteral("%1,%2 %3x%4").arg(first.x()).arg(first.y()).arg(first.width()).arg(first.height()))
                .arg(second.width()));
        return false;
    }
    if (m_raisePriority) {
        raisePriority(pid, QStringLiteral("the second client"));
    }
    say(QStringLiteral("the second client (10002, pid %1) is up right of the first").arg(pid));
    return true;
}

bool Soak::secondEnded()
{
    if (!m_secondReader || m_second.state() == QProcess::NotRunning) {
        return m_secondReader != nullptr;
    }
    m_second.waitForFinished(0);
    return m_second.state() == QProcess::NotRunning;
}

std::optional<AccessibleTree> Soak::waitForSecond(const std::function<bool(const AccessibleTree &)> &done, int patienceMs)
{
    QDeadlineTimer deadline(patienceMs);
    while (m_secondReader && !secondEnded()) {
        if (auto snapshot = m_secondReader->snapshot(); snapshot && done(*snapshot)) {
            return snapshot;
        }
        if (deadline.hasExpired()) {
            break;
        }
        QThread::msleep(kPollGapMs);
    }
    return std::nullopt;
}

bool Soak::startClient()
{
    QProcessEnvironment env = soakEnvironment(*m_box, 7);
    m_probe = m_work.filePath(QStringLiteral("probe.txt"));
    env.insert(QStringLiteral("WENDRO_SOAK_PROBE"), m_probe);
    m_client.setProcessEnvironment(env);
    m_client.setProcessChannelMode(QProcess::MergedChannels);
    m_client.setStandardOutputFile(QDir(m_out).filePath(QStringLiteral("client.out")));
    // SOAK_CLIENT_WRAPPER runs the client under a tool ("heaptrack -o /tmp/soak-heap"); the
    // samples then are of the wrapped process's child.
    const QStringList wrapper = qEnvironmentVariable("SOAK_CLIENT_WRAPPER").split(u' ', Qt::SkipEmptyParts);
    if (wrapper.isEmpty()) {
        m_client.start(m_bin + QStringLiteral("/wendro"), {});
    } else {
        m_client.start(wrapper.first(), wrapper.mid(1) + QStringList{m_bin + QStringLiteral("/wendro")});
    }
    if (!m_client.waitForStarted(10000)) {
        say(QStringLiteral("wendro did not start"));
        return false;
    }
    // Under a wrapper the client is its child, there a moment later.
    QDeadlineTimer pidDeadline(20000);
    while (clientPid() <= 0 && !pidDeadline.hasExpired() && clientRunning()) {
        QThread::msleep(100);
    }
    if (clientPid() <= 0) {
        say(QStringLiteral("the client's process did not show under the wrapper"));
        return false;
    }
    if (m_raisePriority) {
        raisePriority(clientPid(), QStringLiteral("the client"));
    }
    // Only the soaked client's windows: the second client shares the bus.
    m_reader = std::make_unique<journeys::AtspiReader>(m_sessionBus, clientPid());
    const auto main = waitFor(showsMainWindow, 60000);
    if (!main) {
        say(QStringLiteral("the main window with 大厅 did not show"));
        return false;
    }
    if (m_raisePriority) {
        raisePriority(clientPid(), QStringLiteral("the client")); // the threads started since
    }
    // The window opens in the screen's middle; the left edge leaves the right half to the second
    // client's.
    const QRect opened = main->mainWindow()->extents;
    for (const Window window : windowsOf(m_display, clientPid())) {
        XMoveWindow(m_display, window, kWindowMargin, opened.y());
    }
    XSync(m_display, False);
    if (!waitFor([](const AccessibleTree &t) { return t.mainWindow() != nullptr && t.mainWindow()->extents.left() < 100; }, 10000)) {
        say(QStringLiteral("the client's window did not move to the screen's left edge"));
        return false;
    }
    // The first-run guide, should the service's progress not cover it.
    for (const QString &step : {QStringLiteral("下一步"), QStringLiteral("我知道了")}) {
        if (const auto button = node(step, QStringLiteral("push button"), 2000)) {
            click(*button);
            waitGone(step);
        }
    }
    // A machine that has not seen this version shows the change log once.
    if (const auto later = node(QStringLiteral("立即体验"), QStringLiteral("push button"), 3000)) {
        click(*later);
        waitGone(QStringLiteral("更新已完成"));
    }
    return true;
}

pid_t Soak::clientPid()
{
    const pid_t started = pid_t(m_client.processId());
    if (!qEnvironmentVariableIsSet("SOAK_CLIENT_WRAPPER")) {
        return started;
    }
    if (m_wrappedPid <= 0 || parentOf(m_wrappedPid) == 0) {
        m_wrappedPid = descendantNamed(started, "wendro");
    }
    return m_wrappedPid;
}

bool Soak::clientRunning()
{
    if (m_client.state() == QProcess::NotRunning) {
        return false;
    }
    m_client.waitForFinished(0);
    return m_client.state() != QProcess::NotRunning;
}

void Soak::tearDown()
{
    if (m_client.state() != QProcess::NotRunning) {
        endProcess(m_client);
    }
    endProcess(m_second);
    m_reader.reset();
    m_secondReader.reset();
    m_person.reset();
    if (m_display != nullptr) {
        XCloseDisplay(m_display);
        m_display = nullptr;
    }
    m_service.stop();
    endProcess(m_a11yLauncher);
    endProcess(m_sessionDaemon);
    m_x.reset();
}

AccessibleTree Soak::tree()
{
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (auto snapshot = m_reader->snapshot(); snapshot && !snapshot->nodes.isEmpty()) {
            return *snapshot;
        }
        QThread::msleep(kPollGapMs);
    }
    return {};
}

std::optional<AccessibleTree> Soak::waitFor(const std::function<bool(const AccessibleTree &)> &done, int patienceMs)
{
    QDeadlineTimer deadline(patienceMs);
    while (clientRunning()) {
        if (auto snapshot = m_reader->snapshot(); snapshot && done(*snapshot)) {
            return snapshot;
        }
        if (deadline.hasExpired()) {
            break;
        }
        QThread::msleep(kPollGapMs);
    }
    return std::nullopt;
}

std::optional<AccessibleNode> Soak::node(const QString &name, const QString &role, int patienceMs)
{
    const auto found = waitFor(
        [&](const AccessibleTree &t) {
            const AccessibleNode *n = t.first(name, role);
            return n != nullptr && !n->extents.isEmpty();
        },
        patienceMs);
    return found ? std::optional(*found->first(name, role)) : std::nullopt;
}

std::optional<AccessibleNode> Soak::settledNode(const QString &name, int patienceMs)
{
    QRect before;
    const auto found = waitFor(
        [&](const AccessibleTree &t) {
            const AccessibleNode *n = t.first(name);
            const QRect now = n != nullptr ? n->extents : QRect();
            const bool still = !now.isEmpty() && now == before;
            before = now;
            return still;
        },
        patienceMs);
    return found ? std::optional(*found->first(name)) : std::nullopt;
}

bool Soak::waitGone(const QString &name, int patienceMs)
{
    return waitFor([&](const AccessibleTree &t) { return !t.contains(name); }, patienceMs).has_value();
}

void Soak::escapeAll()
{
    for (int i = 0; i < 3; ++i) {
        m_person->press(keys::escape);
        QThread::msleep(150);
    }
}

// --- the steps -----------------------------------------------------------------------------

/// The channel row of `channel` in the channel list.
const AccessibleNode *rowOf(const AccessibleTree &t, const QString &channel)
{
    for (const AccessibleNode *label : t.named(channel)) {
        if (const AccessibleNode *row = t.firstWhere([&](const AccessibleNode &n) {
                return n.name == QStringLiteral("ChannelItemWrapper") && n.extents.contains(label->centre());
            })) {
            return row;
        }
    }
    return nullptr;
}

StepResult Soak::switchChannels()
{
    // Each channel opens at its newest message (its header names the channel too); 闲聊 gets
    // the pushed stream.
    const std::vector<std::pair<QString, QString>> channels = {
        {QStringLiteral("闲聊"), m_pushed > 0 ? QStringLiteral("soak push") : QStringLiteral("火锅！")},
        {QStringLiteral("首页"), QStringLiteral("来啦来啦")},
        {QStringLiteral("大厅"), m_hallNewest},
    };
    for (const auto &[channel, newest] : channels) {
        const auto shown = waitFor([&](const AccessibleTree &t) { return rowOf(t, channel) != nullptr; }, 8000);
        if (!shown) {
            return skipped(QStringLiteral("no row of %1 in the channel list").arg(channel));
        }
        click(*rowOf(*shown, channel));
        if (!waitFor([&, &newest = newest, &channel = channel](const AccessibleTree &t) {
                return t.named(channel).size() >= 2 && t.contains(newest);
            }, 15000)) {
            return failed(QStringLiteral("%1 did not open at \"%2\"").arg(channel, newest));
        }
    }
    return done();
}

StepResult Soak::scrollTimeline()
{
    const QString oldest = QStringLiteral("大家好，这是一条比较长的消息");
    const QString newest = m_hallNewest;
    const auto at = waitFor([&](const AccessibleTree &t) { return t.contains(newest); }, 8000);
    if (!at) {
        return skipped(QStringLiteral("大厅's newest message is not on screen"));
    }
    const QPoint timeline = at->containing(newest).constFirst()->centre();
    // From the newest message to the channel's start (300 messages, read a page at a time)
    // and back, a few notches between two looks as a wheel turns.
    const auto wheelUntil = [&](const QString &text, int notches) {
        return waitFor(
                   [&](const AccessibleTree &t) {
                       if (t.contains(text)) {
                           return true;
                       }
                       m_person->scroll(timeline, notches);
                       return false;
                   },
                   150000)
            .has_value();
    };
    if (!wheelUntil(oldest, -15)) {
        return failed(QStringLiteral("the wheel did not reach 大厅's first message"));
    }
    if (!wheelUntil(newest, 15)) {
        return failed(QStringLiteral("the wheel did not come back to the newest message"));
    }
    m_person->scroll(timeline, 30); // the newest row wholly in view
    return done();
}

StepResult Soak::sendTexts()
{
    const auto send = node(QStringLiteral("SendButton"), {}, 5000);
    if (!send) {
        return skipped(QStringLiteral("no composer (SendButton) on the page"));
    }
    const QPoint composer = send->centre() - QPoint(250, 0);
    m_person->click(composer);
    const QString marker = QStringLiteral("soak %1").arg(++m_sent);
    // Marks typed as the keys give them, a mention picked from the list, then sent.
    m_person->type(marker + QStringLiteral(" "));
    m_person->chord({keys::leftCtrl, keys::b});
    m_person->type(QStringLiteral("bold"));
    m_person->press(keys::end);
    const qsizetype before = tree().named(QStringLiteral("好友甲")).size();
    m_person->type(QStringLiteral(" @"));
    const auto listed = waitFor([&](const AccessibleTree &t) { return t.named(QStringLiteral("好友甲")).size() > before; }, 5000);
    if (listed) {
        click(*listed->named(QStringLiteral("好友甲")).constLast());
    } else {
        m_person->press(keys::escape);
    }
    QThread::msleep(200);
    m_person->press(keys::enter);
    const bool shown = waitFor(
                           [&](const AccessibleTree &t) {
                               return t.firstWhere([&](const AccessibleNode &n) {
                                          return n.name.contains(marker) && !n.extents.contains(composer);
                                      }) != nullptr;
                           },
                           10000)
                           .has_value();
    if (!shown) {
        return failed(QStringLiteral("\"%1\" did not show in the timeline").arg(marker));
    }
    m_hallNewest = marker;
    return done();
}

StepResult Soak::sendFiles()
{
    const auto button = node(QStringLiteral("SendBarFileButton"), {}, 3000);
    if (!button) {
        return skipped(QStringLiteral("no file button (SendBarFileButton) in the send bar"));
    }
    // A picture and a file in turn, picked in the file dialog by typing their paths.
    const bool picture = m_filesSent % 2 == 0;
    const QString path = m_work.filePath(picture ? QStringLiteral("soak-picture.png") : QStringLiteral("soak-notes.txt"));
    const QString confirm = picture ? QStringLiteral("发送图片") : QStringLiteral("发送文件");
    if (!QFile::exists(path)) {
        if (picture) {
            QImage image(320, 200, QImage::Format_RGB32);
            image.fill(QColor(40, 120, 200));
            image.save(path);
        } else {
            QFile notes(path);
            if (notes.open(QIODevice::WriteOnly)) {
                notes.write("soak notes\n");
            }
        }
    }
    // Resting the pointer on the "+" button opens its popup, which offers the upload.
    m_person->moveTo(button->centre() - QPoint(0, 60));
    QThread::msleep(200);
    m_person->moveTo(button->centre());
    const auto upload = node(QStringLiteral("上传文件"), {}, 5000);
    if (!upload) {
        escapeAll();
        return failed(QStringLiteral("the file button offered no 上传文件"));
    }
    click(*upload);
    const auto dialog = waitFor([](const AccessibleTree &t) { return t.contains(QStringLiteral("选择文件")); }, 8000);
    if (!dialog) {
        escapeAll();
        return failed(QStringLiteral("上传文件 opened no file dialog"));
    }
    // The dialog's file name field is its lowest editable field.
    const AccessibleNode *frame = dialog->containing(QStringLiteral("选择文件")).constFirst();
    const AccessibleNode *field = nullptr;
    for (const AccessibleNode &n : dialog->nodes) {
        if (n.window == frame->window && n.isEditable() && !n.extents.isEmpty() &&
            (field == nullptr || n.extents.top() > field->extents.top())) {
            field = &n;
        }
    }
    if (field == nullptr) {
        escapeAll();
        return failed(QStringLiteral("the file dialog has no file name field"));
    }
    click(*field);
    m_person->chord({keys::leftCtrl, keys::a});
    if (!m_person->type(path)) {
        escapeAll();
        return failed(QStringLiteral("the path %1 cannot be typed").arg(path));
    }
    m_person->press(keys::enter);
    // The confirmation is built a part at a time: its title may show before its button.
    const auto asked = waitFor(
        [&](const AccessibleTree &t) { return t.contains(confirm) && t.first(QStringLiteral("发送")) != nullptr; }, 8000);
    if (!asked) {
        escapeAll();
        return failed(QStringLiteral("no \"%1\" after picking %2").arg(confirm, path));
    }
    const QList<const AccessibleNode *> sends = asked->named(QStringLiteral("发送"));
    if (sends.isEmpty()) {
        escapeAll();
        return failed(QStringLiteral("\"%1\" has no 发送 button").arg(confirm));
    }
    click(*sends.constLast());
    if (!waitGone(confirm)) {
        escapeAll();
        return failed(QStringLiteral("\"%1\" stayed open after 发送").arg(confirm));
    }
    ++m_filesSent;
    return done();
}

StepResult Soak::reactAndPin()
{
    if (m_lastPushedId.isEmpty()) {
        return skipped(QStringLiteral("no pushed message in the shown channel yet"));
    }
    // Reactions and the pin arrive as the service's pushes on the message pushed last.
    const QByteArray id = m_lastPushedId.toUtf8();
    m_service.post(QStringLiteral("/__fake/socket/push"),
                   R"({"event":31,"body":{"id":")" + id + R"(","emoji":"👍","uid":"10002","add":true}})");
    m_service.post(QStringLiteral("/__fake/socket/push"),
                   R"({"event":32,"body":{"id":")" + id + R"(","emoji":"👍","uid":"10002","add":false}})");
    m_pinned = !m_pinned;
    m_service.post(QStringLiteral("/__fake/socket/push"), R"({"event":30,"body":{"id":")" + id + R"(","isTop":)" +
                                                              (m_pinned ? "true" : "false") + "}}");
    QThread::msleep(500);
    return done();
}

StepResult Soak::imageViewer()
{
    const QString picture = QStringLiteral("[图片]");
    const auto composer = node(QStringLiteral("SendButton"), {}, 3000);
    const auto newest = waitFor([&](const AccessibleTree &t) { return t.contains(m_hallNewest); }, 3000);
    if (!composer || !newest) {
        return skipped(QStringLiteral("大厅 is not open"));
    }
    const QPoint timeline = newest->containing(m_hallNewest).constFirst()->centre();
    // Rows just out of view stay in the tree: a picture counts once it lies wholly between the
    // page's heading (and the pinned bar under it) and the composer.
    const auto inView = [&](const AccessibleTree &t) -> std::optional<QPoint> {
        const AccessibleNode *title = nullptr;
        for (const AccessibleNode *named : t.named(QStringLiteral("大厅"))) {
            title = title == nullptr || named->extents.left() > title->extents.left() ? named : title;
        }
        const AccessibleNode *send = t.first(QStringLiteral("SendButton"));
        if (title == nullptr || send == nullptr) {
            return std::nullopt;
        }
        const AccessibleNode *shown = t.firstWhere([&](const AccessibleNode &n) {
            return n.name == picture && n.extents.top() > title->extents.bottom() + 60 &&
                   n.extents.bottom() < send->extents.top() - 40;
        });
        return shown == nullptr ? std::nullopt : std::optional<QPoint>(shown->centre());
    };
    std::optional<QPoint> at;
    for (int turn = 0; turn < 60 && !at; ++turn) {
        if (inView(tree())) {
            // The smooth scroll may still be moving: look again once it has settled.
            QThread::msleep(700);
            at = inView(tree());
        } else {
            m_person->scroll(timeline, -2);
            QThread::msleep(150);
        }
    }
    if (!at) {
        return skipped(QStringLiteral("no picture came into view"));
    }
    m_person->click(*at);
    if (!node(QStringLiteral("viewerSave"), QStringLiteral("push button"), 8000)) {
        return failed(QStringLiteral("the picture did not open in the viewer"));
    }
    m_person->press(keys::escape);
    if (!waitGone(QStringLiteral("viewerSave"))) {
        return failed(QStringLiteral("Escape did not close the viewer"));
    }
    // Back to the newest message for the steps after.
    m_person->scroll(timeline, 200);
    return done();
}

StepResult Soak::menusAndDialogs()
{
    const auto more = node(QStringLiteral("areaMoreIcon"), QStringLiteral("push button"), 3000);
    if (!more) {
        return skipped(QStringLiteral("no area menu button"));
    }
    click(*more);
    if (!node(QStringLiteral("开启免打扰"), {}, 5000) && !node(QStringLiteral("关闭免打扰"), {}, 1000)) {
        return failed(QStringLiteral("the area menu did not open"));
    }
    m_person->press(keys::escape);
    if (!waitGone(QStringLiteral("创建频道"))) {
        return failed(QStringLiteral("Escape did not close the area menu"));
    }
    // A dialog from the menu, closed with Escape.
    click(*more);
    const auto create = waitFor([](const AccessibleTree &t) { return t.first(QStringLiteral("创建频道")) != nullptr; }, 5000);
    if (!create) {
        return failed(QStringLiteral("the area menu did not open a second time"));
    }
    click(*create->named(QStringLiteral("创建频道")).constLast());
    if (!node(QStringLiteral("频道类型"), {}, 8000)) {
        escapeAll();
        return failed(QStringLiteral("创建频道 did not open its dialog"));
    }
    m_person->press(keys::escape);
    if (!waitGone(QStringLiteral("频道类型"))) {
        escapeAll();
        return failed(QStringLiteral("Escape did not close the 创建频道 dialog"));
    }
    // A channel's context menu.
    if (const auto chat = node(QStringLiteral("闲聊"), {}, 3000)) {
        click(*chat, 3);
        if (node(QStringLiteral("删除频道"), {}, 5000)) {
            m_person->press(keys::escape);
            waitGone(QStringLiteral("删除频道"));
        }
    }
    return done();
}

StepResult Soak::memberList()
{
    // The header's button rides the chat column's inset, which slides over 300 ms as the panel
    // hides or shows: each click waits until the button stands still.
    if (!node(QStringLiteral("memberListHide"), {}, 3000)) {
        if (!node(QStringLiteral("memberListShow"), {}, 1000)) {
            return skipped(QStringLiteral("no member list button"));
        }
        // Left hidden (a step that failed): brought back first, as a person would.
        say(QStringLiteral("loop %1 member list: the panel was hidden at the start").arg(m_loop));
        if (const auto back = settledNode(QStringLiteral("memberListShow"), 5000)) {
            click(*back);
        }
    }
    const auto hide = settledNode(QStringLiteral("memberListHide"), 5000);
    if (!hide) {
        escapeAll();
        return failed(QStringLiteral("the member list's hide button did not settle"));
    }
    click(*hide);
    const auto show = settledNode(QStringLiteral("memberListShow"), 5000);
    if (!show) {
        escapeAll();
        return failed(QStringLiteral("the member list did not hide"));
    }
    click(*show);
    if (!waitFor([](const AccessibleTree &t) { return !t.containing(QStringLiteral("在线(")).isEmpty(); }, 8000)) {
        escapeAll();
        return failed(QStringLiteral("the member list did not come back"));
    }
    return done();
}

StepResult Soak::voice()
{
    const auto channel = node(QStringLiteral("语音一"), {}, 3000);
    if (!channel) {
        return skipped(QStringLiteral("no voice channel 语音一 in the list"));
    }
    m_person->doubleClick(channel->centre());
    const auto exit = node(QStringLiteral("call_exit"), {}, 15000);
    if (!exit) {
        return failed(QStringLiteral("entering 语音一 showed no leave button"));
    }
    // A simulated member talks and shares its screen to the channel (10002 is the second
    // client's).
    m_service.post(QStringLiteral("/__fake/rtc/speak"), R"({"channel":"v1","userId":"10003"})");
    m_service.post(QStringLiteral("/__fake/screenShare/sharer"),
                   R"({"channel":"v1","uid":"10003","dimensions":"640x360","framerate":"5"})");
    // The soaked client shows the simulated member's share on its card and its viewer shows
    // the frames; the share's end takes the viewer away.
    const QString unseen = watchShare([this](const TreeCheck &check, int patienceMs) { return waitFor(check, patienceMs); },
                                      QStringLiteral("路人乙"));
    if (!unseen.isEmpty()) {
        keepShareEvidence(QStringLiteral("voice-share"));
    }
    m_service.post(QStringLiteral("/__fake/screenShare/sharerStop"), R"({"channel":"v1","uid":"10003"})");
    m_service.post(QStringLiteral("/__fake/rtc/stop"), R"({"channel":"v1","userId":"10003"})");
    const bool viewerGone = waitFor([](const AccessibleTree &t) { return viewerArea(t).isEmpty(); }, 10000).has_value();
    if (!unseen.isEmpty() || !viewerGone) {
        escapeAll();
        leaveVoice(false);
        return failed(!unseen.isEmpty() ? unseen : QStringLiteral("the viewer of 路人乙's share stayed after the share stopped"));
    }
    ++m_memberShares;
    const auto leave = node(QStringLiteral("call_exit"), {}, 3000);
    if (!leave) {
        return failed(QStringLiteral("the leave button went away in the channel"));
    }
    click(*leave);
    if (!waitGone(QStringLiteral("call_exit"), 10000)) {
        return failed(QStringLiteral("leaving 语音一 kept the leave button"));
    }
    return done();
}

QString Soak::watchShare(const TreeWait &wait, const QString &sharer)
{
    // The card's own node has no name; the sharer's name label sits under its picture (the
    // band's is the topmost label of that name, above the channel list's).
    const auto sharerLabel = [&](const AccessibleTree &t) {
        const AccessibleNode *label = nullptr;
        for (const AccessibleNode *n : t.named(sharer, QStringLiteral("label"))) {
            label = label == nullptr || n->extents.top() < label->extents.top() ? n : label;
        }
        return label;
    };
    const auto watchButton = [](const AccessibleTree &t) {
        const AccessibleNode *n = t.first(QStringLiteral("观看屏幕共享"));
        return n != nullptr ? n : t.first(QStringLiteral("voiceCardWatchShare"));
    };
    const auto shared = wait([&](const AccessibleTree &t) { return sharerLabel(t) != nullptr; }, 10000);
    if (!shared) {
        return QStringLiteral("no card of %1 in the band").arg(sharer);
    }
    // The card offers its viewer while the pointer rests on its picture. A card the grid moves
    // meanwhile (laid out again as members or their shares arrive) is followed, as a person
    // would look again.
    QRect placed;
    std::optional<AccessibleTree> offered;
    QElapsedTimer patience;
    patience.start();
    while (!offered && patience.elapsed() < 8000) {
        const auto seen = wait(
            [&](const AccessibleTree &t) {
                const AccessibleNode *label = sharerLabel(t);
                return watchButton(t) != nullptr || (label != nullptr && label->extents != placed);
            },
            int(std::max<qint64>(1, 8000 - patience.elapsed())));
        if (!seen) {
            break;
        }
        if (watchButton(*seen) != nullptr) {
            offered = seen;
            break;
        }
        if (!placed.isEmpty()) {
            say(QStringLiteral("loop %1: %2's card moved before it offered 观看屏幕共享").arg(m_loop).arg(sharer));
        }
        placed = sharerLabel(*seen)->extents;
        m_person->moveTo(QPoint(placed.center().x(), placed.top() - 80));
    }
    if (!offered) {
        return QStringLiteral("%1's card offered no 观看屏幕共享").arg(sharer);
    }
    click(*watchButton(*offered));
    const auto shown = wait(
        [&](const AccessibleTree &t) {
            const QRect area = viewerArea(t);
            return !area.isEmpty() && !t.contains(QStringLiteral("loading...")) && showsPicture(m_display, area);
        },
        20000);
    return shown ? QString() : QStringLiteral("the viewer of %1's share showed no frame within 20 s").arg(sharer);
}

StepResult Soak::shareFailed(const QString &why)
{
    keepShareEvidence(QStringLiteral("own-share"));
    escapeAll();
    leaveVoice(true);
    return failed(why);
}

void Soak::keepShareEvidence(const QString &step)
{
    // The screen and both trees as the step found them, before it tidies up.
    const QString stem = QDir(m_out).filePath(QStringLiteral("failed-%1-%2-at-fault").arg(m_loop).arg(step));
    screenshot(m_display).save(stem + QStringLiteral(".png"));
    if (QFile dump(stem + QStringLiteral("-tree.txt")); dump.open(QIODevice::WriteOnly)) {
        dump.write(tree().dump().toUtf8());
        if (const auto other = m_secondReader ? m_secondReader->snapshot() : std::nullopt) {
            dump.write("\n--- the second client\n" + other->dump().toUtf8());
        }
    }
}

void Soak::leaveVoice(bool second)
{
    if (const auto leave = node(QStringLiteral("call_exit"), {}, 3000)) {
        click(*leave);
        waitGone(QStringLiteral("call_exit"), 10000);
    }
    if (second) {
        if (const auto there = waitForSecond([](const AccessibleTree &t) { return t.first(QStringLiteral("call_exit")) != nullptr; }, 3000)) {
            click(*there->first(QStringLiteral("call_exit")));
            waitForSecond([](const AccessibleTree &t) { return !t.contains(QStringLiteral("call_exit")); }, 10000);
        }
    }
}

StepResult Soak::ownShare()
{
    if (!m_secondReader) {
        return skipped(QStringLiteral("no second client to watch the share"));
    }
    const QString voice = QStringLiteral("语音一");
    const auto channel = node(voice, {}, 3000);
    const auto other = waitForSecond(
        [&](const AccessibleTree &t) { return t.first(voice) != nullptr && !t.first(voice)->extents.isEmpty(); }, 3000);
    if (!channel || !other) {
        return skipped(QStringLiteral("语音一 is not in both clients' channel lists"));
    }
    m_person->doubleClick(channel->centre());
    if (!node(QStringLiteral("call_exit"), {}, 15000)) {
        return failed(QStringLiteral("entering 语音一 showed no leave button"));
    }
    m_person->doubleClick(other->first(voice)->centre());
    if (!waitForSecond([](const AccessibleTree &t) { return t.contains(QStringLiteral("call_exit")); }, 15000)) {
        return shareFailed(QStringLiteral("the second client did not enter 语音一"));
    }
    // The own card's button, the picker's screens tab, its first display, and confirm.
    const auto card = waitFor([](const AccessibleTree &t) { return !t.named(QStringLiteral("屏幕共享"), QStringLiteral("push button")).isEmpty(); }, 8000);
    if (!card) {
        return shareFailed(QStringLiteral("the own card offers no 屏幕共享"));
    }
    click(*card->named(QStringLiteral("屏幕共享"), QStringLiteral("push button")).constFirst());
    const QString start = QStringLiteral("开始共享");
    const QString screens = QStringLiteral("屏幕");
    const auto picker = waitFor(
        [&](const AccessibleTree &t) { return t.first(start, QStringLiteral("push button")) != nullptr && t.first(screens, QStringLiteral("push button")) != nullptr; },
        10000);
    if (!picker) {
        return shareFailed(QStringLiteral("屏幕共享 opened no picker with a 屏幕 tab"));
    }
    // The sources are the push buttons between the tabs and the dialog's buttons; the windows
    // listed first give way to the displays.
    const auto sources = [&](const AccessibleTree &t) {
        QList<const AccessibleNode *> found;
        const AccessibleNode *tab = t.first(screens, QStringLiteral("push button"));
        const AccessibleNode *confirm = t.first(start, QStringLiteral("push button"));
        if (tab == nullptr || confirm == nullptr) {
            return found;
        }
        for (const AccessibleNode &n : t.nodes) {
            if (n.role == QStringLiteral("push button") && n.extents.top() > tab->extents.bottom() &&
                n.extents.bottom() < confirm->extents.top() && n.extents.height() > 60) {
                found.append(&n);
            }
        }
        return found;
    };
    QSet<QString> windows;
    for (const AccessibleNode *n : sources(*picker)) {
        windows.insert(n->name);
    }
    click(*picker->first(screens, QStringLiteral("push button")));
    const auto displays = waitFor(
        [&](const AccessibleTree &t) {
            const auto listed = sources(t);
            return !listed.isEmpty() && !windows.contains(listed.constFirst()->name);
        },
        8000);
    if (!displays) {
        return shareFailed(QStringLiteral("the picker's 屏幕 tab listed no display"));
    }
    click(*sources(*displays).constFirst());
    QThread::msleep(300);
    click(*displays->first(start, QStringLiteral("push button")));
    // Sharing shows a stop on the own card, or the sharer's own view (with its stop) in the
    // band's place.
    if (!waitFor([](const AccessibleTree &t) { return t.contains(QStringLiteral("voiceCardStopShare")) || t.first(QStringLiteral("停止共享")) != nullptr; },
                 10000)) {
        return shareFailed(QStringLiteral("开始共享 did not start the share (no stop on the own card or view)"));
    }
    ++m_ownShareTries;
    // The second client sees the soaked one's card sharing; resting the pointer on it offers
    // the viewer.
    QElapsedTimer watching;
    watching.start();
    const QString unseen = watchShare([this](const TreeCheck &check, int patienceMs) { return waitForSecond(check, patienceMs); },
                                      QStringLiteral("测试用户"));
    const bool viewer = unseen.isEmpty();
    if (!viewer) {
        keepShareEvidence(QStringLiteral("own-share"));
    }
    // The own card's stop, or the stop of the sharer's own view.
    auto stop = node(QStringLiteral("voiceCardStopShare"), {}, 3000);
    if (!stop) {
        stop = node(QStringLiteral("停止共享"), {}, 3000);
    }
    if (stop) {
        click(*stop);
    }
    const bool stopped = stop && waitGone(stop->name, 10000);
    if (!stopped) {
        keepShareEvidence(QStringLiteral("own-share"));
    }
    const bool viewerGone =
        waitForSecond([](const AccessibleTree &t) { return viewerArea(t).isEmpty(); }, 10000).has_value();
    leaveVoice(true);
    if (!viewer) {
        return failed(QStringLiteral("in the second client: ") + unseen);
    }
    ++m_ownShares;
    say(QStringLiteral("loop %1 own share: the second client showed frames %2 ms after 观看屏幕共享").arg(m_loop).arg(watching.elapsed()));
    if (!stopped) {
        return failed(QStringLiteral("the own card's stop did not end the share"));
    }
    return viewerGone ? done() : failed(QStringLiteral("the second client's viewer stayed after the share stopped"));
}

StepResult Soak::settings()
{
    const auto entry = node(QStringLiteral("invitationRewardsIcon"), {}, 3000);
    if (!entry) {
        return skipped(QStringLiteral("no settings entry (invitationRewardsIcon)"));
    }
    click(*entry);
    if (!waitFor([](const AccessibleTree &t) { return t.contains(QStringLiteral("账号设置")) && t.contains(QStringLiteral("退出登录")); },
                 10000)) {
        return failed(QStringLiteral("the settings side bar did not show"));
    }
    const std::vector<std::pair<QString, QString>> pages = {
        {QStringLiteral("账号设置"), QStringLiteral("账号设置")},
        {QStringLiteral("更新记录"), QStringLiteral("版本更新")},
        {QStringLiteral("系统设置"), QStringLiteral("关闭时最小化到托盘")},
        {QStringLiteral("通知设置"), QStringLiteral("通知设置")},
        {QStringLiteral("语音设置"), QStringLiteral("语音设置")},
    };
    QStringList missing;
    for (const auto &[name, shows] : pages) {
        const auto n = node(name, {}, 3000);
        if (!n) {
            missing << name;
            continue;
        }
        click(*n);
        if (!waitFor([&](const AccessibleTree &t) { return !t.containing(shows).isEmpty(); }, 8000)) {
            missing << name;
        }
    }
    const auto back = node(QStringLiteral("返回"), {}, 3000);
    if (!back) {
        return failed(QStringLiteral("the settings have no 返回"));
    }
    click(*back);
    if (!waitFor([](const AccessibleTree &t) { return t.contains(QStringLiteral("大厅")) && !t.contains(QStringLiteral("退出登录")); },
                 10000)) {
        return failed(QStringLiteral("返回 did not lead back to the area"));
    }
    return missing.isEmpty() ? done() : failed(QStringLiteral("settings pages not shown: ") + missing.join(u' '));
}

StepResult Soak::switchAreas()
{
    // The area strip lists the joined areas by name; another one and back.
    const QString other = QStringLiteral("设计小组");
    const auto area = node(other, {}, 2000);
    if (!area) {
        return skipped(QStringLiteral("no other area named %1 in the strip").arg(other));
    }
    click(*area);
    QThread::msleep(1500);
    const auto home = node(QStringLiteral("测试区域"), {}, 3000);
    if (!home) {
        return failed(QStringLiteral("no way back to the first area"));
    }
    click(*home);
    return waitFor([](const AccessibleTree &t) { return rowOf(t, QStringLiteral("大厅")) != nullptr; }, 10000)
               ? done()
               : failed(QStringLiteral("the first area's channels did not come back"));
}

StepResult Soak::pushedMessages()
{
    // A steady stream into channels and chats not shown, and one into the shown channel.
    for (int i = 0; i < 12; ++i) {
        const QByteArray id = QByteArray("soak-push-") + QByteArray::number(++m_pushed);
        const bool direct = i % 4 == 3;
        const QByteArray body =
            direct ? R"({"event":7,"body":{"id":")" + id + R"(","senderId":"10003","receiverId":"10001","content":"soak direct )" +
                         id + R"("}})"
                   : R"({"event":9,"body":{"id":")" + id + R"(","senderId":"10002","receiverId":"","areaId":"20001","channelId":"c2","content":"soak push )" +
                         id + R"(","mentions":[)" + (i % 3 == 0 ? QByteArray(R"("10001")") : QByteArray()) + "]}}";
        m_service.post(QStringLiteral("/__fake/socket/push"), body);
        QThread::msleep(100);
    }
    const QByteArray id = QByteArray("soak-push-") + QByteArray::number(++m_pushed);
    m_service.post(QStringLiteral("/__fake/socket/push"),
                   R"({"event":9,"body":{"id":")" + id +
                       R"(","senderId":"10002","receiverId":"","areaId":"20001","channelId":"c1","content":"soak shown )" + id +
                       R"("}})");
    m_lastPushedId = QString::fromUtf8(id);
    m_hallNewest = QStringLiteral("soak shown ") + m_lastPushedId;
    return done();
}

StepResult Soak::reconnect()
{
    // Every few minutes the service drops the connection; the client comes back by itself.
    if (m_sinceDrop.isValid() && m_sinceDrop.elapsed() < 4 * 60 * 1000) {
        return done();
    }
    m_sinceDrop.start();
    m_service.post(QStringLiteral("/__fake/socket/drop"), "{}");
    QDeadlineTimer deadline(60000);
    QThread::msleep(500);
    while (!deadline.hasExpired()) {
        const QJsonObject open = QJsonDocument::fromJson(m_service.get(QStringLiteral("/__fake/sockets"))).object();
        if (open.value(QStringLiteral("webSocket")).toInt() >= 1) {
            return done();
        }
        QThread::msleep(500);
    }
    return failed(QStringLiteral("the client did not reconnect within 60 s"));
}

// --- samples -------------------------------------------------------------------------------

const QStringList kSeries = {
    QStringLiteral("rss_mib"),         QStringLiteral("rss_anon_mib"),      QStringLiteral("heap_mapped_mib"),   QStringLiteral("heap_in_use_mib"),
    QStringLiteral("fds"),             QStringLiteral("threads"),           QStringLiteral("x_resources"),
    QStringLiteral("x_pixmap_kib"),    QStringLiteral("qobjects"),          QStringLiteral("ui_late_worst_ms"),
    QStringLiteral("service_websockets"), QStringLiteral("service_http"), QStringLiteral("loadavg_1min"),
};

void Soak::sample(double minute)
{
    const pid_t pid = clientPid();
    const std::optional<ProcStatus> status = readStatus(pid);
    const std::map<QString, double> kinds = readBreakdown(pid);
    const std::map<QString, double> probe = readProbe(m_probe);
    const XResources x = readXResources(m_display, pid);
    const QJsonObject open = QJsonDocument::fromJson(m_service.get(QStringLiteral("/__fake/sockets"))).object();
    const auto heapIt = kinds.find(QStringLiteral("heap (anonymous)"));
    m_samples.add(minute, {
                              status ? status->rssMiB : soak::kMissing,
                              status ? status->rssAnonMiB : soak::kMissing,
                              heapIt == kinds.end() ? soak::kMissing : heapIt->second,
                              valueOr(probe, QStringLiteral("heap_in_use_bytes"), 1.0 / (1024 * 1024)),
                              double(countEntries(QStringLiteral("/proc/%1/fd").arg(pid))),
                              status ? double(status->threads) : soak::kMissing,
                              x.count,
                              x.pixmapKiB,
                              valueOr(probe, QStringLiteral("objects")),
                              valueOr(probe, QStringLiteral("late_worst_minute_ms")),
                              open.contains(QStringLiteral("webSocket")) ? open.value(QStringLiteral("webSocket")).toDouble()
                                                                         : soak::kMissing,
                              open.contains(QStringLiteral("http")) ? open.value(QStringLiteral("http")).toDouble()
                                                                    : soak::kMissing,
                              loadAverage(),
                          });
    const std::vector<double> &row = m_samples.rows.back();
    QStringList parts;
    for (int k = 0; k < kSeries.size(); ++k) {
        parts << QStringLiteral("%1=%2").arg(kSeries[k], std::isnan(row[size_t(k)]) ? QStringLiteral("-")
                                                                                   : QString::number(row[size_t(k)], 'f', 1));
    }
    say(QStringLiteral("sample minute %1: ").arg(minute, 0, 'f', 1) + parts.join(u' '));
}

void Soak::noteNewHoldings(const QString &step)
{
    const soak::Inventory now = readInventory(clientPid());
    if (now.threads.empty()) {
        return; // the process has gone; the loop notices
    }
    soak::Inventory more;
    const auto grow = [](const std::map<QString, int> &seen, std::map<QString, int> &most, std::map<QString, int> &added) {
        for (const auto &[name, count] : seen) {
            int &held = most[name];
            if (count > held) {
                added[name] = count - held;
                held = count;
            }
        }
    };
    const bool first = m_mostHeld.threads.empty();
    grow(now.threads, m_mostHeld.threads, more.threads);
    grow(now.descriptors, m_mostHeld.descriptors, more.descriptors);
    if (first) {
        return; // what the client held before the first step is its start, not a step's
    }
    if (const QString change = soak::inventoryChange({}, more); !change.isEmpty()) {
        m_firstHeld << QStringLiteral("loop %1 %2: %3").arg(m_loop).arg(step, change);
        say(QStringLiteral("loop %1 %2: the most held so far: %3").arg(m_loop).arg(step, change));
    }
}

void Soak::sampleLoopEnd(int loop, double minute, bool fullLoop)
{
    const pid_t pid = clientPid();
    const soak::Inventory inventory = readInventory(pid);
    if (loop == 1) {
        m_firstLoopEnd = inventory;
    }
    const QString change = soak::inventoryChange(m_firstLoopEnd, inventory);
    m_loopHoldings << QStringLiteral("loop %1 (%2 threads, %3 descriptors): %4")
                          .arg(loop)
                          .arg(inventory.threadCount())
                          .arg(inventory.descriptorCount())
                          .arg(loop == 1 ? QStringLiteral("the reference") : change.isEmpty() ? QStringLiteral("as loop 1") : change);
    m_levels.add(loop, inventory, m_mostHeld, fullLoop);
    const std::optional<ProcStatus> status = readStatus(pid);
    const XResources x = readXResources(m_display, pid);
    const std::map<QString, double> probe = readProbe(m_probe);
    m_loops.add(minute, {double(loop), double(countEntries(QStringLiteral("/proc/%1/fd").arg(pid))),
                         status ? double(status->threads) : soak::kMissing, x.count,
                         valueOr(probe, QStringLiteral("objects")), status ? status->rssMiB : soak::kMissing});
}

QStringList Soak::errorReports()
{
    QStringList reports;
    static const QRegularExpression store(QStringLiteral("^/api/\\d+/(store|envelope)/?$"));
    const QJsonArray requests = QJsonDocument::fromJson(m_service.get(QStringLiteral("/__fake/requests"))).array();
    for (const QJsonValue &request : requests) {
        const QJsonObject object = request.toObject();
        if (store.match(object.value(QStringLiteral("path")).toString()).hasMatch()) {
            reports.append(object.value(QStringLiteral("body")).toString().left(600));
        }
    }
    return reports;
}

QStringList Soak::routeGroups()
{
    // A group is a route's first two segments ("/area/v1", "/__fake/rtc"), the client routes'
    // their first three ("/client/v1/area").
    std::map<QString, int> groups;
    const QJsonArray requests = QJsonDocument::fromJson(m_service.get(QStringLiteral("/__fake/requests"))).array();
    for (const QJsonValue &request : requests) {
        const QStringList segments =
            request.toObject().value(QStringLiteral("path")).toString().split(u'/', Qt::SkipEmptyParts);
        ++groups[u'/' + segments.mid(0, segments.value(0) == QStringLiteral("client") ? 3 : 2).join(u'/')];
    }
    QStringList listed;
    for (const auto &[group, count] : groups) {
        listed << QStringLiteral("%1 (%2)").arg(group).arg(count);
    }
    return listed;
}

QStringList Soak::severeLogLines()
{
    QStringList lines = client_session::severeLogLines(*m_box);
    if (m_secondBox) {
        lines << client_session::severeLogLines(*m_secondBox);
    }
    return lines;
}

bool Soak::writeResults()
{
    const auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    const QDir out(m_out);
    bool ok = write(out.filePath(QStringLiteral("soak.csv")), soak::toCsv(m_samples).toUtf8()) &&
              write(out.filePath(QStringLiteral("loops.csv")), soak::toCsv(m_loops).toUtf8());
    for (int k = 0; k < m_samples.names.size(); ++k) {
        const QImage image = soak::plot(m_samples.names[k], m_samples.minutes, m_samples.column(k));
        ok = image.save(out.filePath(QStringLiteral("soak-%1.png").arg(m_samples.names[k]))) && ok;
    }
    // The README's picture of the run: growth, lateness and the counts that must stay flat.
    ok = soak::overview(m_samples, {QStringLiteral("heap_in_use_mib"), QStringLiteral("rss_anon_mib"),
                                    QStringLiteral("ui_late_worst_ms"), QStringLiteral("qobjects"), QStringLiteral("fds")})
             .save(out.filePath(QStringLiteral("soak.png"))) &&
         ok;
    const QString table = (m_raisePriority ? QStringLiteral("priority: raised (SOAK_PRIORITY=1: nice -10 for the clients, Xvfb and the test service%1)\n")
                                                 .arg(m_priorityRefused ? QStringLiteral(", refused for some") : QString())
                                           : QStringLiteral("priority: as started (SOAK_PRIORITY unset)\n")) +
                          soak::summaryTable(m_samples);
    ok = write(out.filePath(QStringLiteral("table.txt")), table.toUtf8()) && ok;
    const QString lateness = m_lateness.table();
    ok = write(out.filePath(QStringLiteral("lateness.txt")), lateness.toUtf8()) && ok;
    ok = write(out.filePath(QStringLiteral("late_ticks.csv")), m_lateness.eventsCsv().toUtf8()) && ok;
    int minutesOver100 = 0;
    const int lateColumn = int(m_samples.names.indexOf(QStringLiteral("ui_late_worst_ms")));
    for (const double late : m_samples.column(lateColumn)) {
        minutesOver100 += late > 100 ? 1 : 0;
    }
    QString heap = QStringLiteral("heap in use across each step from loop 4 on (KiB per run, runs):\n");
    for (const auto &[name, sum] : m_heapByStep) {
        heap += QStringLiteral("  %1 %2 %3\n").arg(name, -22).arg(sum.first / std::max(1, sum.second), 9, 'f', 1).arg(sum.second);
    }
    ok = write(out.filePath(QStringLiteral("heap_by_step.txt")), heap.toUtf8()) && ok;
    QString uiTime = QStringLiteral(
        "the UI thread's time on a processor across each step done, from loop 2 on (ms: median, worst, runs; "
        "the step's own input and the 1.1 s after it):\n");
    for (auto &[name, times] : m_uiTimeByStep) {
        std::sort(times.begin(), times.end());
        uiTime += QStringLiteral("  %1 %2 %3 %4\n")
                      .arg(name, -22)
                      .arg(times[times.size() / 2], 8, 'f', 1)
                      .arg(times.back(), 8, 'f', 1)
                      .arg(times.size());
    }
    ok = write(out.filePath(QStringLiteral("ui_time_by_step.txt")), uiTime.toUtf8()) && ok;
    ok = write(out.filePath(QStringLiteral("steps.csv")), m_stepsCsv.toUtf8()) && ok;
    // Threads and descriptors: which step first held each more, each loop end against loop 1's,
    // and the loop ends above the level of the first loop that ran every step.
    QString holdings = QStringLiteral("threads and descriptors the client held more of than ever before, by the step that took them:\n");
    for (const QString &line : m_firstHeld) {
        holdings += QStringLiteral("  ") + line + u'\n';
    }
    holdings += QStringLiteral("\neach loop's end against loop 1's:\n");
    for (const QString &line : m_loopHoldings) {
        holdings += QStringLiteral("  ") + line + u'\n';
    }
    if (!m_levels.hasBaseline()) {
        holdings += QStringLiteral("\nno loop ran every step: no baseline for the loop ends\n");
    } else if (m_levels.above().isEmpty()) {
        holdings += QStringLiteral("\nno loop end after loop %1 held more of a kind than the client had held by loop %1's end, "
                                   "the first loop that ran every step (%2 threads, %3 descriptors at most)\n")
                        .arg(m_levels.baselineLoop())
                        .arg(m_levels.baseline().threadCount())
                        .arg(m_levels.baseline().descriptorCount());
    } else {
        holdings += QStringLiteral("\nloop ends holding more of a kind than the client had held by loop %1's end, the first loop "
                                   "that ran every step:\n").arg(m_levels.baselineLoop());
        for (const QString &line : m_levels.above()) {
            holdings += QStringLiteral("  ") + line + u'\n';
        }
    }
    ok = write(out.filePath(QStringLiteral("holdings.txt")), holdings.toUtf8()) && ok;
    log() << '\n' << table << "\nminutes with the UI thread late by more than 100 ms: " << minutesOver100 << " of "
          << m_samples.rows.size() << "\n\n" << lateness << '\n' << heap << '\n' << holdings << Qt::endl;
    return ok;
}

int Soak::run(int minutes, bool dumpTree)
{
    g_runClock.start();
    QDir().mkpath(m_out);
    if (!setUp()) {
        tearDown();
        return 1;
    }
    if (dumpTree) {
        log() << tree().dump() << Qt::endl;
    }
    m_samples.names = kSeries;
    m_loops.names = {QStringLiteral("loop"), QStringLiteral("fds"), QStringLiteral("threads"),
                     QStringLiteral("x_resources"), QStringLiteral("qobjects"), QStringLiteral("rss_mib")};
    struct Step {
        QString name;
        StepResult (Soak::*act)();
    };
    const std::vector<Step> steps = {
        {QStringLiteral("channels"), &Soak::switchChannels},     {QStringLiteral("pushes"), &Soak::pushedMessages},
        {QStringLiteral("timeline scroll"), &Soak::scrollTimeline}, {QStringLiteral("send texts"), &Soak::sendTexts},
        {QStringLiteral("pictures and files"), &Soak::sendFiles},
        {QStringLiteral("react and pin"), &Soak::reactAndPin},    {QStringLiteral("image viewer"), &Soak::imageViewer},
        {QStringLiteral("menus and dialogs"), &Soak::menusAndDialogs}, {QStringLiteral("member list"), &Soak::memberList},
        {QStringLiteral("voice and share"), &Soak::voice},        {QStringLiteral("own share"), &Soak::ownShare},
        {QStringLiteral("settings"), &Soak::settings},
        {QStringLiteral("areas"), &Soak::switchAreas},            {QStringLiteral("reconnect"), &Soak::reconnect},
    };

    const qint64 endMs = qint64(minutes) * 60 * 1000;
    const qint64 started = g_runClock.elapsed();
    const auto minuteNow = [&] { return double(g_runClock.elapsed() - started) / 60000.0; };
    int nextSample = 1;
    bool crashed = false;
    bool secondCrashed = false;
    noteNewHoldings({}); // the start's holdings
    while (g_runClock.elapsed() - started < endMs && !crashed && !secondCrashed && g_stopAsked == 0) {
        ++m_loop;
        bool fullLoop = true;
        for (const Step &step : steps) {
            if (!clientRunning()) {
                crashed = true;
                break;
            }
            if (secondEnded()) {
                secondCrashed = true;
                break;
            }
            const std::map<QString, double> probeBefore = readProbe(m_probe);
            const double lateBefore = valueOr(probeBefore, QStringLiteral("late_over_50ms_count"));
            const double lastEvent = valueOr(probeBefore, QStringLiteral("late_event_last"));
            const long long eventBefore = std::isnan(lastEvent) ? 0 : static_cast<long long>(lastEvent);
            const pid_t uiThread = clientPid();
            const long long uiBefore = threadRunNs(uiThread, uiThread);
            const auto monotonicNow = [] { return double(g_runClock.msecsSinceReference() + g_runClock.elapsed()) / 1000.0; };
            const double stepStart = monotonicNow();
            const StepResult result = (this->*step.act)();
            // The probe writes once a second: what the step made the UI thread late shows after it.
            QThread::msleep(1100);
            const long long uiAfter = threadRunNs(uiThread, uiThread);
            const double uiMs = uiBefore >= 0 && uiAfter >= uiBefore ? double(uiAfter - uiBefore) / 1e6 : std::nan("");
            m_stepsCsv += QStringLiteral("%1,%2,%3,%4,%5\n")
                              .arg(m_loop)
                              .arg(step.name)
                              .arg(stepStart, 0, 'f', 3)
                              .arg(monotonicNow(), 0, 'f', 3)
                              .arg(uiMs, 0, 'f', 1);
            if (m_loop > 1 && !std::isnan(uiMs) && result.outcome == Outcome::Done) {
                m_uiTimeByStep[step.name].push_back(uiMs);
            }
            const QByteArray probeText = readAll(m_probe);
            const std::map<QString, double> probe = readProbe(m_probe);
            const double heapBefore = valueOr(probeBefore, QStringLiteral("heap_in_use_bytes"), 1.0 / 1024);
            const double heapAfter = valueOr(probe, QStringLiteral("heap_in_use_bytes"), 1.0 / 1024);
            if (m_loop > 3 && !std::isnan(heapBefore) && !std::isnan(heapAfter)) {
                auto it = std::find_if(m_heapByStep.begin(), m_heapByStep.end(), [&step](const auto &e) { return e.first == step.name; });
                if (it == m_heapByStep.end()) {
                    m_heapByStep.push_back({step.name, {0.0, 0}});
                    it = m_heapByStep.end() - 1;
                }
                it->second.first += heapAfter - heapBefore;
                ++it->second.second;
            }
            m_lateness.setLoop(m_loop);
            m_lateness.add(step.name, eventBefore, soak::parseLateEvents(probeText), loadAverage());
            if (const double lateAfter = valueOr(probe, QStringLiteral("late_over_50ms_count")); lateAfter > lateBefore) {
                say(QStringLiteral("loop %1 %2: the UI thread was late by more than 50 ms %3 times (worst this minute %4 ms)")
                        .arg(m_loop)
                        .arg(step.name)
                        .arg(lateAfter - lateBefore)
                        .arg(valueOr(probe, QStringLiteral("late_worst_minute_ms"))));
            }
            noteNewHoldings(step.name);
            fullLoop = fullLoop && result.outcome == Outcome::Done;
            if (result.outcome == Outcome::Skipped) {
                ++m_skips[step.name];
                say(QStringLiteral("loop %1 %2: skipped, %3").arg(m_loop).arg(step.name, result.why));
            } else if (result.outcome == Outcome::Failed) {
                ++m_failures[step.name];
                const QString shot = QDir(m_out).filePath(
                    QStringLiteral("failed-%1-%2.png").arg(m_loop).arg(QString(step.name).replace(u' ', u'-')));
                screenshot(m_display).save(shot);
                say(QStringLiteral("loop %1 %2: FAILED, %3 (screen: %4)").arg(m_loop).arg(step.name, result.why, shot));
                escapeAll();
            }
            // A long step may pass a minute mark: the sample is stamped with when it was taken.
            if (minuteNow() >= nextSample && clientRunning()) {
                sample(minuteNow());
                nextSample = int(minuteNow()) + 1;
            }
            if (g_runClock.elapsed() - started >= endMs || g_stopAsked != 0) {
                fullLoop = fullLoop && &step == &steps.back();
                break;
            }
        }
        if (!crashed) {
            sampleLoopEnd(m_loop, minuteNow(), fullLoop);
            say(QStringLiteral("loop %1 ended").arg(m_loop));
        }
    }
    crashed = crashed || !clientRunning();
    if (!crashed && (m_samples.minutes.empty() || m_samples.minutes.back() < minutes)) {
        sample(minuteNow());
    }

    int status = 0;
    if (crashed) {
        say(QStringLiteral("the client ended during the run (exit %1); see client.out").arg(m_client.exitCode()));
        status = 1;
    }
    if (secondCrashed || secondEnded()) {
        say(QStringLiteral("the second client ended during the run (exit %1); see second.out").arg(m_second.exitCode()));
        status = 1;
    }
    if (m_secondReader) {
        say(QStringLiteral("own share: the second client showed frames in %1 of %2 shares started").arg(m_ownShares).arg(m_ownShareTries));
    }
    say(QStringLiteral("voice and share: the soaked client showed 路人乙's frames in %1 loops").arg(m_memberShares));
    say(QStringLiteral("loops: %1; routes reached: %2").arg(m_loop).arg(routeGroups().join(QStringLiteral(", "))));
    for (const auto &[name, count] : m_failures) {
        say(QStringLiteral("step %1 failed %2 times").arg(name).arg(count));
    }
    for (const auto &[name, count] : m_skips) {
        say(QStringLiteral("step %1 skipped %2 times").arg(name).arg(count));
    }
    const QStringList reports = errorReports();
    const QStringList severe = severeLogLines();
    if (!reports.isEmpty() || !severe.isEmpty()) {
        say(QStringLiteral("the client reported %1 errors and logged %2 severe lines:\n").arg(reports.size()).arg(severe.size()) +
            (reports + severe).mid(0, 20).join(u'\n'));
        status = 1;
    }
    if (!writeResults()) {
        say(QStringLiteral("could not write every result to ") + m_out);
        status = 1;
    }
    say(QStringLiteral("results in ") + m_out);
    tearDown();
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    // The plots are drawn offscreen; the client gets the Xvfb display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int minutes = qEnvironmentVariableIsSet("SOAK_MINUTES") ? qEnvironmentVariableIntValue("SOAK_MINUTES") : 60;
    QString bin = QCoreApplication::applicationDirPath();
    QString out = QDir(bin).filePath(QStringLiteral("../soak"));
    bool dumpTree = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString &arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == QStringLiteral("--minutes") && hasValue) {
            minutes = args[++i].toInt();
        } else if (arg == QStringLiteral("--out") && hasValue) {
            out = args[++i];
        } else if (arg == QStringLiteral("--bin") && hasValue) {
            bin = args[++i];
        } else if (arg == QStringLiteral("--dump-tree")) {
            dumpTree = true;
        } else {
            std::fprintf(stderr, "usage: soak_run [--minutes N] [--out DIR] [--bin DIR] [--dump-tree]\n");
            return 2;
        }
    }
    if (minutes < 1) {
        std::fprintf(stderr, "soak_run: SOAK_MINUTES must be a whole number of minutes, at least 1\n");
        return 2;
    }
    std::signal(SIGINT, askToStop);
    std::signal(SIGTERM, askToStop);
    // SOAK_PRIORITY=1 raises the programs the run measures above the machine's other work.
    Soak soak(bin, QDir::cleanPath(out), qEnvironmentVariableIntValue("SOAK_PRIORITY") == 1);
    return soak.run(minutes, dumpTree);
}
