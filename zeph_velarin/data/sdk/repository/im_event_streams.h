#pragma once

#include "data/models/message.h"
#include "data/models/session.h"
#include "data/models/sticker.h"
#include "data/sdk/im/base_event.h"
#include "data/sdk/repository/area_message.h"
#include "data/socket/socket_package_object.h"
#include "etc/network/network_records.h"

#include <QObject>
#include <QString>

#include <memory>

namespace zeph {

using SocketPayload = std::shared_ptr<const SocketPackageObject>;

/// The broadcast streams of a messaging front end (the engine one and the mock share them):
/// pushed socket payloads, message and session events, and the connection state. Nothing is
/// replayed; subscribers connect with a context object.
class ImEventStreams : public QObject {
    Q_OBJECT

public:
    explicit ImEventStreams(QObject *parent = nullptr);

    /// Whether the messaging connection is usable, as the last network event said.
    [[nodiscard]] bool connected() const { return m_connected; }

    /// Routes one pushed socket packet to its payload stream. A body that does not decode is
    /// reported and dropped; unknown codes are dropped after the debug toast.
    void consumeBaseEvents(const BaseEvent &event);

Q_SIGNALS:
    void areaEvent(const zeph::SocketPayload &payload);
    void personEvent(const zeph::SocketPayload &payload);
    void relationshipEvent(const zeph::SocketPayload &payload);
    void accountEvent(const zeph::SocketPayload &payload);
    void ackEvent(const QString &ackId);

    void areaMessageComing(const zeph::AreaMessage &message);
    void messageComing(const zeph::Message &message);
    void dataBaseStatusChanged(const QString &status);
    void messageStatusChanged(const zeph::Message &message);
    void messagesListChanged(const zeph::Message &message);
    void attachmentStatusChanged(const zeph::Message &message);
    void stickerChanged(const zeph::Sticker &sticker);
    void sessionListChanged(bool changed);
    void playSessionSound(bool play);
    void sessionReady(const QString &sessionId);
    void topMessageStateChanged(const QString &sessionId);
    void messageUnreadChanged(const zeph::MessageUnreadChanged &event);
    void messageTrackEvent(const zeph::Message &message);

    void networkStateChanged(const zeph::NetworkChangedEvent &event);

protected:
    bool m_connected = false;
};

} // namespace zeph
