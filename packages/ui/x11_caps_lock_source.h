#pragma once

#include "ui/caps_lock_source.h"

struct _XDisplay;

namespace ui {

/// Reads the caps-lock indicator of the X11 keyboard. It re-reads on every key event the
/// application sees and on window activation, so pressing Caps Lock shows at once.
class X11CapsLockSource : public CapsLockSource {
    Q_OBJECT
public:
    /// None when the application does not run on X11.
    [[nodiscard]] static std::unique_ptr<X11CapsLockSource> create(QObject *parent = nullptr);
    [[nodiscard]] bool capsLockOn() const override { return m_on; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    X11CapsLockSource(_XDisplay *display, QObject *parent);
    void poll();
    _XDisplay *m_display;
    bool m_on = false;
};

} // namespace ui
