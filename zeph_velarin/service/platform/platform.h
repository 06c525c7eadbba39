#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

/// The application's own platform facade: the switch table and the device id.
class Platform {
public:
    /// Fills the switch table (process environment, then ".env" beside the executable).
    static QCoro::Task<> ensureEnvironment();
    /// The raw value of a switch.
    [[nodiscard]] static std::optional<QString> getEnvironment(const QString &name);

    /// Reads the device id once.
    static QCoro::Task<> ensure();
    [[nodiscard]] static const QString &deviceId();

    /// Test-only.
    static void setDeviceIdForTest(QString deviceId);
};

} // namespace zeph
