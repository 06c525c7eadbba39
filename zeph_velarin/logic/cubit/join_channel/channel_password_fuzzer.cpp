#include "logic/cubit/join_channel/channel_password_local_cache.h"

#include "platform/secret_sealer.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

// A stored channel password is whatever the user's store document holds. Whatever decodes is
// either sealed by this key or the plain Base64 of what it reads as; a sealed value of the
// decoded password reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir folder;
    static platform::SecretSealer sealer(folder.path());
    const QString value = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const auto decoded = zeph::ChannelPasswordLocalCache::decodeStored(value, sealer);
    if (decoded && decoded->legacy) {
        if (decoded->password.isEmpty() || value.startsWith(QLatin1Char(zeph::ChannelPasswordLocalCache::kSealedMarker))) {
            __builtin_trap();
        }
        const auto sealed = sealer.seal(decoded->password.toUtf8());
        if (sealed) {
            const QString stored = QLatin1Char(zeph::ChannelPasswordLocalCache::kSealedMarker) + QString::fromLatin1(sealed->toBase64());
            const auto again = zeph::ChannelPasswordLocalCache::decodeStored(stored, sealer);
            if (!again || again->legacy || again->password != decoded->password) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
