#include "fake_service/api_routes.h"
#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QWebSocket>

#include <memory>

namespace {

using fake_service::Json;
using test_support::waitFor;

constexpr int kVoiceBanEvent = 11;

class MixerRoutesTest : public ::testing::Test {
protected:
    fake_service::FakeService service;
    QNetworkAccessManager network;
    QWebSocket socket;
    QList<Json> bans; ///< bodies of pushed voice-ban events

    void SetUp() override
    {
        fake_service::installDefaultRoutes(service);
        ASSERT_TRUE(service.listen());
        QObject::connect(&socket, &QWebSocket::binaryMessageReceived, [this](const QByteArray &message) {
            const auto frame = json_qt::parse(message);
            if (frame && frame->value("event", 0) == kVoiceBanEvent) {
                bans.append(json_qt::parse(QString::fromStdString(frame->value("body", ""))).value_or(Json()));
            }
        });
        socket.open(service.webSocketUrl());
        ASSERT_TRUE(waitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }));
    }

    Json call(const QByteArray &method, const QString &path, const Json &body, const QByteArray &person)
    {
        QUrl url = service.httpUrl();
        url.setPath(path);
        QNetworkRequest request(url);
        request.setRawHeader("zeph_person", person);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body.is_null() ? QByteArray() : json_qt::dumpBytes(body)));
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        return json_qt::parse(reply->readAll()).value_or(Json());
    }
};

TEST_F(MixerRoutesTest, EachUserKeepsOneMixerDocument)
{
    const QString read = QStringLiteral("/client/v1/settings/v1/mixer");
    EXPECT_EQ(call("GET", read, nullptr, "10001")["data"], "") << "nothing stored yet";
    EXPECT_EQ(call("POST", QStringLiteral("/client/v1/settings/v1/mixerUpdate"), Json{{"mixer", R"({"isFreeSpeech":false})"}},
                   "10001")["status"],
              true);
    EXPECT_EQ(call("POST", QStringLiteral("/client/v1/settings/v1/mixerUpdate"), Json{{"mixer", false}}, "10001")["status"],
              false) << "the document travels as text";
    EXPECT_EQ(call("POST", QStringLiteral("/__fake/mixer"), Json{{"uid", "10002"}, {"document", {{"ai", false}}}}, "10003")["status"],
              true);
    EXPECT_EQ(call("GET", read, nullptr, "10001")["data"], R"({"isFreeSpeech":false})");
    EXPECT_EQ(call("GET", read, nullptr, "10002")["data"], R"({"ai":false})");
    EXPECT_EQ(call("GET", read, nullptr, "10003")["data"], "");
}

TEST_F(MixerRoutesTest, VoiceMutesAndRecoveriesArePushedAndRefusalsAreNot)
{
    const QString base = QStringLiteral("/client/v1/area/v1/member/v1/");
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    // A guest may not mute; nothing changes and nothing is pushed.
    EXPECT_EQ(call("PATCH", base + "disableVoice", Json{{"area", "20001"}, {"target", "10003"}, {"intervalId", "v5"}}, "10002")["status"],
              false);
    EXPECT_EQ(call("PATCH", base + "disableVoice", Json{{"area", "20001"}, {"target", "10002"}, {"intervalId", "v5"}}, "10001")["status"],
              true);
    ASSERT_TRUE(waitFor([&] { return !bans.isEmpty(); }));
    ASSERT_EQ(bans.size(), 1);
    EXPECT_EQ(bans[0]["area"], "20001");
    const qint64 end = QString::fromStdString(bans[0].value("disableTo", "")).toLongLong();
    EXPECT_GE(end, before + 300'000);

    EXPECT_EQ(call("PATCH", base + "recoverVoice", Json{{"area", "20001"}, {"target", "10002"}}, "10001")["status"], true);
    ASSERT_TRUE(waitFor([&] { return bans.size() == 2; }));
    EXPECT_FALSE(bans[1].contains("disableTo")) << "a lifted ban has no end";
}

} // namespace
