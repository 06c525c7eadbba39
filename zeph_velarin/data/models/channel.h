#pragma once

#include "data/models/voice_channel_member.h"
#include "json_qt/json_qt.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zeph {

enum class ChannelTag { homePage, common, unknown };
enum class ChannelTypeDetail { voiceChannel, textChannel, privacyVoiceChannel, privacyTextChannel, unknownChannel };
enum class ChannelType { text, voice };
enum class DraggableType { textChannel, voiceChannel, group, user };

[[nodiscard]] QString toString(ChannelTag value);
[[nodiscard]] QString toString(ChannelTypeDetail value);
[[nodiscard]] ChannelTag channelTagFromWire(const QString &text);

namespace ChannelTypeDetailExt {
/// "TEXT"/"VOICE" with the private flag; anything else `unknownChannel`.
[[nodiscard]] ChannelTypeDetail from(bool isPrivate, const QString &type);
} // namespace ChannelTypeDetailExt

struct ChannelChanges {
    std::optional<std::optional<QString>> aliasName;
    std::optional<ChannelTypeDetail> channelType;
    std::optional<QList<int>> disableText;
    std::optional<QList<int>> disableVoice;
    std::optional<QString> id;
    std::optional<std::optional<int>> maxMembers;
    std::optional<QString> name;
    std::optional<std::optional<int>> textGapSecond;
    std::optional<int> unreadMentionCount;
    std::optional<int> unreadNumber;
};

/// A channel of an area, a plain value: its voice members live in the voice member provider.
struct Channel {
    ChannelTag tag = ChannelTag::unknown;
    QString id;
    QString name;
    std::optional<QString> groupId;
    std::optional<int> maxMembers;
    std::optional<int> textGapSecond;
    QList<int> disableVoice;
    QList<int> disableText;
    ChannelTypeDetail channelType = ChannelTypeDetail::unknownChannel;
    std::optional<QString> aliasName;
    int unreadNumber = 0;
    std::optional<QString> areaId;
    int unreadMentionCount = 0;

    /// From "channel", "name", "type", "disableText", "disableVoice", "textGapSecond";
    /// nullopt when a present key has the wrong type.
    [[nodiscard]] static std::optional<Channel> fromMap(ChannelTag tag, const json_qt::Json &map);
    [[nodiscard]] Channel copyWith(const ChannelChanges &changes) const;

    [[nodiscard]] bool isNotHomePage() const { return tag != ChannelTag::homePage; }
    [[nodiscard]] std::optional<int> maxDisableVoice() const;
    [[nodiscard]] std::optional<int> maxDisableText() const;

    /// By the stored fields but the group; who is in a voice channel is asked of the voice
    /// member provider by the channel's id, so it never changes a channel's hash.
    friend bool operator==(const Channel &a, const Channel &b);
};

[[nodiscard]] size_t qHash(const Channel &channel, size_t seed = 0);

struct ChannelPermissionChanges {
    std::optional<bool> accessControlEnabled;
    std::optional<bool> hasPassword;
    std::optional<QList<int>> identify;
    std::optional<QStringList> members;
    std::optional<QString> password;
    std::optional<bool> secret;
};

/// Access rules of one channel.
struct ChannelPermission {
    bool secret = false;
    QList<int> identify{16};
    QStringList members;
    QString password;
    bool hasPassword = false;
    bool accessControlEnabled = false;

    /// The defaults for no map; nullopt when a list holds an element of the wrong type.
    [[nodiscard]] static std::optional<ChannelPermission> fromMap(const std::optional<json_qt::Json> &map);
    [[nodiscard]] ChannelPermission copyWith(const ChannelPermissionChanges &changes) const;
    /// Every field but the password.
    [[nodiscard]] QString toString() const;
    friend bool operator==(const ChannelPermission &, const ChannelPermission &) = default;
};

struct ChannelGroupChanges {
    std::optional<QStringList> children;
    std::optional<bool> groupExpanded;
    std::optional<QString> name;
};

struct ChannelGroup {
    QString id;
    QString name;
    bool groupExpanded = true;
    QStringList children;

    [[nodiscard]] ChannelGroup copyWith(const ChannelGroupChanges &changes) const;
    [[nodiscard]] std::optional<QString> lastChildrenId() const;
    friend bool operator==(const ChannelGroup &, const ChannelGroup &) = default;
};

struct ChannelInviteDetail {
    QString channelName;
    QString channelId;
    QString areaId;
    friend bool operator==(const ChannelInviteDetail &, const ChannelInviteDetail &) = default;
};

struct ChannelDraggableData {
    DraggableType type = DraggableType::textChannel;
    QString id;
    std::optional<QString> channelId;
    friend bool operator==(const ChannelDraggableData &, const ChannelDraggableData &) = default;
};

/// The channel list answer: groups (expanded; other channels first, then voice ones) and the
/// channels with a non-empty id. nullopt when the data is not a list or a group lacks its texts.
struct ChannelList {
    QList<Channel> channels;
    QList<ChannelGroup> groups;
    [[nodiscard]] static std::optional<ChannelList> fromJson(const json_qt::Json &data, const QString &areaId);
};

/// The channel detail answer; nullopt when "type", "name" or "secret" has another type or
/// "textGapSecond" is present but not an int.
[[nodiscard]] std::optional<Channel> channelFromDetail(const QString &channelId, const json_qt::Json &data);

} // namespace zeph
