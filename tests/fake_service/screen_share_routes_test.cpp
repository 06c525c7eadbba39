#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "fake_service/routes_rtc.h"
#include "fake_service/routes_screen_share.h"
#include "rtc_standin/room_server.h"
#include "share_rtc/rtc_engine.h"
#include "share_rtc/share_token.h"
#include "share_rtc/share_test_control.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>
#include <QWebSocket>

#include <memory>

namespace {

using fake_service::Json;
using test_support::waitFor;
using namespace std::chrono_literals;

class ScreenShareRoutesTest : public ::testing::Test {
protected:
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
        share_rtc::setRelayServer(rooms->url());
    }
    void TearDown() override { share_rtc::setRelayServer(QUrl()); }

    Json call(const QByteArray &method, const QString &path, const QUrlQuery &query = {}, const Json &body = nullptr)
    {
        QUrl url = service.httpUrl();
        url.setPath(path);
        url.setQuery(query);
        QNetworkRequest request(url);
        request.setRawHeader("zeph_signature", "sig-10001");
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body.is_null() ? QByteArray() : json_qt::dumpBytes(body)));
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        return json_qt::parse(reply->readAll()).value_or(Json());
    }

    Json sign(const char *optType, const char *pid = "100001", const char *dimensions = "1280x720", const char *framerate = "15")
    {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("optType"), QLatin1String(optType));
        query.addQueryItem(QStringLiteral("channel"), QStringLiteral("v1"));
        query.addQueryItem(QStringLiteral("dimensions"), QLatin1String(dimensions));
        query.addQueryItem(QStringLiteral("framerate"), QLatin1String(framerate));
        query.addQueryItem(QStringLiteral("pid"), QLatin1String(pid));
        return call("GET", QStringLiteral("/screenSharing/v1/sign"), query);
    }

    Json memberRow(const std::string &uid)
    {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("channel"), QStringLiteral("v1"));
        const Json list = call("GET", QStringLiteral("/area/v2/channel/members"), query)["data"];
        for (const Json &row : list) {
            if (row.value("uid", "") == uid) {
                return row;
            }
        }
        return nullptr;
    }

    static bool joined(share_rtc::RtcEngine &engine, const QString &token, qint64 uid)
    {
        QFuture<void> joining = engine.joinChannel(token, QStringLiteral("v1"), uid, {});
        if (!waitFor([&joining] { return joining.isFinished(); }, 10s)) {
            return false;
        }
        try {
            joining.waitForFinished();
            return true;
        } catch (const share_rtc::RtcError &) {
            return false;
        }
    }
};

TEST_F(ScreenShareRoutesTest, DetailsCarryThePidAsUserCommonId)
{
    EXPECT_EQ(call("GET", QStringLiteral("/client/v1/person/v1/selfDetail"))["data"]["userCommonId"], "100001");
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("uid"), QStringLiteral("10002"));
    EXPECT_EQ(call("GET", QStringLiteral("/client/v1/person/v1/personDetail"), query)["data"]["userCommonId"], "100002");
}

TEST_F(ScreenShareRoutesTest, SignIssuesATokenPerRoleThatTheRelayAdmitsOnce)
{
    const Json send = sign("SEND");
    ASSERT_EQ(send["status"], true) << send.dump();
    const QString sendToken = QString::fromStdString(send["data"]["signPid"].get<std::string>());
    EXPECT_FALSE(send["data"]["sign"].get<std::string>().empty());
    ASSERT_TRUE(share_rtc::parseShareToken(sendToken));
    EXPECT_TRUE(share_rtc::parseShareToken(sendToken)->send);
    const Json receive = sign("RECEIVE", "100002", "", "");
    const QString receiveToken = QString::fromStdString(receive["data"]["signPid"].get<std::string>());
    ASSERT_TRUE(share_rtc::parseShareToken(receiveToken));
    EXPECT_FALSE(share_rtc::parseShareToken(receiveToken)->send);

    // Remembered without the token.
    const Json signs = call("GET", QStringLiteral("/__fake/screenShare/signs"));
    ASSERT_EQ(signs.size(), 2u);
    EXPECT_EQ(signs[0], (Json{{"uid", "10001"}, {"channel", "v1"}, {"pid", "100001"}, {"optType", "SEND"}, {"dimensions", "1280x720"}, {"framerate", "15"}}));
    EXPECT_EQ(signs[1]["optType"], "RECEIVE");
    EXPECT_EQ(signs[1]["dimensions"], "");
    EXPECT_EQ(QString::fromStdString(signs.dump()).indexOf(sendToken), -1);

    std::shared_ptr<share_rtc::RtcEngine> engine = share_rtc::createAgoraRtcEngine();
    engine->initialize({}).waitForFinished();
    EXPECT_FALSE(joined(*engine, sendToken, 100002)) << "issued for another pid";
    EXPECT_TRUE(joined(*engine, sendToken, 100001));
    std::shared_ptr<share_rtc::RtcEngine> again = share_rtc::createAgoraRtcEngine();
    again->initialize({}).waitForFinished();
    EXPECT_FALSE(joined(*again, sendToken, 100001)) << "a token admits once";
}

