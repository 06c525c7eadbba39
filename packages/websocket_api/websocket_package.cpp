#include "websocket_api/websocket_package.h"

#include <limits>

namespace websocket_api {

QString toString(WebsocketDirection direction)
{
    return direction == WebsocketDirection::toClient ? QStringLiteral("WebsocketDirection.toClient")
                                                     : QStringLiteral("WebsocketDirection.toServer");
}

QString WebsocketPackage::toString() const
{
    return QStringLiteral("WebsocketPackage(") + websocket_api::toString(type) + QLatin1Char(',') +
           websocket_api::toString(direction) + QLatin1Char(',') + data + QStringLiteral(") ");
}

std::optional<WebsocketPackage> WebsocketPackage::fromRemoteBinary(const QByteArray &message)
{
    // The parser rejects malformed UTF-8 inside strings and any stray byte outside them.
    const std::optional<json_qt::Json> frame = json_qt::parse(message);
    if (!frame || !frame->is_object()) {
        return std::nullopt;
    }
    const auto event = frame->find("event");
    if (event == frame->end() || !event->is_number_integer()) {
        return std::nullopt;
    }
    const auto body = frame->find("body");
    if (body == frame->end() || !body->is_string()) {
        return std::nullopt;
    }
    PackageType type = PackageType::unknown;
    if (event->is_number_unsigned()) {
        const auto code = event->get<std::uint64_t>();
        if (code <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) {
            type = packageTypeFromEvent(static_cast<qint64>(code));
        }
    } else {
        type = packageTypeFromEvent(event->get<std::int64_t>());
    }
    return WebsocketPackage{type, body->get<QString>(), WebsocketDirection::toClient};
}

json_qt::Json frameObject(PackageType type, const json_qt::Json &body, qint64 timeMs)
{
    json_qt::Json frame = json_qt::Json::object();
    frame["time"] = QString::number(timeMs);
    frame["body"] = json_qt::dump(body);
    frame["event"] = eventOf(type);
    return frame;
}

QByteArray encodeFrame(PackageType type, const json_qt::Json &body, qint64 timeMs)
{
    return json_qt::dumpBytes(frameObject(type, body, timeMs));
}

} // namespace websocket_api
