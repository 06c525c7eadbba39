#include "data/models/robot_playing_data.h"

#include "data/models/json_fields.h"

namespace zeph {

std::optional<RobotPlayingData> RobotPlayingData::fromMap(const json_qt::Json &map)
{
    const auto songName = json_fields::text(map, "songName");
    const auto singerName = json_fields::text(map, "singerName");
    const auto albumImage = json_fields::text(map, "albumImage");
    const auto playStatus = json_fields::text(map, "playStatus");
    const auto songEndTime = json_fields::text(map, "songEndTime");
    if (!songName || !singerName || !albumImage || !playStatus || !songEndTime)
        return std::nullopt;
    return RobotPlayingData{*songName, *singerName, *albumImage, *playStatus != QLatin1String("PAUSE"),
                            songEndTime->trimmed().toLongLong()};
}

} // namespace zeph
