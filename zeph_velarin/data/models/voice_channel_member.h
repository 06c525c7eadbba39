#pragma once

#include "data/models/user_id.h"
#include "json_qt/json_qt.h"

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

namespace zeph {

/// One member of a voice channel; `id` is the member's uid.
struct VoiceChannelMember : UserId {
    int level = 2;
    QString enterTime = QStringLiteral("0"); ///< digits as sent by the service
    bool isScreenSharing = false;
    QString framerate;
    QString dimensions;

    /// Absent when "uid" is not a text.
    [[nodiscard]] static std::optional<VoiceChannelMember> fromMap(const json_qt::Json &map);
    /// A member known only to the real-time engine.
    [[nodiscard]] static VoiceChannelMember engineOnly(const QString &uid);
    /// `enterTime` as a number; 0 when it is not one (members known only to the engine).
    [[nodiscard]] qint64 enterTimeValue() const;
    /// The member is the signed-in user `signedInUid`; never while nobody is signed in.
    [[nodiscard]] bool isSelf(const QString &signedInUid) const { return !signedInUid.isEmpty() && id == signedInUid; }
    /// By id, isBot, botType, level, the parsed enter time and the share (state, frame rate, size).
    friend bool operator==(const VoiceChannelMember &a, const VoiceChannelMember &b);
};

[[nodiscard]] size_t qHash(const VoiceChannelMember &member, size_t seed = 0);

struct VoiceChannelMembers {
    QString channelId;
    QString areaId;
    QList<VoiceChannelMember> members;

    /// The signed-in user `signedInUid` first, then screen sharers, client music bots, higher
    /// level, later entry.
    [[nodiscard]] QList<VoiceChannelMember> voiceDetailCardSort(const QString &signedInUid) const;
    /// Client music bots, higher level, later entry.
    [[nodiscard]] QList<VoiceChannelMember> listVoiceDetailSort() const;
    friend bool operator==(const VoiceChannelMembers &, const VoiceChannelMembers &) = default;
};

/// One row of the voice channel detail view.
struct VoiceChannelCardItem {
    bool isBot = false;
    RobotType botType = RobotType::unknown;
    QString person;
    int level = 0;
    std::chrono::seconds secondsDuration{0};
    QString enterTimeString;
    bool isScreenShared = false;
    QString framerate;
    QString dimensions;

    [[nodiscard]] UserId userId() const { return UserId{person, isBot, botType}; }
    [[nodiscard]] QString toString() const;
    friend bool operator==(const VoiceChannelCardItem &, const VoiceChannelCardItem &) = default;
};

} // namespace zeph
