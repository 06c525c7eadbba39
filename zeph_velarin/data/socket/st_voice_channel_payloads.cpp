#include "data/socket/st_voice_channel_payloads.h"

#include "data/socket/payload_fields.h"
#include "app_api/cast.h"

#include <stdexcept>

namespace zeph {

using namespace payload_fields;

namespace {

json_qt::Json optionalJson(const std::optional<QString> &text)
{
    return text ? json_qt::Json(*text) : json_qt::Json();
}

} // namespace

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaPersonEnter)
StAreaPersonEnter StAreaPersonEnter::fromMap(const json_qt::Json &map)
{
    StAreaPersonEnter record;
    record.area = optionalText(map, "area");
    record.channel = optionalText(map, "channel");
    record.fromArea = optionalText(map, "fromArea");
    record.fromChannel = optionalText(map, "fromChannel");
    record.persons = requiredTextList(map, "persons");
    return record;
}
json_qt::Json StAreaPersonEnter::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["area"] = optionalJson(area);
    map["channel"] = optionalJson(channel);
    map["fromArea"] = optionalJson(fromArea);
    map["fromChannel"] = optionalJson(fromChannel);
    map["persons"] = persons;
    return map;
}

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaPersonLeave)
StAreaPersonLeave StAreaPersonLeave::fromMap(const json_qt::Json &map)
{
    StAreaPersonLeave record;
    record.area = optionalText(map, "area");
    record.channel = optionalText(map, "channel");
    record.persons = requiredTextList(map, "persons");
    return record;
}
json_qt::Json StAreaPersonLeave::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["area"] = optionalJson(area);
    map["channel"] = optionalJson(channel);
    map["persons"] = persons;
    return map;
}

ZEPH_SOCKET_RECORD_FROM_JSON(StVoiceChannelInteractionSticker)
StVoiceChannelInteractionSticker StVoiceChannelInteractionSticker::fromMap(const json_qt::Json &map)
{
    StVoiceChannelInteractionSticker record;
    record.receiver = requiredText(map, "receiver");
    record.area = requiredText(map, "area");
    record.channel = requiredText(map, "channel");
    record.sender = requiredText(map, "sender");
    record.stickerIds = requiredTextList(map, "interactionStickerIds");
    return record;
}
json_qt::Json StVoiceChannelInteractionSticker::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["receiver"] = receiver;
    map["area"] = area;
    map["channel"] = channel;
    map["stickerIds"] = stickerIds;
    map["sender"] = sender;
    return map;
}

SongState StAreaChannelSongStateChanged::songState() const
{
    if (songStatus == QStringLiteral("CHANNEL_SONG_CREATE")) {
        return SongState::create;
    }
    if (songStatus == QStringLiteral("CHANNEL_SONG_PAUSE")) {
        return SongState::pause;
    }
    if (songStatus == QStringLiteral("CHANNEL_SONG_PLAY")) {
        return SongState::play;
    }
    return SongState::unknown;
}

std::optional<QDateTime> StAreaChannelSongStateChanged::endTime() const
{
    // Not an integer, or beyond the range of a date: no end time rather than a failure.
    bool ok = false;
    const qint64 milliseconds = songEndTime.toLongLong(&ok, 10);
    if (!ok) {
        return std::nullopt;
    }
    try {
        return app_api::castMilliseconds(milliseconds);
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaChannelSongStateChanged)
StAreaChannelSongStateChanged StAreaChannelSongStateChanged::fromMap(const json_qt::Json &map)
{
    StAreaChannelSongStateChanged record;
    record.channel = textOrEmpty(map, "channel");
    record.area = textOrEmpty(map, "area");
    record.songName = textOrEmpty(map, "songName");
    record.songStatus = textOrEmpty(map, "songStatus");
    record.singerName = textOrEmpty(map, "singerName");
    record.albumImage = textOrEmpty(map, "albumImage");
    record.songTime = wholeNumberOrZero(map, "songTime");
    record.songEndTime = textOrEmpty(map, "songEndTime");
    record.songId = textOrEmpty(map, "songId");
    record.playToken = textOrEmpty(map, "playToken");
    record.operatorId = textOrEmpty(map, "operator");
    return record;
}
json_qt::Json StAreaChannelSongStateChanged::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["channel"] = channel;
    map["area"] = area;
    map["songName"] = songName;
    map["songStatus"] = songStatus;
    map["singerName"] = singerName;
    map["albumImage"] = albumImage;
    map["songTime"] = songTime;
    map["songEndTime"] = songEndTime;
    map["songId"] = songId;
    map["playToken"] = playToken;
    map["operator"] = operatorId;
    return map;
}

ZEPH_SOCKET_RECORD_FROM_JSON(StAreaChannelScreenShareReceivedState)
StAreaChannelScreenShareReceivedState StAreaChannelScreenShareReceivedState::fromMap(const json_qt::Json &map)
{
    StAreaChannelScreenShareReceivedState record;
    record.area = textOrEmpty(map, "area");
    record.channel = textOrEmpty(map, "channel");
    record.uid = textOrEmpty(map, "uid");
    record.state = textOrEmpty(map, "state");
    record.framerate = textOrEmpty(map, "framerate");
    record.dimensions = textOrEmpty(map, "dimensions");
    return record;
}
json_qt::Json StAreaChannelScreenShareReceivedState::toMap() const
{
    json_qt::Json map = json_qt::Json::object();
    map["area"] = area;
    map["channel"] = channel;
    map["uid"] = uid;
    map["state"] = state;
    map["framerate"] = framerate;
    map["dimensions"] = dimensions;
    return map;
}

} // namespace zeph
