#pragma once

#include "data/models/area_detail.h"
#include "data/models/area_role.h"
#include "data/models/channel.h"
#include "data/sdk/repository/area_message.h"
#include "service/media/image_cropper_config.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace zeph {

// The events of an area's holder. Fields are the ones the holder reads; events without
// fields are empty structs.

struct AreaInit {};
struct AreaChannelListFetching {
    bool isInitial = false;
    bool refreshMembers = false;
};
/// `reason` is a label for logs only.
struct AreaJoinMainPage {
    QString reason;
};
struct UpdateMessageUnread {
    QString channelId;
    bool fromSelf = false;
    std::optional<int> count; ///< as counted for the engine's unread event; none: ask the engine
};
struct AreaUpdatedChannelListMentionCount {
    bool fromRemote = false;
};
struct AreaUpdatedChannelListMentionCountWithChannelId {
    QString channelId;
};
struct AreaUpdatedChannelListWithMentionList {
    QList<ChannelMentionCount> counts;
};
struct AreaFetchChannelMember {
    QStringList channelIds;
    QStringList userIds;
};
struct AreaJoinChannel {
    QString channelId;
    bool isVoice = false;
    bool isText = false;
    bool selectFirst = false;
    /// The join a click on the channel asks for; only ordinary channels are selected first.
    [[nodiscard]] static AreaJoinChannel fromChannel(const Channel &channel);
};
struct AreaExitTextChannel {};
struct AreaChannelInfoFetching {
    QString channelId;
};
struct AreaChannelInfoAltering {
    QString channelId;
    QString name;
    ChannelTypeDetail channelType = ChannelTypeDetail::unknownChannel;
    int textGapSecond = 0;
    QList<int> disableVoice;
    QList<int> disableText;
    std::optional<int> maxMembers;
};
struct ChannelCreating {
    QString name;
    QString vender;
    QString groupId;
    bool secret = false;
    QString type; ///< "TEXT" or "VOICE"
    std::optional<int> maxMember;
    QList<AreaRole> accessibleRoles;
    QStringList accessibleMembers;
};
struct AreaAddChannel {
    Channel channel;
    QString groupId;
};
struct AreaAddCategories {
    ChannelGroup group;
};
struct AreaChangeGroup {
    QString groupId;
    QString name;
};
struct AreaDeleteChannel {
    QString channelId;
};
struct AreaDeleteGroup {
    QString groupId;
    QString areaId;
};
struct AreaMoveChannel {
    bool isVoice = false;
    QString channelId;
    std::optional<QString> targetChannelId; ///< none: dropped on the group header
    QString groupId;                        ///< "" means the ungrouped bucket
};
struct AreaMoveGroup {
    QString groupId;
    std::optional<QString> beforeGroupId;
};
struct AreaMoveUser {
    QString uid;
    QString fromChannelId;
    QString toChannelId;
};
struct AreaDragInto {
    QString areaId;
    QString fromChannelId;
    QString toChannelId;
    QString uid;
};
struct AreaChanelAllDrag {
    QString channelId;
    QString toChannelId;
    QString areaId;
};
struct AreaChannelExpandToggle {
    QString channelId;
    bool expand = false;
};
struct AreaChannelExpandRecover {};
struct AreaAddOrRemoveOpenedChannelGroup {
    QString id;
};
struct AreaOpenTimer {};
struct AreaCloseTimer {};
struct AreaGetAreaInfo {};
struct AreaInfoChanged {
    std::optional<QString> name;
    std::optional<QString> code;
    std::optional<QString> avatar;
    QString areaId;
};
struct AreaDetailsChanged {
    AreaDetail detail;
};
struct AreaDetailUpdate {
    QString name;
};
struct AreaDetailBasicUpdateAreaAvatar {
    ImageCropperConfig config;
};
struct AreaDetailBasicUpdateAreaBanner {
    ImageCropperConfig config;
};
struct AreaChangeIdentityName {
    AreaRole role;
};
struct AreaTextForbiddenFetching {};
struct AreaTextForbiddenChanged {
    bool forbidden = false;
    std::optional<QDateTime> endTime;
};
struct AreaVoiceForbiddenChanged {
    bool forbidden = false;
    std::optional<QDateTime> endTime;
};
struct AreaDisableTextSelector {};
struct AreaDisableVoiceSelector {};
struct AreaRecoverText {
    QString uid;
    QString areaId;
};
struct AreaRecoverVoice {
    QString uid;
    QString areaId;
};
struct AreaExitFromVoiceChannel {
    QString channelId;
    QString uid;
};
struct AreaUserVolumeChange {
    QString uid;
    double volume = 0;
    bool enabled = true;
    bool save = false;
};
struct AreaSetUserVolume {
    QString uid;
    double volume = 0;
    bool enabled = true;
};
struct AreaChangeIsPublic {};
struct AreaUpdateTimestamp {};

using AreaEvent = std::variant<
    AreaInit, AreaChannelListFetching, AreaJoinMainPage, UpdateMessageUnread, AreaUpdatedChannelListMentionCount,
    AreaUpdatedChannelListMentionCountWithChannelId, AreaUpdatedChannelListWithMentionList, AreaFetchChannelMember,
    AreaJoinChannel, AreaExitTextChannel, AreaChannelInfoFetching, AreaChannelInfoAltering, ChannelCreating,
    AreaAddChannel, AreaAddCategories, AreaChangeGroup, AreaDeleteChannel, AreaDeleteGroup, AreaMoveChannel,
    AreaMoveGroup, AreaMoveUser, AreaDragInto, AreaChanelAllDrag, AreaChannelExpandToggle, AreaChannelExpandRecover,
    AreaAddOrRemoveOpenedChannelGroup, AreaOpenTimer, AreaCloseTimer, AreaGetAreaInfo, AreaInfoChanged,
    AreaDetailsChanged, AreaDetailUpdate, AreaDetailBasicUpdateAreaAvatar, AreaDetailBasicUpdateAreaBanner,
    AreaChangeIdentityName, AreaTextForbiddenFetching, AreaTextForbiddenChanged, AreaVoiceForbiddenChanged,
    AreaDisableTextSelector, AreaDisableVoiceSelector, AreaRecoverText, AreaRecoverVoice, AreaExitFromVoiceChannel,
    AreaUserVolumeChange, AreaSetUserVolume, AreaChangeIsPublic, AreaUpdateTimestamp>;

} // namespace zeph
