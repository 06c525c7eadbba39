#include "logic/bloc/area/area_state.h"

#include "data/data/area_voice_member_data_provider.h"
#include "data/data/channel_data_provider.h"

#include <algorithm>

namespace zeph {

namespace {

const QString kOwnChannelAlias = QStringLiteral("我所在的频道");

template <class T>
void take(T &field, const std::optional<T> &change)
{
    if (change) {
        field = *change;
    }
}

QStringList sortedExpandedGroupIds(const QList<ChannelGroup> &groups)
{
    QStringList ids;
    for (const auto &group : groups) {
        if (group.groupExpanded) {
            ids.append(group.id);
        }
    }
    ids.sort();
    return ids;
}

bool sameSelectorIds(const QList<ui::SliderValue> &a, const QList<ui::SliderValue> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const ui::SliderValue &x, const ui::SliderValue &y) { return x.id == y.id; });
}

// Ids and names: a renamed role is a new state, so the views showing the name follow it.
bool sameRoles(const QList<AreaRole> &a, const QList<AreaRole> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const AreaRole &x, const AreaRole &y) { return x.id == y.id && x.name == y.name; });
}

// Group id, name and children; the expanded flag is compared apart, as a sorted id list.
bool sameGroupTexts(const QList<ChannelGroup> &a, const QList<ChannelGroup> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ChannelGroup &x, const ChannelGroup &y) {
        return x.id == y.id && x.name == y.name && x.children == y.children;
    });
}

// The per-channel numbers the channel's own equality leaves out (the member limit) next to
// the ones it compares anyway.
bool sameChannelNumbers(const QList<Channel> &a, const QList<Channel> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Channel &x, const Channel &y) {
        return x.textGapSecond == y.textGapSecond && x.unreadNumber == y.unreadNumber && x.maxMembers == y.maxMembers;
    });
}

std::optional<qint64> endMillis(const std::optional<QDateTime> &time)
{
    return time ? std::optional<qint64>(time->toMSecsSinceEpoch()) : std::nullopt;
}

} // namespace

bool isTextChannel(const Channel &channel)
{
    return channel.channelType == ChannelTypeDetail::textChannel
        || channel.channelType == ChannelTypeDetail::privacyTextChannel;
}

bool isVoiceChannel(const Channel &channel)
{
    return channel.channelType == ChannelTypeDetail::voiceChannel
        || channel.channelType == ChannelTypeDetail::privacyVoiceChannel;
}

bool isPrivateChannel(const Channel &channel)
{
    return channel.channelType == ChannelTypeDetail::privacyTextChannel
        || channel.channelType == ChannelTypeDetail::privacyVoiceChannel;
}

struct AreaState::ChannelIndex {
    QList<Channel> source;
    QHash<QString, qsizetype> firstById;
};

AreaState AreaState::initial(const QString &areaId, qint64 timestamp)
{
    AreaState state;
    state.id = areaId;
    state.timestamp = timestamp;
    return state;
}

AreaState AreaState::copyWith(const AreaStateChanges &changes) const
{
    AreaState next = *this;
    take(next.areaName, changes.areaName);
    take(next.areaAvatar, changes.areaAvatar);
    take(next.areaBanner, changes.areaBanner);
    take(next.privilegeKeys, changes.privilegeKeys);
    take(next.roles, changes.roles);
    take(next.privateChannels, changes.privateChannels);
    take(next.expandedVoiceChannels, changes.expandedVoiceChannels);
    take(next.code, changes.code);
    take(next.role, changes.role);
    take(next.isPublic, changes.isPublic);
    take(next.level, changes.level);
    take(next.selectedTextChannelId, changes.selectedTextChannelId);
    take(next.timestamp, changes.timestamp);
    take(next.channelList, changes.channelList);
    take(next.groupList, changes.groupList);
    take(next.channelMentionUnreadCountMap, changes.channelMentionUnreadCountMap);
    take(next.disableTextSelector, changes.disableTextSelector);
    take(next.disableVoiceSelector, changes.disableVoiceSelector);
    take(next.isVoiceForbidden, changes.isVoiceForbidden);
    if (changes.voiceForbiddenEndTime) {
        next.voiceForbiddenEndTime = changes.voiceForbiddenEndTime;
    }
    take(next.isTextForbidden, changes.isTextForbidden);
    if (changes.textForbiddenEndTime) {
        next.textForbiddenEndTime = changes.textForbiddenEndTime;
    }
    return next;
}

