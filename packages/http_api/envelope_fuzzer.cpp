#include "http_api/result_info_vo.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    for (auto kind : {http_api::DataKind::any, http_api::DataKind::map, http_api::DataKind::list}) {
        try {
            (void)http_api::ResultInfoVO::fromJsonStr(text, kind);
        } catch (const http_api::EnvelopeError &) {
        }
    }
    return 0;
}
