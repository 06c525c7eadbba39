#pragma once

#include <QObject>

#include <memory>

namespace ui {

/// Where the caps-lock state comes from (the keyboard state holder of the sign-in and account
/// windows): one flag, true while caps lock is on, and a signal on every change.
class CapsLockSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual bool capsLockOn() const = 0;

    /// The platform's source: X11 keyboard indicators where the application runs on X11,
    /// otherwise a source that stays off until told.
    [[nodiscard]] static std::unique_ptr<CapsLockSource> createPlatformSource(QObject *parent = nullptr);

signals:
    void changed(bool on);
};

/// A source whose state is set from outside (tests, and platforms without indicators).
class ManualCapsLockSource : public CapsLockSource {
    Q_OBJECT
public:
    using CapsLockSource::CapsLockSource;
    [[nodiscard]] bool capsLockOn() const override { return m_on; }
    void setCapsLockOn(bool on);

private:
    bool m_on = false;
};

} // namespace ui
