#include "data/socket/socket_payload_decoder.h"
#include "data/socket/st_voice_channel_payloads.h"
#include "etc/error/error_service.h"
#include "websocket_api/websocket_package.h"

#include <cstddef>
#include <cstdint>

// The first byte picks the event kind and the rest is its body; the whole input also goes
// through the frame decoder, whose decoded body then goes through the decoder of its code.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool reportingOff = [] {
        zeph::ErrorService::resetForTest();
        return true;
    }();
    (void)reportingOff;
    const auto kinds = zeph::socketPackageTypes();
    const auto decode = [](zeph::SocketPackageType type, const QString &body) {
        try {
            if (const auto record = zeph::decodeSocketPayload(type, body)) {
                (void)record->toJson();
                if (const auto *song = dynamic_cast<const zeph::StAreaChannelSongStateChanged *>(record.get())) {
                    (void)song->endTime();
                    (void)song->isPlaying();
                }
            }
        } catch (const zeph::SocketPayloadError &) {
        }
    };
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    if (size > 0) {
        decode(kinds[data[0] % kinds.size()].type, QString::fromUtf8(bytes.mid(1)));
    }
    if (const auto package = websocket_api::WebsocketPackage::fromRemoteBinary(bytes)) {
        decode(zeph::socketPackageTypeFromCode(package->event()), package->data);
    }
    return 0;
}
