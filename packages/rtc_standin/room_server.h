#pragma once

#include "rtc_standin/trtc_types.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace rtc_standin {

/// The rooms of the stand-in SDK: a WebSocket server (wire format in README.md) that admits a
/// client only with a signature it issued for that user and room, tells members of each other,
/// relays custom messages in order and 20 ms audio frames to the room's other members, and
/// plays simulated members (one of them may speak a tone). It lives on the thread that creates
/// it; everything below is called on that thread.
class RoomServer : public QObject {
    Q_OBJECT

public:
    explicit RoomServer(QObject *parent = nullptr);
    ~RoomServer() override;

    /// Listens on 127.0.0.1; 0 picks a free port. False when the port cannot be bound.
    bool listen(quint16 port = 0);
    [[nodiscard]] quint16 port() const;
    /// "ws://127.0.0.1:<port>"
    [[nodiscard]] QUrl url() const;

    /// A fresh signature admitting `userId` to `room` of `sdkAppId` once. The joining client
    /// is that user whatever user id it claims; a signature used once, or for another room, is
    /// refused.
    [[nodiscard]] QString issueSignature(int sdkAppId, const QString &userId, const QString &room);

    /// Simulated members: present in the room without a connection.
    void addSimulatedMember(const QString &room, const QString &userId);
    void removeSimulatedMember(const QString &room, const QString &userId);
    /// A simulated member speaks the tone (1 s on, 1 s off) or falls silent.
    void setSpeaking(const QString &room, const QString &userId, bool speaking);
    /// A custom message from a simulated member to the room's clients.
    void sendCustom(const QString &room, const QString &userId, int cmdId, const QString &data);

    /// Extra delay before each answer to a client's ping (ms), so the clients' rtt shows it.
    void setExtraDelay(int ms);
    /// The next join is refused with this code (negative).
    void refuseNextJoin(int code = error::kEnterFailed);
    /// Breaks every client connection of the room (all rooms when empty) without a close frame.
    void dropConnections(const QString &room = {});

    /// The room's members (simulated and connected), sorted.
    [[nodiscard]] QStringList members(const QString &room) const;
    /// {"room", "members": [{"userId", "simulated", "level" 0..100, "muted"}...]}: the level of
    /// each member over the last 200 ms of what the server relayed.
    [[nodiscard]] Json roomState(const QString &room) const;
    /// Every room with members.
    [[nodiscard]] QStringList rooms() const;

    /// Decodes and applies one control frame of a connection (public for the fuzz target and
    /// tests: unknown or malformed frames are ignored).
    void handleControlFrame(int connectionId, const QByteArray &frame);
    /// Decodes and relays one binary frame of a connection; a malformed one is ignored.
    void handleBinaryFrame(int connectionId, const QByteArray &frame);
    /// A connection without a socket (what is sent to it is dropped), for the fuzz target.
    [[nodiscard]] int attachDetachedConnection();

Q_SIGNALS:
    void memberJoined(const QString &room, const QString &userId);
    void memberLeft(const QString &room, const QString &userId);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace rtc_standin
