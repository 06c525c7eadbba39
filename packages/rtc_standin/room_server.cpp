#include "rtc_standin/room_server.h"

#include "rtc_standin/audio_frames.h"
#include "timing/durations.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>

#include <algorithm>
#include <map>
#include <set>

namespace rtc_standin {
namespace {

using namespace std::chrono_literals;

constexpr const char *kAudioChannel = "audio";
constexpr const char *kScreenChannel = "screen";
// A level is the peak of what a member sent over this window.
constexpr qint64 kLevelWindowMs = 200;

QString randomToken()
{
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

/// Rooms of the two channel kinds never meet: "audio/v1" and "screen/v1".
QString roomKey(const QString &channel, const QString &room) { return channel + QLatin1Char('/') + room; }

struct Level {
    int current = 0;     // peak since windowStart
    int last = 0;        // peak of the previous window
    qint64 windowStart = 0;
    qint64 lastFrame = -1;

    void add(int peak, qint64 now)
    {
        if (now - windowStart >= kLevelWindowMs) {
            last = now - windowStart >= 2 * kLevelWindowMs ? 0 : current;
            current = 0;
            windowStart = now;
        }
        current = std::max(current, peak);
        lastFrame = now;
    }
    [[nodiscard]] int read(qint64 now) const
    {
        if (lastFrame < 0 || now - lastFrame >= kLevelWindowMs) {
            return 0;
        }
        return std::max(current, now - windowStart < kLevelWindowMs ? last : 0);
    }
};

struct SimulatedMember {
    bool speaking = false;
    audio::ToneGenerator tone;
    quint32 sequence = 0;
};

struct Member {
    QString userId;
    int connection = 0;  // 0: away (connection broken, may resume) or simulated
    bool simulated = false;
    QString token;
    Level level;
    QPointer<QTimer> awayTimer;
};

struct Room {
    std::map<QString, Member> members;  // by user id
    std::map<QString, SimulatedMember> simulated;
    quint32 customSequence = 0;
};

struct Connection {
    QPointer<QWebSocket> socket;  // null for a detached connection (fuzz target, tests)
    QString userId;
    QString key;  // the room key once admitted
};

struct Signature {
    int sdkAppId = 0;
    QString userId;
    QString room;
    std::set<QString> usedOn;  // channels already entered with it
};

struct Resume {
    QString key;
    QString userId;
};

} // namespace

struct RoomServer::Private {
    RoomServer *q = nullptr;
    QTcpServer tcp;
    QWebSocketServer server{QStringLiteral("rtc_standin"), QWebSocketServer::NonSecureMode};
    std::map<int, Connection> connections;
    std::map<QString, Room> rooms;
    std::map<QString, Signature> signatures;
    std::map<QString, Resume> resumes;
    int nextConnection = 1;
    int extraDelayMs = 0;
    std::optional<int> refuseNext;
    QElapsedTimer clock;
    QTimer toneTimer;
    qint64 toneFramesSent = 0;
    QElapsedTimer toneClock;

    void accept();
    void closed(int id);
    void control(int id, const Json &frame);
    void binary(int id, const QByteArray &frame);
    void join(int id, const Json &frame);
    void resume(int id, const Json &frame);
    void admit(int id, const QString &key, const QString &userId, const QString &token);
    void refuse(int id, int code, const QString &reason);
    void leave(const QString &key, const QString &userId);
    void send(int id, const Json &frame);
    void sendToRoom(const QString &key, const Json &frame, const QString &except);
    void relay(const QString &key, const QString &from, const QByteArray &downlink);
    void toneTick();
    void updateToneTimer();
    Room *roomOf(const QString &key)
    {
        const auto it = rooms.find(key);
        return it == rooms.end() ? nullptr : &it->second;
    }
};

RoomServer::RoomServer(QObject *parent) : QObject(parent), d(std::make_unique<Private>())
{
    d->q = this;
    d->clock.start();
    d->toneTimer.setTimerType(Qt::PreciseTimer);
    d->toneTimer.setInterval(audio::kFrameMs);
    connect(&d->server, &QWebSocketServer::newConnection, this, [this] { d->accept(); });
    // Audio frames are small and steady: without TCP_NODELAY the kernel holds one back until the
    // previous is acknowledged, which a listener that sends nothing delays by up to 40 ms.
    connect(&d->tcp, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = d->tcp.nextPendingConnection()) {
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            d->server.handleConnection(socket);
        }
    });
    connect(&d->toneTimer, &QTimer::timeout, this, [this] { d->toneTick(); });
}

