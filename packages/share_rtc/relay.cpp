#include "share_rtc/engine_private.h"
#include "share_rtc/share_token.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

namespace share_rtc {

QWebSocket *connectRelay(QObject *parent, const QUrl &url, const QString &channelId, qint64 uid, const QString &signature,
                         std::function<void(bool)> onJoined, std::function<void(qint64, const QByteArray &)> onPayload)
{
    auto *socket = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, parent);
    auto answered = std::make_shared<bool>(false);
    auto finish = [answered, onJoined](bool ok) {
        if (!*answered) {
            *answered = true;
            onJoined(ok);
        }
    };
    QObject::connect(socket, &QWebSocket::connected, socket, [socket, channelId, uid, signature] {
        const QJsonObject join{{QStringLiteral("type"), QStringLiteral("join")},
                               {QStringLiteral("sdkAppId"), kRelayAppId},
                               {QStringLiteral("userId"), QString::number(uid)},
                               {QStringLiteral("userSig"), signature},
                               {QStringLiteral("room"), channelId},
                               {QStringLiteral("channel"), QStringLiteral("screen")}};
        socket->sendTextMessage(QString::fromUtf8(QJsonDocument(join).toJson(QJsonDocument::Compact)));
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived, socket, [finish](const QString &text) {
        const QJsonObject message = QJsonDocument::fromJson(text.toUtf8()).object();
        const QString type = message.value(QStringLiteral("type")).toString();
        if (type == QLatin1String("joined")) {
            finish(true);
        } else if (type == QLatin1String("refused")) {
            finish(false);
        }
    });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, socket, [onPayload](const QByteArray &frame) {
        if (const std::optional<RelayedFrame> relayed = parseRelayedFrame(frame)) {
            onPayload(relayed->senderUid, relayed->payload);
        }
    });
    QObject::connect(socket, &QWebSocket::disconnected, socket, [finish] { finish(false); });
    socket->open(url);
    return socket;
}

void sendRelayPayload(QWebSocket *socket, quint32 sequence, const QByteArray &payload)
{
    if (socket == nullptr || socket->state() != QAbstractSocket::ConnectedState) {
        return;
    }
    QByteArray frame(4, Qt::Uninitialized);
    qToBigEndian<quint32>(sequence, frame.data());
    frame.append(payload);
    socket->sendBinaryMessage(frame);
}

} // namespace share_rtc
