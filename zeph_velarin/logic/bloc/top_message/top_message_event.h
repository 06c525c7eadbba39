#pragma once

#include "data/models/message.h"

#include <QString>

#include <variant>

namespace zeph {

/// Opens the holder's engine subscriptions.
struct TopMessagesInitial {};

/// The area chatting page shows another channel.
struct TopMessageSessionChanged {
    QString sessionId;
    QString areaId;
};

/// Reload the pinned list and the bar flag of the channel on screen.
struct TopMessagesListChanged {};

/// A held message (or one a held message quotes) changed its status or attachment.
struct TopMessagesSingleMessageChanged {
    Message message;
};

/// Pin (`isTop`) or unpin a message; the list follows the engine's change event.
struct TopMessageToggleMessage {
    QString messageId;
    bool isTop = false;
};

/// A request to bring a pinned message into view; from the bar it also steps the bar back.
struct TopMessageScrollToMessage {
    QString messageId;
    bool fromBar = false;
    [[nodiscard]] static TopMessageScrollToMessage message(const Message &message, bool fromBar)
    {
        return {message.id(), fromBar};
    }
};

/// Hide the bar for the channel on screen (the engine remembers it).
struct TopMessageHideBar {};

/// The pinned list panel opened (true) or closed (false).
struct TopMessagesListToggled {
    bool show = false;
};

using TopMessageEvent = std::variant<TopMessagesInitial, TopMessageSessionChanged, TopMessagesListChanged,
                                     TopMessagesSingleMessageChanged, TopMessageToggleMessage, TopMessageScrollToMessage,
                                     TopMessageHideBar, TopMessagesListToggled>;

} // namespace zeph
