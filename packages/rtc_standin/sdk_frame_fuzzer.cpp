#include "rtc_standin/sdk_engine.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// What the room server sends to an SDK instance: the input is split at newlines; a line starting
// with "B" is a binary (audio) frame, anything else a control frame. The engine starts awaiting a
// join answer, so a "joined" line lets the later lines act on a room.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    rtc_standin::SdkEngine engine;
    int raised = 0;
    QObject::connect(&engine, &rtc_standin::SdkEngine::raised, [&raised](const QString &kind, const QByteArray &payload) {
        // Every callback carries a kind and a JSON payload the listener can parse.
        if (kind.isEmpty() || !json_qt::parse(payload)) {
            __builtin_trap();
        }
        ++raised;
    });
    for (const QByteArray &line : input.split('\n')) {
        engine.applyServerFrame(line.startsWith('B') ? line.mid(1) : line, line.startsWith('B'), true);
    }
    return raised >= 0 ? 0 : 1;
}
