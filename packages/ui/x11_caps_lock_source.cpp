#include "ui/x11_caps_lock_source.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <X11/XKBlib.h>

// Xlib's event-type macros collide with QEvent's names.
#undef KeyPress
#undef KeyRelease

namespace ui {

std::unique_ptr<X11CapsLockSource> X11CapsLockSource::create(QObject *parent)
{
    auto *app = qGuiApp;
    if (!app || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    auto *native = app->nativeInterface<QNativeInterface::QX11Application>();
    if (!native || !native->display()) {
        return nullptr;
    }
    return std::unique_ptr<X11CapsLockSource>(new X11CapsLockSource(native->display(), parent));
}

X11CapsLockSource::X11CapsLockSource(_XDisplay *display, QObject *parent) : CapsLockSource(parent), m_display(display)
{
    unsigned int state = 0;
    if (XkbGetIndicatorState(m_display, XkbUseCoreKbd, &state) == Success) {
        m_on = (state & 1U) != 0;
    }
    qGuiApp->installEventFilter(this);
}

bool X11CapsLockSource::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ApplicationStateChange:
    case QEvent::WindowActivate:
        // The indicator changes after the key event is handled; read it once the event is done.
        QTimer::singleShot(0, this, &X11CapsLockSource::poll);
        break;
    default:
        break;
    }
    return CapsLockSource::eventFilter(watched, event);
}

void X11CapsLockSource::poll()
{
    unsigned int state = 0;
    if (XkbGetIndicatorState(m_display, XkbUseCoreKbd, &state) != Success) {
        return;
    }
    const bool on = (state & 1U) != 0;
    if (on != m_on) {
        m_on = on;
        emit changed(on);
    }
}

} // namespace ui
