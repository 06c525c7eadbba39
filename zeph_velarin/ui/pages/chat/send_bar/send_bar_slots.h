#pragma once

#include "ui/pages/chat/send_bar/message_actions_mixin.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace zeph {

class AppFocusCubit;
class AreaBloc;
class MainBlocsProvider;
class RichEditingController;
class RichEditorBloc;
class SenderBloc;

/// The places in the bar other views fill: the emoji button and panel, the add-on "+" menu and
/// its bot items, the rich editor's open button, the tags row and the slow-mode bar. An empty
/// slot gives the bar's own simple form (a plain file button, a music-bot toggle) or nothing.
/// Whoever builds the bar hands them to it (`SendBar::Props::pieces`): start-up makes them once
/// (`sendBarExtras(session)`), a test or a sheet makes its own.
struct SendBarSlots {
    struct Context {
        SenderBloc *sender = nullptr;
        RichEditingController *controller = nullptr;
        MessageActionsMixin *actions = nullptr;
        /// The bar's base hint as it is now: it follows the channel the bar sends to.
        std::function<QString()> baseHint;
        /// The page's parts: null, or empty, where the page has none (a direct chat has no area).
        AreaBloc *area = nullptr;
        RichEditorBloc *editor = nullptr;
        AppFocusCubit *focus = nullptr;
        std::function<QString()> route;
        /// The main window's holders the bar sits under (null in sheets and tests without one).
        MainBlocsProvider *tree = nullptr;
    };
    using Build = std::function<QWidget *(const Context &context)>;
    Build emojiButton;
    Build fileButton;
    Build robotButton;
    Build openRichEditorButton;
    Build tagsRow;
    Build slowModeBar;
    /// What the large-file offer opens for a non-member (none: the offer shows nothing).
    std::shared_ptr<MembershipDialog> membership;
};

} // namespace zeph
