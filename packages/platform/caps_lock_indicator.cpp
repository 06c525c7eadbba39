#include "platform/caps_lock_indicator.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

namespace platform {

std::optional<bool> readCapsLockIndicator()
{
    auto *app = qGuiApp;
    if (!app || QGuiApplication::platformName() != QLatin1String("xcb")) {
        return std::nullopt;
    }
    auto *native = app->nativeInterface<QNativeInterface::QX11Application>();
    if (!native || !native->display()) {
        return std::nullopt;
    }
    unsigned int state = 0;
    if (XkbGetIndicatorState(native->display(), XkbUseCoreKbd, &state) != Success) {
        return std::nullopt;
    }
    return (state & 1U) != 0;
}

} // namespace platform
