#include "fake_service/socket_behaviour.h"

#include "fake_service/fake_service.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

namespace fake_service {

namespace {

constexpr int kRes = 1;
constexpr int kLogin = 253;
constexpr int kHeartbeat = 254;

// A server frame: unmasked, final, binary.
QByteArray rawServerFrame(const QByteArray &payload)
{
    QByteArray frame;
    frame.append(static_cast<char>(0x82));
    if (payload.size() < 126) {
        frame.append(static_cast<char>(payload.size()));
    } else {
        frame.append(static_cast<char>(126));
        frame.append(static_cast<char>((payload.size() >> 8) & 0xff));
        frame.append(static_cast<char>(payload.size() & 0xff));
    }
    return frame + payload;
}

} // namespace

SocketBehaviour::SocketBehaviour(FakeService &service)
    : QObject(&service)
    , m_service(service)
{
    service.onSocketMessage([this](FakeSocket &socket, const SocketMessage &message) {
        onMessage(socket.id(), message.data, message.binary);
    });
}

SocketBehaviour::~SocketBehaviour() = default;

void SocketBehaviour::setSilent(bool silent)
{
    m_confirmLogins = !silent;
    m_answerHeartbeats = !silent;
}

QByteArray SocketBehaviour::frame(int event, const QString &bodyText)
{
    json_qt::Json frame = json_qt::Json::object();
    frame["time"] = QString::number(QDateTime::currentMSecsSinceEpoch());
    frame["body"] = bodyText;
    frame["event"] = event;
    return json_qt::dumpBytes(frame);
}

QByteArray SocketBehaviour::frame(int event, const json_qt::Json &body)
{
    return frame(event, json_qt::dump(body));
}

void SocketBehaviour::push(int event, const json_qt::Json &body)
{
    pushRaw(frame(event, body));
}

void SocketBehaviour::pushRaw(const QByteArray &message)
{
    m_service.broadcastBinary(message);
}

bool SocketBehaviour::pushTo(const QString &uid, int event, const json_qt::Json &body)
{
    bool sent = false;
    const QByteArray message = frame(event, body);
    for (FakeSocket *socket : m_service.sockets()) {
        if (m_socketUsers.value(socket->id()) == uid && socket->isConnected()) {
            socket->sendBinary(message);
            sent = true;
        }
    }
    return sent;
}

void SocketBehaviour::drop()
{
    m_service.dropSockets();
}

QList<json_qt::Json> SocketBehaviour::receivedBodies(int event) const
{
    QList<json_qt::Json> bodies;
    for (const json_qt::Json &frame : m_received) {
        if (frame.is_object() && frame.value("event", json_qt::Json()) == event) {
            bodies.append(json_qt::parse(json_qt::textOr(frame, "body")).value_or(json_qt::Json()));
        }
    }
    return bodies;
}

void SocketBehaviour::onMessage(int socketId, const QByteArray &data, bool binary)
{
    std::optional<json_qt::Json> frame = binary ? json_qt::parse(data) : std::nullopt;
    m_received.append(frame.value_or(json_qt::Json()));
    if (!frame || !frame->is_object() || !(*frame)["event"].is_number_integer()) {
        return;
    }
    const int event = (*frame)["event"].get<int>();
    FakeSocket *socket = nullptr;
    for (FakeSocket *candidate : m_service.sockets()) {
        if (candidate->id() == socketId) {
            socket = candidate;
        }
    }
    QString person;
    if (event == kLogin && (*frame)["body"].is_string()) {
        if (const auto body = json_qt::parse(QString::fromStdString((*frame)["body"].get<std::string>())); body && body->is_object()) {
            person = QString::fromStdString(body->value("person", std::string()));
            m_socketUsers.insert(socketId, person);
        }
    }
    if (socket != nullptr) {
        if (event == kLogin && m_confirmLogins) {
            socket->sendBinary(SocketBehaviour::frame(kRes, json_qt::Json{{"serverId", "fake-1"}}));
        } else if (event == kHeartbeat && m_answerHeartbeats) {
            socket->sendBinary(SocketBehaviour::frame(kHeartbeat, json_qt::Json::object()));
        }
    }
    Q_EMIT frameReceived(event);
    if (!person.isEmpty()) {
        Q_EMIT signedIn(person);
    }
}

QUrl SocketBehaviour::deadPeerUrl(bool confirmFirst)
{
    m_deadPeerConfirms = confirmFirst;
    if (m_deadPeer == nullptr) {
        m_deadPeer = new QTcpServer(this);
        connect(m_deadPeer, &QTcpServer::newConnection, this, &SocketBehaviour::acceptDeadPeer);
        m_deadPeer->listen(QHostAddress::LocalHost, 0);
    }
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(m_deadPeer->serverPort()));
}

