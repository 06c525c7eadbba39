#include "error_reporting/dsn.h"
#include "error_reporting/secret_scrubber.h"

#include <cstddef>
#include <cstdint>

// The reporting address comes from the environment and scrubbed texts from anywhere: any text
// parses to an address with a usable endpoint or to none, and scrubs without crashing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (const auto dsn = error_reporting::Dsn::parse(text)) {
        if (!dsn->storeEndpoint().isValid()) {
            __builtin_trap();
        }
    }
    (void)error_reporting::scrubSecrets(text);
    return 0;
}
