#pragma once

#include "json_qt/json_qt.h"
#include "websocket_api/package_type.h"

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <optional>

namespace websocket_api {

/// Which way a package travelled.
enum class WebsocketDirection { toClient, toServer };

/// "WebsocketDirection." and the member's name.
[[nodiscard]] QString toString(WebsocketDirection direction);

/// One decoded frame of the event channel.
struct WebsocketPackage {
    PackageType type = PackageType::unknown;
    /// The frame's body: text that itself holds JSON.
    QString data;
    WebsocketDirection direction = WebsocketDirection::toClient;

    [[nodiscard]] int event() const { return eventOf(type); }
    /// "WebsocketPackage(PackageType.x,WebsocketDirection.toClient,<data>) ".
    [[nodiscard]] QString toString() const;

    /// Decodes one received binary message: UTF-8 JSON {"time", "body", "event"}. Nothing when
    /// it is not such an object, "event" is not an integer or "body" is not text; an unknown
    /// code gives the type `unknown`.
    [[nodiscard]] static std::optional<WebsocketPackage> fromRemoteBinary(const QByteArray &message);

    friend bool operator==(const WebsocketPackage &, const WebsocketPackage &) = default;
};

/// The frame object {"time": "<ms>", "body": "<JSON text of body>", "event": <code>}, keys in
/// that order.
[[nodiscard]] json_qt::Json frameObject(PackageType type, const json_qt::Json &body, qint64 timeMs);
/// The UTF-8 bytes of `frameObject`, as sent in one binary message.
[[nodiscard]] QByteArray encodeFrame(PackageType type, const json_qt::Json &body, qint64 timeMs);

} // namespace websocket_api

Q_DECLARE_METATYPE(websocket_api::WebsocketPackage)
