#include "platform/x11_window_titles.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {

namespace {

// One window property as raw items; empty when absent. Xlib owns nothing after this returns.
QByteArray property(Display *display, Window window, Atom name, Atom type, int *format, unsigned long *items)
{
    Atom actualType = None;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    *items = 0;
    if (XGetWindowProperty(display, window, name, 0, 1 << 16, False, type, &actualType, format, items, &after, &data)
            != Success
        || data == nullptr) {
        return {};
    }
    const int bytesPerItem = *format == 32 ? int(sizeof(long)) : *format / 8;
    QByteArray bytes(reinterpret_cast<const char *>(data), int(*items) * bytesPerItem);
    XFree(data);
    return bytes;
}

// X11 errors (a window closed while being read) must not end the program.
int ignoreErrors(Display *, XErrorEvent *) { return 0; }

} // namespace

QHash<qint64, QString> x11WindowTitlesByPid()
{
    QHash<qint64, QString> titles;
    Display *display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return titles;
    }
    auto *previous = XSetErrorHandler(ignoreErrors);
    const Atom clientList = XInternAtom(display, "_NET_CLIENT_LIST", True);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    const Atom nameAtom = XInternAtom(display, "_NET_WM_NAME", True);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", True);
    if (clientList != None && pidAtom != None) {
        int format = 0;
        unsigned long count = 0;
        const QByteArray windows = property(display, DefaultRootWindow(display), clientList, XA_WINDOW, &format, &count);
        const auto *ids = reinterpret_cast<const long *>(windows.constData());
        for (unsigned long i = 0; format == 32 && i < count; ++i) {
            const Window window = Window(ids[i]);
            unsigned long pidItems = 0;
            const QByteArray pidBytes = property(display, window, pidAtom, XA_CARDINAL, &format, &pidItems);
            if (format != 32 || pidItems != 1) {
                continue;
            }
            const qint64 pid = *reinterpret_cast<const long *>(pidBytes.constData());
            unsigned long nameItems = 0;
            int nameFormat = 0;
            QByteArray name = nameAtom != None && utf8 != None
                                  ? property(display, window, nameAtom, utf8, &nameFormat, &nameItems)
                                  : QByteArray();
            if (name.isEmpty()) {
                name = property(display, window, XA_WM_NAME, XA_STRING, &nameFormat, &nameItems);
            }
            if (!name.isEmpty() && !titles.contains(pid)) {
                titles.insert(pid, QString::fromUtf8(name));
            }
        }
    }
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    return titles;
}

} // namespace platform
