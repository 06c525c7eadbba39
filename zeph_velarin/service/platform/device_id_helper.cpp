#include "service/platform/device_id_helper.h"

#include "logging/logger.h"

#include <QFile>

#include <cctype>

namespace zeph {

namespace {

const logging::Logger kDeviceIdLog(QStringLiteral("service.device"));

QStringList &machineIdFiles()
{
    static QStringList files = {QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")};
    return files;
}

} // namespace

QString DeviceIdHelper::registryFormOf(const QByteArray &machineIdFile)
{
    const QByteArray hex = machineIdFile.trimmed();
    if (hex.size() != 32) {
        return {};
    }
    for (const char c : hex) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return {};
        }
    }
    const QString upper = QString::fromLatin1(hex).toUpper();
    return QStringLiteral("{%1-%2-%3-%4-%5}")
        .arg(upper.mid(0, 8), upper.mid(8, 4), upper.mid(12, 4), upper.mid(16, 4), upper.mid(20, 12));
}

RegistryValue DeviceIdHelper::machineIdValue()
{
    for (const QString &path : machineIdFiles()) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const QString value = registryFormOf(file.read(256));
            if (!value.isEmpty()) {
                return value;
            }
        }
    }
    return QString();
}

QString DeviceIdHelper::deviceIdFrom(const RegistryValue &value)
{
    const QString *text = std::get_if<QString>(&value);
    if (text == nullptr || text->size() < 2) {
        kDeviceIdLog.warning(QStringLiteral("no usable machine id; the device id is empty"));
        return {};
    }
    return text->mid(1, text->size() - 2);
}

QString DeviceIdHelper::fetchDeviceIdSync()
{
    return deviceIdFrom(machineIdValue());
}

QCoro::Task<QString> DeviceIdHelper::fetchDeviceIdWindow()
{
    co_return fetchDeviceIdSync();
}

void DeviceIdHelper::setMachineIdFilesForTest(QStringList paths)
{
    machineIdFiles() = std::move(paths);
}

} // namespace zeph
