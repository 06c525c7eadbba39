#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <variant>

namespace zeph {

/// A machine-id value as the system registry types it: text, 32- or 64-bit number, or bytes.
using RegistryValue = std::variant<QString, quint32, quint64, QList<int>>;

/// Reads the machine's identifier. On Linux the machine id file stands in for the registry
/// value "MachineId": its 32 hex digits are given the registry's form "{8-4-4-4-12}".
class DeviceIdHelper {
public:
    /// The device id: the registry value without its first and last character ("" when the
    /// value is missing, not text or too short).
    [[nodiscard]] static QCoro::Task<QString> fetchDeviceIdWindow();
    [[nodiscard]] static QString fetchDeviceIdSync();

    /// The machine's "MachineId" value; the empty text when there is none.
    [[nodiscard]] static RegistryValue machineIdValue();
    /// The device id a registry value gives.
    [[nodiscard]] static QString deviceIdFrom(const RegistryValue &value);
    /// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" from a machine id file's content; "" when it
    /// is not 32 hex digits.
    [[nodiscard]] static QString registryFormOf(const QByteArray &machineIdFile);

    /// Test-only: the machine id files to try, in order (the system's by default).
    static void setMachineIdFilesForTest(QStringList paths);
};

} // namespace zeph
