#pragma once

#include <QMetaType>
#include <QString>

namespace websocket_api {

/// The worker's connection state, in the service's declaration order.
enum class ConnectState { pending, connecting, connected, loginSuccess, disconnected, suspend };

/// "ConnectState." and the member's name.
[[nodiscard]] QString toString(ConnectState state);

} // namespace websocket_api

Q_DECLARE_METATYPE(websocket_api::ConnectState)
