#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace zeph {

/// The platform's switch that keeps the display awake.
class DisplayInhibitor {
public:
    virtual ~DisplayInhibitor();
    /// A cookie for `release`; none when the platform refused or has no such switch.
    [[nodiscard]] virtual std::optional<quint32> inhibit(const QString &reason) = 0;
    virtual void release(quint32 cookie) = 0;
};

/// The desktop session's screen saver over D-Bus; a logged no-op without a session bus.
class ScreenSaverInhibitor final : public DisplayInhibitor {
public:
    std::optional<quint32> inhibit(const QString &reason) override;
    void release(quint32 cookie) override;
};

/// The single owner of the display wake lock.
class WakelockService {
public:
    [[nodiscard]] static WakelockService &instance();

    /// Keeps the display awake; repeated calls hold one lock.
    void enable();
    void disable();
    void toggle(bool enabled) { enabled ? enable() : disable(); }
    [[nodiscard]] bool isEnabled() const { return m_cookie.has_value(); }

    /// Test-only: another platform switch (the real one when null).
    void resetForTest(std::unique_ptr<DisplayInhibitor> inhibitor);

private:
    WakelockService();
    std::unique_ptr<DisplayInhibitor> m_inhibitor;
    std::optional<quint32> m_cookie;
};

} // namespace zeph
