#include "service/platform/device_id_helper.h"
#include "service/platform/platform.h"

#include "support/async_test.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zeph {
namespace {

TEST(DeviceIdHelper, MachineIdFileTakesTheRegistryFormThenLosesItsBraces)
{
    EXPECT_EQ(DeviceIdHelper::registryFormOf("0123456789abcdef0123456789ABCDEF\n"),
              "{01234567-89AB-CDEF-0123-456789ABCDEF}");
    for (const char *bad : {"", "xyz", "0123456789abcdef0123456789abcdeg", "0123456789abcdef0123456789abcdef00"}) {
        EXPECT_EQ(DeviceIdHelper::registryFormOf(bad), "") << bad;
    }
    const QString registry = "{8E1A2B3C-4D5E-6F70-8192-A3B4C5D6E7F8}";
    ASSERT_EQ(registry.size(), 38);
    EXPECT_EQ(DeviceIdHelper::deviceIdFrom(registry), "8E1A2B3C-4D5E-6F70-8192-A3B4C5D6E7F8");
    // Values the registry could hold that are no usable text give an empty id, not a failure.
    EXPECT_EQ(DeviceIdHelper::deviceIdFrom(QString("x")), "");
    EXPECT_EQ(DeviceIdHelper::deviceIdFrom(quint32(7)), "");
    EXPECT_EQ(DeviceIdHelper::deviceIdFrom(QList<int>{1, 2}), "");
}

TEST(DeviceIdHelper, PlatformReadsTheFirstUsableFile)
{
    QTemporaryDir dir;
    QFile broken(dir.filePath("broken"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("garbage");
    broken.close();
    QFile good(dir.filePath("good"));
    ASSERT_TRUE(good.open(QIODevice::WriteOnly));
    good.write("ffffffffeeeeddddccccbbbbbbbbbbbb\n");
    good.close();
    DeviceIdHelper::setMachineIdFilesForTest({dir.filePath("missing"), broken.fileName(), good.fileName()});
    test_support::runTask(Platform::ensure());
    EXPECT_EQ(Platform::deviceId(), "FFFFFFFF-EEEE-DDDD-CCCC-BBBBBBBBBBBB");
    DeviceIdHelper::setMachineIdFilesForTest({dir.filePath("missing")});
    test_support::runTask(Platform::ensure());
    EXPECT_EQ(Platform::deviceId(), "");
    DeviceIdHelper::setMachineIdFilesForTest({"/etc/machine-id", "/var/lib/dbus/machine-id"});
}

} // namespace
} // namespace zeph
