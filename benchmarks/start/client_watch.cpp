#include "client_watch.h"

#include "client_session/x_person.h"

#include <QFile>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <poll.h>

namespace client_watch {

using client_session::ClientSandbox;
using client_session::TestServiceProcess;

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
        } else if (parts[0] == "RssAnon:") {
            status.rssAnonMiB = parts[1].toDouble() / 1024.0;
        } else if (parts[0] == "VmHWM:") {
            status.hwmMiB = parts[1].toDouble() / 1024.0;
        } else if (parts[0] == "Threads:") {
            status.threads = parts[1].toInt();
        }
    }
    return status;
}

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

MapWatcher::MapWatcher(const QByteArray &display)
    : m_display(XOpenDisplay(display.constData()))
{
    if (m_display != nullptr) {
        m_pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
        XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
        XSync(m_display, False);
    }
}

MapWatcher::~MapWatcher()
{
    if (m_display != nullptr) {
        XCloseDisplay(m_display);
    }
}

void MapWatcher::drain()
{
    XSync(m_display, False);
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
    }
}

std::optional<std::pair<Clock::time_point, MapWatcher::WindowId>> MapWatcher::waitForMap(pid_t pid, Clock::time_point deadline)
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

QRect MapWatcher::geometry(WindowId window)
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

long MapWatcher::windowPid(WindowId window)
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

bool primeSignedIn(const TestServiceProcess &service, const ClientSandbox &box, const QString &bin, const QString &display,
                   MapWatcher &watcher, const QString &phone)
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
    input.type(phone);
    input.click(login.topLeft() + QPoint(460, 174)); // password
    input.type(QStringLiteral("Test1234"));
    input.click(login.topLeft() + QPoint(555, 258)); // "登录"
    // The main window may be a window of its own or the login window grown.
    const auto deadline = Clock::now() + 20s;
    QRect main;
    std::vector<MapWatcher::WindowId> windows{mapped->second};
    while (Clock::now() < deadline && main.width() <= 700) {
        if (const auto next = watcher.waitForMap(host.pid, Clock::now() + 50ms)) {
            windows.push_back(next->second);
        }
        for (const MapWatcher::WindowId window : windows) {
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

} // namespace client_watch
