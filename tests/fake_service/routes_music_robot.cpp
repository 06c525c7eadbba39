#include "fake_service/routes_music_robot.h"

#include "fake_service/api_routes.h"
#include "fake_service/socket_behaviour.h"

#include <QDateTime>
#include <QTimer>

#include <algorithm>

namespace fake_service {

namespace {

/// The voice channel the user is in; empty when none.
std::string voiceChannelOf(FakeService &service, const std::string &uid)
{
    const Json &voice = service.data()["voiceMembers"];
    for (auto it = voice.begin(); it != voice.end(); ++it) {
        if (it.value().is_array() && std::find(it.value().begin(), it.value().end(), Json(uid)) != it.value().end()) {
            return it.key();
        }
    }
    return {};
}

void setRobotMember(FakeService &service, const std::string &channel, bool in)
{
    Json &members = service.data()["voiceMembers"][channel];
    const Json robot(kClientMusicRobotId);
    members.erase(std::remove(members.begin(), members.end(), robot), members.end());
    if (in) {
        members.push_back(robot);
    }
}

void pushState(SocketBehaviour &socket, const Json &song, const char *state)
{
    Json body = song;
    body["songStatus"] = state;
    socket.push(kSongStateEvent, body);
}

std::string albumOf(FakeService &service)
{
    return service.httpUrl().toString(QUrl::StripTrailingSlash).toStdString() + "/__fake/music/album.png";
}

/// Makes `song` the channel's, with the robot as a member, pushes its creation and ends it at
/// `endTime` unless a newer song took the channel.
void startSong(FakeService &service, SocketBehaviour &socket, const Json &song, qint64 endTime)
{
    FakeService *s = &service;
    const std::string channel = song.value("channel", "");
    const std::string playToken = song.value("playToken", "");
    s->data()["channelSongs"][channel] = song;
    setRobotMember(*s, channel, true);
    pushState(socket, song, "CHANNEL_SONG_CREATE");
    QTimer::singleShot(std::chrono::milliseconds(std::max<qint64>(0, endTime - QDateTime::currentMSecsSinceEpoch())), s,
                       [s, channel, playToken] {
                           Json &songs = s->data()["channelSongs"];
                           if (songs.contains(channel) && songs[channel].value("playToken", "") == playToken) {
                               songs.erase(channel);
                               setRobotMember(*s, channel, false);
                           }
                       });
}

} // namespace

void installMusicRobotRoutes(FakeService &service, SocketBehaviour &socket)
{
    FakeService *s = &service;
    SocketBehaviour *push = &socket;
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/robot/v1/interactions"), [s, push](const RecordedRequest &r) {
        const Json body = r.json();
        // The client sends the report's data as JSON text.
        Json data = body.is_object() ? body.value("data", Json::object()) : Json::object();
        if (data.is_string()) {
            data = json_qt::parse(QString::fromStdString(data.get<std::string>())).value_or(Json());
        }
        if (requestText(r, "type") != "CLIENT_MUSIC_ROBOT" || !data.is_object()) {
            return Reply::json(envelope(true));
        }
        const std::string uid = requestUid(*s, r).toStdString();
        const std::string status = data.value("prepareStatus", "");
        s->data()["musicRobotReports"].push_back(
            Json{{"uid", uid}, {"prepareStatus", status}, {"songId", data.value("songId", "")}});
        const std::string channel = voiceChannelOf(*s, uid);
        if (status != "PREPARE_SUCCESS" || channel.empty()) {
            return Reply::json(envelope(true));
        }
        const qint64 songTime = data.value("songTime", Json(0)).is_number_integer() ? data["songTime"].get<qint64>() : 0;
        const qint64 endTime = QDateTime::currentMSecsSinceEpoch() + std::max<qint64>(songTime, 1) * 1000;
        const std::string playToken = data.value("playToken", "");
        Json song{{"channel", channel},
                  {"area", requestText(r, "area")},
                  {"songName", data.value("songName", "")},
                  {"singerName", data.value("singerName", "")},
                  {"albumImage", albumOf(*s)},
                  {"songTime", songTime},
                  {"songEndTime", std::to_string(endTime)},
                  {"songId", data.value("songId", "")},
                  {"playToken", playToken},
                  {"operator", uid},
                  {"playStatus", "PLAY"}};
        startSong(*s, *push, song, endTime);
        return Reply::json(envelope(true));
    });
    // A test control: the channel's song without a bot program, as if `operator` (a simulated
    // member by default) had asked for it.
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/__fake/music/song"), [s, push](const RecordedRequest &r) {
        const Json body = r.json();
        const std::string channel = requestText(r, "channel");
        const std::string songName = requestText(r, "songName");
        if (!body.is_object() || channel.empty() || songName.empty()) {
            return Reply::json(envelope(false, false, QStringLiteral("参数错误")));
        }
        const Json asked = body.value("seconds", Json(180));
        const qint64 seconds = asked.is_number_integer() ? asked.get<qint64>() : 180;
        const qint64 endTime = QDateTime::currentMSecsSinceEpoch() + std::max<qint64>(seconds, 1) * 1000;
        const int next = s->data().value("nextSongId", 9000) + 1;
        s->data()["nextSongId"] = next;
        const std::string area = requestText(r, "area");
        const std::string op = requestText(r, "operator");
        Json song{{"channel", channel},
                  {"area", area.empty() ? std::string("20001") : area},
                  {"songName", songName},
                  {"singerName", requestText(r, "singerName")},
                  {"albumImage", body.value("albumImage", Json()).is_string() ? body.value("albumImage", std::string()) : albumOf(*s)},
                  {"songTime", seconds},
                  {"songEndTime", std::to_string(endTime)},
                  {"songId", std::to_string(next)},
                  {"playToken", "play-token-" + std::to_string(next)},
                  {"operator", op.empty() ? std::string("10002") : op},
                  {"playStatus", "PLAY"}};
        startSong(*s, *push, song, endTime);
        return Reply::json(envelope(song));
    });
    // Every requested song is found: a new id and play token each time, three minutes long.
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/robot/v1/clientMusicRobot/prepare"), [s](const RecordedRequest &r) {
        const std::string name = requestText(r, "songName");
        if (name.empty()) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("请输入歌曲名")));
        }
        const int next = s->data().value("nextSongId", 9000) + 1;
        s->data()["nextSongId"] = next;
        return Reply::json(envelope(Json{{"songName", name}, {"singerName", requestText(r, "artist")}, {"songTime", 180},
                                         {"songId", std::to_string(next)}, {"playToken", "play-token-" + std::to_string(next)}}));
    });
    safeRoute(service, QStringLiteral("GET"), QStringLiteral("/robot/v1/clientMusicRobot/channelPlaying"), [s](const RecordedRequest &r) {
        const Json &songs = s->data()["channelSongs"];
        const std::string channel = requestText(r, "channel");
        if (!songs.contains(channel)) {
            return Reply::json(envelope(nullptr, false, QStringLiteral("没有正在播放的歌曲")));
        }
        const Json &song = songs[channel];
        return Reply::json(envelope(Json{{"songName", song["songName"]}, {"singerName", song["singerName"]},
                                         {"albumImage", song["albumImage"]}, {"songEndTime", song["songEndTime"]},
                                         {"playStatus", song["playStatus"]}}));
    });
    for (const auto &[path, status, state] : {std::tuple{"play", "PLAY", "CHANNEL_SONG_PLAY"},
                                               std::tuple{"pause", "PAUSE", "CHANNEL_SONG_PAUSE"}}) {
        safeRoute(service, QStringLiteral("POST"), QStringLiteral("/robot/v1/clientMusicRobot/") + QLatin1String(path),
                  [s, push, status = status, state = state](const RecordedRequest &r) {
                      Json &songs = s->data()["channelSongs"];
                      const std::string channel = requestText(r, "channel");
                      if (!songs.contains(channel)) {
                          return Reply::json(envelope(false, false, QStringLiteral("没有正在播放的歌曲")));
                      }
                      songs[channel]["playStatus"] = status;
                      pushState(*push, songs[channel], state);
                      return Reply::json(envelope(true));
                  });
    }
    safeRoute(service, QStringLiteral("POST"), QStringLiteral("/robot/v1/clientMusicRobot/quit"), [s](const RecordedRequest &r) {
        Json &songs = s->data()["channelSongs"];
        const std::string channel = requestText(r, "channel");
        if (!songs.contains(channel) || songs[channel].value("operator", "") != requestUid(*s, r).toStdString()) {
            return Reply::json(envelope(Json::object(), false, QStringLiteral("只有点歌的人可以停止")));
        }
        songs.erase(channel);
        setRobotMember(*s, channel, false);
        return Reply::json(envelope(Json::object()));
    });
}

} // namespace fake_service
