#pragma once

#include "json_qt/json_qt.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

namespace fake_service {

class FakeService;

/// The service's side of the event channel: binary frames of UTF-8 JSON
/// {"time": "<ms>", "body": "<JSON text>", "event": <code>}. It confirms a login frame (253)
/// with a `res` frame (1), answers a heartbeat (254) with a heartbeat, and lets a test push any
/// frame, drop the connections or keep quiet. Owned by the FakeService it is installed on.
class SocketBehaviour final : public QObject {
    Q_OBJECT

public:
    explicit SocketBehaviour(FakeService &service);
    ~SocketBehaviour() override;

    /// Answers login frames with `res` (default on).
    void setConfirmLogins(bool on) { m_confirmLogins = on; }
    /// Answers heartbeat frames (default on).
    void setAnswerHeartbeats(bool on) { m_answerHeartbeats = on; }
    /// Neither confirms nor answers anything (the WebSocket layer still answers pings).
    void setSilent(bool silent);

    /// A frame as the service writes it.
    [[nodiscard]] static QByteArray frame(int event, const QString &bodyText);
    [[nodiscard]] static QByteArray frame(int event, const json_qt::Json &body);
    /// Sends a frame with that code and body to every connected client.
    void push(int event, const json_qt::Json &body);
    /// Sends raw bytes as one binary message to every connected client.
    void pushRaw(const QByteArray &message);
    /// Sends a frame only to the connections whose login frame named `uid`; false when none.
    bool pushTo(const QString &uid, int event, const json_qt::Json &body);
    /// Cuts every client connection without a close frame.
    void drop();

    /// Frames received from clients, decoded; frames that did not decode are kept as null.
    [[nodiscard]] const QList<json_qt::Json> &received() const { return m_received; }
    /// The received frames with that event code, bodies decoded.
    [[nodiscard]] QList<json_qt::Json> receivedBodies(int event) const;
    [[nodiscard]] int receivedCount(int event) const { return static_cast<int>(receivedBodies(event).size()); }
    void clearReceived() { m_received.clear(); }

    /// A second endpoint that completes the WebSocket handshake and then never answers, not even
    /// a ping: a peer that died without closing. With `confirmFirst` it sends one `res` frame
    /// after the first message it gets.
    [[nodiscard]] QUrl deadPeerUrl(bool confirmFirst = false);
    /// Connections the dead peer has accepted.
    [[nodiscard]] int deadPeerConnections() const { return m_deadPeerConnections; }

    /// A relay in front of the WebSocket endpoint that reads what clients put on the wire: every
    /// frame's opcode is kept (1 text, 2 binary, 8 close, 9 ping, 10 pong), control frames
    /// included, which the WebSocket layer would answer without telling anyone.
    [[nodiscard]] QUrl wireTapUrl();
    /// Opcodes of the frames clients sent through the wire tap, in order.
    [[nodiscard]] const QList<int> &clientOpcodes() const { return m_clientOpcodes; }

Q_SIGNALS:
    void frameReceived(int event);
    /// A connection signed in as `uid` (its login frame was confirmed or kept quiet about).
    void signedIn(const QString &uid);

private:
    void onMessage(int socketId, const QByteArray &data, bool binary);
    void acceptDeadPeer();
    void acceptTapped();
    void readClientFrames(QByteArray &pending);

    FakeService &m_service;
    bool m_confirmLogins = true;
    bool m_answerHeartbeats = true;
    QList<json_qt::Json> m_received;
    QTcpServer *m_deadPeer = nullptr;
    bool m_deadPeerConfirms = false;
    int m_deadPeerConnections = 0;
    QTcpServer *m_tap = nullptr;
    QList<int> m_clientOpcodes;
    QHash<int, QString> m_socketUsers; ///< socket id -> the person its login frame named
};

/// Installs the event channel on `service` (the FakeService owns it) and its control routes:
/// POST "/__fake/socket/push" {"event": code, "body": object or text} and
/// POST "/__fake/socket/drop".
SocketBehaviour &installSocketBehaviour(FakeService &service);

} // namespace fake_service
