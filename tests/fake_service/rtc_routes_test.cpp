#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "fake_service/routes_rtc.h"
#include "rtc_standin/room_server.h"
#include "rtc_standin/test_control.h"
#include "rtc_standin/trtc_device_manager.h"
#include "rtc_standin/trtc_sdk.h"
#include "support/async_test.h"
#include "timing/durations.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <memory>

namespace {

using fake_service::Json;
using test_support::waitFor;
using namespace std::chrono_literals;

class RtcRoutesTest : public ::testing::Test {
protected:
    timing::ScopedTimeScale scale{0.1};
    fake_service::FakeService service;
    rtc_standin::RoomServer *rooms = nullptr;
    QNetworkAccessManager network;

    void SetUp() override
    {
        fake_service::installDefaultRoutes(service);
        fake_service::seedVoiceRooms(service);
        rooms = fake_service::installRtcRoutes(service);
        ASSERT_NE(rooms, nullptr);
        ASSERT_TRUE(service.listen());
    }

    Json call(const QByteArray &method, const QString &path, const QUrlQuery &query = {}, const Json &body = nullptr,
              const QByteArray &signature = "sig-10001")
    {
        QUrl url = service.httpUrl();
        url.setPath(path);
        url.setQuery(query);
        QNetworkRequest request(url);
        request.setRawHeader("zeph_signature", signature);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body.is_null() ? QByteArray() : json_qt::dumpBytes(body)));
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        return json_qt::parse(reply->readAll()).value_or(Json());
    }

    Json userSign(const QString &channel, const QString &signUid = {})
    {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("channel"), channel);
        if (!signUid.isEmpty()) {
            query.addQueryItem(QStringLiteral("signUid"), signUid);
        }
        return call("GET", QStringLiteral("/client/v1/trtc/v1/userSign"), query);
    }

    /// Joins with a signature from the service; the enter result.
    int join(rtc_standin::TrtcSdk &sdk, const QString &userId, const QString &signature, const QString &room = QStringLiteral("v1"))
    {
        sdk.setRoomServerUrl(rooms->url().toString());
        rtc_standin::TrtcParams params;
        params.sdkAppId = fake_service::kRtcAppId;
        params.userId = userId;
        params.userSig = signature;
        params.strRoomId = room;
        QFuture<int> result = sdk.enterRoom(params, rtc_standin::scene::kAudioCall);
        EXPECT_TRUE(waitFor([&] { return result.isFinished(); }, 10s));
        return result.isFinished() ? result.result() : 0;
    }

    int levelOf(const QString &userId)
    {
        const Json state = call("GET", QStringLiteral("/__fake/rtc/room"), QUrlQuery{{QStringLiteral("channel"), QStringLiteral("v1")}});
        for (const Json &member : state["members"]) {
            if (json_qt::textOr(member, "userId") == userId) {
                return static_cast<int>(json_qt::intOr(member, "level", -1));
            }
        }
        return -1;
    }
};

TEST_F(RtcRoutesTest, TheSignatureAnswerAdmitsTheCallerOnceToItsChannel)
{
    const Json answer = userSign(QStringLiteral("v1"));
    ASSERT_TRUE(answer.value("status", false));
    const Json data = answer["data"];
    EXPECT_EQ(data["appId"], fake_service::kRtcAppId);
    EXPECT_EQ(data["voiceQuality"], "64k");
    EXPECT_EQ(data["voiceDelay"], "STANDARD");
    const QString signature = json_qt::textOr(data, "userSign");
    ASSERT_FALSE(signature.isEmpty());

    std::unique_ptr<rtc_standin::TrtcSdk> impostor(rtc_standin::test_control::createPeer());
    EXPECT_EQ(join(*impostor, QStringLiteral("10002"), signature), rtc_standin::error::kSignatureRefused) << "bound to the caller";
    std::unique_ptr<rtc_standin::TrtcSdk> other(rtc_standin::test_control::createPeer());
    EXPECT_EQ(join(*other, QStringLiteral("10001"), signature, QStringLiteral("v2")), rtc_standin::error::kSignatureRefused)
        << "bound to the channel";
    std::unique_ptr<rtc_standin::TrtcSdk> client(rtc_standin::test_control::createPeer());
    EXPECT_GT(join(*client, QStringLiteral("10001"), signature), 0);
    EXPECT_EQ(rooms->members(QStringLiteral("v1")), (QStringList{QStringLiteral("10001"), QStringLiteral("10002"), QStringLiteral("10003")}))
        << "voice members are simulated in their room";

    const Json forScreen = userSign(QStringLiteral("v1"), QStringLiteral("10001_screen"))["data"];
    std::unique_ptr<rtc_standin::TrtcSdk> screen(rtc_standin::test_control::createPeer());
    EXPECT_GT(join(*screen, QStringLiteral("10001_screen"), json_qt::textOr(forScreen, "userSign")), 0) << "bound to signUid when given";

    EXPECT_FALSE(call("GET", QStringLiteral("/client/v1/trtc/v1/userSign"), {}, nullptr, "unknown").value("status", true))
        << "nobody signed in";
}

