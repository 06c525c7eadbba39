#pragma once

#include "data/models/channel.h"
#include "data/models/gap_text_selector.h"
#include "data/models/voice_quality.h"
#include "json_qt/json_qt.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zeph {

/// The page of the channel settings that shows.
enum class SelectChannelSettingMenu { baseInfo, permission };
/// The menu an edit button belongs to; only `baseInfo` enters edit mode.
enum class ChannelSettingMenus { baseInfo, permission };

/// One channel's settings as loaded, with the user's edits. The password is never part of the
/// text form.
struct ChannelSettingState {
    static constexpr int kOwnerLevel = 16;
    static constexpr int kMaxNameLength = 20;
    static constexpr int kMaxPasswordLength = 15;
    static constexpr int kDefaultMaxMembers = 50;

    std::optional<Channel> channel;
    bool edit = false;
    std::optional<ChannelPermission> channelPermission;
    QList<GapTextSelector> gapTextSelector;
    bool showHasNotSave = false;
    VoiceQuality voiceQuality = VoiceQuality::bitrate128;
    VoiceLatency voiceLatency = VoiceLatency::low;
    int maxMembers = kDefaultMaxMembers;
    bool toastShow = false;
    SelectChannelSettingMenu selectChannelSettingMenu = SelectChannelSettingMenu::baseInfo;

    /// The name fits (at most 20 characters; empty passes) and, on the permission page with the
    /// password on, the password is 1 to 15 digits.
    [[nodiscard]] bool canSave() const;
    [[nodiscard]] QStringList initIdentityMembers() const;
    [[nodiscard]] bool isNotHomePageChannel() const { return channel && channel->isNotHomePage(); }
    /// A voice or private voice channel (capacity, quality, latency, password).
    [[nodiscard]] bool isVoiceChannel() const;
    [[nodiscard]] bool isTextChannel() const;
    /// Every field but the password.
    [[nodiscard]] QString toString() const;

    friend bool operator==(const ChannelSettingState &, const ChannelSettingState &) = default;
};

/// Whether a password is 1 to 15 digits.
[[nodiscard]] bool isValidChannelPassword(const QString &password);

/// What the channel info answer gives the settings.
struct ChannelSettingInfo {
    Channel channel;
    VoiceQuality voiceQuality = VoiceQuality::bitrate64;
    VoiceLatency voiceLatency = VoiceLatency::standard;
    int maxMembers = ChannelSettingState::kDefaultMaxMembers;
};

/// Decodes the info answer's data for a channel of `tag`; nullopt when it is not a map or a
/// present key has the wrong type. A missing or non-text "voiceQuality" gives `bitrate64`; a
/// missing or out-of-range (not 1 to 100) "maxMember" of a voice channel gives 50.
[[nodiscard]] std::optional<ChannelSettingInfo> decodeChannelSettingInfo(ChannelTag tag, const json_qt::Json &data);

} // namespace zeph
