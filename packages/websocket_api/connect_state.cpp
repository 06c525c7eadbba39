#include "websocket_api/connect_state.h"

namespace websocket_api {

QString toString(ConnectState state)
{
    switch (state) {
    case ConnectState::pending: return QStringLiteral("ConnectState.pending");
    case ConnectState::connecting: return QStringLiteral("ConnectState.connecting");
    case ConnectState::connected: return QStringLiteral("ConnectState.connected");
    case ConnectState::loginSuccess: return QStringLiteral("ConnectState.loginSuccess");
    case ConnectState::disconnected: return QStringLiteral("ConnectState.disconnected");
    case ConnectState::suspend: return QStringLiteral("ConnectState.suspend");
    }
    return QStringLiteral("ConnectState.pending");
}

} // namespace websocket_api