RoomServer::~RoomServer()
{
    for (auto &[id, connection] : d->connections) {
        if (connection.socket) {
            connection.socket->disconnect(this);
            connection.socket->abort();
            delete connection.socket.data();
        }
    }
}

bool RoomServer::listen(quint16 port) { return d->tcp.listen(QHostAddress::LocalHost, port); }
quint16 RoomServer::port() const { return d->tcp.serverPort(); }
QUrl RoomServer::url() const { return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port())); }

QString RoomServer::issueSignature(int sdkAppId, const QString &userId, const QString &room)
{
    QString token = randomToken();
    d->signatures[token] = Signature{sdkAppId, userId, room, {}};
    return token;
}

void RoomServer::addSimulatedMember(const QString &room, const QString &userId)
{
    if (userId.isEmpty()) {
        return;
    }
    const QString key = roomKey(QLatin1String(kAudioChannel), room);
    Room &target = d->rooms[key];
    if (target.members.count(userId) != 0) {
        return;
    }
    Member member;
    member.userId = userId;
    member.simulated = true;
    target.members[userId] = member;
    target.simulated[userId] = SimulatedMember{};
    d->sendToRoom(key, Json{{"type", "memberJoined"}, {"userId", userId}}, userId);
    Q_EMIT memberJoined(room, userId);
}

void RoomServer::removeSimulatedMember(const QString &room, const QString &userId)
{
    const QString key = roomKey(QLatin1String(kAudioChannel), room);
    Room *target = d->roomOf(key);
    if (target == nullptr || target->simulated.count(userId) == 0) {
        return;
    }
    target->simulated.erase(userId);
    d->leave(key, userId);
    d->updateToneTimer();
}

void RoomServer::setSpeaking(const QString &room, const QString &userId, bool speaking)
{
    Room *target = d->roomOf(roomKey(QLatin1String(kAudioChannel), room));
    if (target == nullptr) {
        return;
    }
    const auto it = target->simulated.find(userId);
    if (it == target->simulated.end()) {
        return;
    }
    if (speaking && !it->second.speaking) {
        it->second.tone.restart();
    }
    it->second.speaking = speaking;
    d->updateToneTimer();
}

void RoomServer::sendCustom(const QString &room, const QString &userId, int cmdId, const QString &data)
{
    const QString key = roomKey(QLatin1String(kAudioChannel), room);
    Room *target = d->roomOf(key);
    if (target == nullptr || target->members.count(userId) == 0) {
        return;
    }
    d->sendToRoom(key, Json{{"type", "custom"}, {"userId", userId}, {"cmdId", cmdId}, {"data", data}, {"seq", ++target->customSequence}}, userId);
}

void RoomServer::setExtraDelay(int ms) { d->extraDelayMs = std::max(0, ms); }
void RoomServer::refuseNextJoin(int code) { d->refuseNext = code < 0 ? code : error::kEnterFailed; }

void RoomServer::dropConnections(const QString &room)
{
    std::vector<QPointer<QWebSocket>> sockets;
    for (auto &[id, connection] : d->connections) {
        if (room.isEmpty() || connection.key == roomKey(QLatin1String(kAudioChannel), room)
            || connection.key == roomKey(QLatin1String(kScreenChannel), room)) {
            sockets.push_back(connection.socket);
        }
    }
    for (const QPointer<QWebSocket> &socket : sockets) {
        if (socket) {
            socket->abort();
        }
    }
}

QStringList RoomServer::members(const QString &room) const
{
    QStringList ids;
    const auto it = d->rooms.find(roomKey(QLatin1String(kAudioChannel), room));
    if (it != d->rooms.end()) {
        for (const auto &[id, member] : it->second.members) {
            ids.push_back(id);
        }
    }
    return ids;
}

