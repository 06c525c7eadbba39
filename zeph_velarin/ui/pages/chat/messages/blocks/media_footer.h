#pragma once

#include "ui/pages/chat/messages/message_decoration/message_row.h"

namespace zeph {

/// The least width of a card's footer; a video's cover is never narrower, so the two line up.
inline constexpr int kMediaFooterMinWidth = 150;

/// The footer of a video, audio or file message: failure texts, the video's size or progress,
/// and resend, start-download, cancel-upload and cancel-download in this order.
[[nodiscard]] QList<MessageFooterItem> mediaFooterItems(const Message &message, bool debugState);

} // namespace zeph
