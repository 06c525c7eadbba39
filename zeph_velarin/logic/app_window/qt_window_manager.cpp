#include "logic/app_window/qt_window_manager.h"

#include "timing/durations.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>

namespace zeph {

namespace {

using namespace std::chrono_literals;

// The window system reports every step of a drag; the settled size or place is what callers
// remember, once the steps stop for this long.
constexpr auto kSettle = 250ms;

Display *x11Display()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// Asks the window manager to add or remove one _NET_WM_STATE atom of a mapped window.
void sendNetWmState(Display *display, unsigned long window, const char *state, bool on)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = on ? 1 : 0;
    event.xclient.data.l[1] = long(XInternAtom(display, state, False));
    event.xclient.data.l[2] = 0;
    event.xclient.data.l[3] = 1;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}

QSize toSize(QSizeF size)
{
    return size.toSize();
}

} // namespace

QtWindowManager::QtWindowManager(QWidget *window, QObject *parent)
    : WindowManager(parent), m_window(window)
{
    m_resized = new QTimer(this);
    m_resized->setSingleShot(true);
    connect(m_resized, &QTimer::timeout, this, [this] { report(WindowEvent::resized); });
    m_moved = new QTimer(this);
    m_moved->setSingleShot(true);
    connect(m_moved, &QTimer::timeout, this, [this] { report(WindowEvent::moved); });
    if (m_window) {
        m_window->installEventFilter(this);
        m_lastStates = m_window->windowState();
    }
}

void QtWindowManager::ensureInitialized() {}

void QtWindowManager::waitUntilReadyToShow(const ReadyToShowOptions &options, std::function<void()> onReady)
{
    if (!m_window) {
        return;
    }
    if (options.backgroundColor.alpha() < 255 && !m_window->testAttribute(Qt::WA_WState_Created)) {
        // Translucency is decided when the native window is created; rounded corners need it.
        m_window->setAttribute(Qt::WA_TranslucentBackground);
    }
    setSize(options.size, false);
    if (options.center) {
        const QRectF area = displayAreaAtPointer();
        setPosition(area.center() - QPointF(options.size.width() / 2, options.size.height() / 2));
    }
    setSkipTaskbar(options.skipTaskbar);
    if (options.titleBarStyle == TitleBarStyle::hidden) {
        setAsFrameless();
    }
    QTimer::singleShot(0, this, [onReady = std::move(onReady)] {
        if (onReady) {
            onReady();
        }
    });
}

void QtWindowManager::show()
{
    m_hidePending = false;
    if (!m_window) {
        return;
    }
    if (m_window->isMinimized()) {
        m_window->showNormal();
    } else {
        m_window->show();
    }
    applySkipTaskbar();
}

void QtWindowManager::hide()
{
    // The forms hide the window, change it and show it again in one go. On X11 an unmapped
    // window is mapped again at its old native place and size and changed a moment later, so
    // for a frame the new content shows cut to the old frame: the hide is carried out only when
    // no show follows before the event loop runs again.
    m_hidePending = true;
    QTimer::singleShot(0, this, [this] {
        if (m_hidePending && m_window) {
            m_hidePending = false;
            m_window->hide();
        }
    });
}

void QtWindowManager::focus()
{
    if (!m_window) {
        return;
    }
    m_window->raise();
    m_window->activateWindow();
}

void QtWindowManager::minimize()
{
    if (m_window) {
        m_window->showMinimized();
    }
}

void QtWindowManager::maximize()
{
    if (m_window && m_maximizable) {
        m_window->showMaximized();
    }
}

void QtWindowManager::unmaximize()
{
    if (m_window && m_window->isMaximized()) {
        m_window->showNormal();
    }
}

void QtWindowManager::restore()
{
    if (!m_window) {
        return;
    }
    if (m_window->isMinimized() || !m_window->isVisible()) {
        m_window->showNormal();
    }
    m_window->raise();
    m_window->activateWindow();
}

bool QtWindowManager::isMaximized() const
{
    return m_window && m_window->isMaximized();
}

bool QtWindowManager::isMinimized() const
{
    return m_window && m_window->isMinimized();
}

bool QtWindowManager::isVisible() const
{
    return m_window && m_window->isVisible();
}

QSizeF QtWindowManager::size() const
{
    return m_window ? QSizeF(m_window->size()) : QSizeF();
}

void QtWindowManager::setSize(QSizeF size, bool)
{
    if (!m_window) {
        return;
    }
    if (!m_resizable) {
        m_window->setFixedSize(toSize(size));
        return;
    }
    m_window->resize(toSize(size));
}

void QtWindowManager::setMinimumSize(QSizeF size)
{
    m_minimum = toSize(size);
    applyLimits();
}

void QtWindowManager::setMaximumSize(QSizeF size)
{
    m_maximum = size.isEmpty() ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
                               : toSize(size).boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    applyLimits();
}

void QtWindowManager::setResizable(bool resizable)
{
    m_resizable = resizable;
    applyLimits();
}

void QtWindowManager::applyLimits()
{
    if (!m_window) {
        return;
    }
    if (!m_resizable) {
        m_window->setFixedSize(m_window->size());
        return;
    }
    m_window->setMinimumSize(m_minimum);
    m_window->setMaximumSize(m_maximum);
}

void QtWindowManager::setMaximizable(bool maximizable)
{
    m_maximizable = maximizable;
    setFlag(Qt::WindowMaximizeButtonHint, maximizable);
}

void QtWindowManager::setSkipTaskbar(bool skip)
{
    m_skipTaskbar = skip;
    applySkipTaskbar();
}