Json RoomServer::roomState(const QString &room) const
{
    Json members = Json::array();
    const qint64 now = d->clock.elapsed();
    const auto it = d->rooms.find(roomKey(QLatin1String(kAudioChannel), room));
    if (it != d->rooms.end()) {
        for (const auto &[id, member] : it->second.members) {
            members.push_back(Json{{"userId", id}, {"simulated", member.simulated}, {"level", member.level.read(now)},
                                   {"connected", member.simulated || member.connection != 0}});
        }
    }
    return Json{{"room", room}, {"members", members}};
}

QStringList RoomServer::rooms() const
{
    QStringList names;
    const QString prefix = QLatin1String(kAudioChannel) + QLatin1Char('/');
    for (const auto &[key, room] : d->rooms) {
        if (!room.members.empty() && key.startsWith(prefix)) {
            names.push_back(key.mid(prefix.size()));
        }
    }
    return names;
}

int RoomServer::attachDetachedConnection()
{
    const int id = d->nextConnection++;
    d->connections[id] = Connection{};
    return id;
}

void RoomServer::handleControlFrame(int connectionId, const QByteArray &frame)
{
    if (d->connections.count(connectionId) == 0) {
        return;
    }
    const std::optional<Json> parsed = json_qt::parse(frame);
    if (!parsed || !parsed->is_object()) {
        return;
    }
    d->control(connectionId, *parsed);
}

void RoomServer::handleBinaryFrame(int connectionId, const QByteArray &frame)
{
    if (d->connections.count(connectionId) != 0) {
        d->binary(connectionId, frame);
    }
}

void RoomServer::Private::accept()
{
    while (QWebSocket *socket = server.nextPendingConnection()) {
        socket->setParent(q);
        const int id = nextConnection++;
        connections[id] = Connection{socket, {}, {}};
        QObject::connect(socket, &QWebSocket::textMessageReceived, q, [this, id](const QString &text) {
            q->handleControlFrame(id, text.toUtf8());
        });
        QObject::connect(socket, &QWebSocket::binaryMessageReceived, q, [this, id](const QByteArray &frame) {
            q->handleBinaryFrame(id, frame);
        });
        QObject::connect(socket, &QWebSocket::disconnected, q, [this, id] { closed(id); });
    }
}

void RoomServer::Private::closed(int id)
{
    const auto it = connections.find(id);
    if (it == connections.end()) {
        return;
    }
    const Connection connection = it->second;
    connections.erase(it);
    if (connection.socket) {
        connection.socket->deleteLater();
    }
    if (connection.key.isEmpty()) {
        return;
    }
    Room *room = roomOf(connection.key);
    if (room == nullptr) {
        return;
    }
    const auto member = room->members.find(connection.userId);
    if (member == room->members.end() || member->second.connection != id) {
        return;
    }
    // A broken connection keeps the membership for a while, so a client that comes back with
    // its token is never seen to leave.
    member->second.connection = 0;
    auto *timer = new QTimer(q);
    timer->setSingleShot(true);
    member->second.awayTimer = timer;
    const QString key = connection.key;
    const QString userId = connection.userId;
    QObject::connect(timer, &QTimer::timeout, q, [this, key, userId, timer] {
        timer->deleteLater();
        Room *r = roomOf(key);
        if (r == nullptr) {
            return;
        }
        const auto m = r->members.find(userId);
        if (m != r->members.end() && m->second.connection == 0 && !m->second.simulated) {
            leave(key, userId);
        }
    });
    timer->start(timing::scaledGuard(10s));
}

void RoomServer::Private::control(int id, const Json &frame)
{
    const QString type = json_qt::textOr(frame, "type");
    Connection &connection = connections[id];
    if (type == QLatin1String("join")) {
        join(id, frame);
    } else if (type == QLatin1String("resume")) {
        resume(id, frame);
    } else if (type == QLatin1String("ping")) {
        Json pong{{"type", "pong"}, {"id", json_qt::intOr(frame, "id")}};
        if (extraDelayMs > 0) {
            QTimer::singleShot(extraDelayMs, q, [this, id, pong] { send(id, pong); });
        } else {
            send(id, pong);
        }
    } else if (connection.key.isEmpty()) {
        return;  // what follows needs a room
    } else if (type == QLatin1String("custom")) {
        const auto cmd = frame.find("cmdId");
        const auto data = frame.find("data");
        if (cmd == frame.end() || !cmd->is_number_integer() || data == frame.end() || !data->is_string()) {
            return;
        }
        Room *room = roomOf(connection.key);
        if (room == nullptr) {
            return;
        }
        sendToRoom(connection.key, Json{{"type", "custom"}, {"userId", connection.userId}, {"cmdId", cmd->get<qint64>()},
                                        {"data", *data}, {"seq", ++room->customSequence}}, connection.userId);
    } else if (type == QLatin1String("leave")) {
        const QString key = connection.key;
        const QString userId = connection.userId;
        connection.key.clear();
        leave(key, userId);
        if (connection.socket) {
            connection.socket->close();
        }
    }
}

