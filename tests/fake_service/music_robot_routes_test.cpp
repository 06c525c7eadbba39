#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "fake_service/routes_music_robot.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <QWebSocket>

#include <memory>

namespace {

using fake_service::Json;
using test_support::waitFor;

class MusicRobotRoutesTest : public ::testing::Test {
protected:
    fake_service::FakeService service;
    QNetworkAccessManager network;
    QWebSocket socket;
    QList<Json> pushed; ///< bodies of song-state events

    void SetUp() override
    {
        fake_service::installDefaultRoutes(service);
        fake_service::seedVoiceRooms(service);
        ASSERT_TRUE(service.listen());
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray &message) {
            const auto frame = json_qt::parse(message);
            if (frame && frame->value("event", 0) == fake_service::kSongStateEvent) {
                pushed.append(json_qt::parse(QString::fromStdString(frame->value("body", ""))).value_or(Json()));
            }
        });
        socket.open(service.webSocketUrl());
        ASSERT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    }

    Json call(const QByteArray &method, const QString &path, const Json &body, const QByteArray &person = "10002")
    {
        QUrl url = service.httpUrl();
        const qsizetype query = path.indexOf(u'?');
        url.setPath(path.left(query));
        if (query >= 0) {
            url.setQuery(path.mid(query + 1));
        }
        QNetworkRequest request(url);
        request.setRawHeader("zeph_person", person);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, json_qt::dumpBytes(body)));
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        return json_qt::parse(reply->readAll()).value_or(Json());
    }

    Json report(const char *status, const QByteArray &person = "10002")
    {
        const Json data{{"songName", "测试歌曲"}, {"artist", "测试歌手"}, {"prepareStatus", status}, {"singerName", "测试歌手"},
                        {"songTime", 240}, {"songId", "9"}, {"playToken", "pt-9"}};
        return call("POST", "/robot/v1/interactions",
                    Json{{"type", "CLIENT_MUSIC_ROBOT"}, {"channel", "c1"}, {"area", "20001"}, {"data", json_qt::dump(data)}}, person);
    }

    [[nodiscard]] bool robotIn(const char *channel)
    {
        const Json &members = service.data()["voiceMembers"][channel];
        return std::find(members.begin(), members.end(), Json(fake_service::kClientMusicRobotId)) != members.end();
    }
};

TEST_F(MusicRobotRoutesTest, APreparedSongPlaysInTheCallersVoiceChannelUntilItsOperatorQuits)
{
    const Json found = call("POST", "/robot/v1/clientMusicRobot/prepare", Json{{"songName", "测试歌曲"}, {"artist", "测试歌手"}});
    EXPECT_EQ(found["data"]["singerName"], "测试歌手");
    EXPECT_FALSE(found["data"].value("playToken", "").empty());
    // 10002 sits in v1 (seeded); a failed preparation creates nothing.
    EXPECT_TRUE(report("PREPARE_FAILED").value("status", false));
    EXPECT_FALSE(robotIn("v1"));
    EXPECT_TRUE(report("PREPARE_SUCCESS").value("status", false));
    EXPECT_EQ(service.data()["musicRobotReports"].size(), 2u);
    EXPECT_TRUE(robotIn("v1"));
    ASSERT_TRUE(waitFor([&] { return pushed.size() == 1; }));
    EXPECT_EQ(pushed[0]["songStatus"], "CHANNEL_SONG_CREATE");
    EXPECT_EQ(pushed[0]["operator"], "10002");
    EXPECT_EQ(pushed[0]["playToken"], "pt-9");
    EXPECT_EQ(pushed[0]["channel"], "v1");
    EXPECT_GT(QString::fromStdString(pushed[0]["songEndTime"].get<std::string>()).toLongLong(), 0);

    const Json playing = call("GET", "/robot/v1/clientMusicRobot/channelPlaying?channel=v1", Json::object());
    EXPECT_EQ(playing["data"]["playStatus"], "PLAY");
    Json body{{"channel", "v1"}, {"area", "20001"}};
    EXPECT_TRUE(call("POST", "/robot/v1/clientMusicRobot/pause", body).value("status", false));
    EXPECT_TRUE(call("POST", "/robot/v1/clientMusicRobot/play", body).value("status", false));
    ASSERT_TRUE(waitFor([&] { return pushed.size() == 3; }));
    EXPECT_EQ(pushed[1]["songStatus"], "CHANNEL_SONG_PAUSE");
    EXPECT_EQ(pushed[2]["songStatus"], "CHANNEL_SONG_PLAY");

    // Only the operator ends the song.
    EXPECT_FALSE(call("POST", "/robot/v1/clientMusicRobot/quit", body, "10003").value("status", true));
    EXPECT_TRUE(robotIn("v1"));
    EXPECT_TRUE(call("POST", "/robot/v1/clientMusicRobot/quit", body).value("status", false));
    EXPECT_FALSE(robotIn("v1"));
}

TEST_F(MusicRobotRoutesTest, ACallerOutsideEveryVoiceChannelCreatesNoSong)
{
    EXPECT_TRUE(report("PREPARE_SUCCESS", "10001").value("status", false));
    EXPECT_TRUE(service.data()["channelSongs"].empty());
    // Pushes keep their order: the next song's push comes first.
    EXPECT_TRUE(report("PREPARE_SUCCESS").value("status", false));
    ASSERT_TRUE(waitFor([&] { return !pushed.isEmpty(); }));
    EXPECT_EQ(pushed[0]["operator"], "10002");
}

} // namespace