AreaState AreaState::copyWithGroupListRetainCollapsed(const QList<ChannelGroup> &groups,
                                                     const QHash<QString, bool> &stored) const
{
    QList<ChannelGroup> retained = groups;
    for (auto &group : retained) {
        const auto found = stored.constFind(group.id);
        if (found != stored.constEnd()) {
            group.groupExpanded = *found;
        }
    }
    AreaStateChanges changes;
    changes.groupList = std::move(retained);
    return copyWith(changes);
}

PrivilegeKey memberActionKey(MemberAction action)
{
    switch (action) {
    case MemberAction::ban: return PrivilegeKey::blockMember;
    case MemberAction::muteText: return PrivilegeKey::disableText;
    case MemberAction::muteVoice: return PrivilegeKey::disableVoice;
    case MemberAction::moveToChannel: return PrivilegeKey::moveMember;
    case MemberAction::moveOutOfVoice: return PrivilegeKey::moveVoice;
    case MemberAction::changeLevel: return PrivilegeKey::manageRoleMember;
    }
    return PrivilegeKey::manageRoleMember;
}

bool AreaState::canEditTopMessage() const { return holds(PrivilegeKey::topMessage); }
bool AreaState::canRecallTopMessage() const { return holds(PrivilegeKey::recallMessage); }
bool AreaState::canLottery() const { return holds(PrivilegeKey::organizeLottery); }
bool AreaState::canMentionAll() const { return holds(PrivilegeKey::mentionAll); }
bool AreaState::canSendImportantMessage() const { return holds(PrivilegeKey::importantMessage); }
bool AreaState::canManageChannel() const { return holds(PrivilegeKey::manageChannel); }
bool AreaState::canManageGroup() const { return holds(PrivilegeKey::manageGroup); }
bool AreaState::canBanned() const { return holds(PrivilegeKey::blockMember); }
bool AreaState::canBannedVoice() const { return holds(PrivilegeKey::disableVoice); }
bool AreaState::canBannedPost() const { return holds(PrivilegeKey::disableText); }
bool AreaState::canManageMember() const { return holds(PrivilegeKey::moveMember); }

bool AreaState::canEditChannel(const Channel &channel) const
{
    return holds(PrivilegeKey::manageChannel) && (!isPrivateChannel(channel) || privateChannels.contains(channel.id));
}

bool AreaState::canMoveOut(const QString &uid, const AreaVoiceMemberDataProvider &members) const
{
    return holds(PrivilegeKey::moveVoice) && getVoiceChannelWhoIn(uid, members).has_value();
}

bool AreaState::canMoveUseSync(int memberLevel) const { return canActOn(MemberAction::moveToChannel, memberLevel); }

bool AreaState::canEditIdentitySync(int memberLevel) const { return canActOn(MemberAction::changeLevel, memberLevel); }

bool AreaState::canActOn(MemberAction action, int memberLevel) const
{
    // The area detail carries the same keys and level as the state.
    return holds(memberActionKey(action)) && memberLevel < level;
}

QList<AreaRole> AreaState::levelChoices(int memberLevel) const
{
    QList<AreaRole> choices;
    if (!canActOn(MemberAction::changeLevel, memberLevel)) {
        return choices;
    }
    for (const AreaRole &role : roles) {
        if (role.level < level) {
            choices.append(role);
        }
    }
    return choices;
}

bool AreaState::canEditRolePrivileges(int roleLevel) const
{
    return ownsArea() &&
           (roleLevel == area_levels::seniorAdmin || roleLevel == area_levels::admin || roleLevel == area_levels::guest);
}

PrivilegeView AreaState::privilegeView(int roleLevel) const
{
    if (roleLevel == area_levels::tourist) {
        return PrivilegeView::none;
    }
    return ownsArea() ? PrivilegeView::all : PrivilegeView::activeOnly;
}

QList<AreaPermissionItem> AreaState::visiblePrivilegeItems(int roleLevel, const QList<AreaPermissionItem> &items) const
{
    const PrivilegeView view = privilegeView(roleLevel);
    QList<AreaPermissionItem> shown;
    if (view == PrivilegeView::none) {
        return shown;
    }
    const QString &manageRole = privilegeKeyText(PrivilegeKey::manageRoleMember);
    for (const AreaPermissionItem &item : items) {
        if (roleLevel == area_levels::guest && item.key == manageRole) {
            continue;
        }
        if (view == PrivilegeView::all || item.active) {
            shown.append(item);
        }
    }
    return shown;
}

bool AreaState::canRenameRole() const { return ownsArea(); }

bool AreaState::canOpenAreaSettings() const { return level != area_levels::tourist; }

bool AreaState::ownsArea() const { return level == area_levels::owner; }

