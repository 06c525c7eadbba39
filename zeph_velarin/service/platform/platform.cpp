#include "service/platform/platform.h"

#include "env_service/env_table.h"
#include "service/platform/device_id_helper.h"

namespace zeph {

namespace {
QString &storedDeviceId()
{
    static QString id;
    return id;
}
} // namespace

QCoro::Task<> Platform::ensureEnvironment()
{
    env_service::EnvTable::instance().ensureSync();
    co_return;
}

std::optional<QString> Platform::getEnvironment(const QString &name)
{
    return env_service::EnvTable::instance().value(name);
}

QCoro::Task<> Platform::ensure()
{
    storedDeviceId() = co_await DeviceIdHelper::fetchDeviceIdWindow();
}

const QString &Platform::deviceId()
{
    return storedDeviceId();
}

void Platform::setDeviceIdForTest(QString deviceId)
{
    storedDeviceId() = std::move(deviceId);
}

} // namespace zeph
