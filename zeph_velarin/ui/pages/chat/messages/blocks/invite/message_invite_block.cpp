#include "ui/pages/chat/messages/blocks/invite/message_invite_block.h"

#include "app_theme/message_theme.h"
#include "ui/pages/chat/messages/blocks/invite/expired_invite_content.h"
#include "ui/pages/chat/messages/blocks/invite/invite_content.h"
#include "ui/pages/chat/messages/blocks/invite/invite_message_wrapper.h"

#include <QCoreApplication>
#include <QPointer>

namespace zeph {
namespace {

int timelineCardWidth()
{
    return int(app_theme::MessageTheme::timeline().inviteCardWidth);
}

} // namespace

MessageInviteBlock::MessageInviteBlock(const Message &message, MediaBlockHost host, QWidget *parent)
    : MediaBlock(std::move(host), parent)
    , m_width(timelineCardWidth())
{
    resize(m_width, InviteContent::kHeight);
    setMessage(message);
}

MessageInviteBlock::MessageInviteBlock(QString code, const Message &textMessage, MediaBlockHost host, QWidget *parent)
    : MediaBlock(std::move(host), parent)
    , m_key(std::move(code))
    , m_byCode(true)
    , m_width(timelineCardWidth())
{
    m_message = textMessage;
    resize(m_key.isEmpty() ? QSize(0, 0) : QSize(m_width, InviteContent::kHeight));
    if (!m_key.isEmpty()) {
        fetch();
    }
}

QSize MessageInviteBlock::sizeFor(const Message &message)
{
    // The row keeps the full card's height whatever the answer, so it never jumps.
    return message.as<InviteMessage>() ? QSize(timelineCardWidth(), InviteContent::kHeight) : QSize();
}

void MessageInviteBlock::setCardWidth(int width)
{
    width = std::max(1, width);
    if (width == m_width) {
        return;
    }
    m_width = width;
    if (!m_key.isEmpty() || !m_byCode) {
        resize(m_width, height());
    }
    if (m_details) {
        show(*m_details); // the card is built at its width
    }
}

void MessageInviteBlock::setMessage(const Message &message)
{
    const auto *invite = message.as<InviteMessage>();
    if (!invite) {
        return;
    }
    m_message = message;
    if (invite->invitationToken != m_key || (!m_details && !m_card)) {
        m_key = invite->invitationToken;
        fetch();
    }
}

void MessageInviteBlock::fetch()
{
    const quint64 generation = ++m_generation;
    QPointer<MessageInviteBlock> self(this);
    const QString key = m_key;
    const bool byCode = m_byCode;
    Lookup find = m_host.invitationDetails;
    if (!find) {
        return; // nowhere to ask: the placeholder stays
    }
    auto run = [](QPointer<MessageInviteBlock> self, quint64 generation, QString key, bool byCode, Lookup find) -> QCoro::Task<> {
        std::optional<ChannelInvitationDetailModel> details;
        try {
            auto task = find(key, byCode);
            details = co_await std::move(task);
        } catch (const std::exception &) {
            details.reset(); // the placeholder stays; a later build asks again
        }
        if (!self || self->m_generation != generation || !details) {
            co_return;
        }
        self->show(*details);
    };
    runDetached(run(self, generation, key, byCode, std::move(find)));
}

void MessageInviteBlock::show(const ChannelInvitationDetailModel &details)
{
    m_details = details;
    delete m_card;
    const bool fromSelf = m_byCode ? (m_message && m_message->common().fromSelf) : details.fromSelf();
    QWidget *content = nullptr;
    if (details.expired()) {
        content = new ExpiredInviteContent(m_width, fromSelf);
    } else {
        InviteContentProps props;
        props.fromSelf = fromSelf;
        props.areaId = details.area;
        props.areaName = details.areaName;
        props.areaAvatar = details.areaAvatar;
        props.channelId = details.channel;
        props.channelName = details.channelName;
        props.channelType = details.channelType;
        props.width = m_width;
        props.enter = m_host.enterChannel;
        content = new InviteContent(props);
    }
    m_card = new InviteMessageWrapper(content, this);
    m_card->setGeometry(0, 0, content->width(), content->height());
    m_card->QWidget::show();
    Q_EMIT detailsShown();
}

} // namespace zeph
