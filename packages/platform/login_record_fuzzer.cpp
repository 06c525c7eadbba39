#include "platform/login_record_store.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static platform::SecretSealer sealer(dir.filePath(QStringLiteral("wendro")));
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    (void)platform::LoginRecordStore::decode(input, sealer);
    // The same bytes as a sealed value, and a sealed value with the input as its tail.
    (void)sealer.unseal(input);
    if (const auto sealed = sealer.seal(input)) {
        if (sealer.unseal(*sealed) != input) {
            __builtin_trap();
        }
        (void)platform::LoginRecordStore::decode(sealed->toBase64() + input, sealer);
    }
    return 0;
}
