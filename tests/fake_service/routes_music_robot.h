#pragma once

#include "fake_service/fake_service.h"

namespace fake_service {

class SocketBehaviour;

/// The user id of the client music robot ("/robot/v1/info?type=clientMusic").
inline constexpr const char *kClientMusicRobotId = "robot-clientMusic";
/// The pushed event code of a channel's song state.
inline constexpr int kSongStateEvent = 29;

/// The client music robot's songs, per voice channel in `data()["channelSongs"]`:
/// - POST "clientMusicRobot/prepare" finds every song asked for (a fresh id and play token);
/// - POST "/robot/v1/interactions" of type "CLIENT_MUSIC_ROBOT" with "prepareStatus"
///   "PREPARE_SUCCESS" creates the song of the caller's voice channel (none when the caller is in
///   none), makes the robot a voice member of it until the song ends or is quit, and pushes
///   "CHANNEL_SONG_CREATE" with the operator, the play token and the end time; every report is
///   kept in `data()["musicRobotReports"]` {"uid", "prepareStatus", "songId"};
/// - GET "clientMusicRobot/channelPlaying" answers the channel's song;
/// - POST "clientMusicRobot/play" and "/pause" push "CHANNEL_SONG_PLAY" and "_PAUSE";
/// - POST "clientMusicRobot/quit" ends the song and takes the robot out, for its operator only;
/// - POST "/__fake/music/song" {"channel", "songName", "singerName"?, "area"? (20001),
///   "seconds"? (180), "operator"? (10002), "albumImage"?} sets the channel's song without a bot
///   program, as a created song does.
/// Songs carry the album picture "/__fake/music/album.png".
void installMusicRobotRoutes(FakeService &service, SocketBehaviour &socket);

} // namespace fake_service
