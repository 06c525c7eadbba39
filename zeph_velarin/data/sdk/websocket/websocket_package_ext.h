#pragma once

#include "data/sdk/im/base_event.h"
#include "websocket_api/websocket_package.h"

namespace zeph::WebsocketPackageExt {

/// The package in application form: its type's code and its body text, unchanged, for the same
/// routing as the packets that come from the messaging library.
[[nodiscard]] inline BaseEvent parse(const websocket_api::WebsocketPackage &package)
{
    return BaseEvent{package.event(), package.data};
}

} // namespace zeph::WebsocketPackageExt
