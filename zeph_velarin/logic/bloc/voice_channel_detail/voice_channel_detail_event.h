#pragma once

#include "data/models/voice_channel_member.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <variant>

namespace zeph {

#define ZV_EVENT_EQ(T) friend bool operator==(const T &, const T &) = default

struct VoiceChannelDetailInit { ZV_EVENT_EQ(VoiceChannelDetailInit); };
/// The voice channel the user is in changed (empty: voice was left).
struct VoiceChannelDetailSwitchChannelId {
    QString channelId;
    QString areaId;
    ZV_EVENT_EQ(VoiceChannelDetailSwitchChannelId);
};
/// The detail view was shown or hidden: stickers fly only while it shows.
struct VoiceChannelDetailSwitchToggle {
    bool enable = false;
    ZV_EVENT_EQ(VoiceChannelDetailSwitchToggle);
};
struct VoiceChannelDetailUserVoiceVolumeChanged {
    QHash<QString, double> levels;
    ZV_EVENT_EQ(VoiceChannelDetailUserVoiceVolumeChanged);
};
/// {"userId": text, "muted": 1 or 0}
struct MutedStateChangedVoiceChannelDetailEvent {
    QVariantMap state;
    ZV_EVENT_EQ(MutedStateChangedVoiceChannelDetailEvent);
};
struct VoiceChannelDetailMemberChange {
    QList<VoiceChannelCardItem> cards;
    QList<VoiceChannelMember> icons;
    ZV_EVENT_EQ(VoiceChannelDetailMemberChange);
};
struct VoiceChannelDetailFetchRobotInfo { ZV_EVENT_EQ(VoiceChannelDetailFetchRobotInfo); };
struct VoiceChannelDetailMusicChanged {
    bool isPlaying = false;
    bool isCreated = false;
    bool isPaused = false;
    bool isResume = false;
    QString songName;
    QString singerName;
    QString albumImage;
    qint64 endTime = 0; ///< ms since the epoch; 0 when the server sent none or no number
    QString songId;
    QString playToken;
    QString operatorUid;
    ZV_EVENT_EQ(VoiceChannelDetailMusicChanged);
};
/// Play (true) or pause the channel's song (the music-bot hotkey, the robot's controls).
struct VoiceChannelDetailMusicBotCommand {
    bool play = false;
    ZV_EVENT_EQ(VoiceChannelDetailMusicBotCommand);
};
struct VoiceChannelDetailInitInteractionSticker { ZV_EVENT_EQ(VoiceChannelDetailInitInteractionSticker); };
struct VoiceChannelDetailReceiveInteractionSticker {
    QString receiver;
    QStringList stickerIds;
    QString sender;
    ZV_EVENT_EQ(VoiceChannelDetailReceiveInteractionSticker);
};
struct VoiceChannelDetailPlayInteractionVideo {
    QStringList stickerIds;
    QString receiver;
    QString sender;
    ZV_EVENT_EQ(VoiceChannelDetailPlayInteractionVideo);
};
/// The sticker tick: every flying sticker has a second less.
struct VoiceChannelDetailUpdateUidAndCardInteractionSticker {
    ZV_EVENT_EQ(VoiceChannelDetailUpdateUidAndCardInteractionSticker);
};
/// The team-up refresh: uploads the counted seconds and reads everybody's time again.
struct VoiceChannelDetailUpdateDuration { ZV_EVENT_EQ(VoiceChannelDetailUpdateDuration); };
struct VoiceChannelDetailCloseOrOpenPrompt {
    bool show = false;
    ZV_EVENT_EQ(VoiceChannelDetailCloseOrOpenPrompt);
};
struct VoiceChannelDetailInitNoMorePrompt { ZV_EVENT_EQ(VoiceChannelDetailInitNoMorePrompt); };
struct VoiceChannelDetailChangeNoMorePrompt {
    bool noMorePrompt = false;
    ZV_EVENT_EQ(VoiceChannelDetailChangeNoMorePrompt);
};
/// Show the cards (true) or `currentEnterUid`'s screen share.
struct VoiceChannelDetailScreenSharePageGo {
    bool isVoiceDetailPage = true;
    QString currentEnterUid;
    ZV_EVENT_EQ(VoiceChannelDetailScreenSharePageGo);
};

#undef ZV_EVENT_EQ

using VoiceChannelDetailEvent =
    std::variant<VoiceChannelDetailInit, VoiceChannelDetailSwitchChannelId, VoiceChannelDetailSwitchToggle,
                 VoiceChannelDetailUserVoiceVolumeChanged, MutedStateChangedVoiceChannelDetailEvent,
                 VoiceChannelDetailMemberChange, VoiceChannelDetailFetchRobotInfo, VoiceChannelDetailMusicChanged,
                 VoiceChannelDetailMusicBotCommand, VoiceChannelDetailInitInteractionSticker,
                 VoiceChannelDetailReceiveInteractionSticker, VoiceChannelDetailPlayInteractionVideo,
                 VoiceChannelDetailUpdateUidAndCardInteractionSticker, VoiceChannelDetailUpdateDuration,
                 VoiceChannelDetailCloseOrOpenPrompt, VoiceChannelDetailInitNoMorePrompt,
                 VoiceChannelDetailChangeNoMorePrompt, VoiceChannelDetailScreenSharePageGo>;

} // namespace zeph
