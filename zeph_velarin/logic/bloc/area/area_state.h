#pragma once

#include "data/models/area_detail.h"
#include "data/models/area_role.h"
#include "data/models/channel.h"
#include "data/models/privilege_key.h"
#include "uikit/value_controls/slider_with_buttons.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace zeph {

class AreaVoiceMemberDataProvider;
class ChannelDataProvider;

/// An action on another member. Each needs its privilege key and a member of a strictly lower
/// level than the user's own; equal levels never act on each other.
enum class MemberAction { ban, muteText, muteVoice, moveToChannel, moveOutOfVoice, changeLevel };

/// The key an action on a member needs.
[[nodiscard]] PrivilegeKey memberActionKey(MemberAction action);

/// What the user sees of a role's privilege items.
enum class PrivilegeView {
    none,       ///< no privilege view (the tourist role)
    activeOnly, ///< only the items switched on
    all,        ///< every item, the active ones marked (the owner)
};

/// The fields `AreaState::copyWith` replaces; a field left empty keeps its value.
struct AreaStateChanges {
    std::optional<QString> areaName;
    std::optional<QString> areaAvatar;
    std::optional<QString> areaBanner;
    std::optional<QStringList> privilegeKeys;
    std::optional<QList<AreaRole>> roles;
    std::optional<QStringList> privateChannels;
    std::optional<QStringList> expandedVoiceChannels;
    std::optional<QString> code;
    std::optional<QString> role;
    std::optional<bool> isPublic;
    std::optional<int> level;
    std::optional<QString> selectedTextChannelId;
    std::optional<qint64> timestamp;
    std::optional<QList<Channel>> channelList;
    std::optional<QList<ChannelGroup>> groupList;
    std::optional<QMap<QString, int>> channelMentionUnreadCountMap;
    std::optional<QList<ui::SliderValue>> disableTextSelector;
    std::optional<QList<ui::SliderValue>> disableVoiceSelector;
    std::optional<bool> isVoiceForbidden;
    std::optional<QDateTime> voiceForbiddenEndTime;
    std::optional<bool> isTextForbidden;
    std::optional<QDateTime> textForbiddenEndTime;
};

/// What one area shows: name and pictures, the signed-in user's privileges and level, the
/// grouped channel list with unread and mention counts, the selection, expansion and bans.
/// A value; the queries below are what screens read instead of the raw lists.
struct AreaState {
    QString id;
    QString areaName;
    QString areaAvatar;
    QString areaBanner;
    QStringList privilegeKeys;
    QList<AreaRole> roles;
    QStringList privateChannels;
    QStringList expandedVoiceChannels; ///< kept sorted
    QString code;
    QString role;
    bool isPublic = true;
    int level = 1;
    QString selectedTextChannelId;
    /// Takes part in equality only: a new selection of the same channel is a new state.
    qint64 timestamp = 0;
    QList<Channel> channelList;
    /// The first group is the bucket of channels in no named group.
    QList<ChannelGroup> groupList;
    QMap<QString, int> channelMentionUnreadCountMap;
    QList<ui::SliderValue> disableTextSelector;
    QList<ui::SliderValue> disableVoiceSelector;
    bool isVoiceForbidden = false;
    std::optional<QDateTime> voiceForbiddenEndTime;
    bool isTextForbidden = false;
    std::optional<QDateTime> textForbiddenEndTime;

    /// The initial state of an area's holder.
    [[nodiscard]] static AreaState initial(const QString &areaId, qint64 timestamp);

    [[nodiscard]] AreaState copyWith(const AreaStateChanges &changes) const;
    /// The given groups with the expansion the user stored for this area (`stored`: group id to
    /// expanded) applied.
    [[nodiscard]] AreaState copyWithGroupListRetainCollapsed(const QList<ChannelGroup> &groups,
                                                             const QHash<QString, bool> &stored) const;

