#include "ui/pages/chat/messages/blocks/media_blocks.h"

#include "logic/bloc/channel_invitation/channel_invitation_bloc.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/pages/channel_invitation/channel_invitation_main_holder.h"
#include "ui/pages/chat/messages/blocks/audio/message_audio_block.h"
#include "ui/pages/chat/messages/blocks/file/message_file_block.h"
#include "ui/pages/chat/messages/blocks/image/message_image_block.h"
#include "ui/pages/chat/messages/blocks/invite/message_invite_block.h"
#include "ui/pages/chat/messages/blocks/sticker/message_sticker_block.h"
#include "ui/pages/chat/messages/blocks/video/message_video_block.h"
#include "ui/pages/chat/messages/image_viewer/image_previewer.h"

#include <QPointer>

namespace zeph::media_blocks {

bool handles(const Message &message)
{
    switch (message.kind()) {
    case MessageKind::image:
    case MessageKind::video:
    case MessageKind::audio:
    case MessageKind::file:
    case MessageKind::sticker:
    case MessageKind::invite:
        return true;
    case MessageKind::text:
    case MessageKind::first:
        break;
    }
    return false;
}

QSize size(const Message &message, int maxWidth)
{
    QSize s;
    switch (message.kind()) {
    case MessageKind::image:
        s = MessageImageBlock::sizeFor(message);
        break;
    case MessageKind::video:
        s = MessageVideoBlock::sizeFor(message);
        break;
    case MessageKind::audio:
        s = MessageAudioBlock::sizeFor(message, maxWidth);
        break;
    case MessageKind::file:
        s = MessageFileBlock::sizeFor(message, maxWidth);
        break;
    case MessageKind::sticker:
        s = MessageStickerBlock::sizeFor(message);
        break;
    case MessageKind::invite:
        s = MessageInviteBlock::sizeFor(message);
        break;
    case MessageKind::text:
    case MessageKind::first:
        break;
    }
    return s;
}

MediaBlock *create(const Message &message, MediaBlockHost host, QWidget *parent)
{
    switch (message.kind()) {
    case MessageKind::image:
        return new MessageImageBlock(message, std::move(host), {}, parent);
    case MessageKind::video:
        return new MessageVideoBlock(message, std::move(host), parent);
    case MessageKind::audio:
        return new MessageAudioBlock(message, std::move(host), parent);
    case MessageKind::file:
        return new MessageFileBlock(message, std::move(host), parent);
    case MessageKind::sticker:
        return new MessageStickerBlock(message, std::move(host), parent);
    case MessageKind::invite:
        return new MessageInviteBlock(message, std::move(host), parent);
    case MessageKind::text:
    case MessageKind::first:
        break;
    }
    return nullptr;
}

bool rebind(MediaBlock *block, const Message &message)
{
    if (!block || !block->message() || block->message()->kind() != message.kind()) {
        return false;
    }
    block->setMessage(message);
    return true;
}

namespace {

QCoro::Task<std::optional<ChannelInvitationDetailModel>> invitationDetails(InvitationChannelProvider *provider, QString key,
                                                                          bool byCode)
{
    if (byCode) {
        auto task = provider->getInvitationDetailsFromCode(key);
        co_return co_await std::move(task);
    }
    auto task = provider->getInvitationDetailsFromToken(key);
    co_return co_await std::move(task);
}

} // namespace

void enterInvitedChannel(MainBlocsProvider *tree, const QString &areaId, const QString &channelId, const QString &channelType)
{
    auto *holder = tree ? tree->holderAs<ChannelInvitationMainHolder>(MainHolderRow::channelInvitation) : nullptr;
    if (holder) {
        holder->bloc().add(ChannelToEnterChannel{areaId, channelId, channelType});
    }
}

MediaBlockHost hostFor(ChattingBloc *bloc, QWidget *context, MainBlocsProvider *tree, InvitationDetailsLookup invitations)
{
    MediaBlockHost host;
    host.chatting = chattingSinkOf(bloc);
    if (invitations) {
        host.invitationDetails = std::move(invitations);
    } else if (bloc) {
        // The session's invitations, as the timeline's holder was handed them.
        host.invitationDetails = [provider = &bloc->invitations()](QString key, bool byCode) {
            return invitationDetails(provider, std::move(key), byCode);
        };
    }
    QPointer<ChattingBloc> chat(bloc);
    QPointer<QWidget> view(context);
    host.previewImage = [chat, view](const Message &message) {
        if (view) {
            ImagePreviewer::open(view, chat, message);
        }
    };
    host.enterChannel = [tree = QPointer<MainBlocsProvider>(tree)](const QString &areaId, const QString &channelId,
                                                                    const QString &channelType) {
        enterInvitedChannel(tree, areaId, channelId, channelType);
    };
    return host;
}

} // namespace zeph::media_blocks