QStringList AreaState::channelsId() const
{
    QStringList ids;
    ids.reserve(channelList.size());
    for (const auto &channel : channelList) {
        ids.append(channel.id);
    }
    return ids;
}

QStringList AreaState::channelGroupOpenedList() const
{
    QStringList ids;
    for (const auto &group : groupList) {
        if (group.groupExpanded) {
            ids.append(group.id);
        }
    }
    return ids;
}

QString AreaState::homePageChannelId() const
{
    for (const auto &channel : channelList) {
        if (channel.tag == ChannelTag::homePage) {
            return channel.id;
        }
    }
    return {};
}

std::optional<Channel> AreaState::homePageChannel() const
{
    const QString homeId = homePageChannelId();
    return homeId.isEmpty() ? std::nullopt : getChannelById(homeId);
}

bool AreaState::isSelectingHomeChannel() const
{
    const QString homeId = homePageChannelId();
    return !homeId.isEmpty() && !selectedTextChannelId.isEmpty() && homeId == selectedTextChannelId;
}

QList<Channel> AreaState::nonGroupChannels() const
{
    QList<Channel> channels;
    if (groupList.isEmpty()) {
        return channels;
    }
    const QString homeId = homePageChannelId();
    for (const auto &childId : groupList.first().children) {
        const Channel *channel = findChannel(childId);
        if (channel != nullptr && (homeId.isEmpty() || channel->id != homeId)) {
            channels.append(*channel);
        }
    }
    return channels;
}

QString AreaState::getNotHasGroupId() const
{
    return groupList.isEmpty() ? QString() : groupList.first().id;
}

int AreaState::channelUnread(const QString &channelId) const
{
    const Channel *channel = findChannel(channelId);
    return channel != nullptr ? channel->unreadNumber : 0;
}

bool AreaState::channelIsExist(const std::optional<QString> &channelId) const
{
    if (!channelId) {
        return false;
    }
    return std::any_of(groupList.begin(), groupList.end(),
                       [&](const ChannelGroup &group) { return group.children.contains(*channelId); });
}

const AreaState::ChannelIndex &AreaState::channelIndex() const
{
    if (!m_channelIndex || m_channelIndex->source.constData() != channelList.constData()
        || m_channelIndex->source.size() != channelList.size()) {
        auto index = std::make_shared<ChannelIndex>();
        index->source = channelList;
        index->firstById.reserve(channelList.size());
        // Walked backwards so the first channel with an id wins, as a scan would find it.
        for (qsizetype i = channelList.size() - 1; i >= 0; --i) {
            index->firstById.insert(channelList[i].id, i);
        }
        m_channelIndex = std::move(index);
    }
    return *m_channelIndex;
}

const Channel *AreaState::findChannel(const QString &channelId) const
{
    if (channelList.size() < 8) {
        for (const auto &channel : channelList) {
            if (channel.id == channelId) {
                return &channel;
            }
        }
        return nullptr;
    }
    const ChannelIndex &index = channelIndex();
    const auto found = index.firstById.constFind(channelId);
    return found == index.firstById.constEnd() ? nullptr : &index.source[*found];
}

std::optional<Channel> AreaState::getChannelById(const QString &channelId) const
{
    const Channel *channel = findChannel(channelId);
    return channel != nullptr ? std::optional<Channel>(*channel) : std::nullopt;
}

QList<Channel> AreaState::getChannelInGroup(const QStringList &channelIds) const
{
    QList<Channel> channels;
    channels.reserve(channelIds.size());
    for (const auto &channelId : channelIds) {
        if (const Channel *channel = findChannel(channelId)) {
            channels.append(*channel);
        }
    }
    return channels;
}

std::optional<Channel> AreaState::getVoiceChannelWhoIn(const QString &uid, const AreaVoiceMemberDataProvider &members) const
{
    for (const auto &channel : channelList) {
        if (members.inChannelUserIdList(channel.id).contains(uid)) {
            return channel;
        }
    }
    return std::nullopt;
}

std::optional<Channel> AreaState::selectedTextChannel() const
{
    return selectedTextChannelId.isEmpty() ? std::nullopt : getChannelById(selectedTextChannelId);
}

std::optional<Channel> AreaState::selectedVoiceChannel(const ChannelDataProvider &channels) const
{
    if (channels.currentVoiceChannelAreaId() != id || channels.currentVoiceChannelId().isEmpty()) {
        return std::nullopt;
    }
    return getChannelById(channels.currentVoiceChannelId());
}

