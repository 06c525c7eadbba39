#include "electron_webview_runner/webview_runner_event.h"

#include <gtest/gtest.h>

namespace webview_runner {
namespace {

using Json = json_qt::Json;

TEST(WebviewRunnerEvent, TextFormKeepsKeyOrderAndWireName)
{
    Json data = Json::object();
    data["url"] = "file:///x";
    data["top"] = 1;
    const WebviewRunnerEvent event{WebviewRunnerEventType::createWindow, data};
    EXPECT_EQ(event.toText(), QStringLiteral(R"({"event_type":"CREATE_WINDOW","data":{"url":"file:///x","top":1}})"));
    EXPECT_EQ(WebviewRunnerEvent{WebviewRunnerEventType::close}.toText(), QStringLiteral(R"({"event_type":"CLOSE","data":{}})"));
}

TEST(WebviewRunnerEvent, ParsesKnownUnknownAndDropsMalformed)
{
    struct Case {
        const char *text;
        std::optional<WebviewRunnerEventType> type;
    };
    const Case cases[] = {
        {R"({"event_type":"URL_WILL_CHANGE","data":{"url":"a"}})", WebviewRunnerEventType::urlWillChange},
        {R"({"data":{},"event_type":"BLUR"})", WebviewRunnerEventType::blur},
        {R"({"event_type":"SOMETHING_NEW","data":{}})", WebviewRunnerEventType::unknown},
        {R"({"event_type":"","data":{}})", WebviewRunnerEventType::unknown},
        {R"({"event_type":5,"data":{}})", std::nullopt},
        {R"({"event_type":"BLUR","data":[]})", std::nullopt},
        {R"({"event_type":"BLUR"})", std::nullopt},
        {R"(["BLUR",{}])", std::nullopt},
        {R"(not json)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &entry : cases) {
        const auto event = WebviewRunnerEvent::parse(QByteArray(entry.text));
        ASSERT_EQ(event.has_value(), entry.type.has_value()) << entry.text;
        if (event) {
            EXPECT_EQ(event->type, *entry.type) << entry.text;
        }
    }
}

TEST(WebviewRunnerEvent, WireNamesRoundTrip)
{
    for (auto type : {WebviewRunnerEventType::createWindow, WebviewRunnerEventType::updateWindow,
                      WebviewRunnerEventType::hideWindow, WebviewRunnerEventType::urlChanged, WebviewRunnerEventType::blur,
                      WebviewRunnerEventType::urlWillChange, WebviewRunnerEventType::close}) {
        EXPECT_EQ(eventTypeFromWire(wireName(type)), type);
    }
    EXPECT_TRUE(wireName(WebviewRunnerEventType::unknown).isEmpty());
}

TEST(WebviewRunnerEvent, TokenMustMatchExactly)
{
    const QString token = QStringLiteral("abc123");
    EXPECT_TRUE(carriesToken(R"({"event_type":"READY","data":{"token":"abc123"}})", token));
    for (const char *text : {R"({"event_type":"READY","data":{"token":"abc12"}})", R"({"event_type":"READY","data":{"token":"abc1234"}})",
                             R"({"event_type":"READY","data":{"token":123}})", R"({"event_type":"READY","data":{}})",
                             R"({"token":"abc123"})", "abc123"}) {
        EXPECT_FALSE(carriesToken(QByteArray(text), token)) << text;
    }
    EXPECT_FALSE(carriesToken(R"({"event_type":"READY","data":{"token":""}})", QString()));
}

} // namespace
} // namespace webview_runner