TEST_F(RtcRoutesTest, ControlsMakeSimulatedMembersSpeakSendAndLeave)
{
    std::unique_ptr<rtc_standin::TrtcSdk> client(rtc_standin::test_control::createPeer());
    QList<std::pair<QString, Json>> events;
    client->registerListener([&events](const QString &kind, const Json &payload) { events.push_back({kind, payload}); });
    ASSERT_GT(join(*client, QStringLiteral("10001"), json_qt::textOr(userSign(QStringLiteral("v1"))["data"], "userSign")), 0);
    const auto received = [&](const char *kind, const Json &payload) {
        return std::any_of(events.begin(), events.end(), [&](const auto &event) { return event.first == QLatin1String(kind) && event.second == payload; });
    };

    // 10002, the first voice member of v1, speaks the tone from the start.
    EXPECT_TRUE(waitFor([&] { return levelOf(QStringLiteral("10002")) > 0; }));
    EXPECT_EQ(levelOf(QStringLiteral("10003")), 0);
    call("POST", QStringLiteral("/__fake/rtc/speak"), {}, Json{{"channel", "v1"}, {"userId", "10003"}});
    EXPECT_TRUE(waitFor([&] { return levelOf(QStringLiteral("10003")) > 0; }));
    call("POST", QStringLiteral("/__fake/rtc/stop"), {}, Json{{"channel", "v1"}, {"userId", "10002"}});
    EXPECT_TRUE(waitFor([&] { return levelOf(QStringLiteral("10002")) == 0; }));

    call("POST", QStringLiteral("/__fake/rtc/send"), {}, Json{{"channel", "v1"}, {"userId", "10003"}, {"data", "1"}});
    EXPECT_TRUE(waitFor([&] {
        return received(rtc_standin::callback::kRecvCustomCmdMsg, Json{{"userId", "10003"}, {"cmdID", 0}, {"seq", 1}, {"message", "1"}});
    }));
    call("POST", QStringLiteral("/__fake/rtc/join"), {}, Json{{"channel", "v1"}, {"userId", "10009"}});
    EXPECT_TRUE(waitFor([&] { return received(rtc_standin::callback::kRemoteUserEnterRoom, "10009"); }));
    call("POST", QStringLiteral("/__fake/rtc/leave"), {}, Json{{"channel", "v1"}, {"userId", "10009"}});
    EXPECT_TRUE(waitFor([&] { return received(rtc_standin::callback::kRemoteUserLeaveRoom, Json{{"userId", "10009"}, {"reason", 0}}); }));

    call("POST", QStringLiteral("/__fake/rtc/drop"), {}, Json{{"channel", "v1"}});
    EXPECT_TRUE(waitFor([&] { return received(rtc_standin::callback::kConnectionRecovery, nullptr); }));

    call("POST", QStringLiteral("/__fake/rtc/refuse"), {}, Json::object());
    std::unique_ptr<rtc_standin::TrtcSdk> refused(rtc_standin::test_control::createPeer());
    EXPECT_LT(join(*refused, QStringLiteral("10001"), json_qt::textOr(userSign(QStringLiteral("v1"))["data"], "userSign")), 0);
}

TEST_F(RtcRoutesTest, TheConfigShapesTheSignatureAnswer)
{
    call("POST", QStringLiteral("/__fake/rtc/config"), {}, Json{{"appId", "not a number"}, {"voiceDelay", nullptr}, {"voiceQuality", "128k"}});
    const Json data = userSign(QStringLiteral("v1"))["data"];
    EXPECT_EQ(data["appId"], "not a number");
    EXPECT_FALSE(data.contains("voiceDelay"));
    EXPECT_EQ(data["voiceQuality"], "128k");
}

} // namespace
