#include "rtc_standin/room_server.h"

#include <QByteArray>
#include <QList>

#include <cstddef>
#include <cstdint>

// Control and audio frames from two clients of one room server. The input is split at newlines;
// a line starting with "B" is a binary frame of the second client, "A" a binary frame of the
// first, anything else a control frame, alternately of the first and the second. "@sig1@" and
// "@sig2@" stand for valid signatures of 10001 and 10002 in "v1", so joins get past admission.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    rtc_standin::RoomServer server;
    server.addSimulatedMember(QStringLiteral("v1"), QStringLiteral("10003"));
    const QByteArray first = server.issueSignature(1400000001, QStringLiteral("10001"), QStringLiteral("v1")).toUtf8();
    const QByteArray second = server.issueSignature(1400000001, QStringLiteral("10002"), QStringLiteral("v1")).toUtf8();
    const int clients[] = {server.attachDetachedConnection(), server.attachDetachedConnection()};
    int turn = 0;
    for (QByteArray line : input.split('\n')) {
        line.replace("@sig1@", first).replace("@sig2@", second);
        if (line.startsWith('A') || line.startsWith('B')) {
            server.handleBinaryFrame(clients[line.startsWith('B') ? 1 : 0], line.mid(1));
        } else {
            server.handleControlFrame(clients[turn++ % 2], line);
        }
    }
    const QStringList members = server.members(QStringLiteral("v1"));
    // Nobody is admitted under a name no signature was issued for.
    for (const QString &member : members) {
        if (member != QLatin1String("10001") && member != QLatin1String("10002") && member != QLatin1String("10003")) {
            __builtin_trap();
        }
    }
    (void)server.roomState(QStringLiteral("v1"));
    return 0;
}