TEST_F(ScreenShareRoutesTest, RefusalControlsFailOrEmptyTheAnswers)
{
    struct Case {
        const char *route;
        const char *mode;
        bool signStatus;
        bool hasToken;
        bool saveStatus;
    };
    const QList<Case> cases{
        {"sign", "empty", true, false, true},
        {"sign", "fail", false, false, true},
        {"stateSave", "fail", true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.route) + " " + c.mode);
        call("POST", QStringLiteral("/__fake/screenShare/refuse"), {}, Json{{"route", c.route}, {"mode", c.mode}});
        const Json signed_ = sign("SEND");
        EXPECT_EQ(signed_["status"], c.signStatus);
        // A const document's operator[] must only see keys it has.
        const bool hasData = signed_.contains("data") && signed_["data"].is_object();
        EXPECT_EQ(hasData && signed_["data"].contains("signPid"), c.hasToken);
        const Json saved = call("POST", QStringLiteral("/screenSharing/v1/stateSave"), {}, Json{{"area", "20001"}, {"channel", "v1"}, {"state", "OPEN"}});
        EXPECT_EQ(saved["status"], c.saveStatus);
        call("POST", QStringLiteral("/__fake/screenShare/refuse"), {}, Json{{"route", c.route}, {"mode", "ok"}});
    }
}

TEST_F(ScreenShareRoutesTest, StateSaveKeepsTheSharerPushesItAndFillsTheMemberList)
{
    QWebSocket client;
    QList<Json> frames;
    QObject::connect(&client, &QWebSocket::binaryMessageReceived, &client,
                     [&frames](const QByteArray &data) { frames.append(json_qt::parse(data).value_or(Json())); });
    client.open(service.webSocketUrl());
    ASSERT_TRUE(waitFor([&client] { return client.state() == QAbstractSocket::ConnectedState; }));
    service.data()["voiceMembers"]["v1"].push_back("10001");

    const Json opened = call("POST", QStringLiteral("/screenSharing/v1/stateSave"), {},
                             Json{{"area", "20001"}, {"channel", "v1"}, {"state", "OPEN"}, {"framerate", "30"}, {"dimensions", "1920x1080"}});
    ASSERT_EQ(opened["status"], true);
    ASSERT_TRUE(waitFor([&frames] { return !frames.isEmpty(); }));
    EXPECT_EQ(frames.first()["event"], fake_service::kScreenShareStateEvent);
    const Json body = json_qt::parse(QByteArray::fromStdString(frames.first()["body"].get<std::string>())).value_or(Json());
    EXPECT_EQ(body, (Json{{"area", "20001"}, {"channel", "v1"}, {"uid", "10001"}, {"state", "OPEN"}, {"framerate", "30"}, {"dimensions", "1920x1080"}}));
    const Json row = memberRow("10001");
    EXPECT_EQ(row["screenSharingState"], "OPEN");
    EXPECT_EQ(row["framerate"], "30");
    EXPECT_EQ(row["dimensions"], "1920x1080");
    EXPECT_FALSE(memberRow("10002").contains("screenSharingState"));

    call("POST", QStringLiteral("/screenSharing/v1/stateSave"), {}, Json{{"area", "20001"}, {"channel", "v1"}, {"state", "CLOSE"}});
    EXPECT_FALSE(memberRow("10001").contains("screenSharingState"));
    EXPECT_EQ(call("POST", QStringLiteral("/screenSharing/v1/stateSave"), {}, Json{{"channel", "v1"}, {"state", "MAYBE"}})["status"], false);
}

