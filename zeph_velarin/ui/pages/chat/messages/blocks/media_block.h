#pragma once

#include "data/data/area/invitation_channel_provider.h"
#include "data/models/message.h"
#include "ui/pages/chat/messages/blocks/file_actions/file_message_actions.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace zeph {

/// Where an invitation card's details come from: (token or code, by code) -> details.
using InvitationDetailsLookup =
    std::function<QCoro::Task<std::optional<ChannelInvitationDetailModel>>(QString key, bool byCode)>;

/// What a media block reaches outside itself: the chat holder, the image viewer and the
/// channel invitations. Unset entries leave their buttons inert (and a card's placeholder).
struct MediaBlockHost {
    ChattingSink chatting;
    InvitationDetailsLookup invitationDetails;
    std::function<void(const Message &)> previewImage;
    std::function<void(const QString &areaId, const QString &channelId, const QString &channelType)> enterChannel;
};

/// The body of one media message in a row; rebinds to each new record of its message.
class MediaBlock : public QWidget {
    Q_OBJECT
public:
    MediaBlock(MediaBlockHost host, QWidget *parent = nullptr) : QWidget(parent), m_host(std::move(host)) {}

    virtual void setMessage(const Message &message) = 0;
    [[nodiscard]] const std::optional<Message> &message() const { return m_message; }
    [[nodiscard]] const MediaBlockHost &host() const { return m_host; }

protected:
    MediaBlockHost m_host;
    std::optional<Message> m_message;
};

} // namespace zeph
