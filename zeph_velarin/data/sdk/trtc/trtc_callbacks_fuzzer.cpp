// SDK callbacks of every shape through the adapter's listener and its readers: each kind is
// handled or ignored, nothing throws, and what is published stays in range.

#include "data/sdk/trtc/trtc.h"
#include "data/sdk/trtc/trtc_tools.h"

#include <QByteArray>

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace {

// An engine over no SDK, signed in, that checks what it publishes.
zeph::TRTC &engine()
{
    static zeph::TRTC *trtc = [] {
        auto *created = new zeph::TRTC([] { return nullptr; });
        created->login(QStringLiteral("sig"), QStringLiteral("10001"));
        created->autoInputSensitivity = false;
        created->inputSensitivity = 50;
        QObject::connect(created, &zeph::RTCMixin::userVoiceVolumeChanged, [](const zeph::VoiceVolumeChangedEvent &event) {
            for (const double volume : event.data) {
                if (!(volume >= 0.0 && volume <= 1.0)) {
                    __builtin_trap();
                }
            }
        });
        QObject::connect(created, &zeph::RTCMixin::mutedStateChanged, [](const QVariantMap &state) {
            const int muted = state.value(QStringLiteral("muted")).toInt();
            if (state.size() != 2 || muted < 0 || muted > 9) {
                __builtin_trap();
            }
        });
        return created;
    }();
    return *trtc;
}

} // namespace

// The input is the callback's kind, a newline, and its payload as JSON text (or, when that text
// is not JSON, the text itself as the payload).
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const qsizetype newline = bytes.indexOf('\n');
    const QString kind = QString::fromUtf8(newline < 0 ? bytes : bytes.left(newline));
    const QByteArray rest = newline < 0 ? QByteArray() : bytes.mid(newline + 1);
    const json_qt::Json payload = json_qt::parse(rest).value_or(json_qt::Json(QString::fromUtf8(rest)));

    engine().onTrtcListener(kind, payload);
    (void)zeph::TRTCTools::speedTest(payload);
    (void)zeph::TRTCTools::parseDeviceList(payload);
    (void)zeph::TRTCTools::configFrom(payload, QStringLiteral("v1"), QStringLiteral("10001"));
    const int muted = zeph::TRTC::validateMessageIfNeeded(QString::fromUtf8(rest));
    if (muted < 0 || muted > 9) {
        __builtin_trap();
    }
    engine().clearUsers(); // keeps the table from growing over a run
    return 0;
}
