#include "ui/pages/chat/send_bar/send_bar_install.h"

#include "data/data/session_context.h"
#include "data/data/user_data_provider.h"
#include "logic/bloc/screen_share/screen_share_holder.h"
#include "logic/bloc/screen_share/screen_share_sharing_flag.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/bloc/stickers/stickers_bloc.h"
#include "logic/cubit/emojis/emojis_cubit.h"
#include "logic/cubit/member_panel/member_panel_flag.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "ui/pages/chat/friend_actions/friend_contact_block_list.h"
#include "ui/pages/chat/send_bar/addons/send_bar_enabled_button.h"
#include "ui/pages/chat/send_bar/bars/blocked_send_bar.h"
#include "ui/pages/chat/send_bar/bars/disabled_send_bar.h"
#include "ui/pages/chat/send_bar/bars/forbidden_send_bar.h"
#include "ui/pages/chat/send_bar/bars/speech_interval_bar.h"
#include "ui/pages/chat/send_bar/emoji/send_bar_panel.h"
#include "ui/pages/chat/send_bar/emoji/send_emoji_button.h"
#include "ui/pages/chat/send_bar/mention/show_mention_overlay.h"
#include "ui/pages/chat/send_bar/restricted_send_bar_slots.h"
#include "ui/pages/chat/send_bar/rich_editor/send_bar_open_rich_editor_button_wrapper.h"
#include "ui/pages/chat/send_bar/send_bar_slots.h"
#include "ui/pages/chat/send_bar/sticker/sticker_panel_switcher.h"
#include "ui/pages/chat/send_bar/tags/send_bar_tags_wrapper.h"
#include "ui/widgets/local_accompaniment/holder_accompaniment_menu.h"
#include "ui/widgets/local_accompaniment/local_accompaniment_install.h"

#include <QPointer>

#include <memory>

