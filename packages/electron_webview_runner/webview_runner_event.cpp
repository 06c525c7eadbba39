#include "electron_webview_runner/webview_runner_event.h"

#include <array>
#include <utility>

namespace webview_runner {

namespace {

using Json = json_qt::Json;

struct TypeRow {
    WebviewRunnerEventType type;
    const char *wire;
    const char *name;
};

constexpr std::array<TypeRow, 8> kTypes{{
    {WebviewRunnerEventType::createWindow, "CREATE_WINDOW", "createWindow"},
    {WebviewRunnerEventType::updateWindow, "UPDATE_WINDOW", "updateWindow"},
    {WebviewRunnerEventType::hideWindow, "HIDE_WINDOW", "hideWindow"},
    {WebviewRunnerEventType::urlChanged, "URL_CHANGED", "urlChanged"},
    {WebviewRunnerEventType::blur, "BLUR", "blur"},
    {WebviewRunnerEventType::urlWillChange, "URL_WILL_CHANGE", "urlWillChange"},
    {WebviewRunnerEventType::unknown, "", "unknown"},
    {WebviewRunnerEventType::close, "CLOSE", "close"},
}};

const TypeRow &row(WebviewRunnerEventType type)
{
    for (const auto &entry : kTypes) {
        if (entry.type == type) {
            return entry;
        }
    }
    return kTypes[6];
}

} // namespace

QString wireName(WebviewRunnerEventType type)
{
    return QString::fromLatin1(row(type).wire);
}

WebviewRunnerEventType eventTypeFromWire(const QString &name)
{
    for (const auto &entry : kTypes) {
        // `unknown` has no wire name: an empty "event_type" must not select it by accident.
        if (entry.type != WebviewRunnerEventType::unknown && name == QLatin1String(entry.wire)) {
            return entry.type;
        }
    }
    return WebviewRunnerEventType::unknown;
}

QString toString(WebviewRunnerEventType type)
{
    return QStringLiteral("WebviewRunnerEventType.") + QString::fromLatin1(row(type).name);
}

QString WebviewRunnerEvent::toText() const
{
    Json text = Json::object();
    text["event_type"] = wireName(type).toStdString();
    text["data"] = data.is_object() ? data : Json::object();
    return json_qt::dump(text);
}

std::optional<WebviewRunnerEvent> WebviewRunnerEvent::parse(const QByteArray &utf8)
{
    const auto json = json_qt::parse(utf8);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    const auto type = json->find("event_type");
    const auto data = json->find("data");
    if (type == json->end() || !type->is_string() || data == json->end() || !data->is_object()) {
        return std::nullopt;
    }
    WebviewRunnerEvent event;
    event.type = eventTypeFromWire(QString::fromStdString(type->get<std::string>()));
    event.data = *data;
    return event;
}

QString toString(WebviewPrepareResult result)
{
    switch (result) {
    case WebviewPrepareResult::websocketIpcSuccess:
        return QStringLiteral("WebviewPrepareResult.websocketIpcSuccess");
    case WebviewPrepareResult::fileIpcSuccess:
        return QStringLiteral("WebviewPrepareResult.fileIpcSuccess");
    case WebviewPrepareResult::failed:
        break;
    }
    return QStringLiteral("WebviewPrepareResult.failed");
}

bool carriesToken(const QByteArray &utf8, const QString &token)
{
    if (token.isEmpty()) {
        return false;
    }
    const auto json = json_qt::parse(utf8);
    if (!json || !json->is_object()) {
        return false;
    }
    const auto data = json->find("data");
    if (data == json->end() || !data->is_object()) {
        return false;
    }
    const QByteArray given = json_qt::textOr(*data, kTokenKey).toUtf8();
    const QByteArray expected = token.toUtf8();
    if (given.size() != expected.size()) {
        return false;
    }
    // Compare every byte so the time taken tells nothing about how much matched.
    unsigned char difference = 0;
    for (qsizetype i = 0; i < given.size(); ++i) {
        difference |= static_cast<unsigned char>(given[i] ^ expected[i]);
    }
    return difference == 0;
}

} // namespace webview_runner