    // Privileges.
    [[nodiscard]] bool holds(const QString &key) const { return privilegeKeys.contains(key); }
    [[nodiscard]] bool holds(PrivilegeKey key) const { return privilegeKeys.contains(privilegeKeyText(key)); }
    /// The action's key is held and `memberLevel` is below the own level.
    [[nodiscard]] bool canActOn(MemberAction action, int memberLevel) const;
    /// The roles a member of `memberLevel` may be given: those below the own level, in the order
    /// of `roles`; none unless the user may change that member's level at all.
    [[nodiscard]] QList<AreaRole> levelChoices(int memberLevel) const;
    /// Only the owner edits privileges, and only of the roles of level 8, 4 and 2.
    [[nodiscard]] bool canEditRolePrivileges(int roleLevel) const;
    /// How the privileges of the role of `roleLevel` show to the user.
    [[nodiscard]] PrivilegeView privilegeView(int roleLevel) const;
    /// The items of the role of `roleLevel` the user sees, in their order: every item for the
    /// owner, the active ones for everyone else, none for the tourist role; the guest role never
    /// shows "MANAGE_ROLE_MEMBER".
    [[nodiscard]] QList<AreaPermissionItem> visiblePrivilegeItems(int roleLevel,
                                                                  const QList<AreaPermissionItem> &items) const;
    /// Only the owner renames roles, any of them (a paid membership is checked where it renames).
    [[nodiscard]] bool canRenameRole() const;
    /// The area settings open for every level but the tourist's.
    [[nodiscard]] bool canOpenAreaSettings() const;
    /// The user owns the area: base information, deletion; an owner cannot leave.
    [[nodiscard]] bool ownsArea() const;
    [[nodiscard]] bool canEditTopMessage() const;
    [[nodiscard]] bool canRecallTopMessage() const;
    [[nodiscard]] bool canLottery() const;
    [[nodiscard]] bool canMentionAll() const;
    [[nodiscard]] bool canSendImportantMessage() const;
    [[nodiscard]] bool canManageChannel() const;
    [[nodiscard]] bool canManageGroup() const;
    [[nodiscard]] bool canBanned() const;
    [[nodiscard]] bool canBannedVoice() const;
    [[nodiscard]] bool canBannedPost() const;
    [[nodiscard]] bool canManageMember() const;
    [[nodiscard]] bool canEditChannel(const Channel &channel) const;
    /// Whether the user may move `uid` out of the voice channel `members` places it in.
    [[nodiscard]] bool canMoveOut(const QString &uid, const AreaVoiceMemberDataProvider &members) const;
    /// Only members of a strictly lower level qualify.
    [[nodiscard]] bool canMoveUseSync(int memberLevel) const;
    [[nodiscard]] bool canEditIdentitySync(int memberLevel) const;

    // Channels and groups.
    [[nodiscard]] QStringList channelsId() const;
    [[nodiscard]] QStringList channelGroupOpenedList() const;
    [[nodiscard]] QString homePageChannelId() const;
    [[nodiscard]] std::optional<Channel> homePageChannel() const;
    [[nodiscard]] bool isSelectingHomeChannel() const;
    [[nodiscard]] QList<Channel> nonGroupChannels() const;
    [[nodiscard]] QString getNotHasGroupId() const;
    [[nodiscard]] int channelUnread(const QString &channelId) const;
    [[nodiscard]] bool channelIsExist(const std::optional<QString> &channelId) const;
    [[nodiscard]] const Channel *findChannel(const QString &channelId) const;
    [[nodiscard]] std::optional<Channel> getChannelById(const QString &channelId) const;
    /// Ids without a channel are left out.
    [[nodiscard]] QList<Channel> getChannelInGroup(const QStringList &channelIds) const;
    /// The channel of this area `members` places `uid` in.
    [[nodiscard]] std::optional<Channel> getVoiceChannelWhoIn(const QString &uid,
                                                              const AreaVoiceMemberDataProvider &members) const;
    [[nodiscard]] std::optional<Channel> selectedTextChannel() const;
    /// The current voice channel `channels` keeps, when it lies in this area.
    [[nodiscard]] std::optional<Channel> selectedVoiceChannel(const ChannelDataProvider &channels) const;
    [[nodiscard]] bool channelAccessible(const Channel &channel) const;
    [[nodiscard]] bool isSelectedTextChannelAccessible() const;
    [[nodiscard]] bool isTextChannelSelected(const QString &channelId) const;
    /// Whether the channel is the last text channel of the group; ids without a channel are
    /// not text.
    [[nodiscard]] bool isLastTextChannel(const QString &channelId, const QString &groupId) const;
    [[nodiscard]] bool voiceChannelForcedExpandedById(const QString &channelId) const;
    [[nodiscard]] std::optional<ChannelGroup> firstGroup() const;
    [[nodiscard]] AreaDetail areaDetail() const;
    /// Voice channels the members of `sourceChannelId` can be sent to: the user's own channel
    /// first (as "我所在的频道") unless it is the source, then every enterable voice channel.
    [[nodiscard]] QList<Channel> dispatchUserChannelList(const QString &sourceChannelId,
                                                         const std::optional<Channel> &currentVoiceChannel) const;

    /// The log form: avatar, id, code and each channel's name.
    [[nodiscard]] QString toString() const;

    /// Role levels and `role` do not take part; see the source for the compared fields.
    friend bool operator==(const AreaState &a, const AreaState &b);

private:
    struct ChannelIndex;
    [[nodiscard]] const ChannelIndex &channelIndex() const;
    // Built on first lookup and shared by copies; it holds the list it was built from, so a
    // list changed afterwards no longer matches and the index is rebuilt.
    mutable std::shared_ptr<const ChannelIndex> m_channelIndex;
};

/// Channel type helpers used by the area queries and handlers.
[[nodiscard]] bool isTextChannel(const Channel &channel);
[[nodiscard]] bool isVoiceChannel(const Channel &channel);
[[nodiscard]] bool isPrivateChannel(const Channel &channel);

} // namespace zeph