void RoomServer::Private::join(int id, const Json &frame)
{
    Connection &connection = connections[id];
    if (!connection.key.isEmpty()) {
        return;  // one room per connection
    }
    const QString signatureText = json_qt::textOr(frame, "userSig");
    const QString claimed = json_qt::textOr(frame, "userId");
    const QString room = json_qt::textOr(frame, "room");
    QString channel = json_qt::textOr(frame, "channel", QString::fromLatin1(kAudioChannel));
    const auto appId = frame.find("sdkAppId");
    if (channel != QLatin1String(kAudioChannel) && channel != QLatin1String(kScreenChannel)) {
        refuse(id, error::kInvalidParameters, QStringLiteral("unknown channel"));
        return;
    }
    if (refuseNext) {
        const int code = *refuseNext;
        refuseNext.reset();
        refuse(id, code, QStringLiteral("refused"));
        return;
    }
    const auto signature = signatures.find(signatureText);
    if (signature == signatures.end() || appId == frame.end() || !appId->is_number_integer()
        || appId->get<qint64>() != signature->second.sdkAppId || signature->second.room != room
        || signature->second.userId != claimed || signature->second.usedOn.count(channel) != 0) {
        refuse(id, error::kSignatureRefused, QStringLiteral("signature refused"));
        return;
    }
    signature->second.usedOn.insert(channel);
    admit(id, roomKey(channel, room), signature->second.userId, randomToken());
}

void RoomServer::Private::resume(int id, const Json &frame)
{
    if (!connections[id].key.isEmpty()) {
        return;
    }
    const auto it = resumes.find(json_qt::textOr(frame, "token"));
    if (it == resumes.end()) {
        refuse(id, error::kSignatureRefused, QStringLiteral("unknown token"));
        return;
    }
    const Resume entry = it->second;
    resumes.erase(it);
    admit(id, entry.key, entry.userId, randomToken());
}

void RoomServer::Private::admit(int id, const QString &key, const QString &userId, const QString &token)
{
    Room &room = rooms[key];
    Connection &connection = connections[id];
    connection.key = key;
    connection.userId = userId;
    Json others = Json::array();
    for (const auto &[otherId, other] : room.members) {
        if (otherId != userId) {
            others.push_back(otherId);
        }
    }
    const auto existing = room.members.find(userId);
    const bool present = existing != room.members.end();
    if (present) {
        // The same user again (a resume, or a second join): the newer connection wins.
        Member &member = existing->second;
        if (member.awayTimer) {
            member.awayTimer->stop();
            member.awayTimer->deleteLater();
        }
        resumes.erase(member.token);
        const int old = member.connection;
        member.connection = id;
        member.token = token;
        const auto previous = connections.find(old);
        if (old != 0 && old != id && previous != connections.end()) {
            previous->second.key.clear();
            if (previous->second.socket) {
                previous->second.socket->close();
            }
        }
    } else {
        Member member;
        member.userId = userId;
        member.connection = id;
        member.token = token;
        room.members[userId] = member;
    }
    resumes[token] = Resume{key, userId};
    send(id, Json{{"type", "joined"}, {"userId", userId}, {"members", others}, {"token", token}});
    if (!present) {
        sendToRoom(key, Json{{"type", "memberJoined"}, {"userId", userId}}, userId);
        if (key.startsWith(QLatin1String(kAudioChannel))) {
            Q_EMIT q->memberJoined(key.mid(int(qstrlen(kAudioChannel)) + 1), userId);
        }
    }
}

void RoomServer::Private::refuse(int id, int code, const QString &reason)
{
    send(id, Json{{"type", "refused"}, {"code", code}, {"reason", reason}});
    const auto it = connections.find(id);
    if (it != connections.end() && it->second.socket) {
        it->second.socket->close(QWebSocketProtocol::CloseCodePolicyViolated, reason);
    }
}

