#include "ui/pages/chat/messages/blocks/media_content_block.h"

#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "ui/pages/chat/messages/blocks/file_actions/file_message_actions.h"
#include "ui/pages/chat/messages/blocks/invite/invite_content.h"
#include "ui/pages/chat/messages/blocks/invite/message_invite_block.h"
#include "ui/pages/chat/messages/blocks/media_blocks.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/pages/chat/messages/message_decoration/message_text_block.h"

#include <QPointer>

namespace zeph {

namespace {

// What a row's bodies reach, as its list handed it over; the holder tree is read when a card
// enters a channel, since the pinned panel's rows learn it once shown.
MediaBlockHost rowHost(const QPointer<MessageRow> &row, QWidget *context)
{
    MediaBlockHost host = media_blocks::hostFor(row ? row->chatting() : nullptr, context, nullptr,
                                                row ? row->actions().invitationDetails : InvitationDetailsLookup());
    host.enterChannel = [row](const QString &areaId, const QString &channelId, const QString &channelType) {
        media_blocks::enterInvitedChannel(row ? row->actions().holders.tree.data() : nullptr, areaId, channelId, channelType);
    };
    return host;
}

// The holder a row's body lives in; the body itself is replaced when the kind changes.
class MediaBodyHolder final : public QWidget {
public:
    explicit MediaBodyHolder(QWidget *row)
        : QWidget(row)
        , m_row(qobject_cast<MessageRow *>(row))
    {
    }

    void bind(const Message &message, const QRect &rect)
    {
        setGeometry(rect);
        if (!media_blocks::rebind(m_body, message)) {
            delete m_body;
            m_body = media_blocks::create(message, host(), this);
        }
        if (auto *invite = qobject_cast<MessageInviteBlock *>(m_body.data()); invite && m_row) {
            invite->setCardWidth(std::min(int(m_row->theme().inviteCardWidth), rect.width()));
        }
        if (m_body) {
            m_body->setGeometry(QRect(QPoint(0, 0), rect.size()));
            m_body->show();
        }
    }

private:
    // The row's chat holder is read when a body acts, not when it is made: a list may learn its
    // holder after its rows were built (the pinned panel finds the timeline once it is shown).
    MediaBlockHost host()
    {
        MediaBlockHost host = rowHost(m_row, this);
        QPointer<MessageRow> row(m_row);
        QPointer<QWidget> view(this);
        host.chatting = [row](const ChattingEvent &event) {
            if (ChattingBloc *bloc = row ? row->chatting() : nullptr) {
                chattingSinkOf(bloc)(event);
            }
        };
        host.previewImage = [row, view](const Message &picture) {
            if (!view) {
                return;
            }
            media_blocks::hostFor(row ? row->chatting() : nullptr, view).previewImage(picture);
            if (auto after = row ? row->afterImagePreview() : std::function<void()>()) {
                after();
            }
        };
        return host;
    }

    QPointer<MessageRow> m_row;
    QPointer<MediaBlock> m_body;
};

// The holder of a text row's invitation card. The row is found through the parent chain: the
// holder is made with the row as its parent.
class TextInvitationCardHolder final : public QWidget {
public:
    explicit TextInvitationCardHolder(QWidget *row)
        : QWidget(row)
        , m_row(qobject_cast<MessageRow *>(row))
    {
        setObjectName(QStringLiteral("textInvitationCard"));
    }

    void bind(const Message &message, const QRect &rect)
    {
        const QString code = textInvitationCode(message);
        if (!m_card || code != m_code || message.id() != m_messageId) {
            // Another message or link: a new card, so an answer for the old code never shows here.
            delete m_card;
            m_code = code;
            m_messageId = message.id();
            m_card = code.isEmpty() ? nullptr : new MessageInviteBlock(code, message, rowHost(m_row, this), this);
            if (m_card) {
                m_card->QWidget::show();
            }
        }
        // The list's card width (narrower in the pinned panel), within the room under the text.
        const int width = std::min(m_row ? int(m_row->theme().inviteCardWidth) : rect.width(), rect.width());
        if (m_card) {
            m_card->setCardWidth(width);
        }
        setGeometry(QRect(rect.topLeft(), QSize(m_card ? width : 0, rect.height())));
    }

private:
    QPointer<MessageRow> m_row;
    QPointer<MessageInviteBlock> m_card;
    QString m_code;
    QString m_messageId;
};

} // namespace

QSize TextInvitationCardBlock::sizeFor(const Message &message, int width, const TimelineItem &) const
{
    if (textInvitationCode(message).isEmpty()) {
        return {};
    }
    // The placeholder and both cards keep the full card's height, so the row never jumps.
    return {std::min(int(app_theme::MessageTheme::timeline().inviteCardWidth), std::max(1, width)), InviteContent::kHeight};
}

void TextInvitationCardBlock::paint(QPainter &, const Message &, const QRect &, const MessageContentState &) const
{
    // The card widget paints itself.
}

QWidget *TextInvitationCardBlock::createWidget(QWidget *row) const
{
    return new TextInvitationCardHolder(row);
}

void TextInvitationCardBlock::bindWidget(QWidget *widget, const Message &message, const QRect &rect, const TimelineItem &) const
{
    static_cast<TextInvitationCardHolder *>(widget)->bind(message, rect);
}

QSize MediaContentBlock::sizeFor(const Message &message, int width, const TimelineItem &) const
{
    return media_blocks::size(message, width);
}

void MediaContentBlock::paint(QPainter &, const Message &, const QRect &, const MessageContentState &) const
{
    // The body widget paints itself.
}

QWidget *MediaContentBlock::createWidget(QWidget *row) const
{
    return new MediaBodyHolder(row);
}

void MediaContentBlock::bindWidget(QWidget *widget, const Message &message, const QRect &rect, const TimelineItem &) const
{
    static_cast<MediaBodyHolder *>(widget)->bind(message, rect);
}

void MediaContentBlock::install(MessageContentBlocks &blocks)
{
    // One block per kind, so a row moving to another kind gets a fresh holder.
    for (const MessageKind kind : {MessageKind::image, MessageKind::video, MessageKind::audio, MessageKind::file,
                                   MessageKind::sticker, MessageKind::invite}) {
        blocks.set(kind, std::make_shared<MediaContentBlock>());
    }
    blocks.textBlock().setInvitationCard(std::make_shared<TextInvitationCardBlock>());
}

ChattingFileActions::ChattingFileActions(ChattingBloc *bloc, std::function<void(const Sticker &)> addSticker)
    : m_bloc(bloc)
    , m_addSticker(std::move(addSticker))
{
}

void ChattingFileActions::copyFile(const Message &message)
{
    runDetached(FileMessageActions::copy(chattingSinkOf(m_bloc), message));
}

void ChattingFileActions::saveAs(const Message &message)
{
    runDetached(FileMessageActions::saveAs(chattingSinkOf(m_bloc), message));
}

void ChattingFileActions::openFolder(const Message &message)
{
    runDetached(FileMessageActions::openFolder(message, chattingSinkOf(m_bloc)));
}

void ChattingFileActions::addSticker(const Message &message)
{
    FileMessageActions::addSticker(message, m_addSticker);
}

} // namespace zeph
