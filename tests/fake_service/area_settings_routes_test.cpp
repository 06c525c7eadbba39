#include "fake_service/default_routes.h"
#include "fake_service/fake_service.h"
#include "support/async_test.h"

#include <gtest/gtest.h>

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrlQuery>

#include <memory>

namespace {

using fake_service::Json;
using test_support::waitFor;

class AreaSettingsRoutesTest : public ::testing::Test {
protected:
    fake_service::FakeService service;
    QNetworkAccessManager network;

    void SetUp() override
    {
        fake_service::installDefaultRoutes(service);
        ASSERT_TRUE(service.listen());
    }

    Json call(const char *uid, const QByteArray &method, const QString &path, const QUrlQuery &query = {}, const Json &body = nullptr)
    {
        QUrl url = service.httpUrl();
        url.setPath(path);
        url.setQuery(query);
        QNetworkRequest request(url);
        request.setRawHeader("zeph_person", uid);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(request, method, body.is_null() ? QByteArray() : json_qt::dumpBytes(body)));
        EXPECT_TRUE(waitFor([&] { return reply->isFinished(); }));
        return json_qt::parse(reply->readAll()).value_or(Json());
    }
    Json keysOf(const char *uid)
    {
        return call(uid, "GET", "/client/v1/area/v1/detail/v1/info", QUrlQuery{{"area", "20001"}})["data"]["privilegeKeys"];
    }
};

// What the owner saves for a role is what its members hold: the area info lists it and the
// moderation checks follow it; anyone else's save is refused with a message.
TEST_F(AreaSettingsRoutesTest, SavedPrivilegesAreWhatTheRoleHolds)
{
    const QString save = QStringLiteral("/client/v1/area/v1/areaSettings/v1/editRolePrivilege");
    const QString block = QStringLiteral("/client/v1/area/v1/block");
    Json items = call("10001", "GET", "/client/v1/area/v1/areaSettings/v1/areaRolePrivileges", QUrlQuery{{"role", "admin"}})["data"];
    ASSERT_EQ(items.size(), 13u);
    const Json before = keysOf("10003");
    EXPECT_EQ(std::find(before.begin(), before.end(), Json("BLOCK_MEMBER")), before.end());
    EXPECT_FALSE(call("10003", "DELETE", block, QUrlQuery{{"area", "20001"}, {"target", "10002"}})["status"].get<bool>());

    for (Json &item : items) {
        if (item["key"] == "BLOCK_MEMBER") {
            item["active"] = true;
        }
    }
    const Json body{{"privileges", items}, {"area", "20001"}, {"role", "admin"}};
    const Json refused = call("10003", "PUT", save, {}, body);
    EXPECT_FALSE(refused["status"].get<bool>());
    EXPECT_EQ(refused["message"], "只有域主可以修改身份组权限");
    EXPECT_TRUE(call("10001", "PUT", save, {}, body)["status"].get<bool>());

    const Json keys = keysOf("10003");
    EXPECT_NE(std::find(keys.begin(), keys.end(), Json("BLOCK_MEMBER")), keys.end());
    EXPECT_TRUE(call("10003", "DELETE", block, QUrlQuery{{"area", "20001"}, {"target", "10002"}})["status"].get<bool>());
}

} // namespace
