#include "platform/top_level_windows.h"

#include <QFile>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <climits>

#include <unistd.h>

namespace platform {

namespace {

// One window property as raw items; empty when absent. Xlib owns nothing after this returns.
QByteArray property(Display *display, Window window, Atom name, Atom type, int *format, unsigned long *items)
{
    Atom actualType = None;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    *items = 0;
    *format = 0;
    if (name == None
        || XGetWindowProperty(display, window, name, 0, 1 << 16, False, type, &actualType, format, items, &after, &data)
               != Success
        || data == nullptr) {
        return {};
    }
    // Xlib hands 32-bit items as longs.
    const int bytesPerItem = *format == 32 ? int(sizeof(long)) : *format / 8;
    QByteArray bytes(reinterpret_cast<const char *>(data), int(*items) * bytesPerItem);
    XFree(data);
    return bytes;
}

QList<Window> longsToWindows(const QByteArray &bytes)
{
    QList<Window> windows;
    const auto *ids = reinterpret_cast<const long *>(bytes.constData());
    for (qsizetype i = 0; i < bytes.size() / qsizetype(sizeof(long)); ++i) {
        windows.append(Window(ids[i]));
    }
    return windows;
}

// X11 errors (a window closed while being read) must not end the program.
int ignoreErrors(Display *, XErrorEvent *) { return 0; }

} // namespace

X11TopLevelWindows::X11TopLevelWindows(QString procRoot, QString display)
    : m_procRoot(std::move(procRoot))
    , m_display(std::move(display))
{
}

std::optional<QString> X11TopLevelWindows::executableOf(const QString &procRoot, qint64 pid)
{
    if (pid <= 0) {
        return std::nullopt;
    }
    const QByteArray link = QFile::encodeName(procRoot + QLatin1Char('/') + QString::number(pid) + QStringLiteral("/exe"));
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link.constData(), target, sizeof(target) - 1);
    if (length <= 0) {
        return std::nullopt;
    }
    return QFile::decodeName(QByteArray(target, int(length)));
}

QList<TopLevelWindow> X11TopLevelWindows::list()
{
    QList<TopLevelWindow> result;
    const QByteArray displayName = m_display.toLocal8Bit();
    Display *display = XOpenDisplay(m_display.isEmpty() ? nullptr : displayName.constData());
    if (display == nullptr) {
        return result;
    }
    auto *previous = XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", True);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    const Atom nameAtom = XInternAtom(display, "_NET_WM_NAME", True);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", True);

    int format = 0;
    unsigned long count = 0;
    QList<Window> windows;
    const QByteArray listed = property(display, root, clientList, XA_WINDOW, &format, &count);
    if (format == 32) {
        windows = longsToWindows(listed);
    } else {
        // Without a window manager the top-level windows are the root's own children.
        Window rootReturn = 0;
        Window parentReturn = 0;
        Window *children = nullptr;
        unsigned int childCount = 0;
        if (XQueryTree(display, root, &rootReturn, &parentReturn, &children, &childCount) != 0 && children) {
            for (unsigned int i = 0; i < childCount; ++i) {
                XWindowAttributes attributes;
                if (XGetWindowAttributes(display, children[i], &attributes) != 0 && !attributes.override_redirect
                    && attributes.c_class == InputOutput) {
                    windows.append(children[i]);
                }
            }
            XFree(children);
        }
    }

    for (const Window window : std::as_const(windows)) {
        TopLevelWindow item;
        item.id = quint64(window);
        unsigned long items = 0;
        QByteArray name = utf8 != None ? property(display, window, nameAtom, utf8, &format, &items) : QByteArray();
        if (name.isEmpty()) {
            name = property(display, window, XA_WM_NAME, XA_STRING, &format, &items);
            item.text = QString::fromLatin1(name);
        } else {
            item.text = QString::fromUtf8(name);
        }
        const QByteArray pid = property(display, window, pidAtom, XA_CARDINAL, &format, &items);
        if (format == 32 && items == 1) {
            item.pid = qint64(*reinterpret_cast<const unsigned long *>(pid.constData()) & 0xffffffffUL);
        }
        Window transientFor = 0;
        item.hasParent = XGetTransientForHint(display, window, &transientFor) != 0 && transientFor != 0
                         && transientFor != root;
        XWindowAttributes attributes;
        item.visible = XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable;
        item.executable = executableOf(m_procRoot, item.pid);
        result.append(item);
    }
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return result;
}

} // namespace platform
