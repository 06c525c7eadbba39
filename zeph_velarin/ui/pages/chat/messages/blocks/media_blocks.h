#pragma once

#include "data/models/message.h"
#include "ui/pages/chat/messages/blocks/media_block.h"

#include <QSize>

namespace zeph {

class ChattingBloc;
class MainBlocsProvider;

/// The media bodies of timeline rows, one entry point for the row: which kinds have one, the
/// body's size at a width (a pure function, so the list's height cache and the painted row
/// agree), and the body widget itself.
namespace media_blocks {

/// Image, video, audio, file, sticker and invitation messages.
[[nodiscard]] bool handles(const Message &message);
/// The body's size for this record within `maxWidth`.
[[nodiscard]] QSize size(const Message &message, int maxWidth);
/// A new body for the message (null for kinds without one).
[[nodiscard]] MediaBlock *create(const Message &message, MediaBlockHost host, QWidget *parent);
/// Whether `block` can show this record (same kind): then it has been rebound to it.
bool rebind(MediaBlock *block, const Message &message);
/// What the bodies of a chat page reach: its chat holder, the image viewer over `context`'s
/// window, the invitations' details (`invitations` when set, else the chat holder's session's)
/// and entering an invited channel through `tree`'s channel invitations (none: inert).
[[nodiscard]] MediaBlockHost hostFor(ChattingBloc *bloc, QWidget *context, MainBlocsProvider *tree = nullptr,
                                     InvitationDetailsLookup invitations = {});
/// Enters the channel an invitation card names through the tree's channel invitation holder;
/// nothing without a tree or while its slot is empty.
void enterInvitedChannel(MainBlocsProvider *tree, const QString &areaId, const QString &channelId, const QString &channelType);

} // namespace media_blocks
} // namespace zeph
