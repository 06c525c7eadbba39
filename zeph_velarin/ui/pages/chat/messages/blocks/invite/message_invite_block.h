#pragma once

#include "ui/pages/chat/messages/blocks/media_block.h"

#include <qcoro/qcorotask.h>

namespace zeph {

class InviteMessageWrapper;

/// The invitation card of an invitation message (looked up by its token) or of a text message's
/// invitation link (looked up by its code): a 162 px placeholder until the details arrive, then
/// the card or, for an expired invitation, the smaller expired card.
class MessageInviteBlock final : public MediaBlock {
    Q_OBJECT
public:
    /// Where the details come from: the host's `invitationDetails`.
    using Lookup = InvitationDetailsLookup;

    /// An invitation message's card, by its token.
    MessageInviteBlock(const Message &message, MediaBlockHost host, QWidget *parent = nullptr);
    /// The card under a text message's invitation link (`InviteMessageBuilder`); an empty code
    /// shows nothing.
    MessageInviteBlock(QString code, const Message &textMessage, MediaBlockHost host, QWidget *parent = nullptr);

    [[nodiscard]] static QSize sizeFor(const Message &message);

    void setMessage(const Message &message) override;
    /// The card's width: the list's card width, narrowed to the room a row has (320 px unless set).
    void setCardWidth(int width);
    [[nodiscard]] int cardWidth() const { return m_width; }
    /// The shown frame (null while the placeholder stands).
    [[nodiscard]] InviteMessageWrapper *card() const { return m_card; }
    [[nodiscard]] const std::optional<ChannelInvitationDetailModel> &details() const { return m_details; }

Q_SIGNALS:
    void detailsShown();

private:
    void fetch();
    void show(const ChannelInvitationDetailModel &details);

    QString m_key;
    bool m_byCode = false;
    std::optional<ChannelInvitationDetailModel> m_details;
    InviteMessageWrapper *m_card = nullptr;
    quint64 m_generation = 0;
    int m_width = 0;
};

} // namespace zeph