void QtWindowManager::applySkipTaskbar()
{
    Display *display = x11Display();
    if (!display || !m_window || !m_window->testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    sendNetWmState(display, m_window->winId(), "_NET_WM_STATE_SKIP_TASKBAR", m_skipTaskbar);
    sendNetWmState(display, m_window->winId(), "_NET_WM_STATE_SKIP_PAGER", m_skipTaskbar);
}

void QtWindowManager::setAlwaysOnTop(bool onTop)
{
    setFlag(Qt::WindowStaysOnTopHint, onTop);
}

void QtWindowManager::setFlag(Qt::WindowType flag, bool on)
{
    if (!m_window) {
        return;
    }
    Qt::WindowFlags flags = m_window->windowFlags();
    flags.setFlag(flag, on);
    if (flags == m_window->windowFlags()) {
        return;
    }
    // Through the native window when there is one: QWidget::setWindowFlags would hide it.
    m_window->overrideWindowFlags(flags);
    if (QWindow *handle = m_window->windowHandle()) {
        handle->setFlags(flags);
    }
}

QRectF QtWindowManager::bounds() const
{
    return m_window ? QRectF(m_window->geometry()) : QRectF();
}

void QtWindowManager::setBounds(QRectF bounds, bool)
{
    if (!m_window) {
        return;
    }
    if (!m_resizable) {
        m_window->setFixedSize(bounds.size().toSize());
    }
    m_window->setGeometry(bounds.toRect());
}

QPointF QtWindowManager::position() const
{
    return m_window ? QPointF(m_window->pos()) : QPointF();
}

void QtWindowManager::setPosition(QPointF position)
{
    if (m_window) {
        m_window->move(position.toPoint());
    }
}

QRectF QtWindowManager::displayAreaAtPointer() const
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    return screen ? QRectF(screen->availableGeometry()) : QRectF(0, 0, 1920, 1080);
}

QSizeF QtWindowManager::displaySize() const
{
    QScreen *screen = m_window && m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return {};
    }
    return QSizeF(screen->size()) * screen->devicePixelRatio();
}

void QtWindowManager::setAsFrameless()
{
    setFlag(Qt::FramelessWindowHint, true);
}

void QtWindowManager::setTitle(const QString &title)
{
    if (m_window) {
        m_window->setWindowTitle(title);
    }
}

void QtWindowManager::setTitleBarStyle(TitleBarStyle style, bool)
{
    // The window buttons are the application's own; a hidden title bar is a frameless window.
    setFlag(Qt::FramelessWindowHint, style == TitleBarStyle::hidden);
}

void QtWindowManager::setFullScreen(bool on)
{
    if (!m_window) {
        return;
    }
    if (on) {
        m_window->showFullScreen();
    } else if (m_window->isFullScreen()) {
        m_window->showNormal();
    }
}

bool QtWindowManager::isFullScreen() const
{
    return m_window && m_window->isFullScreen();
}

void QtWindowManager::setPreventClose(bool on)
{
    m_preventClose = on;
}

void QtWindowManager::close()
{
    if (!m_window) {
        return;
    }
    m_closing = true;
    m_window->close();
    m_closing = false;
}

void QtWindowManager::destroy()
{
    if (m_window) {
        m_window->hide();
        m_window->deleteLater();
    }
}

bool QtWindowManager::startDragging()
{
    return m_window && m_window->windowHandle() && m_window->windowHandle()->startSystemMove();
}

void QtWindowManager::startResizing(Qt::Edges edges)
{
    if (m_window && m_window->windowHandle() && m_resizable) {
        m_window->windowHandle()->startSystemResize(edges);
    }
}

bool QtWindowManager::hasCompositor()
{
    Display *display = x11Display();
    if (!display) {
        return QGuiApplication::platformName() != QLatin1String("xcb");
    }
    const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, name.constData(), False)) != None;
}

void QtWindowManager::report(WindowEvent event)
{
    Q_EMIT windowEvent(event);
}

bool QtWindowManager::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window) {
        return false;
    }
    switch (event->type()) {
    case QEvent::WindowActivate:
        report(WindowEvent::focus);
        break;
    case QEvent::WindowDeactivate:
        report(WindowEvent::blur);
        break;
    case QEvent::WindowStateChange: {
        const Qt::WindowStates before = m_lastStates;
        const Qt::WindowStates now = m_window->windowState();
        m_lastStates = now;
        if (now.testFlag(Qt::WindowMinimized) && !before.testFlag(Qt::WindowMinimized)) {
            report(WindowEvent::minimize);
        } else if (!now.testFlag(Qt::WindowMinimized) && before.testFlag(Qt::WindowMinimized)) {
            report(WindowEvent::restore);
        }
        if (now.testFlag(Qt::WindowMaximized) != before.testFlag(Qt::WindowMaximized)) {
            report(now.testFlag(Qt::WindowMaximized) ? WindowEvent::maximize : WindowEvent::unmaximize);
        }
        if (now.testFlag(Qt::WindowFullScreen) != before.testFlag(Qt::WindowFullScreen)) {
            report(now.testFlag(Qt::WindowFullScreen) ? WindowEvent::enterFullScreen : WindowEvent::leaveFullScreen);
        }
        break;
    }
    case QEvent::Resize:
        report(WindowEvent::resize);
        m_resized->start(timing::scaled(kSettle));
        break;
    case QEvent::Move:
        report(WindowEvent::move);
        m_moved->start(timing::scaled(kSettle));
        break;
    case QEvent::Show:
        applySkipTaskbar();
        break;
    case QEvent::Close:
        if (m_preventClose && !m_closing) {
            event->ignore();
            report(WindowEvent::close);
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace zeph
