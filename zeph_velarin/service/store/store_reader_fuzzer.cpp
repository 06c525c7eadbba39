#include "service/store/store_runner.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        if (const auto document = zeph::StoreRunner::decode(input)) {
            // A decoded document always writes back as an object without nulls.
            if (!document->is_object()) {
                __builtin_trap();
            }
            for (const auto &item : document->items()) {
                if (item.value().is_null()) {
                    __builtin_trap();
                }
            }
        }
    } catch (const std::runtime_error &) {
        // Not JSON: the reader reports it and gives none.
    }
    return 0;
}