void SocketBehaviour::acceptDeadPeer()
{
    while (QTcpSocket *socket = m_deadPeer->nextPendingConnection()) {
        ++m_deadPeerConnections;
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
            if (!socket->property("upgraded").toBool()) {
                QByteArray request = socket->property("request").toByteArray() + socket->readAll();
                socket->setProperty("request", request);
                if (!request.contains("\r\n\r\n")) {
                    return;
                }
                QByteArray key;
                for (const QByteArray &line : request.split('\n')) {
                    if (line.toLower().startsWith("sec-websocket-key:")) {
                        key = line.mid(line.indexOf(':') + 1).trimmed();
                    }
                }
                const QByteArray accept =
                    QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1)
                        .toBase64();
                socket->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                              "Sec-WebSocket-Accept: " +
                              accept + "\r\n\r\n");
                socket->setProperty("upgraded", true);
                return;
            }
            socket->readAll();
            if (m_deadPeerConfirms && !socket->property("confirmed").toBool()) {
                socket->setProperty("confirmed", true);
                socket->write(rawServerFrame(frame(kRes, json_qt::Json{{"serverId", "dead-1"}})));
            }
        });
    }
}

QUrl SocketBehaviour::wireTapUrl()
{
    if (m_tap == nullptr) {
        m_tap = new QTcpServer(this);
        connect(m_tap, &QTcpServer::newConnection, this, &SocketBehaviour::acceptTapped);
        m_tap->listen(QHostAddress::LocalHost, 0);
    }
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(m_tap->serverPort()));
}

void SocketBehaviour::acceptTapped()
{
    while (QTcpSocket *client = m_tap->nextPendingConnection()) {
        auto *server = new QTcpSocket(client);
        // Bytes from the client: the upgrade request is passed on as it is; after it, every
        // frame is read for its opcode and passed on whole.
        auto pending = std::make_shared<QByteArray>();
        auto upgraded = std::make_shared<bool>(false);
        connect(client, &QTcpSocket::readyRead, this, [this, client, server, pending, upgraded] {
            const QByteArray bytes = client->readAll();
            server->write(bytes);
            if (!*upgraded) {
                pending->append(bytes);
                const qsizetype end = pending->indexOf("\r\n\r\n");
                if (end < 0) {
                    return;
                }
                pending->remove(0, end + 4);
                *upgraded = true;
            } else {
                pending->append(bytes);
            }
            readClientFrames(*pending);
        });
        connect(server, &QTcpSocket::readyRead, client, [client, server] { client->write(server->readAll()); });
        connect(client, &QTcpSocket::disconnected, server, &QTcpSocket::disconnectFromHost);
        connect(server, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        server->connectToHost(QHostAddress::LocalHost, m_service.webSocketPort());
    }
}

void SocketBehaviour::readClientFrames(QByteArray &pending)
{
    // A client frame: opcode in the first byte, the mask bit and a 7-bit length in the second,
    // then a 16- or 64-bit length, the 4-byte mask and the payload.
    for (;;) {
        if (pending.size() < 2) {
            return;
        }
        const auto byte = [&pending](qsizetype i) { return static_cast<quint8>(pending.at(i)); };
        qsizetype header = 2;
        quint64 length = byte(1) & 0x7f;
        if (length == 126) {
            header += 2;
            if (pending.size() < header) {
                return;
            }
            length = (quint64(byte(2)) << 8) | byte(3);
        } else if (length == 127) {
            header += 8;
            if (pending.size() < header) {
                return;
            }
            length = 0;
            for (int i = 0; i < 8; ++i) {
                length = (length << 8) | byte(2 + i);
            }
        }
        if ((byte(1) & 0x80) != 0) {
            header += 4;
        }
        if (quint64(pending.size()) < quint64(header) + length) {
            return;
        }
        m_clientOpcodes.append(byte(0) & 0x0f);
        pending.remove(0, header + qsizetype(length));
    }
}

SocketBehaviour &installSocketBehaviour(FakeService &service)
{
    auto *behaviour = new SocketBehaviour(service);
    service.route(QStringLiteral("POST"), QStringLiteral("/__fake/socket/push"), [behaviour](const RecordedRequest &request) {
        const json_qt::Json body = request.json();
        if (!body.is_object() || !body.contains("event") || !body["event"].is_number_integer()) {
            return Reply::json(json_qt::Json{{"status", false}, {"message", "event must be an integer"}}, 400);
        }
        const json_qt::Json payload = body.value("body", json_qt::Json::object());
        const QString bodyText = payload.is_string() ? payload.get<QString>() : json_qt::dump(payload);
        behaviour->pushRaw(SocketBehaviour::frame(body["event"].get<int>(), bodyText));
        return Reply::json(json_qt::Json{{"status", true}});
    });
    service.route(QStringLiteral("POST"), QStringLiteral("/__fake/socket/drop"), [behaviour](const RecordedRequest &) {
        behaviour->drop();
        return Reply::json(json_qt::Json{{"status", true}});
    });
    return *behaviour;
}

} // namespace fake_service
