#pragma once

#include "data/models/channel.h"
#include "data/models/user.h"
#include "logic/bloc/area/area_state.h"
#include "select/context_menu_action.h"

#include <QList>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace zeph {

/// What a chosen menu entry asks for. The entry lists only describe; the presenters act.
enum class MenuCommand {
    // The area's "more" menu and the shared area entries.
    inviteOthers, setAreaDisturb, areaSettings, createChannel, createCategory, quitArea,
    // Channel rows and group headers.
    setChannelDisturb, editChannel, copyChannel, dispatchAll, deleteChannel, editCategory, deleteCategory,
    // Members.
    profile, directChat, mention, inviteToArea, addFriend, removeFriend, block, unblock, moveOut, muteText,
    unmuteText, muteVoice, unmuteVoice, banFromArea, dispatchTo, changeRole
};

/// The details a command carries: an id (channel, group, area or role), a flag, a level and
/// the tap position where the entry receives one.
struct MenuArg {
    QString id;
    bool flag = false;
    int level = 0;
    QPoint position;
};

using MenuSink = std::function<void(MenuCommand, MenuArg)>;

/// The do-not-disturb view a channel menu reads.
struct DisturbView {
    /// The area is outside the do-not-disturb set (its notifications are on).
    bool areaAllowed = true;
    /// The channel is not muted on its own.
    bool channelAllowed = true;
};

/// Everything the member menu is built from, read once when it opens.
struct MemberMenuInputs {
    User member;
    bool isSelf = false;
    int memberLevel = 1;
    qint64 voiceBanEnd = 0;
    qint64 textBanEnd = 0;
    /// The host offers "调度到" (voice rows, voice detail cards), unlike the member panel and
    /// message avatars.
    bool offersDispatch = false;
    bool isFriend = false;
    bool isBlocked = false;
    /// (id, name) of the areas the user joined.
    QList<std::pair<QString, QString>> joinedAreas;
    QString memberVoiceChannelId;
    /// The user may move the member out of the voice channel the member is in.
    bool canMoveOut = false;
    std::optional<Channel> myVoiceChannel;
    /// The level the role holder holds (the radio mark of "身份组").
    int heldLevel = 0;
    /// Builds the volume row; none leaves a plain placeholder.
    select_ui::ViewBuilder volumeRow;
};

/// The area header's "more" menu.
[[nodiscard]] std::vector<select_ui::ContextMenuAction> moreMenuEntries(const AreaState &state, bool areaAllowed,
                                                                         const MenuSink &sink);
/// A channel row's menu; `groupId` is the row's group ("" for none), `myVoiceChannel` the
/// user's current voice channel when it lies in this area.
[[nodiscard]] std::vector<select_ui::ContextMenuAction> channelMenuEntries(const AreaState &state, const Channel &channel,
                                                                            const QString &groupId, DisturbView disturb,
                                                                            const std::optional<Channel> &myVoiceChannel,
                                                                            const MenuSink &sink);
/// A group header's menu (shown only to holders of "MANAGE_GROUP").
[[nodiscard]] std::vector<select_ui::ContextMenuAction> groupMenuEntries(const AreaState &state,
                                                                          const ChannelGroup &group,
                                                                          const MenuSink &sink);
/// The member menu, the same for every host but for "调度到".
[[nodiscard]] std::vector<select_ui::ContextMenuAction> memberMenuEntries(const AreaState &state,
                                                                           const MemberMenuInputs &inputs,
                                                                           const MenuSink &sink);

// The shared entry generators other menus (member list, discovery, nav bar) reuse.
[[nodiscard]] select_ui::ContextMenuAction invitationEntry(const QString &areaId, const MenuSink &sink);
[[nodiscard]] select_ui::ContextMenuAction quitAreaEntry(const QString &areaId, const MenuSink &sink);
[[nodiscard]] select_ui::ContextMenuAction createChannelEntry(const QString &groupId, const MenuSink &sink);
[[nodiscard]] select_ui::ContextMenuAction createCategoryEntry(const MenuSink &sink);
[[nodiscard]] select_ui::ContextMenuAction personalInformationEntry(const QString &uid, const MenuSink &sink);
[[nodiscard]] select_ui::ContextMenuAction privateLetterEntry(const QString &uid, const MenuSink &sink);
[[nodiscard]] std::optional<select_ui::ContextMenuAction> identityGroupEntry(const AreaState &state, int memberLevel,
                                                                             int heldLevel, const MenuSink &sink);
[[nodiscard]] std::optional<select_ui::ContextMenuAction> bannedEntry(const AreaState &state, int memberLevel,
                                                                      const MenuSink &sink);
/// "静音" or "取消静音".
[[nodiscard]] std::optional<select_ui::ContextMenuAction> muteEntry(const AreaState &state, int memberLevel,
                                                                    qint64 voiceBanEnd, const MenuSink &sink);
/// "禁言" or "取消禁言".
[[nodiscard]] std::optional<select_ui::ContextMenuAction> silenceEntry(const AreaState &state, int memberLevel,
                                                                       qint64 textBanEnd, const MenuSink &sink);

/// The entries as the menu shows them: visible names, "-" for a divider, a submenu as
/// "name[child|child]", a custom row as "<row>". For tests and logs.
[[nodiscard]] QStringList entryNames(const std::vector<select_ui::ContextMenuAction> &entries);
/// The visible entry named `name` (first level or, with `child`, inside that submenu); null
/// when absent.
[[nodiscard]] const select_ui::ContextMenuAction *findEntry(const std::vector<select_ui::ContextMenuAction> &entries,
                                                           const QString &name, const QString &child = {});

/// A channel's name as dispatch lists show it: its alias when it has one.
[[nodiscard]] QString dispatchLabel(const Channel &channel);

} // namespace zeph