namespace zeph {
namespace {

SendBarAddonContext addonContext(const SendBarSlots::Context &context, std::shared_ptr<QPointer<QWidget>> owner)
{
    SendBarAddonContext addon;
    addon.sender = context.sender;
    addon.area = context.area;
    addon.route = context.route;
    addon.focus = context.focus;
    // The send actions' own source: they live as long as the bar and its buttons.
    addon.voice = context.actions ? context.actions->context().voice : nullptr;
    addon.closeMentionList = [] { ShowMentionOverlay::closeMentionList(); };
    // The picker and the sending run in the send actions' own task (they wait on dialogs); the
    // button's synchronous hook only starts it.
    MessageActionsMixin *actions = context.actions;
    addon.getFile = [owner, actions]() -> std::optional<QString> {
        if (!actions || !*owner) {
            return std::nullopt;
        }
        MessageActionsMixin::run([](std::shared_ptr<QPointer<QWidget>> guard, MessageActionsMixin *a) -> QCoro::Task<> {
            auto picking = a->getFile();
            const std::optional<FileHandle> picked = co_await std::move(picking);
            if (!*guard || !picked) {
                co_return; // the bar, and its actions, went while the picker was open
            }
            auto sending = a->processFileToSend(picked->path);
            co_await std::move(sending);
        }(owner, actions));
        return std::nullopt;
    };
    return addon;
}

QWidget *addonButton(SendBarButtonType type, const SendBarSlots::Context &context)
{
    auto owner = std::make_shared<QPointer<QWidget>>();
    SendBarAddonContext addon = addonContext(context, owner);
    // The accompaniment item is greyed while the user shares a screen, and follows each change.
    ScreenShareBloc *share = ScreenShareHolder::of(context.tree);
    auto *flag = share != nullptr ? new ScreenShareSharingFlag(*share) : nullptr;
    if (flag != nullptr) {
        addon.screenShare = flag;
        addon.isScreenSharing = [guard = QPointer<ScreenShareSharingFlag>(flag)] { return guard && guard->isScreenSharing(); };
    }
    // "播放伴奏" opens the accompaniment's menu from the add-on button, and goes with it.
    HolderAccompanimentMenu *accompaniment = accompanimentMenuFor(context.tree);
    addon.accompaniment = accompaniment;
    auto *button = new SendBarEnabledButton(type, std::move(addon));
    if (flag != nullptr) {
        flag->setParent(button);
    }
    if (accompaniment != nullptr) {
        accompaniment->setParent(button);
        accompaniment->setView(button);
    }
    *owner = button;
    return button;
}

// The panel of the pickers under `tree`: the recent emojis and the stickers come from its holders,
// read when a panel opens (the rows are made on first read).
EmojiPanelFactory emojiPanelOf(EmojiDataProvider &table, MainBlocsProvider *tree)
{
    QPointer<MainBlocsProvider> scope(tree);
    auto emojis = [scope]() -> EmojisCubit * {
        auto *holder = scope ? scope->holderAs<EmojisHolder>(MainHolderRow::emojis) : nullptr;
        return holder ? &holder->cubit() : nullptr;
    };
    auto stickers = [scope]() -> StickersBloc * {
        auto *holder = scope ? scope->holderAs<StickersHolder>(MainHolderRow::stickers) : nullptr;
        return holder ? &holder->bloc() : nullptr;
    };
    return SendBarPanel::factory(table, std::move(emojis), StickerPanelSwitcher::tab(std::move(stickers)));
}

SendEmojiButton::Props emojiProps(const SendBarSlots::Context &context, EmojiPanelFactory panel,
                                  const QPointer<MemberPanelFlag> &memberPanel)
{
    SendEmojiButton::Props props;
    props.controller = context.controller;
    props.sender = context.sender;
    props.focus = context.focus;
    props.isPopupMemberView = [memberPanel] { return memberPanel && memberPanel->shown(); };
    props.route = context.route;
    props.panel = std::move(panel);
    return props;
}

} // namespace

SendBarExtras sendBarExtras(const SessionContext &session, MemberPanelFlag *memberPanel,
                            std::shared_ptr<MembershipDialog> membership, std::shared_ptr<VideoFrameSource> frames)
{
    EmojiDataProvider &table = session.emojis();
    SendBarExtras extras;
    extras.frames = std::move(frames);
    extras.emojiPanel = [&table](MainBlocsProvider *tree) { return emojiPanelOf(table, tree); };
    extras.stickerAdder = [](MainBlocsProvider *tree) -> SendBarExtras::StickerAdder {
        return [scope = QPointer<MainBlocsProvider>(tree)](const Sticker &sticker) {
            auto *holder = scope ? scope->holderAs<StickersHolder>(MainHolderRow::stickers) : nullptr;
            if (holder && !holder->bloc().isClosed()) {
                holder->bloc().add(StickersAddBySticker{sticker});
            }
        };
    };

    SendBarSlots &bar = extras.bar;
    bar.membership = std::move(membership);
    bar.emojiButton = [&table, memberPanel = QPointer<MemberPanelFlag>(memberPanel)](const SendBarSlots::Context &context) -> QWidget * {
        if (!context.controller || !context.sender) {
            return nullptr;
        }
        return new SendEmojiButton(emojiProps(context, emojiPanelOf(table, context.tree), memberPanel));
    };
    bar.fileButton = [](const SendBarSlots::Context &context) -> QWidget * {
        return addonButton(SendBarButtonType::file, context);
    };
    bar.robotButton = [](const SendBarSlots::Context &context) -> QWidget * {
        return addonButton(SendBarButtonType::robot, context);
    };
    bar.openRichEditorButton = [](const SendBarSlots::Context &context) -> QWidget * {
        if (!context.editor) {
            return nullptr;
        }
        return new SendBarOpenRichEditorButtonWrapper(context.editor, context.focus, context.baseHint);
    };
    bar.tagsRow = [](const SendBarSlots::Context &context) -> QWidget * {
        return new SendBarTagsWrapper(
            context.sender, context.sender ? context.sender->session().users().names() : ReplyTag::NameOf());
    };
    bar.slowModeBar = [](const SendBarSlots::Context &context) -> QWidget * {
        return new SpeechIntervalBarWrapper(context.sender, context.area);
    };

    RestrictedSendBarSlots &restricted = extras.restricted;
    restricted.channelBlockedBar = []() -> QWidget * { return new ChannelBlockedSendBar(); };
    restricted.forbiddenBar = [](AreaBloc &area) -> QWidget * { return new ForbiddenSendBar(&area); };
    // "移出黑名单" asks, then unblocks through the relationships holder of the bar's tree.
    restricted.blockedBar = [](const QString &uid, MainBlocsProvider *tree) -> QWidget * {
        return FriendContactBlockList::makeBar(uid, FriendListActions::holdersOf(tree));
    };
    return extras;
}

} // namespace zeph
