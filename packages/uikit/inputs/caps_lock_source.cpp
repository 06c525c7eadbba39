#include "uikit/inputs/caps_lock_source.h"

#include "uikit/inputs/x11_caps_lock_source.h"

namespace ui {

void ManualCapsLockSource::setCapsLockOn(bool on)
{
    if (on == m_on) {
        return;
    }
    m_on = on;
    emit changed(on);
}

std::unique_ptr<CapsLockSource> CapsLockSource::createPlatformSource(QObject *parent)
{
    if (auto x11 = X11CapsLockSource::create(parent)) {
        return x11;
    }
    return std::make_unique<ManualCapsLockSource>(parent);
}

} // namespace ui
