#pragma once

#include "data/models/sticker.h"
#include "ui/pages/chat/send_bar/restricted_send_bar_slots.h"
#include "ui/pages/chat/send_bar/send_bar_slots.h"
#include "ui/widgets/user/emoji_picker_presenter.h"

#include <functional>
#include <memory>

namespace zeph {

class MainBlocsProvider;
class MemberPanelFlag;
class SessionContext;
class VideoFrameSource;

/// What the pages that build a send bar (the area page, the direct chat) hand to it and to their
/// timeline: the bar's slots, the restricted bars, and the pieces that need the page's tree of
/// holders (the pickers' emoji and sticker panel, the rows' "添加到表情"). Start-up makes it
/// once (`sendBarExtras(session)`) and passes it to the page builders; a test builds its own, and an
/// empty part gives the plain form.
struct SendBarExtras {
    using StickerAdder = std::function<void(const Sticker &sticker)>;

    SendBarSlots bar;
    RestrictedSendBarSlots restricted;
    /// The emoji and sticker panel of the pickers under `tree` (the bar's and the timeline's
    /// reaction picker).
    std::function<EmojiPanelFactory(MainBlocsProvider *tree)> emojiPanel;
    /// Adds a sticker to the user's own through the sticker holder of `tree`.
    std::function<StickerAdder(MainBlocsProvider *tree)> stickerAdder;
    /// Where the composers a page builds take a video's first frame from (none: no video is sent).
    std::shared_ptr<VideoFrameSource> frames;

    [[nodiscard]] EmojiPanelFactory emojiPanelFor(MainBlocsProvider *tree) const
    {
        return emojiPanel ? emojiPanel(tree) : EmojiPanelFactory();
    }
    [[nodiscard]] StickerAdder stickerAdderFor(MainBlocsProvider *tree) const
    {
        return stickerAdder ? stickerAdder(tree) : StickerAdder();
    }
};

/// The composer's views in every slot: the emoji button, add-on buttons, the rich editor's open
/// button, tags row, slow-mode bar, the restricted bars, the emoji and sticker panel and the
/// timeline's "添加到表情", on `session`'s emoji table. The emoji panel opens beside the member
/// panel while `memberPanel` says it shows (none: as if hidden); the bar's large-file offer opens
/// `membership` (none: it shows nothing). The composers take video frames from `frames`.
[[nodiscard]] SendBarExtras sendBarExtras(const SessionContext &session, MemberPanelFlag *memberPanel = nullptr,
                                          std::shared_ptr<MembershipDialog> membership = {},
                                          std::shared_ptr<VideoFrameSource> frames = nullptr);

} // namespace zeph
