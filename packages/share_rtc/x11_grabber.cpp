#include "share_rtc/x11_grabber.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace share_rtc {
namespace {

// Set by the handler on the thread whose request failed: grabbers of two engines may run at
// once on different workers.
thread_local bool g_failed = false;

int noteError(Display *, XErrorEvent *)
{
    g_failed = true;
    return 0;
}

} // namespace

struct X11Grabber::Private {
    Display *display = nullptr;
    XImage *image = nullptr;
    XShmSegmentInfo shm{};
    int width = 0;
    int height = 0;

    void release()
    {
        if (image != nullptr) {
            XShmDetach(display, &shm);
            XDestroyImage(image);
            shmdt(shm.shmaddr);
            image = nullptr;
            width = height = 0;
        }
    }

    bool ensure(int w, int h)
    {
        if (image != nullptr && w == width && h == height) {
            return true;
        }
        release();
        const int screen = DefaultScreen(display);
        image = XShmCreateImage(display, DefaultVisual(display, screen), 24, ZPixmap, nullptr, &shm, unsigned(w), unsigned(h));
        if (image == nullptr) {
            return false;
        }
        shm.shmid = shmget(IPC_PRIVATE, size_t(image->bytes_per_line) * size_t(h), IPC_CREAT | 0600);
        if (shm.shmid < 0) {
            XDestroyImage(image);
            image = nullptr;
            return false;
        }
        shm.shmaddr = image->data = static_cast<char *>(shmat(shm.shmid, nullptr, 0));
        shm.readOnly = False;
        // Marked for removal now: the segment goes when both sides detach, even after a crash.
        shmctl(shm.shmid, IPC_RMID, nullptr);
        if (shm.shmaddr == reinterpret_cast<char *>(-1) || !XShmAttach(display, &shm)) {
            XDestroyImage(image);
            image = nullptr;
            return false;
        }
        XSync(display, False);
        width = w;
        height = h;
        return true;
    }
};

X11Grabber::X11Grabber() : d(std::make_unique<Private>())
{
    d->display = XOpenDisplay(nullptr);
    if (d->display != nullptr && (!XShmQueryExtension(d->display) || DefaultDepth(d->display, DefaultScreen(d->display)) != 24)) {
        XCloseDisplay(d->display);
        d->display = nullptr;
    }
}

X11Grabber::~X11Grabber()
{
    if (d->display != nullptr) {
        d->release();
        XCloseDisplay(d->display);
    }
}

bool X11Grabber::available() const { return d->display != nullptr; }

QImage X11Grabber::grab(quint64 window, const QRect &area, bool *gone)
{
    *gone = false;
    if (d->display == nullptr) {
        return {};
    }
    auto *previous = XSetErrorHandler(noteError);
    g_failed = false;
    const Window drawable = window != 0 ? Window(window) : DefaultRootWindow(d->display);
    QRect rect = area;
    if (window != 0) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(d->display, drawable, &attributes) || g_failed || attributes.map_state != IsViewable) {
            XSetErrorHandler(previous);
            *gone = true;
            return {};
        }
        rect = QRect(0, 0, attributes.width, attributes.height);
    }
    QImage out;
    if (rect.width() > 0 && rect.height() > 0 && d->ensure(rect.width(), rect.height())) {
        const Bool read = XShmGetImage(d->display, drawable, d->image, rect.x(), rect.y(), AllPlanes);
        XSync(d->display, False);
        if (read && !g_failed) {
            out = QImage(reinterpret_cast<const uchar *>(d->image->data), d->width, d->height, d->image->bytes_per_line, QImage::Format_RGB32).copy();
        } else if (window != 0) {
            // Unmapped or destroyed between the two requests, or shared memory that the server
            // cannot reach: asked again, a window that is still there tells which.
            XWindowAttributes attributes{};
            g_failed = false;
            *gone = !XGetWindowAttributes(d->display, drawable, &attributes) || g_failed || attributes.map_state != IsViewable;
        }
    }
    XSetErrorHandler(previous);
    if (out.isNull() && !*gone) {
        // The extension does not work with this server (a remote one, say): callers fall back.
        d->release();
        XCloseDisplay(d->display);
        d->display = nullptr;
    }
    return out;
}

std::optional<QPoint> X11Grabber::pointer()
{
    if (d->display == nullptr) {
        return std::nullopt;
    }
    Window root = 0;
    Window child = 0;
    int rootX = 0;
    int rootY = 0;
    int windowX = 0;
    int windowY = 0;
    unsigned int mask = 0;
    if (!XQueryPointer(d->display, DefaultRootWindow(d->display), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask)) {
        return std::nullopt;
    }
    return QPoint(rootX, rootY);
}

} // namespace share_rtc
