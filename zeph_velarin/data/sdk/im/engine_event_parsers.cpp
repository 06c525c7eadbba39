#include "data/sdk/im/engine_event_parsers.h"

#include <limits>

namespace zeph {

MessageUnreadChanged MessageUnreadChangedExt::parse(const corvane::MessageUnreadChangedEvent &event)
{
    return MessageUnreadChanged{event.areaId.value_or(QString()), event.wholeArea, event.unreadChannelIds,
                                event.mentionChannelIds};
}

BaseEvent BaseEventExt::parse(const corvane::BaseEvent &event)
{
    // Packet codes are small; anything outside int matches no packet kind.
    const bool fits = event.type >= std::numeric_limits<int>::min() && event.type <= std::numeric_limits<int>::max();
    return BaseEvent{fits ? int(event.type) : -1, event.data};
}

Sticker SDKStickerExt::toSticker(const corvane::Sticker &sticker)
{
    Sticker out;
    out.id = sticker.id;
    out.url = sticker.fileKey;
    out.localPath = sticker.localPath.value_or(QString());
    out.animated = sticker.animated;
    return out;
}

} // namespace zeph
