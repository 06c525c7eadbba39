#pragma once

#include "logic/bloc/channel_setting/channel_setting_state.h"

#include <optional>
#include <variant>

namespace zeph {

/// Loads the channel's settings, replacing the whole state.
struct InitChannelSettingEvent {
    Channel channel;
    QString areaId;
    SelectChannelSettingMenu menu = SelectChannelSettingMenu::baseInfo;
};
/// Shows a placeholder channel with only the name while the load runs.
struct SetChannelSettingName {
    QString name;
};
struct ChannelSettingsGapTextSelector {};
struct ChannelSettingEditChange {
    ChannelSettingMenus menu = ChannelSettingMenus::baseInfo;
    bool isEdit = false;
};
struct ChangeSettingPage {
    SelectChannelSettingMenu menu = SelectChannelSettingMenu::baseInfo;
};
struct ChangeChannelBaseInfo {
    std::optional<QString> name;
    std::optional<int> textGapSecond;
    std::optional<QList<int>> disableText;
    std::optional<QList<int>> disableVoice;
};
struct ChannelSettingVoiceQualityEdited {
    VoiceQuality voiceQuality = VoiceQuality::bitrate64;
};
struct ChannelSettingVoiceLatencyEdited {
    VoiceLatency voiceLatency = VoiceLatency::low;
};
struct ChannelSettingMaxMembersChanged {
    int maxMembers = ChannelSettingState::kDefaultMaxMembers;
};
struct IsSecretChannel {
    bool secret = false;
    bool isOwner = false;
    bool accessControlEnabled = false;
};
struct IsHasPasswordChannel {
    bool hasPassword = false;
};
/// The typed password; its text form names no digit.
struct ChannelSettingsPassword {
    bool hasPassword = true;
    QString password;
    [[nodiscard]] QString toString() const { return QStringLiteral("ChannelSettingsPassword"); }
};
struct ChangeIdentityGroupNumber {
    int level = 0;
    bool add = false;
};
struct AreaChangeMembers {
    QStringList members;
};
struct ChannelSettingSubmit {
    QString areaId;
};
struct ChannelSettingsCancelEdit {};
struct ChannelSettingsDeleteChannel {};

using ChannelSettingEvent =
    std::variant<InitChannelSettingEvent, SetChannelSettingName, ChannelSettingsGapTextSelector, ChannelSettingEditChange,
                 ChangeSettingPage, ChangeChannelBaseInfo, ChannelSettingVoiceQualityEdited,
                 ChannelSettingVoiceLatencyEdited, ChannelSettingMaxMembersChanged, IsSecretChannel,
                 IsHasPasswordChannel, ChannelSettingsPassword, ChangeIdentityGroupNumber, AreaChangeMembers,
                 ChannelSettingSubmit, ChannelSettingsCancelEdit, ChannelSettingsDeleteChannel>;

} // namespace zeph
