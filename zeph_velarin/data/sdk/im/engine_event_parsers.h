#pragma once
// One-line conversions of engine events other than messages.

#include "data/models/session.h"
#include "data/models/sticker.h"
#include "data/sdk/im/base_event.h"
#include "data/sdk/im/corvane_records.h"

namespace zeph {

namespace MessageUnreadChangedExt {
/// An absent area reads as "" (direct chats); the lists are taken unchanged.
[[nodiscard]] MessageUnreadChanged parse(const corvane::MessageUnreadChangedEvent &event);
}

namespace BaseEventExt {
[[nodiscard]] BaseEvent parse(const corvane::BaseEvent &event);
}

namespace SDKStickerExt {
/// An absent local path reads as "".
[[nodiscard]] Sticker toSticker(const corvane::Sticker &sticker);
}

} // namespace zeph
