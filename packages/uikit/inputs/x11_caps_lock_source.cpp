#include "uikit/inputs/x11_caps_lock_source.h"

#include "platform/caps_lock_indicator.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

namespace ui {

std::unique_ptr<X11CapsLockSource> X11CapsLockSource::create(QObject *parent)
{
    const std::optional<bool> on = platform::readCapsLockIndicator();
    if (!on) {
        return nullptr;
    }
    return std::unique_ptr<X11CapsLockSource>(new X11CapsLockSource(*on, parent));
}

X11CapsLockSource::X11CapsLockSource(bool on, QObject *parent) : CapsLockSource(parent), m_on(on)
{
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
    const std::optional<bool> on = platform::readCapsLockIndicator();
    if (on && *on != m_on) {
        m_on = *on;
        emit changed(m_on);
    }
}

} // namespace ui
