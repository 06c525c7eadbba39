#include "data/models/client_music_bot_prepare_data.h"

#include "data/models/json_fields.h"

namespace zeph {

std::optional<ClientMusicBotPrepareData> ClientMusicBotPrepareData::fromJson(const json_qt::Json &map)
{
    const auto songName = json_fields::text(map, "songName");
    const auto singerName = json_fields::text(map, "singerName");
    const auto songTime = json_fields::integer(map, "songTime");
    const auto songId = json_fields::text(map, "songId");
    const auto playToken = json_fields::text(map, "playToken");
    if (!songName || !singerName || !songTime || !songId || !playToken)
        return std::nullopt;
    return ClientMusicBotPrepareData{*songName, *singerName, *songTime, *songId, *playToken};
}

json_qt::Json ClientMusicBotPrepareData::toJson() const
{
    json_qt::Json map = json_qt::Json::object();
    map["songName"] = songName;
    map["singerName"] = singerName;
    map["songTime"] = songTime;
    map["songId"] = songId;
    map["playToken"] = playToken;
    return map;
}

qint64 ClientMusicBotPrepareData::songIdIntValue() const
{
    bool ok = false;
    const qint64 value = songId.toLongLong(&ok);
    return ok ? value : 0;
}

} // namespace zeph
