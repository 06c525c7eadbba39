#pragma once

#include "logic/app_window/tray.h"

#include <QObject>

#include <functional>
#include <memory>

namespace zeph {

/// The tray icon's lifetime: set up once per process with the application icon and tooltip,
/// removed by the close. The menu and the clicks belong to the frame (`TrayWrapper`).
class TrayService final : public QObject {
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<Tray>()>;

    [[nodiscard]] static TrayService &instance();

    /// Where the tray comes from (QtTray unless replaced); takes effect at the next `init`.
    void setFactory(Factory factory);
    void init();
    void dispose();
    [[nodiscard]] bool isInitialized() const { return m_initialized; }
    /// The tray while it is set up, else null.
    [[nodiscard]] Tray *tray() const { return m_tray.get(); }
    /// Set up and shown by the desktop: a window hidden from the taskbar can come back.
    [[nodiscard]] bool hasVisibleTray() const;

    /// Test-only: nothing set up, the default factory.
    void resetForTest();

Q_SIGNALS:
    /// The tray was set up or removed.
    void trayChanged();

private:
    TrayService() = default;
    Factory m_factory;
    std::unique_ptr<Tray> m_tray;
    bool m_initialized = false;
};

} // namespace zeph
