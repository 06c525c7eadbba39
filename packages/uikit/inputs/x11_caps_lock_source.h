#pragma once

#include "uikit/inputs/caps_lock_source.h"

namespace ui {

/// Follows the platform's caps-lock indicator. It re-reads on every key event the application
/// sees and on window activation, so pressing Caps Lock shows at once.
class X11CapsLockSource : public CapsLockSource {
    Q_OBJECT
public:
    /// None when the platform has no indicator to read.
    [[nodiscard]] static std::unique_ptr<X11CapsLockSource> create(QObject *parent = nullptr);
    [[nodiscard]] bool capsLockOn() const override { return m_on; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    X11CapsLockSource(bool on, QObject *parent);
    void poll();
    bool m_on = false;
};

} // namespace ui
