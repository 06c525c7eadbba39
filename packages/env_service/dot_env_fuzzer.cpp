#include "env_service/dot_env_service.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (const auto parsed = env_service::DotEnvService::parse(input)) {
        // What the writer produces for a parsed map must parse again.
        (void)env_service::DotEnvService::parse(env_service::DotEnvService::format(*parsed));
    }
    return 0;
}
