#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "fake_service/routes_music_robot.h"
#include "fake_service/routes_voice_detail.h"
#include "fake_service/socket_behaviour.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebSocket>

#include <memory>

namespace {

using fake_service::Json;
using test_support::waitFor;

/// A client connection signed in as one user: the bodies of the events it receives, by code.
struct VoiceDetailConnection {
    VoiceDetailConnection(fake_service::FakeService &service, const QString &uid)
    {
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray &data) {
            if (const auto frame = json_qt::parse(data); frame && (*frame)["event"].is_number_integer()) {
                const int event = (*frame)["event"].get<int>();
                events.append(event);
                bodies[event].append(json_qt::parse(QString::fromStdString((*frame)["body"].get<std::string>())).value_or(Json()));
            }
        });
        socket.open(service.webSocketUrl());
        EXPECT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
        const Json body{{"person", uid.toStdString()}, {"deviceId", "d"}, {"signature", "s"}};
        socket.sendBinaryMessage(fake_service::SocketBehaviour::frame(253, body));
        EXPECT_TRUE(waitFor([&] { return events.contains(1); })) << "login confirmed";
    }
    QWebSocket socket;
    QList<int> events;
    QHash<int, QList<Json>> bodies;
};

class VoiceDetailRoutesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fake_service::installDefaultRoutes(service);
        fake_service::seedVoiceRooms(service); // 10002 and 10003 in v1
        ASSERT_TRUE(service.listen());
    }

    QByteArray fetch(const QByteArray &method, const QString &path, const Json &body = nullptr, const QByteArray &person = "10002",
                     int *status = nullptr)
    {
        QUrl url = service.httpUrl();
        url.setPath(path);
        QNetworkRequest request(url);
        request.setRawHeader("zeph_person", person);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(
            network.sendCustomRequest(request, method, body.is_null() ? QByteArray() : json_qt::dumpBytes(body)));
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        if (status != nullptr) {
            *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        }
        return reply->readAll();
    }
    Json call(const QString &path, const Json &body, const QByteArray &person = "10002")
    {
        return json_qt::parse(fetch("POST", path, body, person)).value_or(Json());
    }
    static Json throwAt(const char *target, Json ids = Json::array({"1", "2"}), const char *channel = "v1")
    {
        return Json{{"interactionStickerIds", std::move(ids)}, {"target", target}, {"area", "20001"}, {"channel", channel}};
    }

    fake_service::FakeService service;
    QNetworkAccessManager network;
};

TEST_F(VoiceDetailRoutesTest, AThrownStickerReachesEveryConnectedMemberOfTheChannel)
{
    VoiceDetailConnection thrower(service, QStringLiteral("10002"));
    VoiceDetailConnection receiver(service, QStringLiteral("10003"));
    VoiceDetailConnection outside(service, QStringLiteral("10001")); // in no voice channel
    const Json answer = call(QStringLiteral("/client/v1/interaction/v1/send"), throwAt("10003"));
    EXPECT_EQ(answer["data"], true);
    const Json expected{{"receiver", "10003"}, {"area", "20001"}, {"channel", "v1"}, {"sender", "10002"},
                        {"interactionStickerIds", Json::array({"1", "2"})}};
    for (VoiceDetailConnection *member : {&thrower, &receiver}) {
        ASSERT_TRUE(waitFor([&] { return !member->bodies.value(fake_service::kInteractionStickerEvent).isEmpty(); }));
        EXPECT_EQ(member->bodies.value(fake_service::kInteractionStickerEvent).first(), expected);
    }
    test_support::processEventsFor(std::chrono::milliseconds(20));
    EXPECT_FALSE(outside.events.contains(fake_service::kInteractionStickerEvent));
    EXPECT_EQ(service.data()["interactionStickersSent"], Json::array({expected}));
}

