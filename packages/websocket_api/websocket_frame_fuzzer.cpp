#include "websocket_api/websocket_package.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray message(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (const auto package = websocket_api::WebsocketPackage::fromRemoteBinary(message)) {
        // A decoded package must survive its own text form and a round trip.
        (void)package->toString();
        const auto again = websocket_api::WebsocketPackage::fromRemoteBinary(
            websocket_api::encodeFrame(package->type, json_qt::Json(package->data), 0));
        (void)again;
    }
    return 0;
}