void RoomServer::Private::leave(const QString &key, const QString &userId)
{
    Room *room = roomOf(key);
    if (room == nullptr) {
        return;
    }
    const auto it = room->members.find(userId);
    if (it == room->members.end()) {
        return;
    }
    if (it->second.awayTimer) {
        it->second.awayTimer->stop();
        it->second.awayTimer->deleteLater();
    }
    resumes.erase(it->second.token);
    room->members.erase(it);
    sendToRoom(key, Json{{"type", "memberLeft"}, {"userId", userId}}, userId);
    if (key.startsWith(QLatin1String(kAudioChannel))) {
        Q_EMIT q->memberLeft(key.mid(int(qstrlen(kAudioChannel)) + 1), userId);
    }
    if (room->members.empty()) {
        rooms.erase(key);
    }
}

void RoomServer::Private::binary(int id, const QByteArray &frame)
{
    const Connection &connection = connections[id];
    if (connection.key.isEmpty()) {
        return;
    }
    const std::optional<audio::Uplink> uplink = audio::decodeUplink(frame);
    if (!uplink) {
        return;
    }
    Room *room = roomOf(connection.key);
    if (room == nullptr) {
        return;
    }
    const auto member = room->members.find(connection.userId);
    if (member != room->members.end() && connection.key.startsWith(QLatin1String(kAudioChannel))) {
        member->second.level.add(audio::peakLevel(uplink->payload), clock.elapsed());
    }
    relay(connection.key, connection.userId, audio::encodeDownlink(connection.userId, uplink->sequence, uplink->payload));
}

void RoomServer::Private::relay(const QString &key, const QString &from, const QByteArray &downlink)
{
    Room *room = roomOf(key);
    if (room == nullptr) {
        return;
    }
    for (const auto &[userId, member] : room->members) {
        if (userId == from || member.connection == 0) {
            continue;
        }
        const auto target = connections.find(member.connection);
        if (target != connections.end() && target->second.socket) {
            target->second.socket->sendBinaryMessage(downlink);
        }
    }
}

void RoomServer::Private::send(int id, const Json &frame)
{
    const auto it = connections.find(id);
    if (it != connections.end() && it->second.socket) {
        it->second.socket->sendTextMessage(json_qt::dump(frame));
    }
}

void RoomServer::Private::sendToRoom(const QString &key, const Json &frame, const QString &except)
{
    Room *room = roomOf(key);
    if (room == nullptr) {
        return;
    }
    const QString text = json_qt::dump(frame);
    for (const auto &[userId, member] : room->members) {
        if (userId == except || member.connection == 0) {
            continue;
        }
        const auto target = connections.find(member.connection);
        if (target != connections.end() && target->second.socket) {
            target->second.socket->sendTextMessage(text);
        }
    }
}

void RoomServer::Private::updateToneTimer()
{
    bool anySpeaking = false;
    for (const auto &[key, room] : rooms) {
        for (const auto &[id, simulated] : room.simulated) {
            anySpeaking = anySpeaking || simulated.speaking;
        }
    }
    if (anySpeaking && !toneTimer.isActive()) {
        toneClock.start();
        toneFramesSent = 0;
        toneTimer.start();
    } else if (!anySpeaking) {
        toneTimer.stop();
    }
}

void RoomServer::Private::toneTick()
{
    // Frames follow the clock, not the timer's count, so a late timer never slows the tone.
    const qint64 target = toneClock.elapsed() / audio::kFrameMs + 1;
    const qint64 due = std::min<qint64>(target - toneFramesSent, 10);
    const qint64 now = clock.elapsed();
    for (qint64 n = 0; n < due; ++n) {
        for (auto &[key, room] : rooms) {
            for (auto &[userId, simulated] : room.simulated) {
                if (!simulated.speaking) {
                    continue;
                }
                const QByteArray pcm = simulated.tone.nextFrame();
                const auto member = room.members.find(userId);
                if (member != room.members.end()) {
                    member->second.level.add(audio::peakLevel(pcm), now);
                }
                relay(key, userId, audio::encodeDownlink(userId, simulated.sequence++, pcm));
            }
        }
    }
    toneFramesSent = target;
}

} // namespace rtc_standin
