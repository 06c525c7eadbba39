#include "logic/bloc/mixer/mixer_state.h"

#include <QByteArray>
#include <QString>

#include <cmath>
#include <cstddef>
#include <cstdint>

// The mixer's persisted record and the server's voice settings document, of any shape: read to a
// state or the defaults, never a throw; volumes stay within 0 to 1 and a read record writes back
// to the same state.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    const zeph::VoiceSettingRead settings = zeph::readVoiceSettings(text);
    if (text.isEmpty() && !settings.error.isEmpty()) {
        __builtin_trap(); // nothing stored is not an error
    }
    const auto json = json_qt::parse(bytes);
    if (!json) {
        return 0;
    }
    for (const QString &uid : {QStringLiteral("10001"), QStringLiteral("10002")}) {
        const auto state = zeph::mixerStateFromRecord(*json, uid);
        if (!state) {
            continue;
        }
        for (const double volume : {state->microphoneVolume, state->headsetVolume}) {
            if (!std::isfinite(volume) || volume < 0.0 || volume > 1.0) {
                __builtin_trap();
            }
        }
        const auto back = zeph::mixerStateFromRecord(zeph::mixerRecord(*state, uid), uid);
        if (!back || !(*back == *state)) {
            __builtin_trap();
        }
    }
    return 0;
}