bool AreaState::channelAccessible(const Channel &channel) const
{
    if (channel.channelType == ChannelTypeDetail::textChannel || channel.channelType == ChannelTypeDetail::voiceChannel) {
        return true;
    }
    return privateChannels.contains(channel.id);
}

bool AreaState::isSelectedTextChannelAccessible() const
{
    const Channel *selected = selectedTextChannelId.isEmpty() ? nullptr : findChannel(selectedTextChannelId);
    return selected != nullptr && channelAccessible(*selected);
}

bool AreaState::isTextChannelSelected(const QString &channelId) const
{
    return isSelectedTextChannelAccessible() && selectedTextChannelId == channelId;
}

bool AreaState::isLastTextChannel(const QString &channelId, const QString &groupId) const
{
    for (const auto &group : groupList) {
        if (group.id != groupId) {
            continue;
        }
        for (auto it = group.children.crbegin(); it != group.children.crend(); ++it) {
            const Channel *channel = findChannel(*it);
            if (channel != nullptr && isTextChannel(*channel)) {
                return *it == channelId;
            }
        }
        return false;
    }
    return false;
}

bool AreaState::voiceChannelForcedExpandedById(const QString &channelId) const
{
    return expandedVoiceChannels.contains(channelId);
}

std::optional<ChannelGroup> AreaState::firstGroup() const
{
    return groupList.isEmpty() ? std::nullopt : std::optional<ChannelGroup>(groupList.first());
}

AreaDetail AreaState::areaDetail() const
{
    AreaDetail detail;
    detail.id = id;
    detail.name = areaName;
    detail.avatar = areaAvatar;
    detail.banner = areaBanner;
    detail.code = code;
    detail.role = role;
    detail.isPublic = isPublic;
    detail.level = level;
    detail.privilegeKeys = privilegeKeys;
    detail.privateChannels = privateChannels;
    return detail;
}

QList<Channel> AreaState::dispatchUserChannelList(const QString &sourceChannelId,
                                                  const std::optional<Channel> &currentVoiceChannel) const
{
    QList<Channel> channels;
    if (currentVoiceChannel && currentVoiceChannel->id != sourceChannelId) {
        Channel own = *currentVoiceChannel;
        own.aliasName = kOwnChannelAlias;
        channels.append(own);
    }
    for (const auto &channel : channelList) {
        const bool enterable = channel.channelType == ChannelTypeDetail::voiceChannel
            || (channel.channelType == ChannelTypeDetail::privacyVoiceChannel && privateChannels.contains(channel.id));
        if (!enterable || channel.id == sourceChannelId || (currentVoiceChannel && channel.id == currentVoiceChannel->id)) {
            continue;
        }
        channels.append(channel);
    }
    return channels;
}

QString AreaState::toString() const
{
    QStringList parts{QStringLiteral("avatar"), areaAvatar, QStringLiteral("id"), id, QStringLiteral("code"), code,
                      QStringLiteral("channelList")};
    for (const auto &channel : channelList) {
        parts.append(QStringLiteral("channel: ") + channel.name);
    }
    return parts.join(QLatin1Char(' '));
}

bool operator==(const AreaState &a, const AreaState &b)
{
    // Cheap fields first; the channel list last.
    return a.timestamp == b.timestamp && a.areaAvatar == b.areaAvatar && a.areaBanner == b.areaBanner && a.id == b.id
        && a.areaName == b.areaName && sameRoles(a.roles, b.roles) && a.code == b.code && a.level == b.level
        && a.privateChannels == b.privateChannels && a.privilegeKeys == b.privilegeKeys
        && a.selectedTextChannelId == b.selectedTextChannelId && a.isVoiceForbidden == b.isVoiceForbidden
        && endMillis(a.voiceForbiddenEndTime) == endMillis(b.voiceForbiddenEndTime)
        && endMillis(a.textForbiddenEndTime) == endMillis(b.textForbiddenEndTime)
        && a.isTextForbidden == b.isTextForbidden && a.isPublic == b.isPublic
        && a.expandedVoiceChannels == b.expandedVoiceChannels
        && sameSelectorIds(a.disableTextSelector, b.disableTextSelector)
        && sameSelectorIds(a.disableVoiceSelector, b.disableVoiceSelector)
        && a.channelMentionUnreadCountMap == b.channelMentionUnreadCountMap
        && sortedExpandedGroupIds(a.groupList) == sortedExpandedGroupIds(b.groupList)
        && sameGroupTexts(a.groupList, b.groupList) && sameChannelNumbers(a.channelList, b.channelList)
        && a.channelList == b.channelList;
}

} // namespace zeph
