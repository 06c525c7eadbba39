#include "electron_webview_runner/ipc_line_buffer.h"
#include "electron_webview_runner/webview_runner_event.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// What a runner writes to the exchange file: cut into lines, each decoded as an event.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    webview_runner::IpcLineBuffer whole(64);
    const auto lines = whole.feed(input);

    // The first byte picks a chunk size: the same stream in pieces must give the same lines.
    const qsizetype step = input.isEmpty() ? 1 : 1 + static_cast<unsigned char>(input[0]) % 7;
    webview_runner::IpcLineBuffer pieces(64);
    QList<QByteArray> pieceLines;
    for (qsizetype at = 0; at < input.size(); at += step) {
        pieceLines.append(pieces.feed(QByteArrayView(input).sliced(at, std::min(step, input.size() - at))));
    }
    if (lines != pieceLines || whole.pendingBytes() > 65) {
        __builtin_trap();
    }
    for (const auto &line : lines) {
        if (line.isEmpty() || line.size() > 64 || line.contains("\r\n")) {
            __builtin_trap();
        }
        if (const auto event = webview_runner::WebviewRunnerEvent::parse(line)) {
            // A parsed event's text form parses back to the same event.
            const auto again = webview_runner::WebviewRunnerEvent::parse(event->toText().toUtf8());
            if (!again || again->type != event->type || again->data != event->data) {
                __builtin_trap();
            }
        }
        (void)webview_runner::carriesToken(line, QStringLiteral("token"));
    }
    return 0;
}
