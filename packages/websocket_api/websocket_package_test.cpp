#include "websocket_api/websocket_package.h"

#include <gtest/gtest.h>

using namespace websocket_api;

TEST(WebsocketPackage, EncodedFrameHasTimeTextBodyTextAndEventInThatOrder)
{
    json_qt::Json body = json_qt::Json::object();
    body["person"] = "u1";
    body["deviceId"] = "d1";
    EXPECT_EQ(encodeFrame(PackageType::heartbeat, body, 1700000000123),
              QByteArray(R"({"time":"1700000000123","body":"{\"person\":\"u1\",\"deviceId\":\"d1\"}","event":254})"));
}

TEST(WebsocketPackage, DecodesWhatItEncodes)
{
    const QByteArray frame = encodeFrame(PackageType::areaDeleted, json_qt::Json{{"area", "a1"}}, 5);
    const auto package = WebsocketPackage::fromRemoteBinary(frame);
    ASSERT_TRUE(package);
    EXPECT_EQ(package->type, PackageType::areaDeleted);
    EXPECT_EQ(package->event(), 16);
    EXPECT_EQ(package->data, QStringLiteral(R"({"area":"a1"})"));
    EXPECT_EQ(package->direction, WebsocketDirection::toClient);
    EXPECT_EQ(package->toString(),
              QStringLiteral(R"(WebsocketPackage(PackageType.areaDeleted,WebsocketDirection.toClient,{"area":"a1"}) )"));
}

TEST(WebsocketPackage, MalformedFramesGiveNothing)
{
    const char *const cases[] = {
        "",
        "not json",
        "[1,2]",
        R"({"body":"{}"})",
        R"({"event":"7","body":"{}"})",
        R"({"event":7.5,"body":"{}"})",
        R"({"event":7})",
        R"({"event":7,"body":{}})",
        R"({"event":7,"body":null})",
        "{\"event\":7,\"body\":\"\xff\xfe\"}",
        R"({"event":7,"body":"{}")",
    };
    for (const char *text : cases) {
        EXPECT_FALSE(WebsocketPackage::fromRemoteBinary(QByteArray(text))) << text;
    }
}

TEST(WebsocketPackage, UnusedOrHugeCodesGiveUnknownPackages)
{
    for (const char *text : {R"({"event":21,"body":"{}"})", R"({"event":18446744073709551615,"body":"{}"})",
                             R"({"event":-9223372036854775808,"body":""})"}) {
        const auto package = WebsocketPackage::fromRemoteBinary(QByteArray(text));
        ASSERT_TRUE(package) << text;
        EXPECT_EQ(package->type, PackageType::unknown) << text;
    }
}