TEST_F(VoiceDetailRoutesTest, ThrowsThatAreMalformedOrFromOutsideTheChannelPushNothing)
{
    VoiceDetailConnection receiver(service, QStringLiteral("10003"));
    struct Case {
        const char *name;
        Json body;
        QByteArray person;
        const char *message;
    };
    const Case cases[] = {
        {"ids not a list", throwAt("10003", Json("1")), "10002", "参数错误"},
        {"no ids", throwAt("10003", Json::array()), "10002", "参数错误"},
        {"an id not a text", throwAt("10003", Json::array({1})), "10002", "参数错误"},
        {"no target", throwAt(""), "10002", "参数错误"},
        {"a body that is no object", Json::array({"1"}), "10002", "参数错误"},
        {"a sender outside the channel", throwAt("10003"), "10001", "不在语音频道中"},
        {"a target outside the channel", throwAt("10001"), "10002", "不在语音频道中"},
        {"another channel", throwAt("10003", Json::array({"1"}), "v3"), "10002", "不在语音频道中"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Json answer = call(QStringLiteral("/client/v1/interaction/v1/send"), c.body, c.person);
        EXPECT_EQ(answer["data"], false);
        EXPECT_EQ(answer["message"], c.message);
    }
    test_support::processEventsFor(std::chrono::milliseconds(20));
    EXPECT_FALSE(receiver.events.contains(fake_service::kInteractionStickerEvent));
    EXPECT_FALSE(service.data().contains("interactionStickersSent"));
}

TEST_F(VoiceDetailRoutesTest, TheCataloguesFilesArePicturesAndASound)
{
    struct Case {
        const char *path;
        int status;
        QByteArray format; ///< image format, or "wav"
        int frames;
    };
    const Case cases[] = {
        {"/__fake/sticker/1.png", 200, "png", 1},
        {"/__fake/sticker/7.webp", 200, "webp", 4},
        {"/__fake/sticker/3.wav", 200, "wav", 0},
        {"/__fake/music/album.png", 200, "png", 1},
        {"/__fake/sticker/1.gif", 404, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        int status = 0;
        QByteArray bytes = fetch("GET", QString::fromLatin1(c.path), nullptr, "10002", &status);
        EXPECT_EQ(status, c.status);
        if (c.format == "wav") {
            EXPECT_TRUE(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE");
        } else if (!c.format.isEmpty()) {
            QBuffer buffer(&bytes);
            QImageReader reader(&buffer, c.format);
            EXPECT_GE(reader.imageCount(), c.frames);
            EXPECT_FALSE(reader.read().isNull());
        }
    }
}

TEST_F(VoiceDetailRoutesTest, TheSongControlGivesTheChannelASongWithTheRobotAndItsAlbum)
{
    VoiceDetailConnection listener(service, QStringLiteral("10003"));
    EXPECT_EQ(call(QStringLiteral("/__fake/music/song"), Json{{"channel", "v1"}})["data"], false);
    const Json answer = call(QStringLiteral("/__fake/music/song"),
                             Json{{"channel", "v1"}, {"songName", "测试歌曲"}, {"singerName", "测试歌手"}});
    EXPECT_EQ(answer["data"]["operator"], "10002");
    ASSERT_TRUE(waitFor([&] { return !listener.bodies.value(fake_service::kSongStateEvent).isEmpty(); }));
    const Json pushed = listener.bodies.value(fake_service::kSongStateEvent).first();
    EXPECT_EQ(pushed["songStatus"], "CHANNEL_SONG_CREATE");
    EXPECT_EQ(pushed["songName"], "测试歌曲");
    EXPECT_EQ(pushed["singerName"], "测试歌手");
    EXPECT_EQ(pushed["area"], "20001");
    EXPECT_TRUE(QString::fromStdString(pushed["albumImage"].get<std::string>()).endsWith(QLatin1String("/__fake/music/album.png")));
    const Json &members = service.data()["voiceMembers"]["v1"];
    EXPECT_NE(std::find(members.begin(), members.end(), Json(fake_service::kClientMusicRobotId)), members.end());
}

} // namespace