TEST_F(ScreenShareRoutesTest, TheSyntheticSharerIsSeenInTheMemberListAndThroughTheRelay)
{
    const Json started = call("POST", QStringLiteral("/__fake/screenShare/sharer"), {}, Json{{"channel", "v1"}, {"uid", "10002"}});
    ASSERT_EQ(started["status"], true) << started.dump();
    EXPECT_EQ(memberRow("10002")["screenSharingState"], "OPEN");

    const QString token = QString::fromStdString(sign("RECEIVE", "100001", "", "")["data"]["signPid"].get<std::string>());
    std::shared_ptr<share_rtc::RtcEngine> watcher = share_rtc::createAgoraRtcEngine();
    watcher->initialize({}).waitForFinished();
    ASSERT_TRUE(joined(*watcher, token, 100001));
    std::shared_ptr<share_rtc::FrameSink> view = watcher->createRemoteVideoView(100002, {QStringLiteral("v1"), 100001});
    ASSERT_TRUE(waitFor([&view] { return view->frameCount() >= 2; }, 10s));
    EXPECT_EQ(view->latestImage().size(), QSize(1280, 720));

    call("POST", QStringLiteral("/__fake/screenShare/sharerStop"), {}, Json{{"channel", "v1"}, {"uid", "10002"}});
    EXPECT_FALSE(memberRow("10002").contains("screenSharingState"));
    EXPECT_EQ(call("POST", QStringLiteral("/__fake/screenShare/sharer"), {}, Json{{"channel", "v1"}, {"uid", "nobody"}})["status"], false);
}

} // namespace

namespace {

TEST_F(ScreenShareRoutesTest, AnOrderPaidAtItsAddressMovesTheProEndByThePlansPeriodOnce)
{
    const Json goods = call("GET", QStringLiteral("/screenSharing/v1/goods"));
    ASSERT_EQ(goods["data"].size(), 3U);
    EXPECT_EQ(goods["data"][2]["monthAvgPrice"], "12.5元/月");
    EXPECT_FALSE(goods["data"][0].contains("days"));

    const qint64 now = QDateTime::currentSecsSinceEpoch();
    const Json order = call("POST", QStringLiteral("/screenSharing/v1/createOrder"), {}, Json{{"goodsId", 2}, {"payType", "ALIPAY"}})["data"];
    const Json again = call("POST", QStringLiteral("/screenSharing/v1/createOrder"), {}, Json{{"goodsId", 2}, {"payType", "ALIPAY"}})["data"];
    EXPECT_NE(order["orderNo"], again["orderNo"]);
    const qint64 expireAt = QString::fromStdString(order["qrCodeExpireAt"].get<std::string>()).toLongLong();
    EXPECT_NEAR(double(expireAt - now), 120.0, 2.0);
    const QUrl pay(QString::fromStdString(order["qrCodeContent"].get<std::string>()));
    EXPECT_EQ(pay.port(), service.httpPort());
    for (const Json &bad : {Json{{"goodsId", 9}, {"payType", "ALIPAY"}}, Json{{"goodsId", 1}, {"payType", "CASH"}}}) {
        EXPECT_EQ(call("POST", QStringLiteral("/screenSharing/v1/createOrder"), {}, bad)["status"], false) << bad.dump();
    }

    const auto open = [&](const QUrl &url) {
        std::unique_ptr<QNetworkReply> reply(network.get(QNetworkRequest(url)));
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    };
    EXPECT_EQ(open(pay), 200);
    EXPECT_EQ(open(pay), 409); // once
    const Json status = call("GET", QStringLiteral("/screenSharing/v1/vipStatus"))["data"];
    EXPECT_EQ(status["isVip"], true);
    const qint64 end = QString::fromStdString(status["vipEndTime"].get<std::string>()).toLongLong();
    EXPECT_NEAR(double(end - now), 90.0 * 86400, 5.0);
    // A second plan paid later adds to the end, not to now.
    EXPECT_EQ(open(QUrl(QString::fromStdString(again["qrCodeContent"].get<std::string>()))), 200);
    const Json extended = call("GET", QStringLiteral("/screenSharing/v1/vipStatus"))["data"];
    EXPECT_EQ(QString::fromStdString(extended["vipEndTime"].get<std::string>()).toLongLong(), end + 90 * 86400);

    call("POST", QStringLiteral("/__fake/screenShare/purchase"), {}, Json{{"orderFail", true}});
    EXPECT_EQ(call("POST", QStringLiteral("/screenSharing/v1/createOrder"), {}, Json{{"goodsId", 1}, {"payType", "WECHATPAY"}})["status"], false);
}

} // namespace
